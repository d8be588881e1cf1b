// The chest odds popup's content: which guaranteed and chance entries show, with their texts, for a list of
// odds lines. Every entry gets a state, so entries of a chest shown before are hidden.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Collection {

struct OddsLine {
    std::string itemIcon;  // the odds key
    int32_t amountMin = 0;
    int32_t amountMax = 0;  // 0: a fixed amount
    float probability = 0.f;
};

struct OddsEntry {
    bool guaranteed = false;
    bool chance = false;
    std::string text;
};

// Groups and keys in display order.
inline constexpr std::array<std::array<const char*, 4>, 4> kOddsKeys = {{
    {"SoftCurrency", "HardCurrency", nullptr, nullptr},
    {"CardRarity1", "CardRarity2", "CardRarity3", "CardRarity4"},
    {"ResourceCard1", "ResourceCard2", "ResourceCard3", nullptr},
    {"ResourceHero1", "ResourceHero2", "ResourceHero3", nullptr},
}};

struct OddsView {
    std::array<std::array<OddsEntry, 4>, 4> entries;  // [group][key], as kOddsKeys
    std::array<bool, 4> guaranteedGroup{}, chanceGroup{};
    bool guaranteedLabel = false;
    bool hardCurrencyChanceShown = false;  // shown whenever a "HardCurrency" line exists
};

// "12.50%\n3 - 5", or "100.00%\n7" for a fixed amount.
std::string FormatOdds(const OddsLine& line);
OddsView ChestOdds(std::vector<OddsLine> lines);

}  // namespace Collection
