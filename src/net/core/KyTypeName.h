// The unqualified name of a type, taken from the compiler at compile time ("Card" for
// Kyr::Ulm::Messaging::UlmMessageStructs::Card). Records and messages use it as their text form, so a
// declaration never repeats its own name.
#pragma once

#include <string_view>

namespace Kyr::Mobile::Core {

template <class T>
constexpr std::string_view TypeName() {
    // GCC: "... [with T = ns::Name; ...]"; Clang: "... [T = ns::Name]".
    constexpr std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr size_t start = pretty.find("T = ") + 4;
    constexpr size_t end = pretty.find_first_of(";]", start);
    constexpr std::string_view full = pretty.substr(start, end - start);
    constexpr size_t colon = full.rfind("::");
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

}  // namespace Kyr::Mobile::Core
