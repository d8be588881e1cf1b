/*
 * Stores and looks up upgrade steps in two sets of tables, cards and heroes, indexed by rarity.
 * Row goes through Find, and Find through Slot, which checks the rarity range for both. FillUnset
 * completes whatever tables are still unset, so tables set earlier through Slot keep their
 * content.
 */
#include "lobby/resources/service/UpgradeTables.h"

#include <fmt/format.h>

#include "cardmodel/CardInfoNode.h"

std::optional<UpgradeTables::Table>* UpgradeTables::Slot(bool heroes, CardRarity rarity) {
    const auto index = static_cast<int32_t>(rarity);
    if (index < 0 || index > static_cast<int32_t>(CardRarity::Legendary)) return nullptr;
    return heroes ? &_heroes[index] : &_cards[index];
}

const UpgradeTables::Table* UpgradeTables::Find(bool heroes, CardRarity rarity) const {
    const auto* slot = const_cast<UpgradeTables*>(this)->Slot(heroes, rarity);
    return slot && *slot ? &**slot : nullptr;
}

const UpgradesData::CardLevels* UpgradeTables::Row(bool heroes, CardRarity rarity, int32_t level) const {
    const Table* table = Find(heroes, rarity);
    const Table* common = Find(heroes, CardRarity::Common);
    if (!table || !common) return nullptr;
    int32_t key = level;
    // With 10 common and 8 rare steps, a rare item at level 3 gets key 3 + 8 - 10 = 1. The sizes
    // are cast to signed first because their difference can be negative.
    if (rarity != CardRarity::Common)
        key += static_cast<int32_t>(table->size()) - static_cast<int32_t>(common->size());
    auto it = table->find(key);
    return it != table->end() ? &it->second : nullptr;
}

std::optional<std::string> UpgradeTables::FillUnset(const UpgradesData* shipped) {
    static constexpr const char* kRarities[] = {"common", "rare", "epic", "legendary"};
    std::optional<std::string> duplicate;
    for (const bool heroes : {false, true}) {
        const UpgradesData::CardLevelsPerRarity* kind = !shipped ? nullptr
                                                        : heroes ? &shipped->m_heroesLevelsDataPerRarity
                                                                 : &shipped->m_cardsLevelsDataPerRarity;
        const std::vector<UpgradesData::CardLevels>* lists[] = {
            kind ? &kind->m_common : nullptr, kind ? &kind->m_rare : nullptr, kind ? &kind->m_epic : nullptr,
            kind ? &kind->m_legendary : nullptr};
        for (int r = 0; r < 4; ++r) {
            std::optional<Table>& table = heroes ? _heroes[r] : _cards[r];
            if (table) continue;
            // Set before the source is checked, so without shipped data the table ends up empty
            // but filled, and a later call skips it.
            table.emplace();
            if (!lists[r]) continue;
            for (const auto& step : *lists[r])
                if (!table->emplace(step.m_level, step).second && !duplicate)
                    duplicate = fmt::format("{} {} upgrade level {}", kRarities[r], heroes ? "hero" : "card",
                                            step.m_level);
        }
    }
    return duplicate;
}
