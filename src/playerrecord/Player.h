// The player record: everything a player owns and has done. Online it is the client's mirror of the lobby's
// record; offline the offline lobby owns it and saves it as JSON (PlayerSaveFormat). Plain data with one
// field list per record; the field names are the JSON keys of the save, so members are added, never renamed.
//
// "Absent" nested records of the save format are value members at their zero value here: an unset time is
// all zeros, an absent list is empty.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "SerializableDateTime.h"
#include "engine/core/UpgradesData.h"

namespace ProjectVantor::Persistence {

// One owned card: its id hash, upgrade level, spare copies and whether the player has looked at it yet.
struct Card {
    int32_t m_idHashCode = 0;
    int32_t m_level = 0;
    int32_t m_duplicateCount = 0;
    bool m_isNew = true;

    bool operator==(const Card&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("m_idHashCode", m_idHashCode);
        v("m_level", m_level);
        v("m_duplicateCount", m_duplicateCount);
        v("m_isNew", m_isNew);
    }
};

// One owned hero; the same fields as a card.
struct Hero : Card {
    bool operator==(const Hero&) const = default;
};

struct Deck {
    int32_t m_heroIdHashCode = 0;
    std::vector<int32_t> m_cardIdHashCodes;  // slot order; 8 slots in every deck the game builds

    // Same hero and the same cards slot by slot.
    bool Equals(const Deck& other) const {
        return m_heroIdHashCode == other.m_heroIdHashCode && m_cardIdHashCodes == other.m_cardIdHashCodes;
    }
    Deck GetCopy() const { return *this; }
    bool operator==(const Deck& other) const { return Equals(other); }

    template <class V>
    void Reflect(V& v) {
        v("m_heroIdHashCode", m_heroIdHashCode);
        v("m_cardIdHashCodes", m_cardIdHashCodes);
    }
};

// How a fog section is opened (MapSection.UnlockType).
enum class MapSectionUnlockType : int32_t { TimeIsUp = 0, Purchase = 1 };

// One fog section of the campaign map; five per chapter, chapter index = id / 5.
struct MapSection {
    using UnlockType = MapSectionUnlockType;

    int32_t m_sectionId = 0;
    bool m_unlocked = false;
    SerializableDateTime m_unlockTime;  // end of the fog timer; unset when none runs
    bool m_isFogTimerStarted = false;

    bool operator==(const MapSection&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("m_sectionId", m_sectionId);
        v("m_unlocked", m_unlocked);
        v("m_unlockTime", m_unlockTime);
        v("m_isFogTimerStarted", m_isFogTimerStarted);
    }
};

// A key and a number: quest progress (quest id, count) or a quest reward (reward id, amount).
struct QuestValue {
    std::string m_key;
    int32_t m_value = 0;

    bool operator==(const QuestValue&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("m_key", m_key);
        v("m_value", m_value);
    }
};

// One daily-quest slot: active (not ready, no completion), waiting (ready), redeemed (completion set).
struct DailyQuestData {
    std::string m_questId;  // empty: the slot holds no quest
    bool m_readyToRedeem = false;
    SerializableDateTime m_completedTime;
    std::vector<QuestValue> m_questRewards;

    bool operator==(const DailyQuestData&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("m_questId", m_questId);
        v("m_readyToRedeem", m_readyToRedeem);
        v("m_completedTime", m_completedTime);
        v("m_questRewards", m_questRewards);
    }
};

struct SpecialEventDailyQuestData : DailyQuestData {
    std::string m_specialEventId;

    bool operator==(const SpecialEventDailyQuestData&) const = default;

    template <class V>
    void Reflect(V& v) {
        DailyQuestData::Reflect(v);
        v("m_specialEventId", m_specialEventId);
    }
};

// Declared for the save format's sake; nothing creates or reads it.
struct SpecialEventData {
    std::string m_specialEventId;

    template <class V>
    void Reflect(V& v) {
        v("m_specialEventId", m_specialEventId);
    }
};

class Player {
public:
    std::string m_playerId;
    int32_t m_trophyCount = 0;
    int32_t m_topTrophyCount = 0;
    int32_t m_experience = 0;
    int32_t m_softCurrency = 0;
    int32_t m_hardCurrency = 0;
    int32_t m_cardResourceTier1 = 0;
    int32_t m_cardResourceTier2 = 0;
    int32_t m_cardResourceTier3 = 0;
    int32_t m_heroResourceTier1 = 0;
    int32_t m_heroResourceTier2 = 0;
    int32_t m_heroResourceTier3 = 0;
    std::vector<int32_t> m_completedLevels;  // each once; a pre-menu tutorial level as its negative id
    std::vector<MapSection> m_mapSections;   // in the order reached; the last is the current one
    int32_t m_currentDeckIndex = 0;
    std::vector<Deck> m_decks;
    std::vector<Card> m_unlockedCards;
    std::vector<Hero> m_unlockedHeroes;
    std::vector<std::string> m_redeemableQuests;
    std::vector<std::string> m_completedQuests;
    std::vector<DailyQuestData> m_currentDailyQuests;
    std::vector<DailyQuestData> m_extraDailyQuests;
    std::vector<SpecialEventDailyQuestData> m_specialEventQuests;
    std::vector<std::string> m_previousDailyQuestIds;  // one per daily slot
    SerializableDateTime m_extraDailyQuestPurchaseTime;
    SerializableDateTime m_lastCycleDailyQuestTime;
    SerializableDateTime m_lastDailyLoginTime;
    std::vector<QuestValue> m_questValues;  // the saved form of m_questValuesDictionary
    SerializableDateTime m_startPvpChestTime;
    SerializableDateTime m_nextPvpChestTime;
    SerializableDateTime m_nextParticipantChestTime;
    SerializableDateTime m_nextFreeChestTime;
    bool m_tutoChestClaimed = false;
    bool m_modifiedParticipantChestTime = false;
    int32_t m_currentPvpChestsCount = 0;  // 0..3, the first slots of m_currentPvpChests
    int32_t m_totalPvpChestsCount = 0;
    int32_t m_openedPvpChestsCount = 0;
    std::vector<std::string> m_currentPvpChests;  // 3 slots, "" for a free one
    int32_t m_currentArena = 0;
    int32_t m_topArena = 0;
    bool m_shouldDisplayPromoteEvent = false;
    bool m_shouldDisplayDemoteEvent = false;
    std::vector<int32_t> m_completedTutorials;
    std::vector<int32_t> m_completedTutorialsVersions;  // parallel to m_completedTutorials
    int32_t m_currentTutorialCheckpoint = 0;
    int32_t m_currentPvpFlagForParticipantChestCount = 0;
    SerializableDateTime m_lastParticipantChestTime;
    bool m_hasReceivedBonusParticipationChest = false;
    PlayerLevelData m_playerLevelData;
    std::map<std::string, int32_t, std::less<>> m_questValuesDictionary;  // progress by quest id; not saved
    int32_t m_pvpMatchesWonCount = 0;
    int32_t m_pvpOpponentsBeatenInCurrentArenaCount = 0;
    int32_t m_pvpTakenFlagsInCurrentArenaCount = 0;
    bool m_hasRatedTheApp = false;
    bool m_hasDeclinedRating = false;
    int32_t m_rateAppDaysCounter = 0;
    SerializableDateTime m_lastLoginDate;  // a UTC date, time of day zero
    SerializableDateTime m_lastLootCapUpdateTime;
    int32_t m_lootRemaining = 0;
    int32_t m_currentChapter = 0;  // 1-based; -1 while in the pre-menu tutorial levels
    SerializableDateTime m_lastTimeLootCapPopupShown;
    SerializableDateTime m_lastTimeFreeChestNotifSend;
    bool m_hasLootCapNotificationPending = false;
    bool m_tutorialCollectionSet = false;
    int32_t m_tutorialCollectionId = 0;
    bool m_lastTutorialLevelBeforeMainMenuCompleted = false;
    bool m_pveIsNotNew = false;
    bool m_showRateAppPopup = false;
    uint32_t m_eulaVersionAccepted = 0;

    // What the record answers alone, for the player-resources services and the offline lobby.
    bool IsLevelDone(int32_t levelId) const;
    bool HasUnlockedMapSection(int32_t sectionId) const;
    MapSection* CurrentMapSection();  // the last section reached; null before the first
    // A daily, extra or special-event quest of that id not completed yet.
    bool HasActiveDailyQuest(std::string_view questId) const;
    int32_t QuestValueOf(std::string_view questId) const;  // 0 for a quest without progress

    // Every saved field, in declaration order (m_questValuesDictionary is rebuilt, not saved).
    template <class V>
    void Reflect(V& v) {
        v("m_playerId", m_playerId);
        v("m_trophyCount", m_trophyCount);
        v("m_topTrophyCount", m_topTrophyCount);
        v("m_experience", m_experience);
        v("m_softCurrency", m_softCurrency);
        v("m_hardCurrency", m_hardCurrency);
        v("m_cardResourceTier1", m_cardResourceTier1);
        v("m_cardResourceTier2", m_cardResourceTier2);
        v("m_cardResourceTier3", m_cardResourceTier3);
        v("m_heroResourceTier1", m_heroResourceTier1);
        v("m_heroResourceTier2", m_heroResourceTier2);
        v("m_heroResourceTier3", m_heroResourceTier3);
        v("m_completedLevels", m_completedLevels);
        v("m_mapSections", m_mapSections);
        v("m_currentDeckIndex", m_currentDeckIndex);
        v("m_decks", m_decks);
        v("m_unlockedCards", m_unlockedCards);
        v("m_unlockedHeroes", m_unlockedHeroes);
        v("m_redeemableQuests", m_redeemableQuests);
        v("m_completedQuests", m_completedQuests);
        v("m_currentDailyQuests", m_currentDailyQuests);
        v("m_extraDailyQuests", m_extraDailyQuests);
        v("m_specialEventQuests", m_specialEventQuests);
        v("m_previousDailyQuestIds", m_previousDailyQuestIds);
        v("m_extraDailyQuestPurchaseTime", m_extraDailyQuestPurchaseTime);
        v("m_lastCycleDailyQuestTime", m_lastCycleDailyQuestTime);
        v("m_lastDailyLoginTime", m_lastDailyLoginTime);
        v("m_questValues", m_questValues);
        v("m_startPvpChestTime", m_startPvpChestTime);
        v("m_nextPvpChestTime", m_nextPvpChestTime);
        v("m_nextParticipantChestTime", m_nextParticipantChestTime);
        v("m_nextFreeChestTime", m_nextFreeChestTime);
        v("m_tutoChestClaimed", m_tutoChestClaimed);
        v("m_modifiedParticipantChestTime", m_modifiedParticipantChestTime);
        v("m_currentPvpChestsCount", m_currentPvpChestsCount);
        v("m_totalPvpChestsCount", m_totalPvpChestsCount);
        v("m_openedPvpChestsCount", m_openedPvpChestsCount);
        v("m_currentPvpChests", m_currentPvpChests);
        v("m_currentArena", m_currentArena);
        v("m_topArena", m_topArena);
        v("m_shouldDisplayPromoteEvent", m_shouldDisplayPromoteEvent);
        v("m_shouldDisplayDemoteEvent", m_shouldDisplayDemoteEvent);
        v("m_completedTutorials", m_completedTutorials);
        v("m_completedTutorialsVersions", m_completedTutorialsVersions);
        v("m_currentTutorialCheckpoint", m_currentTutorialCheckpoint);
        v("m_currentPvpFlagForParticipantChestCount", m_currentPvpFlagForParticipantChestCount);
        v("m_lastParticipantChestTime", m_lastParticipantChestTime);
        v("m_hasReceivedBonusParticipationChest", m_hasReceivedBonusParticipationChest);
        v("m_playerLevelData", m_playerLevelData);
        v("m_pvpMatchesWonCount", m_pvpMatchesWonCount);
        v("m_pvpOpponentsBeatenInCurrentArenaCount", m_pvpOpponentsBeatenInCurrentArenaCount);
        v("m_pvpTakenFlagsInCurrentArenaCount", m_pvpTakenFlagsInCurrentArenaCount);
        v("m_hasRatedTheApp", m_hasRatedTheApp);
        v("m_hasDeclinedRating", m_hasDeclinedRating);
        v("m_rateAppDaysCounter", m_rateAppDaysCounter);
        v("m_lastLoginDate", m_lastLoginDate);
        v("m_lastLootCapUpdateTime", m_lastLootCapUpdateTime);
        v("m_lootRemaining", m_lootRemaining);
        v("m_currentChapter", m_currentChapter);
        v("m_lastTimeLootCapPopupShown", m_lastTimeLootCapPopupShown);
        v("m_lastTimeFreeChestNotifSend", m_lastTimeFreeChestNotifSend);
        v("m_hasLootCapNotificationPending", m_hasLootCapNotificationPending);
        v("m_tutorialCollectionSet", m_tutorialCollectionSet);
        v("m_tutorialCollectionId", m_tutorialCollectionId);
        v("m_lastTutorialLevelBeforeMainMenuCompleted", m_lastTutorialLevelBeforeMainMenuCompleted);
        v("m_pveIsNotNew", m_pveIsNotNew);
        v("m_showRateAppPopup", m_showRateAppPopup);
        v("m_eulaVersionAccepted", m_eulaVersionAccepted);
    }
};

}  // namespace ProjectVantor::Persistence
