// Rules of the current-deck strip: the average cost label, the placeholder test and the card look-up that
// tolerates ids with no card (a deck record is outside input).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cardmodel/Card.h"

namespace Collection {

// Mean mana cost of the cards present; none when no card is present (an empty deck, or ids with no card).
std::optional<float> AverageCost(const std::vector<ProjectVantor::CardModel::Card*>& cards);
// The general number format: up to seven significant digits, no trailing zeros ("4.5", "3", "2.333333").
std::string FormatGeneral(float value);
// The format with the average in place of "{0}" ("Average: 4.5"); the average is 0 without any card.
std::string AverageLabel(const std::vector<ProjectVantor::CardModel::Card*>& cards,
                         std::string_view format = "Average: {0}");
// The localized level word trimmed, a blank and the level.
std::string LevelLine(const std::string& localizedLevelWord, int32_t level);
std::string Trim(const std::string& text);

}  // namespace Collection
