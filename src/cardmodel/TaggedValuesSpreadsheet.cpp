/*
 * Parses the text of one level into a number, a truth value or a vector. The typed overloads share
 * TryParse, which cuts out the value part, runs the matching parser on a local and copies it to
 * the caller only on success. The parsers must consume the whole value, so trailing characters
 * make them fail. They use std::from_chars, which ignores the locale, and ParseVector builds on
 * ParseFloat for its two components.
 */
#include "cardmodel/TaggedValuesSpreadsheet.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "Log.h"

namespace ProjectVantor::CardModel {
namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
    return s;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

void LogFailure(std::string_view text, const char* typeName) {
    rt::Log::Error("Couldn't parse cell '" + std::string(text) + "' to type " + typeName);
}

// Accepts " +12 " as 12 and refuses "12.5", "1 2" and an empty text.
bool ParseInt(std::string_view text, int32_t& out) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // A digit must follow the sign directly. Without this test from_chars would accept a minus of
    // its own, and "--5" would read as 5.
    if (s.empty() || !std::isdigit(static_cast<unsigned char>(s.front()))) return false;
    // Parsed in 64 bits without the sign so that -2147483648 works: its magnitude does not fit an
    // int32_t, but the negated value does.
    int64_t magnitude = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(value);
    return true;
}

// A float in the invariant format: optional sign, digits with at most one decimal point, optional exponent;
// also the words Infinity and NaN.
bool ParseFloat(std::string_view text, float& out) {
    std::string s(Trim(text));
    // There are no thousands separators: "1,000" reads as 1, and "1,000,5" becomes "1.000.5",
    // which fails because parsing stops at the second point.
    std::replace(s.begin(), s.end(), ',', '.');
    std::string_view v = s;
    bool negative = false;
    if (!v.empty() && (v.front() == '+' || v.front() == '-')) {
        negative = v.front() == '-';
        v.remove_prefix(1);
    }
    if (SameIgnoringCase(v, "Infinity")) {
        out = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        return true;
    }
    if (SameIgnoringCase(v, "NaN")) {
        out = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    // Keeps from_chars from taking a second sign or its own spellings such as "inf"; of the words,
    // only the two handled above count.
    if (v.empty() || !(std::isdigit(static_cast<unsigned char>(v.front())) || v.front() == '.')) return false;
    float value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value, std::chars_format::general);
    // Also refuses a number outside the range of float, such as "1e99", which from_chars reports
    // as an error.
    if (ec != std::errc() || end != v.data() + v.size()) return false;
    out = negative ? -value : value;
    return true;
}

bool ParseBool(std::string_view text, bool& out) {
    std::string_view s = Trim(text);
    if (SameIgnoringCase(s, "true")) return out = true, true;
    if (SameIgnoringCase(s, "false")) return out = false, true;
    return false;
}

// Traced for "(1,5, 2,5)": the commas become "(1.5, 2.5)", the brackets go, the split gives "1.5"
// and " 2.5", and ParseFloat trims the blank, so the result is (1.5, 2.5).
bool ParseVector(std::string_view text, Vector2& out) {
    std::string s(text);
    // Other comma counts are left as they are: "1.5,2.5" splits in two, while "1,5,2" gives three
    // parts and is refused.
    if (std::count(s.begin(), s.end(), ',') == 3) {
        // "(1,5, 2,5)": the first and third commas are decimal commas.
        size_t first = s.find(',');
        size_t second = s.find(',', first + 1);
        size_t third = s.find(',', second + 1);
        s[first] = '.';
        s[third] = '.';
    }
    std::erase_if(s, [](char c) { return c == '"' || c == '(' || c == ')'; });
    if (s.find(',') == std::string::npos) return false;
    std::vector<std::string_view> parts;
    std::string_view rest = s;
    for (size_t comma; (comma = rest.find(',')) != std::string_view::npos; rest.remove_prefix(comma + 1))
        parts.push_back(rest.substr(0, comma));
    // The text after the last comma is a part too, even when empty, so "1," has two parts and
    // fails on the second.
    parts.push_back(rest);
    if (parts.size() != 2) return false;
    float x = 0;
    float y = 0;
    if (!ParseFloat(parts[0], x) || !ParseFloat(parts[1], y)) return false;
    out = Vector2(x, y);
    return true;
}

template <class T, class Parse>
bool TryParse(std::string_view text, T& result, const char* typeName, Parse parse) {
    std::string_view value = TaggedValuesSpreadsheet::ValuePart(text);
    T parsed{};
    if (!parse(value, parsed)) {
        // Logs the value part, not the full text, so what surrounds the separators does not appear
        // in the message.
        LogFailure(value, typeName);
        return false;
    }
    result = parsed;
    return true;
}

}  // namespace

// "a;12;b" gives "12", "a;12" gives "12" and ";;" gives an empty value. The result is a view into
// text and is valid only as long as the characters behind it.
std::string_view TaggedValuesSpreadsheet::ValuePart(std::string_view text) {
    size_t first = text.find(';');
    if (first == std::string_view::npos) return text;
    std::string_view rest = text.substr(first + 1);
    return rest.substr(0, rest.find(';'));
}

bool TaggedValuesSpreadsheet::TryToGetTaggedValue(std::string_view text, std::string& result) {
    result = std::string(ValuePart(text));
    return true;
}

bool TaggedValuesSpreadsheet::TryToGetTaggedValue(std::string_view text, int32_t& result) {
    return TryParse(text, result, "Int32", ParseInt);
}

bool TaggedValuesSpreadsheet::TryToGetTaggedValue(std::string_view text, float& result) {
    return TryParse(text, result, "Single", ParseFloat);
}

bool TaggedValuesSpreadsheet::TryToGetTaggedValue(std::string_view text, bool& result) {
    return TryParse(text, result, "Boolean", ParseBool);
}

bool TaggedValuesSpreadsheet::TryToGetTaggedValue(std::string_view text, Vector2& result) {
    return TryParse(text, result, "Vector2", ParseVector);
}

}  // namespace ProjectVantor::CardModel
