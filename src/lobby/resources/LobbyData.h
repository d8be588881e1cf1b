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

#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"
#include "engine/core/ScriptableSingleton.h"
#include "lobby/resources/LobbyBalanceTables.h"
#include "net/shared/UlmMessageStructs.h"
#include "net/shared/UlmStaticDataStructs.h"

class LobbyData : public CobbalEngine::Core::ScriptableSingleton<LobbyData>, public LobbyBalanceTables {
    RT_OBJECT(LobbyData, CobbalEngine::Core::ScriptableSingleton<LobbyData>, "LobbyData")
public:
    using CardRef = rt::Ref<ProjectVantor::CardModel::Card>;
    using HeroRef = rt::Ref<ProjectVantor::CardModel::Hero>;

    std::vector<int32_t> m_availableCardIdHashCodes;
    std::vector<int32_t> m_availableHeroIdHashCodes;
    // With the tables' rarity and type lists: the card id hash of each entry.
    std::vector<int32_t> m_cardIdHashCodes;
    // The online client reads none of the tables' text assets (the lobby sends its own): these hold what
    // it sent.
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

    // An editing aid (nothing calls it while the game runs): the three parallel lists become every available
    // card's id hash, rarity and type, then those of every available hero's power card. Cards and heroes are
    // found through the asset service; ids it does not know are left out.
    void GenerateCardRarityLists();

    // The upgrades data, made empty when the asset names none.
    UpgradesData& Upgrades();

    template <class V>
    void Reflect(V& v) {
        ReflectTables(v);
        v("m_availableCardIdHashCodes", m_availableCardIdHashCodes);
        v("m_availableHeroIdHashCodes", m_availableHeroIdHashCodes);
        v("m_cardIdHashCodes", m_cardIdHashCodes);
        v("ChestList", ChestList);
    }

private:
    rt::Ref<UpgradesData> _ownUpgrades;
};
