/*
 * Overwrites the shipped balance tables with the records the lobby sent, and rebuilds the card
 * rarity lists from the asset service. Player levels and their unlockable features share one list
 * inside the upgrades data, so the levels have to be loaded before the features: the level pass
 * stores new entries without setting features, and the feature pass copies that list, fills it in
 * and stores it back. The other tables are held in this object and do not depend on that order.
 */
#include "lobby/resources/LobbyData.h"

#include "engine/core/IAssetManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"

using CobbalEngine::Debug;
namespace S = Kyr::Ulm::Messaging::UlmMessageStructs;

// The asset's own data wins. Otherwise an instance is created on first use and kept in
// _ownUpgrades, so the levels one Repopulate stores are there for the next; m_upgradesData itself
// stays null.
UpgradesData& LobbyData::Upgrades() {
    if (m_upgradesData) return *m_upgradesData;
    if (!_ownUpgrades) _ownUpgrades = rt::CreateInstance<UpgradesData>();
    return *_ownUpgrades;
}

void LobbyData::GenerateCardRarityLists() {
    // Cleared before the service is looked up, so a missing service leaves three empty lists and
    // not the previous ones.
    m_cardIdHashCodes.clear();
    m_rarityValues.clear();
    m_typeValues.clear();
    auto* assets = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
    if (!assets) return Debug::LogError("LobbyData: no asset service to read the cards' rarities from");
    // Each accepted card pushes once to each list, and a card without info pushes to none, so one
    // index means the same card in all three.
    auto add = [this](const ProjectVantor::CardModel::Card& card) {
        const ProjectVantor::CardModel::CardInfoNode* info = card.CardInfo();
        if (!info) return;
        m_cardIdHashCodes.push_back(card.GetUniqueIdHashCode());
        m_rarityValues.push_back(info->m_cardRarity);
        m_typeValues.push_back(info->m_cardType);
    };
    for (const int32_t id : m_availableCardIdHashCodes)
        if (const auto* card = assets->GetCardByUniqueIDHash(id)) add(*card);
    for (const int32_t id : m_availableHeroIdHashCodes) {
        const auto* hero = assets->GetHeroByUniqueIDHash(id);
        if (const auto* power = hero ? hero->PowerCard() : nullptr) add(*power);
    }
}

void LobbyData::RepopulateCardDefinitionsFromLobby(const std::vector<S::MSCardDefinitionData>& records) {
    if (records.empty()) return Debug::LogWarning("No card definition data sent from lobby");
    m_availableCardIdHashCodes.clear();
    m_availableHeroIdHashCodes.clear();
    for (const auto& record : records)
        (record.IsHero() ? m_availableHeroIdHashCodes : m_availableCardIdHashCodes)
            .push_back(record.lookupId);
}

void LobbyData::RepopulatePlayerLevelDataFromLobby(const std::vector<S::MSPlayerLevelData>& records) {
    if (records.empty()) return Debug::LogWarning("No player level data sent from lobby");
    // Built aside and handed over whole, which replaces the old levels together with the features
    // they held.
    std::vector<PlayerLevelData> levels;
    levels.reserve(records.size());
    for (const auto& record : records) {
        PlayerLevelData level;
        level.m_level = static_cast<int32_t>(record.levelId);
        level.m_cumulativeExperience = record.cumulativeExperience;
        level.m_heroBaseHealthMultiplier = record.heroBaseHealthMultiplier;
        level.m_heroHealthRegenSpeedMultiplier = record.heroHealthRegenSpeedMultiplier;
        level.m_heroArmorBaseHealthMultiplier = record.heroArmorBaseHealthMultiplier;
        level.m_heroArmorHealthCapMultiplier = record.heroArmorHealthCapMultiplier;
        levels.push_back(std::move(level));
    }
    Upgrades().SetPlayerDataPerLevel(std::move(levels));
}

void LobbyData::RepopulateUnlockableFeaturesFromLobby(const std::vector<S::MSUnlockableFeatures>& records) {
    if (records.empty()) return Debug::LogWarning("No unlockable features sent from lobby");
    // Works on a copy that goes back through the setter at the end. With no levels loaded the loop
    // does nothing and the records are lost.
    std::vector<PlayerLevelData> levels = Upgrades().PlayerDataPerLevel();
    for (size_t i = 0; i < levels.size(); ++i) {
        std::vector<PlayerLevelUnlockableFeature> features;
        // Records pair with levels by position; their levelId is only stored in the feature.
        // Levels past the last record get inherited features alone, and records past the last
        // level are ignored.
        if (i < records.size())
            features.emplace_back(static_cast<PlayerLevelFeature>(records[i].featureId),
                                  static_cast<int32_t>(records[i].levelId));
        // The level before already holds what it inherited, so features accumulate as long as the
        // levels are walked front to back. Records with features A, B, A give {A}, then {B, A},
        // then {A, B}: the third level keeps its own A and skips the inherited one.
        if (i > 0)
            for (const auto& earlier : levels[i - 1].m_unlockableFeatures) {
                bool has = false;
                for (const auto& own : features) has = has || own.m_feature == earlier.m_feature;
                if (!has) features.push_back(earlier.Copy());
            }
        levels[i].m_unlockableFeatures = std::move(features);
    }
    Upgrades().SetPlayerDataPerLevel(std::move(levels));
}

void LobbyData::RepopulateLootCapsPerChapterFromLobby(const std::vector<S::MSLootCapsPerChapter>& records) {
    if (records.empty()) return Debug::LogWarning("No loot caps per chapter sent from lobby");
    m_lootCapsPerChapters.clear();
    for (const auto& record : records) m_lootCapsPerChapters.push_back(static_cast<int32_t>(record.value));
}

// Rebuilds the two lists first and then the dictionaries from them, so both forms describe the
// same records. Calling emplace() on the optionals starts new empty maps, so products from an
// earlier message do not linger.
void LobbyData::RepopulatePurchasableValuesFromLobby(const std::vector<S::MSPurchasableValues>& records) {
    if (records.empty()) return Debug::LogWarning("No purchasable values sent from lobby");
    m_lobbyPurchasableCurrencyData.clear();
    m_lobbyPurchasablePriceData.clear();
    for (const auto& record : records) {
        auto id = static_cast<LobbyPurchasableId>(record.id);
        m_lobbyPurchasableCurrencyData.push_back({id, static_cast<int32_t>(record.currencyId)});
        // A product priced 0 keeps its currency entry but gets no price entry. Two records for one
        // id priced 0 and then 5 therefore leave 5 in the price dictionary, while the currency
        // comes from the first.
        if (record.price != 0)
            m_lobbyPurchasablePriceData.push_back({id, static_cast<int32_t>(record.price)});
        // Without a PvP chest record the earlier increase stays; with several, the last one
        // counts, unlike the prices.
        if (id == LobbyPurchasableId::PVPChest)
            m_pvpChestsPriceIncreasePerMinutes = record.pvpChestPriceIncPerMin;
    }
    // Of two records for one product the first counts.
    m_lobbyPurchasablePriceDict.emplace();
    for (const auto& price : m_lobbyPurchasablePriceData)
        m_lobbyPurchasablePriceDict->emplace(price.m_id, price.m_price);
    m_lobbyPurchasableCurrencyIdDict.emplace();
    for (const auto& currency : m_lobbyPurchasableCurrencyData)
        m_lobbyPurchasableCurrencyIdDict->emplace(currency.m_id, currency.m_currencyId);
}

void LobbyData::RepopulateChestListFromLobby(const std::vector<S::MSChestList>& records) {
    if (records.empty()) return Debug::LogWarning("No chest list sent from lobby");
    ChestList.clear();
    for (const auto& record : records) ChestList.push_back(record.name);
}

void LobbyData::RepopulatePVPChestRewardsFromLobby(const std::vector<S::MSPVPChestRewards>& records) {
    if (records.empty()) return Debug::LogWarning("No PvP chest rewards sent from lobby");
    _pvpChestRewards.clear();
    for (const auto& record : records) _pvpChestRewards.push_back(std::to_string(record.order));
    // One opening time serves all chests, taken from the first record; the empty check above makes
    // front() valid.
    m_pvpChestOpeningHours = records.front().growingChestOpeningTime;
}

void LobbyData::RepopulateLootRewardValuesFromLobby(const std::vector<S::MSLootRewardValue>& records) {
    _lootRewardValues.clear();
    // Of two values for one name the first counts.
    for (const auto& record : records) _lootRewardValues.emplace(record.rewardName, record.rewardValue);
}

void LobbyData::RepopulateProductDefinitionFromLobby(size_t count) {
    if (count == 0) Debug::LogWarning("No product definitions sent from lobby");
}

void LobbyData::RepopulateEntitlementDefinitionFromLobby(size_t count) {
    if (count == 0) Debug::LogWarning("No entitlement defintions sent from lobby");
}

void LobbyData::RepopulateRequirementDefinitionFromLobby(size_t count) {
    if (count == 0) Debug::LogWarning("No requirement defintions sent from lobby");
}
