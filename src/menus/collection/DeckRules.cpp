/*
 * Builds the deck strip's texts: AverageLabel sends its cards through AverageCost and
 * FormatGeneral, LevelLine relies on Trim, and nothing is kept between calls.
 */
#include "menus/collection/DeckRules.h"

#include <cstdio>

namespace Collection {

std::optional<float> AverageCost(const std::vector<ProjectVantor::CardModel::Card*>& cards) {
    float sum = 0.f;
    int32_t count = 0;
    for (auto* card : cards) {
        // A skipped entry is left out of the count too, so costs 3 and 6 beside a null give 9 / 2
        // = 4.5, not 3.
        if (!card || !card->CardInfo()) continue;
        sum += static_cast<float>(card->CardInfo()->ManaCost());
        ++count;
    }
    if (count == 0) return std::nullopt;
    return sum / static_cast<float>(count);
}

std::string FormatGeneral(float value) {
    char buffer[32];
    // Seven digits hide the float's rounding: 4.1f widens to about 4.0999999 yet prints as 4.1.
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string text = buffer;
    // %G never uses the locale's separator in the C locale the client runs in; guard anyway.
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

std::string AverageLabel(const std::vector<ProjectVantor::CardModel::Card*>& cards, std::string_view format) {
    std::string text(format);
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, FormatGeneral(AverageCost(cards).value_or(0.f)));
    return text;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Without this return, substr would throw on blank text, since npos lies past its end.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string LevelLine(const std::string& localizedLevelWord, int32_t level) {
    return Trim(localizedLevelWord) + " " + std::to_string(level);
}

}  // namespace Collection
