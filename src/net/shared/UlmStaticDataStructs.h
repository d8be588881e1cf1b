// The rows of the economy tables that the lobby sends as static data: each table is one payload holding its
// rows back to back, with no count or separator, each row its fields in the order of its Fields visit. The
// chest-list row is MSChestList of UlmMessageStructs.h; the quest and special-event rows are in
// UlmQuestStructs.h. Like every shared record, a default row has every number 0, every flag false and its
// texts empty, and no row checks its values.
#pragma once

#include <cstdint>
#include <string>

#include "net/core/KyFields.h"
#include "net/shared/UlmMessageEnums.h"

namespace Kyr::Ulm::Messaging::UlmMessageStructs {

// One arena (201); the k-th row, counting from 1, is arena k.
struct MSArenaTrophyData {
    uint32_t arenaId = 0;
    float winBase = 0;
    float lossBase = 0;
    float winMultiplier = 0;
    float lossMultiplier = 0;
    uint16_t minTrophies = 0;
    uint16_t demoteTrophies = 0;  // at or under this a player of the arena drops back one
    uint16_t minWin = 0;
    uint16_t maxWin = 0;
    uint16_t minLoss = 0;
    uint16_t maxLoss = 0;

    template <class V>
    void Fields(V& v) {
        v("arenaId", arenaId);
        v("winBase", winBase);
        v("lossBase", lossBase);
        v("winMultiplier", winMultiplier);
        v("lossMultiplier", lossMultiplier);
        v("minTrophies", minTrophies);
        v("demoteTrophies", demoteTrophies);
        v("minWin", minWin);
        v("maxWin", maxWin);
        v("minLoss", minLoss);
        v("maxLoss", maxLoss);
    }
    bool operator==(const MSArenaTrophyData&) const = default;
};

// One position of the PvP chest cycle (205), rows in cycle order.
struct MSPVPChestRewards {
    uint32_t id = 0;
    uint16_t order = 0;
    std::string name;
    uint8_t openingTimePerChest = 0;
    uint8_t growingChestOpeningTime = 0;  // hours a PvP chest takes to open

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("order", order);
        v("name", name);
        v("openingTimePerChest", openingTimePerChest);
        v("growingChestOpeningTime", growingChestOpeningTime);
    }
    bool operator==(const MSPVPChestRewards&) const = default;
};

// The loot value of one reward key (207).
struct MSLootRewardValue {
    uint32_t id = 0;
    std::string rewardName;
    uint8_t rewardValue = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("rewardName", rewardName);
        v("rewardValue", rewardValue);
    }
    bool operator==(const MSLootRewardValue&) const = default;
};

// An inventory item that splits a total into stacks drawn from up to four card loot tables (210).
struct MSStackDistributors {
    static constexpr int cMaxCardTables = 4;

    uint32_t id = 0;
    std::string stackDistributorName;
    uint32_t stacks = 0;
    uint32_t totalAmount = 0;
    float acceptableDeviation = 0;
    std::string fixedRewardTableId;
    uint32_t fixedRewardAmount = 0;
    std::string cardTables0;
    float cardProbabilities0 = 0;
    std::string cardTables1;
    float cardProbabilities1 = 0;
    std::string cardTables2;
    float cardProbabilities2 = 0;
    std::string cardTables3;
    float cardProbabilities3 = 0;

    // The card tables in use: the position of the last non-empty name plus one; 0 means the row names no
    // table, which is an error of the data.
    int CardTableCount() const {
        const std::string* names[cMaxCardTables] = {&cardTables0, &cardTables1, &cardTables2, &cardTables3};
        for (int i = cMaxCardTables; i > 0; --i)
            if (!names[i - 1]->empty()) return i;
        return 0;
    }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("stackDistributorName", stackDistributorName);
        v("stacks", stacks);
        v("totalAmount", totalAmount);
        v("acceptableDeviation", acceptableDeviation);
        v("fixedRewardTableId", fixedRewardTableId);
        v("fixedRewardAmount", fixedRewardAmount);
        v("cardTables0", cardTables0);
        v("cardProbabilities0", cardProbabilities0);
        v("cardTables1", cardTables1);
        v("cardProbabilities1", cardProbabilities1);
        v("cardTables2", cardTables2);
        v("cardProbabilities2", cardProbabilities2);
        v("cardTables3", cardTables3);
        v("cardProbabilities3", cardProbabilities3);
    }
    bool operator==(const MSStackDistributors&) const = default;
};

// The cost of one upgrade level of one rarity (212 heroes, 213 cards).
struct MSUpgradeData {
    uint32_t id = 0;
    uint32_t rarity = 0;  // numbered as MSCardRarity; only Common to Legendary are valid
    uint32_t level = 0;   // unique within a rarity
    uint32_t duplicates = 0;
    uint32_t softCurrency = 0;
    uint32_t xpGained = 0;
    uint32_t resourceTier1 = 0;
    uint32_t resourceTier2 = 0;
    uint32_t resourceTier3 = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("rarity", rarity);
        v("level", level);
        v("duplicates", duplicates);
        v("softCurrency", softCurrency);
        v("xpGained", xpGained);
        v("resourceTier1", resourceTier1);
        v("resourceTier2", resourceTier2);
        v("resourceTier3", resourceTier3);
    }
    bool operator==(const MSUpgradeData&) const = default;
};

// A leveled list whose entries are MSRewards rows (214).
struct MSLeveledLists {
    uint32_t id = 0;
    std::string name;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
    }
    bool operator==(const MSLeveledLists&) const = default;
};

// One weighted entry of a leveled list (215).
struct MSRewards {
    uint32_t id = 0;
    uint32_t leveledListsId = 0;
    std::string itemName;
    uint32_t level = 0;
    uint32_t amountMin = 0;
    uint32_t amountMax = 0;
    bool individualRollsForAmount = false;
    float probability = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("leveledListsId", leveledListsId);
        v("itemName", itemName);
        v("level", level);
        v("amountMin", amountMin);
        v("amountMax", amountMax);
        v("individualRollsForAmount", individualRollsForAmount);
        v("probability", probability);
    }
    bool operator==(const MSRewards&) const = default;
};

// One inventory item (216).
struct MSInventoryItemLookup {
    uint32_t id = 0;
    std::string itemName;
    std::string itemType;  // "SingleItem", "LeveledList" or "CardLeveledList"
    bool onlyMatchingLevel = false;
    bool calcForAllItems = false;
    std::string lootTableFilename;  // the MSLeveledLists name a leveled-list item draws from
    std::string iconName;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("itemName", itemName);
        v("itemType", itemType);
        v("onlyMatchingLevel", onlyMatchingLevel);
        v("calcForAllItems", calcForAllItems);
        v("lootTableFilename", lootTableFilename);
        v("iconName", iconName);
    }
    bool operator==(const MSInventoryItemLookup&) const = default;
};

// One card or hero that exists (217).
struct MSCardDefinitionData {
    uint32_t id = 0;
    int32_t lookupId = 0;  // id hash of the card or hero
    uint32_t rarity = 0;
    uint32_t type = 0;  // numbered as MSCardType
    uint32_t arenaId = 0;

    bool IsHero() const { return type == static_cast<uint32_t>(Ulm::UlmMessageEnums::MSCardType::Hero); }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("lookupId", lookupId);
        v("rarity", rarity);
        v("type", type);
        v("arenaId", arenaId);
    }
    bool operator==(const MSCardDefinitionData&) const = default;
};

// One player level (218); the k-th row, counting from 1, is level k.
struct MSPlayerLevelData {
    uint32_t levelId = 0;
    int32_t cumulativeExperience = 0;
    float heroBaseHealthMultiplier = 0;
    float heroHealthRegenSpeedMultiplier = 0;
    float heroArmorBaseHealthMultiplier = 0;
    float heroArmorHealthCapMultiplier = 0;

    template <class V>
    void Fields(V& v) {
        v("levelId", levelId);
        v("cumulativeExperience", cumulativeExperience);
        v("heroBaseHealthMultiplier", heroBaseHealthMultiplier);
        v("heroHealthRegenSpeedMultiplier", heroHealthRegenSpeedMultiplier);
        v("heroArmorBaseHealthMultiplier", heroArmorBaseHealthMultiplier);
        v("heroArmorHealthCapMultiplier", heroArmorHealthCapMultiplier);
    }
    bool operator==(const MSPlayerLevelData&) const = default;
};

// The feature granted at one player level (219); the k-th row belongs to player level k by position.
struct MSUnlockableFeatures {
    uint32_t id = 0;
    Ulm::UlmMessageEnums::FeatureType featureId = Ulm::UlmMessageEnums::FeatureType::DeckLoadout;
    uint32_t levelId = 0;  // the feature's level (for deck loadouts: the number of decks)

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("featureId", featureId, Mobile::Core::AsInt8);
        v("levelId", levelId);
    }
    bool operator==(const MSUnlockableFeatures&) const = default;
};

struct MSTutorialListData {
    uint32_t tutorialCollectionId = 0;
    uint32_t tutorialId = 0;
    uint32_t tutorialVersion = 0;
    uint32_t type = 0;

    template <class V>
    void Fields(V& v) {
        v("tutorialCollectionId", tutorialCollectionId);
        v("tutorialId", tutorialId);
        v("tutorialVersion", tutorialVersion);
        v("type", type);
    }
    bool operator==(const MSTutorialListData&) const = default;
};

// The loot cap of one chapter (221); the k-th row, counting from 1, is chapter k.
struct MSLootCapsPerChapter {
    uint32_t id = 0;
    uint32_t value = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("value", value);
    }
    bool operator==(const MSLootCapsPerChapter&) const = default;
};

struct MSProductDefinition {
    uint32_t id = 0;
    std::string displayName;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("displayName", displayName);
    }
    bool operator==(const MSProductDefinition&) const = default;
};

struct MSEntitlementDefinition {
    uint32_t id = 0;
    std::string displayName;
    uint8_t fulfillmentType = 0;
    uint32_t fulfillmentId = 0;
    uint32_t requirementId = 0;  // the MSRequirementDefinition row that governs it

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("displayName", displayName);
        v("fulfillmentType", fulfillmentType);
        v("fulfillmentId", fulfillmentId);
        v("requirementId", requirementId);
    }
    bool operator==(const MSEntitlementDefinition&) const = default;
};

struct MSRequirementDefinition {
    uint32_t id = 0;
    std::string displayName;
    uint32_t requirementType = 0;
    std::string param1;
    std::string param2;
    std::string param3;
    std::string param4;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("displayName", displayName);
        v("requirementType", requirementType);
        v("param1", param1);
        v("param2", param2);
        v("param3", param3);
        v("param4", param4);
    }
    bool operator==(const MSRequirementDefinition&) const = default;
};

// One campaign map section (225).
struct MSFogInfo {
    uint32_t id = 0;
    uint32_t chapterId = 0;
    uint32_t durationSeconds = 0;
    uint32_t skipCost = 0;
    uint32_t reqMissions = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("chapterId", chapterId);
        v("durationSeconds", durationSeconds);
        v("skipCost", skipCost);
        v("reqMissions", reqMissions);
    }
    bool operator==(const MSFogInfo&) const = default;
};

// The price of one lobby-only purchasable (226).
struct MSPurchasableValues {
    static constexpr uint32_t cFreeChestId = 200000;
    static constexpr uint32_t cPvPChestId = 200001;
    static constexpr uint32_t cExtraDailyQuestsId = 200002;
    static constexpr uint32_t cFogUnlockId = 200003;

    uint32_t id = 0;
    std::string name;
    uint32_t price = 0;       // 0: the row sets no price
    uint32_t currencyId = 0;  // numbered as CurrencyType
    float pvpChestPriceIncPerMin = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("price", price);
        v("currencyId", currencyId);
        v("pvpChestPriceIncPerMin", pvpChestPriceIncPerMin);
    }
    bool operator==(const MSPurchasableValues&) const = default;
};

struct MSTutorialExtraLevelInfo {
    uint32_t collectionId = 0;
    uint32_t levelId = 0;
    bool beforeMainMenu = false;
    bool pve = false;

    template <class V>
    void Fields(V& v) {
        v("collectionId", collectionId);
        v("levelId", levelId);
        v("beforeMainMenu", beforeMainMenu);
        v("pve", pve);
    }
    bool operator==(const MSTutorialExtraLevelInfo&) const = default;
};

using AllStaticDataRecords =
    Kyr::Mobile::Core::KyRecordList<MSArenaTrophyData, MSPVPChestRewards, MSLootRewardValue,
                                    MSStackDistributors, MSUpgradeData, MSLeveledLists, MSRewards,
                                    MSInventoryItemLookup, MSCardDefinitionData, MSPlayerLevelData,
                                    MSUnlockableFeatures, MSTutorialListData, MSLootCapsPerChapter,
                                    MSProductDefinition, MSEntitlementDefinition, MSRequirementDefinition,
                                    MSFogInfo, MSPurchasableValues, MSTutorialExtraLevelInfo>;

}  // namespace Kyr::Ulm::Messaging::UlmMessageStructs
