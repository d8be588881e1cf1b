// The strict text parsers of quest rows. Each throws std::invalid_argument naming the text when it does not
// parse; the catalogue that loads the row catches it and stops its load there.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace ProjectVantor::Quests {

// A decimal 32-bit integer with an optional sign and surrounding white space; empty when it does not parse.
std::optional<int32_t> TryParseInt(std::string_view text);
int32_t ParseInt(std::string_view text);
// "True" or "False" in any letter case, surrounding white space allowed.
bool ParseBool(std::string_view text);
std::string_view Trim(std::string_view text);

// An enumeration member by its declared name (exact) or by its decimal value.
template <class E, size_t N>
E ParseName(std::string_view text, const std::pair<std::string_view, E> (&names)[N]) {
    for (const auto& [name, value] : names)
        if (name == text) return value;
    if (auto n = TryParseInt(text)) return static_cast<E>(*n);
    throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
}

}  // namespace ProjectVantor::Quests
