// LobbyBalanceTables: the balance tables the online and the offline lobby data assets both author under the
// same names (starting values, cards, heroes and decks, the loot caps, the starting daily quests, the upgrade
// and level tables, the rarity and type lists, the tab-separated tables, the lobby-only prices). Each asset
// adds the lists it alone holds and reflects these fields beside its own, so both documents keep their flat
// field names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TextAsset.h"
#include "cardmodel/CardInfoNode.h"
#include "content/levels/SmallRecords.h"
#include "engine/core/UpgradesData.h"
#include "gamedata/CatalogRecords.h"

struct LobbyBalanceTables {
    using CardRarity = ProjectVantor::CardModel::CardRarity;
    using CardType = ProjectVantor::CardModel::CardType;
    using TextRef = rt::Ref<rt::TextAsset>;

    int32_t m_startingSoftCurrency = 0;
    int32_t m_startingHardCurrency = 0;
    int32_t m_startingCardResourceTier1 = 0;
    int32_t m_startingCardResourceTier2 = 0;
    int32_t m_startingCardResourceTier3 = 0;
    int32_t m_startingHeroResourceTier1 = 0;
    int32_t m_startingHeroResourceTier2 = 0;
    int32_t m_startingHeroResourceTier3 = 0;
    std::vector<CardRef> m_startingCards;
    std::vector<HeroRef> m_startingHeroes;
    std::vector<StartingDeck> m_startingDecks;
    std::vector<int32_t> m_lootCapsPerChapters;  // chapter 1 first
    std::vector<std::string> m_startingDailyQuests;
    rt::Ref<UpgradesData> m_upgradesData;
    // With the asset's own list of id hashes: the rarity and the type of each.
    std::vector<CardRarity> m_rarityValues;
    std::vector<CardType> m_typeValues;
    TextRef m_inventoryLookUpTable;
    std::vector<TextRef> m_leveledLists;
    TextRef m_stackDistributors;
    TextRef m_PvpChestRewards;
    TextRef m_ArenaTrophyData;
    TextRef m_missionsData;
    TextRef m_specialEventMissionsData;
    TextRef m_dailyQuestsData;
    TextRef m_specialEventQuestsData;
    TextRef m_achievementsData;
    TextRef m_specialEventData;
    TextRef m_lootRewardValue;
    TextRef m_chestList;
    std::vector<LobbyPurchasablePrice> m_lobbyPurchasablePriceData;
    std::vector<LobbyPurchasableCurrency> m_lobbyPurchasableCurrencyData;
    float m_pvpChestsPriceIncreasePerMinutes = 0;
    bool button = false;  // an editor toggle with no meaning at run time

    // An editing aid, not called at run time: deck i gets the first starting hero and the starting cards
    // at positions i to i + 7 (empty slots past the list's end).
    void FillStartingDecks();

    template <class V>
    void ReflectTables(V& v) {
        v("m_startingSoftCurrency", m_startingSoftCurrency);
        v("m_startingHardCurrency", m_startingHardCurrency);
        v("m_startingCardResourceTier1", m_startingCardResourceTier1);
        v("m_startingCardResourceTier2", m_startingCardResourceTier2);
        v("m_startingCardResourceTier3", m_startingCardResourceTier3);
        v("m_startingHeroResourceTier1", m_startingHeroResourceTier1);
        v("m_startingHeroResourceTier2", m_startingHeroResourceTier2);
        v("m_startingHeroResourceTier3", m_startingHeroResourceTier3);
        v("m_startingCards", m_startingCards);
        v("m_startingHeroes", m_startingHeroes);
        v("m_startingDecks", m_startingDecks);
        v("m_lootCapsPerChapters", m_lootCapsPerChapters);
        v("m_startingDailyQuests", m_startingDailyQuests);
        v("m_upgradesData", m_upgradesData);
        v("m_rarityValues", m_rarityValues);
        v("m_typeValues", m_typeValues);
        v("m_inventoryLookUpTable", m_inventoryLookUpTable);
        v("m_leveledLists", m_leveledLists);
        v("m_stackDistributors", m_stackDistributors);
        v("m_PvpChestRewards", m_PvpChestRewards);
        v("m_ArenaTrophyData", m_ArenaTrophyData);
        v("m_missionsData", m_missionsData);
        v("m_specialEventMissionsData", m_specialEventMissionsData);
        v("m_dailyQuestsData", m_dailyQuestsData);
        v("m_specialEventQuestsData", m_specialEventQuestsData);
        v("m_achievementsData", m_achievementsData);
        v("m_specialEventData", m_specialEventData);
        v("m_lootRewardValue", m_lootRewardValue);
        v("m_chestList", m_chestList);
        v("m_lobbyPurchasablePriceData", m_lobbyPurchasablePriceData);
        v("m_lobbyPurchasableCurrencyData", m_lobbyPurchasableCurrencyData);
        v("m_pvpChestsPriceIncreasePerMinutes", m_pvpChestsPriceIncreasePerMinutes);
        v("button", button);
    }
};
