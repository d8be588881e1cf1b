// FakeLobbyData: the static content of the offline lobby, authored as the data asset
// "Singletons/FakeLobbyData": starting values, cards, heroes and decks, the upgrade and level tables, the
// loot caps, the starting daily quests, the tab-separated reward, quest and arena tables, and the prices of
// the lobby-only products.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TextAsset.h"
#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"
#include "gamedata/CatalogRecords.h"
#include "engine/core/ScriptableSingleton.h"
#include "engine/core/UpgradesData.h"

struct StartingDeck {
    rt::Ref<ProjectVantor::CardModel::Hero> m_deckHero;
    std::vector<rt::Ref<ProjectVantor::CardModel::Card>> m_deck;

    template <class V>
    void Reflect(V& v) {
        v("m_deckHero", m_deckHero);
        v("m_deck", m_deck);
    }
};

class FakeLobbyData : public CobbalEngine::Core::ScriptableSingleton<FakeLobbyData> {
    RT_OBJECT(FakeLobbyData, CobbalEngine::Core::ScriptableSingleton<FakeLobbyData>, "FakeLobbyData")
public:
    using CardRef = rt::Ref<ProjectVantor::CardModel::Card>;
    using HeroRef = rt::Ref<ProjectVantor::CardModel::Hero>;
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
    std::vector<CardRef> m_availableCards;
    std::vector<HeroRef> m_availableHeroes;
    std::vector<int32_t> m_lootCapsPerChapters;  // chapter 1 first
    std::vector<std::string> m_startingDailyQuests;
    rt::Ref<UpgradesData> m_upgradesData;
    std::vector<int32_t> m_cardsKeyHashCodes;  // with the two lists below: rarity and type per id hash
    std::vector<ProjectVantor::CardModel::CardRarity> m_rarityValues;
    std::vector<ProjectVantor::CardModel::CardType> m_typeValues;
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
    bool button = false;

    // Editing aids, not called at run time: deck i gets the first starting hero and starting cards i..i+7;
    // the three parallel lists are rebuilt from the available cards, then the heroes' power cards.
    void FillStartingDecks();
    void GenerateCardRarityLists();

    template <class V>
    void Reflect(V& v) {
        ScriptableSingleton<FakeLobbyData>::Reflect(v);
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
        v("m_availableCards", m_availableCards);
        v("m_availableHeroes", m_availableHeroes);
        v("m_lootCapsPerChapters", m_lootCapsPerChapters);
        v("m_startingDailyQuests", m_startingDailyQuests);
        v("m_upgradesData", m_upgradesData);
        v("m_cardsKeyHashCodes", m_cardsKeyHashCodes);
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
