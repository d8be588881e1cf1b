/*
 * Converts numbers and booleans to and from their XML spelling, independent of the locale, and
 * reads a file into memory. The parsers trim the text, must consume all of it and report failure
 * by returning false, in which case the caller should not use out.
 */
#include "content/tables/XmlFile.h"

namespace xml_detail {

namespace {

std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// single selects the shortest digits that read back as the same float: 0.1f gives "0.1", whereas
// its value formatted as a double gives "0.10000000149011612". NaN and the infinities come first
// because to_chars spells them differently.
std::string FormatFloat(double value, bool single) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buffer[64];
    auto result = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                         : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

namespace {

template <class T>
bool ParseFloatOf(std::string_view text, T& out) {
    text = Trim(text);
    if (text == "NaN") return out = std::numeric_limits<T>::quiet_NaN(), true;
    if (text == "INF") return out = std::numeric_limits<T>::infinity(), true;
    if (text == "-INF") return out = -std::numeric_limits<T>::infinity(), true;
    // from_chars takes no leading plus, so one is removed here. "+-5" has to be refused
    // explicitly, or the rest would parse as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    // Only digits, sign, point and exponent: from_chars would also take "inf" and "nan" spelled otherwise.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end test refuses trailing characters, as in "1.5-2"; a value out of range, such as
    // "1e999", fails through ec.
    return ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

bool ParseFloat(std::string_view text, double& out) {
    return ParseFloatOf(text, out);
}
bool ParseFloat(std::string_view text, float& out) {
    return ParseFloatOf(text, out);
}

// Letter case matters here: "True" is refused, unlike in the table cells read by Spreadsheet.
bool ParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    if (text == "true" || text == "1") return out = true, true;
    if (text == "false" || text == "0") return out = false, true;
    return false;
}

bool ParseSigned(std::string_view text, int64_t& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    // Catches a lone "+" and a doubled one such as "++5".
    if (text.empty() || text.front() == '+') return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

bool ParseUnsigned(std::string_view text, uint64_t& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // Any minus is refused, even in "-0".
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

bool ReadWholeFile(const std::string& path, std::string& out) {
    // Binary mode keeps the bytes as stored, with no line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    // Only the input stream is tested: inserting an empty file sets the fail bit on text, yet an
    // empty file is a success with an empty out.
    if (in.bad()) return false;
    out = std::move(text).str();
    return true;
}

}  // namespace xml_detail
