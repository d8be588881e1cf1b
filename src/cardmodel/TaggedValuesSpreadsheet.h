// The parse rules of per-level texts, as typed into the balance spreadsheet. When a text contains ";",
// only the part between the first ";" and the next one (or the end) is the value. Numbers never depend on
// the machine's locale: a decimal comma reads as a point.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cardmodel/CardVector.h"

namespace ProjectVantor::CardModel {

class TaggedValuesSpreadsheet {
public:
    // Each applies the ";" rule and parses the rest; on failure logs "Couldn't parse cell '<text>' to type
    // <type>" (not for text, which always succeeds) and leaves result alone.
    static bool TryToGetTaggedValue(std::string_view text, std::string& result);
    // A decimal integer with an optional sign; white space around it is allowed.
    static bool TryToGetTaggedValue(std::string_view text, int32_t& result);
    // Every "," becomes "."; then a number with optional sign, decimal point and exponent.
    static bool TryToGetTaggedValue(std::string_view text, float& result);
    // true or false in any letter case.
    static bool TryToGetTaggedValue(std::string_view text, bool& result);
    // "(x, y)": with exactly three commas the first and third are decimal commas; quotes and parentheses
    // are ignored; exactly two parts.
    static bool TryToGetTaggedValue(std::string_view text, Vector2& result);

    // The part of a text that holds the value.
    static std::string_view ValuePart(std::string_view text);
};

}  // namespace ProjectVantor::CardModel
