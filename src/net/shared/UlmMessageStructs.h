// The records that the protocols embed in their messages, alone or in arrays. A record is a plain value with
// no framing of its own: on the wire it is its fields in the order of its Fields visit. A default record has
// every number 0, every flag false and its texts and arrays empty.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/core/KyFields.h"
#include "net/shared/VantorGameDataEnums.h"

namespace Kyr::Ulm::Messaging::UlmMessageStructs {

// One card the player owns; ids are content-identity hashes.
struct Card {
    int32_t cardId = 0;
    uint8_t cardLevel = 0;
    uint16_t duplicateCount = 0;
    bool isNew = false;

    template <class V>
    void Fields(V& v) {
        v("cardId", cardId);
        v("cardLevel", cardLevel);
        v("duplicateCount", duplicateCount);
        v("isNew", isNew);
    }
    bool operator==(const Card&) const = default;
};

struct Hero {
    int32_t heroId = 0;
    uint8_t heroLevel = 0;
    uint16_t duplicateCount = 0;
    bool isNew = false;

    template <class V>
    void Fields(V& v) {
        v("heroId", heroId);
        v("heroLevel", heroLevel);
        v("duplicateCount", duplicateCount);
        v("isNew", isNew);
    }
    bool operator==(const Hero&) const = default;
};

// A hero and up to eight cards, in deck order. A count over 8 ends the carrying message's decoding.
struct Deck {
    static constexpr uint32_t cCardIds = Kyr::Vantor::VantorGameDataEnums::Constants::cMaxDeckCards;

    int32_t heroId = 0;
    std::vector<int32_t> cardIds;
    uint32_t biSequenceId = 0;  // carried unread

    template <class V>
    void Fields(V& v) {
        v("heroId", heroId);
        v("cardIds", cardIds, cCardIds);
        v("biSequenceId", biSequenceId);
    }
    bool operator==(const Deck&) const = default;
};

// One section of the campaign map; five per chapter, numbered across the campaign.
struct FogSection {
    uint32_t sectionId = 0;
    bool unlocked = false;
    uint64_t unlockTime = 0;  // Unix seconds when the unlock timer ends; 0 = none
    bool fogTimerStarted = false;

    template <class V>
    void Fields(V& v) {
        v("sectionId", sectionId);
        v("unlocked", unlocked);
        v("unlockTime", unlockTime);
        v("fogTimerStarted", fogTimerStarted);
    }
    bool operator==(const FogSection&) const = default;
};

struct TutorialData {
    uint32_t tutorialId = 0;
    uint32_t tutorialVersion = 0;

    template <class V>
    void Fields(V& v) {
        v("tutorialId", tutorialId);
        v("tutorialVersion", tutorialVersion);
    }
    bool operator==(const TutorialData&) const = default;
};

// One quest counter: a quest key and its value.
struct QuestData {
    std::string questId;
    uint32_t questValue = 0;

    template <class V>
    void Fields(V& v) {
        v("questId", questId);
        v("questValue", questValue);
    }
    bool operator==(const QuestData&) const = default;
};

// One current daily-quest slot.
struct DailyQuestData {
    std::string questId;
    bool readyToRedeem = false;
    uint64_t completedTime = 0;  // Unix seconds; 0 = not completed
    std::string rewardId;
    uint32_t rewardAmount = 0;

    template <class V>
    void Fields(V& v) {
        v("questId", questId);
        v("readyToRedeem", readyToRedeem);
        v("completedTime", completedTime);
        v("rewardId", rewardId);
        v("rewardAmount", rewardAmount);
    }
    bool operator==(const DailyQuestData&) const = default;
};

// One bought extra daily quest; the layout of DailyQuestData.
struct ExtraDailyQuestData {
    std::string questId;
    bool readyToRedeem = false;
    uint64_t completedTime = 0;
    std::string rewardId;
    uint32_t rewardAmount = 0;

    template <class V>
    void Fields(V& v) {
        v("questId", questId);
        v("readyToRedeem", readyToRedeem);
        v("completedTime", completedTime);
        v("rewardId", rewardId);
        v("rewardAmount", rewardAmount);
    }
    bool operator==(const ExtraDailyQuestData&) const = default;
};

// One daily quest of a special event; its rewards travel as DailyQuestRewardData with the same questId.
struct SpecialEventDailyQuestData {
    std::string specialEventId;
    std::string questId;
    bool readyToRedeem = false;
    uint64_t completedTime = 0;

    template <class V>
    void Fields(V& v) {
        v("specialEventId", specialEventId);
        v("questId", questId);
        v("readyToRedeem", readyToRedeem);
        v("completedTime", completedTime);
    }
    bool operator==(const SpecialEventDailyQuestData&) const = default;
};

// One reward stack: a reward key and a quantity.
struct MSRewardPayload {
    std::string key;
    uint32_t value = 0;

    template <class V>
    void Fields(V& v) {
        v("key", key);
        v("value", value);
    }
    bool operator==(const MSRewardPayload&) const = default;
};

struct DailyQuestRewardData {
    std::string questId;
    MSRewardPayload reward;

    template <class V>
    void Fields(V& v) {
        v("questId", questId);
        v("reward", reward);
    }
    bool operator==(const DailyQuestRewardData&) const = default;
};

// One chest entry; also the row of the chest-list table.
struct MSChestList {
    uint32_t id = 0;
    std::string name;
    uint32_t numRewards = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("numRewards", numRewards);
    }
    bool operator==(const MSChestList&) const = default;
};

// The progress of one daily quest, achievement or mission after a match (questType numbered as MSQuestType).
struct MSQuestProgress {
    int32_t questType = 0;
    std::string questId;
    uint32_t progress = 0;

    template <class V>
    void Fields(V& v) {
        v("questType", questType);
        v("questId", questId);
        v("progress", progress);
    }
    bool operator==(const MSQuestProgress&) const = default;
};

struct MSAchievementProgress {
    int32_t questType = 0;
    std::string questId;
    uint32_t progress = 0;

    template <class V>
    void Fields(V& v) {
        v("questType", questType);
        v("questId", questId);
        v("progress", progress);
    }
    bool operator==(const MSAchievementProgress&) const = default;
};

struct MSMissionProgress {
    int32_t questType = 0;
    std::string questId;
    uint32_t progress = 0;

    template <class V>
    void Fields(V& v) {
        v("questType", questType);
        v("questId", questId);
        v("progress", progress);
    }
    bool operator==(const MSMissionProgress&) const = default;
};

// The result of one player in a finished match, from the game server to the lobby.
struct MSPlayerResult {
    int32_t trophyDelta = 0;
    bool winner = false;

    template <class V>
    void Fields(V& v) {
        v("trophyDelta", trophyDelta);
        v("winner", winner);
    }
    bool operator==(const MSPlayerResult&) const = default;
};

struct MSCardDamage {
    std::string cardId;
    uint32_t cardType = 0;
    uint32_t damage = 0;

    template <class V>
    void Fields(V& v) {
        v("cardId", cardId);
        v("cardType", cardType);
        v("damage", damage);
    }
    bool operator==(const MSCardDamage&) const = default;
};

// Every position, size, direction and velocity of the game-server protocol.
struct Vector {
    float x = 0;
    float y = 0;

    template <class V>
    void Fields(V& v) {
        v("x", x);
        v("y", y);
    }
    bool operator==(const Vector&) const = default;
};

// One uploaded client log line.
struct Log {
    int32_t type = 0;
    std::string condition;
    std::string stackTrace;
    int64_t time = 0;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("condition", condition);
        v("stackTrace", stackTrace);
        v("time", time);
    }
    bool operator==(const Log&) const = default;
};

struct ConfigSetting {
    std::string name;
    std::string value;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("value", value);
    }
    bool operator==(const ConfigSetting&) const = default;
};

using AllRecords = Kyr::Mobile::Core::KyRecordList<
    Card, Hero, Deck, FogSection, TutorialData, QuestData, DailyQuestData, ExtraDailyQuestData,
    SpecialEventDailyQuestData, MSRewardPayload, DailyQuestRewardData, MSChestList, MSQuestProgress,
    MSAchievementProgress, MSMissionProgress, MSPlayerResult, MSCardDamage, Vector, Log, ConfigSetting>;

}  // namespace Kyr::Ulm::Messaging::UlmMessageStructs
