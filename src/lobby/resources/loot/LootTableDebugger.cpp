/*
 * Rolls one named loot item repeatedly and turns the summed amounts into a text report. Roll first
 * makes sure that the registry has items, then gets the asset service, adds up the rewards under
 * their ids or under a rarity key, and finally replaces m_output.
 */
#include "lobby/resources/loot/LootTableDebugger.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Resources.h"
#include "cardmodel/Card.h"
#include "content/assets/ResourcesAssetManager.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IUpdatable.h"
#include "engine/debugging/Debug.h"
#include "lobby/resources/LobbyData.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"

namespace {

bool StartsWithAny(std::string_view id, std::initializer_list<std::string_view> prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](std::string_view p) { return id.starts_with(p); });
}
// "CARD_" also matches the bundled keys that Roll makes, such as "CARD_Rare", so those totals
// reach the report through the same test. "RESOURCE_CARD_TIER1" does not match, as only the start
// counts.
bool IsCard(std::string_view id) {
    return StartsWithAny(id, {"A_", "B_", "M_", "O_", "CARD_"});
}
bool IsHero(std::string_view id) {
    return StartsWithAny(id, {"HERO_", "Hero_"});
}

const char* RarityName(ProjectVantor::CardModel::CardRarity rarity) {
    static constexpr const char* cNames[] = {"Common", "Rare", "Epic", "Legendary", "Any"};
    // Values outside 0 to 4 are caught before the array is indexed and read as "Any".
    auto value = static_cast<int32_t>(rarity);
    return value >= 0 && value < 5 ? cNames[value] : "Any";
}

}  // namespace

void LootTableDebugger::Roll() {
    // A registry that already has items is used as it is, including one built from lobby data.
    if (InventoryItemLookUpTable::InventoryItems().empty()) {
        const LobbyData* data = LobbyData::Instance();
        if (data && data->m_inventoryLookUpTable) {
            std::vector<const rt::TextAsset*> lists;
            for (const auto& list : data->m_leveledLists)
                if (list) lists.push_back(list.Get());
            InventoryItemLookUpTable::LoadAll(data->m_inventoryLookUpTable->text(), lists,
                                              data->m_stackDistributors.Get());
        }
    }
    // The asset service of the application resources, for the rarity of card rewards.
    constexpr const char* cAssetService = "Services/ResourcesAssetManager";
    ResourcesAssetManager* assets = rt::Resources::Exists(cAssetService)
                                        ? rt::Resources::Load<ResourcesAssetManager>(cAssetService)
                                        : rt::CreateInstance<ResourcesAssetManager>();
    if (assets) assets->OnInitialize();

    // A vector with a linear search, because a map would sort the keys and lose the order that the
    // card and hero lines of the report follow.
    std::vector<std::pair<std::string, int64_t>> totals;  // in the order keys first appear
    auto add = [&](const std::string& key, int64_t amount) {
        for (auto& [k, v] : totals)
            if (k == key) {
                v += amount;
                return;
            }
        totals.emplace_back(key, amount);
    };
    const InventoryItem* item = InventoryItemLookUpTable::Find(m_lootTableName);
    // An unknown name still leads to a report, with the heading but no totals.
    if (!item && m_numberOfRolls > 0) CobbalEngine::Debug::LogError(m_lootTableName + " not found.");
    for (int32_t roll = 0; item && roll < m_numberOfRolls; ++roll)
        for (const auto& [id, amount] : item->GetItems(m_lootTableLevel)) {
            std::string key = id;
            if (m_bundleCardsByRarity && IsCard(id) && assets) {
                std::string uniqueId = assets->GetUniqueIdByLocalizationKey(id);
                auto* card = uniqueId.empty() ? nullptr : assets->GetCardByUniqueID(uniqueId);
                // Two of one rare card and three of another become "CARD_Rare" with 5. A card that
                // cannot be resolved keeps its own id.
                if (card) key = std::string("CARD_") + RarityName(card->Rarity());
            }
            add(key, amount);
        }

    // Currencies and resources come first, in the fixed order of this list and only if they were
    // won. Ids that are neither in it nor cards or heroes are summed but not printed.
    std::string out = "N\tResults\t";
    for (const char* key :
         {"SOFT_CURRENCY", "HARD_CURRENCY", "RESOURCE_CARD_TIER1", "RESOURCE_CARD_TIER2",
          "RESOURCE_CARD_TIER3", "RESOURCE_HERO_TIER1", "RESOURCE_HERO_TIER2", "RESOURCE_HERO_TIER3"})
        for (const auto& [k, v] : totals)
            if (k == key) out += k + " : " + std::to_string(v) + "\n";
    for (const auto& [k, v] : totals)
        if (IsCard(k) || IsHero(k)) out += k + " : " + std::to_string(v) + "\n";
    out += "\n";
    m_output = std::move(out);
}
