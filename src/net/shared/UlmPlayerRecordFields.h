// The player record as the lobby holds it, shared by the two messages that carry it whole: the game lobby's
// player record to the client and the player info it sends to a game server. Both carry these fields in this
// order; the game server's message puts its own fields before the head, one field between head and body,
// and its own fields after the body, while the client's message ends with three fields of its own. Times are
// Unix seconds in UTC, 0 meaning unset; every list is complete, not a difference to an earlier record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/shared/UlmMessageStructs.h"

namespace Kyr::Ulm::Messaging::UlmMessageStructs {

// Holds one player's progress, resources, timers, quests and tutorial state as plain data, and
// hands it field by field to a visitor supplied by the caller. The two visit methods take any
// callable that accepts a name with a scalar, or a name with a list and its size limit, so one
// description of the layout serves whatever work the visitor does. A message that embeds the
// record runs the head visit first and the body visit second. The call order inside them is the
// field order of both messages, so a field moved, added or retyped here changes both at once.
struct PlayerRecordFields {
    // Upper limits for the lists below, one constant per list. They are static, so they take no
    // room in a record, are not visited as fields and play no part in the comparison.
    static constexpr uint32_t cCards = 200;
    static constexpr uint32_t cHeroes = 32;
    // Five decks give the indices 0 to 4, the range currentDeckIndex has to stay in.
    static constexpr uint32_t cDecks = 5;
    static constexpr uint32_t cFogSections = 200;
    static constexpr uint32_t cCompletedLevels = 500;
    static constexpr uint32_t cRedeemableQuests = 5000;
    static constexpr uint32_t cCompletedQuests = 5000;
    static constexpr uint32_t cCurrentDailyQuests = 4;
    static constexpr uint32_t cExtraDailyQuests = 4;
    static constexpr uint32_t cPreviousDailyQuests = 4;
    static constexpr uint32_t cQuestValues = 5000;
    static constexpr uint32_t cSpecialEventDailyQuests = 256;
    // Half the limit of the event quests (128 against 256), so a position in one list can't be
    // used as a position in the other.
    static constexpr uint32_t cSpecialEventDailyQuestsRewards = 128;
    static constexpr uint32_t cCurrentPvpChests = 3;
    static constexpr uint32_t cCompletedTutorialsData = 200;

    uint32_t trophyCount = 0;
    uint32_t topTrophyCount = 0;
    uint32_t experience = 0;
    uint32_t playerLevel = 0;  // counted from 1; 0 = none
    uint8_t currentArena = 0;
    uint8_t topArena = 0;
    int8_t currentChapter = 0;
    uint32_t cardResourceTier1 = 0;
    uint32_t cardResourceTier2 = 0;
    uint32_t cardResourceTier3 = 0;
    uint32_t heroResourceTier1 = 0;
    uint32_t heroResourceTier2 = 0;
    uint32_t heroResourceTier3 = 0;
    // The default 0 names no deck while decks is still empty, so check it against decks.size()
    // before indexing.
    uint32_t currentDeckIndex = 0;  // index in decks

    // The times are unsigned, so subtracting a later one from an earlier one wraps: 100 - 160
    // gives 2^64 - 60, not -60. Compare before subtracting. An unset time also sorts before any
    // real one, so a plain "now >= time" test passes for it.
    uint64_t extraDailyQuestPurchaseTime = 0;
    uint64_t lastCycleDailyQuestTime = 0;
    uint64_t lastDailyLoginTime = 0;
    uint64_t startPvPChestTime = 0;
    uint64_t nextPvPChestTime = 0;
    uint64_t lastParticipantChestTime = 0;
    // A field of its own, not derived from currentPvpChests.size(); code that changes one has to
    // see to the other itself.
    uint8_t currentPvPChestsCount = 0;
    uint32_t totalPvPChestsCount = 0;
    uint32_t openedPvPChestsCount = 0;
    uint64_t nextParticipantChestTime = 0;
    uint64_t nextFreeChestTime = 0;
    int32_t currentTutorialCheckpoint = 0;
    bool tutorialChestClaimed = false;
    bool tutorialCollectionSet = false;
    uint32_t tutorialCollectionId = 0;
    bool lastTutorialLevelCompleted = false;
    uint32_t currentPvPFlagsCount = 0;
    bool hasReceivedBonusChest = false;
    uint32_t pvpMatchesWonCount = 0;
    uint32_t pvpWinsCurrentArenaCount = 0;
    uint32_t pvpFlagsCurrentArenaCount = 0;
    bool shouldDisplayPromoteEvent = false;
    bool shouldDisplayDemoteEvent = false;
    bool hasRatedTheApp = false;
    bool hasDeclinedRating = false;
    uint32_t rateAppDaysCounter = 0;
    uint64_t lastLoginDate = 0;
    uint64_t lastLootCapUpdateTime = 0;
    uint32_t lootRemaining = 0;
    uint64_t lastTimeLootCapPopupShown = 0;
    uint64_t lastTimeFreeChestNotifSend = 0;
    bool hasLootCapNotificationPending = false;

    // The vectors accept any length. The limits come into play only when BodyFields passes them
    // on, so code that fills a list has to keep to its constant.
    std::vector<Card> cards;
    std::vector<Hero> heroes;
    std::vector<Deck> decks;  // by deck index
    std::vector<FogSection> fogSections;
    std::vector<uint32_t> completedLevels;
    std::vector<std::string> redeemableQuests;
    std::vector<std::string> completedQuests;
    std::vector<DailyQuestData> currentDailyQuests;  // by slot
    std::vector<ExtraDailyQuestData> extraDailyQuests;
    std::vector<std::string> previousDailyQuests;
    std::vector<QuestData> questValues;
    std::vector<SpecialEventDailyQuestData> specialEventDailyQuests;
    std::vector<DailyQuestRewardData> specialEventDailyQuestsRewards;  // by quest id
    std::vector<std::string> currentPvpChests;                         // chest-list names
    std::vector<TutorialData> completedTutorialsData;

    uint64_t sessionStartTime = 0;
    // A duration, unlike the point in time above it; 32 bits of seconds last about 136 years.
    uint32_t cumulativeTimeSeconds = 0;

    // trophyCount to currentDeckIndex.
    template <class V>
    void HeadFields(V& v) {
        // The visitor gets a reference to the member itself, so the same visit can fill a record
        // as well as read it. That is why the method is not const.
        v("trophyCount", trophyCount);
        v("topTrophyCount", topTrophyCount);
        v("experience", experience);
        v("playerLevel", playerLevel);
        v("currentArena", currentArena);
        v("topArena", topArena);
        v("currentChapter", currentChapter);
        v("cardResourceTier1", cardResourceTier1);
        v("cardResourceTier2", cardResourceTier2);
        v("cardResourceTier3", cardResourceTier3);
        v("heroResourceTier1", heroResourceTier1);
        v("heroResourceTier2", heroResourceTier2);
        v("heroResourceTier3", heroResourceTier3);
        // Visited well before decks, so a visitor that fills the record can't check this index
        // here; the check has to wait until BodyFields has run.
        v("currentDeckIndex", currentDeckIndex);
    }

    // extraDailyQuestPurchaseTime to cumulativeTimeSeconds: the other scalars, the fifteen lists and the two
    // session fields.
    template <class V>
    void BodyFields(V& v) {
        // No call in this method depends on a value: zero times, false flags and empty lists are
        // visited too, so the sequence of fields is the same for each record.
        v("extraDailyQuestPurchaseTime", extraDailyQuestPurchaseTime);
        v("lastCycleDailyQuestTime", lastCycleDailyQuestTime);
        v("lastDailyLoginTime", lastDailyLoginTime);
        v("startPvPChestTime", startPvPChestTime);
        v("nextPvPChestTime", nextPvPChestTime);
        v("lastParticipantChestTime", lastParticipantChestTime);
        v("currentPvPChestsCount", currentPvPChestsCount);
        v("totalPvPChestsCount", totalPvPChestsCount);
        v("openedPvPChestsCount", openedPvPChestsCount);
        v("nextParticipantChestTime", nextParticipantChestTime);
        v("nextFreeChestTime", nextFreeChestTime);
        v("currentTutorialCheckpoint", currentTutorialCheckpoint);
        v("tutorialChestClaimed", tutorialChestClaimed);
        v("tutorialCollectionSet", tutorialCollectionSet);
        v("tutorialCollectionId", tutorialCollectionId);
        v("lastTutorialLevelCompleted", lastTutorialLevelCompleted);
        v("currentPvPFlagsCount", currentPvPFlagsCount);
        v("hasReceivedBonusChest", hasReceivedBonusChest);
        v("pvpMatchesWonCount", pvpMatchesWonCount);
        v("pvpWinsCurrentArenaCount", pvpWinsCurrentArenaCount);
        v("pvpFlagsCurrentArenaCount", pvpFlagsCurrentArenaCount);
        v("shouldDisplayPromoteEvent", shouldDisplayPromoteEvent);
        v("shouldDisplayDemoteEvent", shouldDisplayDemoteEvent);
        v("hasRatedTheApp", hasRatedTheApp);
        v("hasDeclinedRating", hasDeclinedRating);
        v("rateAppDaysCounter", rateAppDaysCounter);
        v("lastLoginDate", lastLoginDate);
        v("lastLootCapUpdateTime", lastLootCapUpdateTime);
        v("lootRemaining", lootRemaining);
        v("lastTimeLootCapPopupShown", lastTimeLootCapPopupShown);
        v("lastTimeFreeChestNotifSend", lastTimeFreeChestNotifSend);
        v("hasLootCapNotificationPending", hasLootCapNotificationPending);

        // Lists take a third argument, their limit: cards goes out with 200, decks with 5. Pairing
        // a list with another list's constant would still compile, since the limits are all
        // uint32_t.
        v("cards", cards, cCards);
        v("heroes", heroes, cHeroes);
        v("decks", decks, cDecks);
        v("fogSections", fogSections, cFogSections);
        v("completedLevels", completedLevels, cCompletedLevels);
        v("redeemableQuests", redeemableQuests, cRedeemableQuests);
        v("completedQuests", completedQuests, cCompletedQuests);
        v("currentDailyQuests", currentDailyQuests, cCurrentDailyQuests);
        v("extraDailyQuests", extraDailyQuests, cExtraDailyQuests);
        v("previousDailyQuests", previousDailyQuests, cPreviousDailyQuests);
        v("questValues", questValues, cQuestValues);
        v("specialEventDailyQuests", specialEventDailyQuests, cSpecialEventDailyQuests);
        v("specialEventDailyQuestsRewards", specialEventDailyQuestsRewards, cSpecialEventDailyQuestsRewards);
        v("currentPvpChests", currentPvpChests, cCurrentPvpChests);
        v("completedTutorialsData", completedTutorialsData, cCompletedTutorialsData);

        // These two follow lists of varying length, so in a message their position isn't fixed; a
        // reader reaches them only by going through the lists first.
        v("sessionStartTime", sessionStartTime);
        v("cumulativeTimeSeconds", cumulativeTimeSeconds);
    }

    // Compares the members in declaration order, lists by length and then element by element, so
    // the same cards in another order make two records unequal. A new member joins this comparison
    // by itself but not the visits: without a line in HeadFields or BodyFields, a visitor never
    // sees it.
    bool operator==(const PlayerRecordFields&) const = default;
};

}  // namespace Kyr::Ulm::Messaging::UlmMessageStructs
