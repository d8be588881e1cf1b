/*
 * Trims blanks and fills numbered placeholders.
 */
#include "menus/progression/TextRules.h"

namespace ProgressionScreens {

std::string Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(blanks);
    // For two spaces, "a b" and a newline, first is 2 and last is 4, so three characters are kept.
    return std::string(text.substr(first, last - first + 1));
}

std::string FillPlaceholders(std::string format, const std::vector<std::string>& args) {
    // Arguments go in one after another, so "{1}" inside argument 0 is itself filled by argument
    // 1.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string token = "{" + std::to_string(i) + "}";
        for (size_t at = format.find(token); at != std::string::npos;
             at = format.find(token, at + args[i].size()))
            format.replace(at, token.size(), args[i]);
    }
    return format;
}

}  // namespace ProgressionScreens
