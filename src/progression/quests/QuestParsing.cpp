/*
 * Turns the text cells of quest rows into numbers and booleans, trimming surrounding blanks first.
 * ParseInt wraps TryParseInt, so both accept the same texts and differ only in how they report
 * failure: an exception or an empty optional.
 */
#include "QuestParsing.h"

#include <charconv>
#include <stdexcept>

namespace ProjectVantor::Quests {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    size_t b = text.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) return {};
    size_t e = text.find_last_not_of(kBlanks);
    return text.substr(b, e - b + 1);
}

std::optional<int32_t> TryParseInt(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    // from_chars takes a leading minus but no plus, hence the strip above. The end check refuses
    // trailing characters: "12" gives 12, "12a" and 2147483648 give nothing.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int32_t ParseInt(std::string_view text) {
    if (auto v = TryParseInt(text)) return *v;
    throw std::invalid_argument("The input string '" + std::string(text) + "' was not in a correct format.");
}

bool ParseBool(std::string_view text) {
    std::string t(Trim(text));
    for (char& c : t) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (t == "true") return true;
    if (t == "false") return false;
    throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

}  // namespace ProjectVantor::Quests
