/*
 * Orders reward lines by a fixed rank of their icon name, lowest first; two icons of one rank
 * compare as equal, their amounts and odds playing no part.
 */
#include "lobby/resources/loot/InventoryItem.h"

int RewardInfo::RewardSorter::Rank(std::string_view icon) {
    static constexpr std::pair<std::string_view, int> cRanks[] = {
        {"HardCurrency", 0}, {"CardRarity4", 1}, {"HeroRarity4", 2},  {"CardRarity3", 3}, {"HeroRarity3", 4},
        {"CardRarity2", 5},  {"HeroRarity2", 6}, {"SoftCurrency", 8}, {"CardRarity1", 9}, {"HeroRarity1", 10},
    };
    for (const auto& [name, rank] : cRanks)
        if (name == icon) return rank;
    // Unlisted icons sort last.
    return 11;
}

int RewardInfo::RewardSorter::Compare(const RewardInfo& x, const RewardInfo& y) {
    int a = Rank(x.ItemIcon), b = Rank(y.ItemIcon);
    return a < b ? -1 : (a > b ? 1 : 0);
}
