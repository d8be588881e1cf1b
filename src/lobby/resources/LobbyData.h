// LobbyData: the shipped balance tables (starting values, available cards and heroes, loot caps, upgrade
// steps and player levels, the tab-separated tables) that the lobby's static data replaces at run time.
// A data-asset singleton ("Singletons/LobbyData") that may be absent (HasInstance()). Each Repopulate
// replaces its table in place; one that receives no records logs its warning and keeps the table (the loot
// reward values aside, which are emptied).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TextAsset.h"
#include "cardmodel/Card.h"
#include "cardmodel/CardInfoNode.h"
#include "cardmodel/Hero.h"
#include "gamedata/CatalogRecords.h"
#include "engine/core/ScriptableSingleton.h"
#include "engine/core/UpgradesData.h"
#include "net/shared/UlmMessageStructs.h"
#include "net/shared/UlmStaticDataStructs.h"

class LobbyData : public CobbalEngine::Core::ScriptableSingleton<LobbyData> {
    RT_OBJECT(LobbyData, CobbalEngine::Core::ScriptableSingleton<LobbyData>, "LobbyData")
public:
    using CardRarity = ProjectVantor::CardModel::CardRarity;
    using CardType = ProjectVantor::CardModel::CardType;
    using CardRef = rt::Ref<ProjectVantor::CardModel::Card>;
    using HeroRef = rt::Ref<ProjectVantor::CardModel::Hero>;

    struct StartingDeck {
        HeroRef m_deckHero;
        std::vector<CardRef> m_deck;
        RT_FIELDS(m_deckHero, m_deck)
    };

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
    std::vector<int32_t> m_availableCardIdHashCodes;
    std::vector<int32_t> m_availableHeroIdHashCodes;
    std::vector<int32_t> m_lootCapsPerChapters;
    std::vector<std::string> m_startingDailyQuests;
    rt::Ref<UpgradesData> m_upgradesData;
    // Three parallel lists: card id hash, its rarity, its type.
    std::vector<int32_t> m_cardIdHashCodes;
    std::vector<CardRarity> m_rarityValues;
    std::vector<CardType> m_typeValues;
    rt::Ref<rt::TextAsset> m_inventoryLookUpTable;
    std::vector<rt::Ref<rt::TextAsset>> m_leveledLists;
    rt::Ref<rt::TextAsset> m_stackDistributors;
    // The other shipped tables, as the offline lobby's data holds them; the online client reads none of them
    // (the lobby sends its own).
    rt::Ref<rt::TextAsset> m_PvpChestRewards;
    rt::Ref<rt::TextAsset> m_missionsData;
    rt::Ref<rt::TextAsset> m_specialEventMissionsData;
    rt::Ref<rt::TextAsset> m_dailyQuestsData;
    rt::Ref<rt::TextAsset> m_specialEventQuestsData;
    rt::Ref<rt::TextAsset> m_achievementsData;
    rt::Ref<rt::TextAsset> m_specialEventData;
    rt::Ref<rt::TextAsset> m_lootRewardValue;
    rt::Ref<rt::TextAsset> m_chestList;
    rt::Ref<rt::TextAsset> m_ArenaTrophyData;
    std::vector<LobbyPurchasablePrice> m_lobbyPurchasablePriceData;
    std::vector<LobbyPurchasableCurrency> m_lobbyPurchasableCurrencyData;
    float m_pvpChestsPriceIncreasePerMinutes = 0.f;
    bool button = false;  // an editor toggle with no meaning at run time
    std::vector<std::string> ChestList;
    std::vector<std::string> _pvpChestRewards;
    int32_t m_pvpChestOpeningHours = 0;
    std::map<std::string, int32_t> _lootRewardValues;
    // Absent until the lobby sent its purchasable values.
    std::optional<std::map<LobbyPurchasableId, int32_t>> m_lobbyPurchasablePriceDict;
    std::optional<std::map<LobbyPurchasableId, int32_t>> m_lobbyPurchasableCurrencyIdDict;

    void RepopulateCardDefinitionsFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSCardDefinitionData>& records);
    void RepopulatePlayerLevelDataFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSPlayerLevelData>& records);
    void RepopulateUnlockableFeaturesFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSUnlockableFeatures>& records);
    void RepopulateLootCapsPerChapterFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSLootCapsPerChapter>& records);
    void RepopulatePurchasableValuesFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSPurchasableValues>& records);
    void RepopulateChestListFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSChestList>& records);
    void RepopulatePVPChestRewardsFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSPVPChestRewards>& records);
    void RepopulateLootRewardValuesFromLobby(
        const std::vector<Kyr::Ulm::Messaging::UlmMessageStructs::MSLootRewardValue>& records);
    // Only counted: the records are not kept.
    void RepopulateProductDefinitionFromLobby(size_t count);
    void RepopulateEntitlementDefinitionFromLobby(size_t count);
    void RepopulateRequirementDefinitionFromLobby(size_t count);

    // Editing aids that prepare the asset's lists (nothing calls them while the game runs): every starting
    // deck gets the first starting hero and the starting cards at positions i to i + 7 (empty slots past
    // the list's end); the three parallel lists become every available card's id hash, rarity and type,
    // then those of every available hero's power card. Cards and heroes are found through the asset service;
    // ids it does not know are left out.
    void FillStartingDecks();
    void GenerateCardRarityLists();

    // The upgrades data, made empty when the asset names none.
    UpgradesData& Upgrades();

    template <class V>
    void Reflect(V& v) {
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
        v("m_availableCardIdHashCodes", m_availableCardIdHashCodes);
        v("m_availableHeroIdHashCodes", m_availableHeroIdHashCodes);
        v("m_lootCapsPerChapters", m_lootCapsPerChapters);
        v("m_startingDailyQuests", m_startingDailyQuests);
        v("m_upgradesData", m_upgradesData);
        v("m_cardIdHashCodes", m_cardIdHashCodes);
        v("m_rarityValues", m_rarityValues);
        v("m_typeValues", m_typeValues);
        v("m_inventoryLookUpTable", m_inventoryLookUpTable);
        v("m_leveledLists", m_leveledLists);
        v("m_stackDistributors", m_stackDistributors);
        v("m_PvpChestRewards", m_PvpChestRewards);
        v("m_missionsData", m_missionsData);
        v("m_specialEventMissionsData", m_specialEventMissionsData);
        v("m_dailyQuestsData", m_dailyQuestsData);
        v("m_specialEventQuestsData", m_specialEventQuestsData);
        v("m_achievementsData", m_achievementsData);
        v("m_specialEventData", m_specialEventData);
        v("m_lootRewardValue", m_lootRewardValue);
        v("m_chestList", m_chestList);
        v("m_ArenaTrophyData", m_ArenaTrophyData);
        v("m_lobbyPurchasablePriceData", m_lobbyPurchasablePriceData);
        v("m_lobbyPurchasableCurrencyData", m_lobbyPurchasableCurrencyData);
        v("m_pvpChestsPriceIncreasePerMinutes", m_pvpChestsPriceIncreasePerMinutes);
        v("button", button);
        v("ChestList", ChestList);
    }

private:
    rt::Ref<UpgradesData> ownUpgrades_;
};
