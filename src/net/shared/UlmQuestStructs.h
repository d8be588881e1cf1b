// The rows of the quest catalogues and special events that the lobby sends as static data (daily quests 202,
// achievements 203, campaign missions 204, special-event quests 208 and missions 209, special events 211).
// They travel like every static table: rows back to back, each its fields in the order of its Fields visit.
// A quest row names its objective kind (questReq), the count to reach (amount) and up to four objective
// parameters as text; its id text is the key that the player record's quest entries use.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/core/KyFields.h"

namespace Kyr::Ulm::Messaging::UlmMessageStructs {

// Campaign map sections are numbered across the campaign, this many per chapter.
inline constexpr uint32_t cMapSectionsPerChapter = 5;

// The campaign-wide id of a mission's map section; empty for a chapter 0, which names no chapter.
constexpr std::optional<uint32_t> CampaignSectionId(uint32_t chapterId, uint32_t fogSectionId) {
    if (chapterId == 0) return std::nullopt;
    return cMapSectionsPerChapter * (chapterId - 1) + fogSectionId;
}

// One daily quest the lobby can put in a player's daily slots (202).
struct MSDailyQuestData {
    uint32_t id = 0;
    std::string dailyQuestName;  // the quest's id
    std::string textString;
    std::string prerequisite;
    std::string prerequisiteVariable01;
    uint16_t arenaMin = 0;  // for a "PVE" quest: the campaign chapter
    uint16_t arenaMax = 0;
    std::string questCategory;  // "PLAY", "PVE", "PVP", "COLLECT&SPEND" or "SOCIAL", compared exactly
    std::string questReq;
    uint16_t amount = 0;
    std::string variable1;
    std::string variable2;
    std::string variable3;
    std::string variable4;
    std::string shortcutAddress;
    std::string lootTable;  // the reward id

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("dailyQuestName", dailyQuestName);
        v("textString", textString);
        v("prerequisite", prerequisite);
        v("prerequisiteVariable01", prerequisiteVariable01);
        v("arenaMin", arenaMin);
        v("arenaMax", arenaMax);
        v("questCategory", questCategory);
        v("questReq", questReq);
        v("amount", amount);
        v("variable1", variable1);
        v("variable2", variable2);
        v("variable3", variable3);
        v("variable4", variable4);
        v("shortcutAddress", shortcutAddress);
        v("lootTable", lootTable);
    }
    bool operator==(const MSDailyQuestData&) const = default;
};

// One achievement (203); achievements chain through parent.
struct MSAchievementData {
    uint32_t id = 0;
    std::string achievementName;  // the achievement's id
    std::string parent;           // empty for none
    bool keepCountForChilds = false;
    std::string questReq;
    uint32_t amount = 0;
    std::string variable1;
    std::string variable2;
    std::string variable3;
    std::string variable4;
    std::string shortcutAddress;
    std::string textString;
    std::string questIcon;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("achievementName", achievementName);
        v("parent", parent);
        v("keepCountForChilds", keepCountForChilds);
        v("questReq", questReq);
        v("amount", amount);
        v("variable1", variable1);
        v("variable2", variable2);
        v("variable3", variable3);
        v("variable4", variable4);
        v("shortcutAddress", shortcutAddress);
        v("textString", textString);
        v("questIcon", questIcon);
    }
    bool operator==(const MSAchievementData&) const = default;
};

// One campaign mission (204), tied to a map section of its chapter.
struct MSMissionData {
    uint32_t id = 0;
    std::string missionId;
    uint32_t chapterId = 0;     // counted from 1
    uint32_t fogSectionId = 0;  // within the chapter
    std::string questReq;
    uint32_t amount = 0;
    std::string variable1;
    std::string variable2;
    std::string variable3;
    std::string variable4;
    std::string textString;
    std::string questIcon;

    std::optional<uint32_t> MapSectionId() const { return CampaignSectionId(chapterId, fogSectionId); }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("missionId", missionId);
        v("chapterId", chapterId);
        v("fogSectionId", fogSectionId);
        v("questReq", questReq);
        v("amount", amount);
        v("variable1", variable1);
        v("variable2", variable2);
        v("variable3", variable3);
        v("variable4", variable4);
        v("textString", textString);
        v("questIcon", questIcon);
    }
    bool operator==(const MSMissionData&) const = default;
};

// One daily quest of a special event (208): the daily-quest fields with the event's extras.
struct MSSpecialEventQuestsData {
    uint32_t id = 0;
    std::string dailyQuestName;
    std::string description;  // the text key the client shows
    std::string textString;
    std::string prerequisite;
    std::string prerequisiteVariable;
    uint16_t arenaMin = 0;
    uint16_t arenaMax = 0;
    std::string questCategory;
    std::string questReq;
    std::string questReqDescription;
    uint16_t amount = 0;
    std::string variable1;
    std::string variable2;
    std::string variable3;
    std::string variable4;
    std::string rewardType1;
    uint16_t rewardAmount1 = 0;
    std::string shortcutAddress;
    std::string eventName;  // the MSSpecialEventsData title of its event
    std::string lootTable;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("dailyQuestName", dailyQuestName);
        v("description", description);
        v("textString", textString);
        v("prerequisite", prerequisite);
        v("prerequisiteVariable", prerequisiteVariable);
        v("arenaMin", arenaMin);
        v("arenaMax", arenaMax);
        v("questCategory", questCategory);
        v("questReq", questReq);
        v("questReqDescription", questReqDescription);
        v("amount", amount);
        v("variable1", variable1);
        v("variable2", variable2);
        v("variable3", variable3);
        v("variable4", variable4);
        v("rewardType1", rewardType1);
        v("rewardAmount1", rewardAmount1);
        v("shortcutAddress", shortcutAddress);
        v("eventName", eventName);
        v("lootTable", lootTable);
    }
    bool operator==(const MSSpecialEventQuestsData&) const = default;
};

// One mission of a special event (209).
struct MSSpecialEventMissionsData {
    uint32_t id = 0;
    std::string missionName;
    uint32_t chapterId = 0;
    uint32_t fogSectionId = 0;
    std::string questReq;
    uint32_t amount = 0;
    std::string variable1;
    std::string variable2;
    std::string variable3;
    std::string variable4;
    std::string textString;
    std::string eventName;
    std::string questIcon;

    std::optional<uint32_t> MapSectionId() const { return CampaignSectionId(chapterId, fogSectionId); }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("missionName", missionName);
        v("chapterId", chapterId);
        v("fogSectionId", fogSectionId);
        v("questReq", questReq);
        v("amount", amount);
        v("variable1", variable1);
        v("variable2", variable2);
        v("variable3", variable3);
        v("variable4", variable4);
        v("textString", textString);
        v("eventName", eventName);
        v("questIcon", questIcon);
    }
    bool operator==(const MSSpecialEventMissionsData&) const = default;
};

// A level, arena or chapter bound of a special event, as its text field holds it.
struct RequirementBound {
    bool valid = true;             // false: the text is neither empty, "none" nor a decimal integer
    std::optional<int32_t> value;  // empty: no bound

    // Empty text and "none" in any letter case mean no bound; anything else must be a whole decimal int32.
    static RequirementBound Parse(std::string_view text) {
        if (text.empty()) return {};
        if (text.size() == 4) {
            bool none = true;
            for (size_t i = 0; i < 4; ++i) none = none && (text[i] | 0x20) == "none"[i];
            if (none) return {};
        }
        int32_t number = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc{} || end != text.data() + text.size()) return {false, std::nullopt};
        return {true, number};
    }
    bool operator==(const RequirementBound&) const = default;
};

// One special event (211), keyed by its title.
struct MSSpecialEventsData {
    uint32_t id = 0;
    std::string title;
    std::string description;
    uint64_t startDate = 0;  // Unix seconds
    uint64_t duration = 0;   // seconds
    uint64_t endDate = 0;    // Unix seconds
    uint32_t recurringFixedDelay = 0;
    std::string recurringDate;
    uint64_t entryDuration = 0;
    bool active = false;
    std::string minPlayerLevel;  // requirement bounds: see RequirementBound
    std::string maxPlayerLevel;
    std::string minHighestPlayerArena;
    std::string maxCurrentPlayerArena;
    bool visibleToAll = false;
    std::string minCampaignChapter;
    std::string eventCostCurrency;
    uint32_t eventCostAmount = 0;
    std::string eventMainQuest;
    std::string eventMainMission;
    uint64_t eventAutoClaim = 0;
    bool keepProgression = false;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("title", title);
        v("description", description);
        v("startDate", startDate);
        v("duration", duration);
        v("endDate", endDate);
        v("recurringFixedDelay", recurringFixedDelay);
        v("recurringDate", recurringDate);
        v("entryDuration", entryDuration);
        v("active", active);
        v("minPlayerLevel", minPlayerLevel);
        v("maxPlayerLevel", maxPlayerLevel);
        v("minHighestPlayerArena", minHighestPlayerArena);
        v("maxCurrentPlayerArena", maxCurrentPlayerArena);
        v("visibleToAll", visibleToAll);
        v("minCampaignChapter", minCampaignChapter);
        v("eventCostCurrency", eventCostCurrency);
        v("eventCostAmount", eventCostAmount);
        v("eventMainQuest", eventMainQuest);
        v("eventMainMission", eventMainMission);
        v("eventAutoClaim", eventAutoClaim);
        v("keepProgression", keepProgression);
    }
    bool operator==(const MSSpecialEventsData&) const = default;
};

using AllQuestRecords = Kyr::Mobile::Core::KyRecordList<MSDailyQuestData, MSAchievementData, MSMissionData,
                                                        MSSpecialEventQuestsData, MSSpecialEventMissionsData,
                                                        MSSpecialEventsData>;

}  // namespace Kyr::Ulm::Messaging::UlmMessageStructs
