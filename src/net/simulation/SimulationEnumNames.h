// Turns a member name carried by an event record into the member. The match is exact and case-sensitive; a
// text that names no member gives the member with value 0, as the protocol wants, and is logged the first
// time each distinct text is met for an enumeration, so a broken sender shows in the log without flooding it.
#pragma once

#include <string_view>

#include "net/core/KyEnum.h"
#include "net/core/KyTypeName.h"

namespace ProjectVantor::Messages {

namespace detail {
// Logs the unknown name once per (enumeration, text); safe from any thread.
void ReportUnknownMemberName(std::string_view enumName, std::string_view text, std::string_view fallback);
// Forgets the names already logged, so each is logged again (tests).
void ForgetReportedMemberNames();
}  // namespace detail

template <Kyr::Mobile::Core::KyNamedEnum E>
E ParseMemberName(std::string_view text) {
    if (auto value = Kyr::Mobile::Core::EnumFromName<E>(text)) return *value;
    detail::ReportUnknownMemberName(Kyr::Mobile::Core::TypeName<E>(), text,
                                    Kyr::Mobile::Core::EnumName(static_cast<E>(0)));
    return static_cast<E>(0);
}

}  // namespace ProjectVantor::Messages
