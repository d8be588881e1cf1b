// The game lobby's updates of the player record, all lobby to client: the whole record, the result of a
// match, quest-list replacements, flag counters and newly unlocked decks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messaging/ClientVantorLobbyFamily.h"
#include "net/shared/UlmMessageEnums.h"
#include "net/shared/UlmMessageStructs.h"
#include "net/shared/UlmPlayerRecordFields.h"

namespace Kyr::Mobile::Messaging::ClientVantorLobby {

namespace Structs = Ulm::Messaging::UlmMessageStructs;
namespace Enums = Ulm::UlmMessageEnums;

// The whole player record, sent on the lobby's own; its arrival is also the lobby's acceptance of the player.
// A record that did not decode whole is never delivered, so a cut list cannot empty the client's mirror.
struct MsgPlayerData final : Message<MsgPlayerData, MessageType::MSG_PlayerData, Direction::FromPeer>,
                             Structs::PlayerRecordFields {
    uint32_t eulaVersionAccepted = 0;  // 0 = none
    bool pveIsNotNew = false;
    bool showRateAppPopup = false;

    // The shared part of the record goes first through the inherited HeadFields and BodyFields,
    // then the three fields that only this message adds. A field added to the shared part
    // therefore reaches the visitor without a change here, while a new field of this struct has to
    // be added below.
    template <class V>
    void Fields(V& v) {
        HeadFields(v);
        BodyFields(v);
        v("eulaVersionAccepted", eulaVersionAccepted);
        v("pveIsNotNew", pveIsNotNew);
        v("showRateAppPopup", showRateAppPopup);
    }
    // Compares the inherited PlayerRecordFields as well as the three fields above, since a
    // defaulted comparison takes the base classes in first.
    bool operator==(const MsgPlayerData&) const = default;
};

// The outcome of one match and the player state after it. Its quest lists are updates: an entry replaces the
// mirror's entry of the same quest id or is added, and entries not named stay.
struct MsgMatchResult final : Message<MsgMatchResult, MessageType::MSG_MatchResult, Direction::FromPeer> {
    // Upper bounds for the lists below, each handed to the visitor next to its list in Fields. The
    // struct checks nothing itself, so code that fills a list has to keep to the bound.
    static constexpr uint32_t cCurrentPvpChests = 3;
    static constexpr uint32_t cQuestValues = 5000;
    static constexpr uint32_t cCurrentDailyQuests = 4;
    static constexpr uint32_t cExtraDailyQuests = 4;
    static constexpr uint32_t cSpecialEventDailyQuests = 128;
    static constexpr uint32_t cSpecialEventDailyQuestsRewards = 128;
    static constexpr uint32_t cRedeemableQuests = 5000;
    static constexpr uint32_t cQuestProgress = 5000;
    static constexpr uint32_t cAchievementProgress = 5000;
    static constexpr uint32_t cMissionProgress = 5000;
    static constexpr uint32_t cRewards = 256;

    uint32_t trophyCount = 0;
    uint32_t topTrophyCount = 0;
    uint8_t currentArena = 0;
    uint8_t topArena = 0;
    bool winner = false;
    uint32_t pvpMatchesWonCount = 0;
    uint32_t pvpWinsCurrentArenaCount = 0;
    uint32_t pvpFlagsCurrentArenaCount = 0;
    bool shouldDisplayPromoteEvent = false;
    bool shouldDisplayDemoteEvent = false;
    uint64_t startPvPChestTime = 0;
    uint64_t nextPvPChestTime = 0;
    uint8_t currentPvPChestsCount = 0;
    uint32_t totalPvPChestsCount = 0;
    // Spelled Pvp, while the two counts above are spelled PvP. Fields hands these exact spellings
    // to the visitor as names, so a rename has to change the member and its string together.
    std::vector<std::string> currentPvpChests;
    int32_t levelId = 0;
    Enums::MSGameMode gameMode = Enums::MSGameMode::Any;
    std::vector<Structs::QuestData> questValues;
    std::vector<Structs::DailyQuestData> currentDailyQuests;
    std::vector<Structs::ExtraDailyQuestData> extraDailyQuests;
    std::vector<Structs::SpecialEventDailyQuestData> specialEventDailyQuests;
    std::vector<Structs::DailyQuestRewardData> specialEventDailyQuestsRewards;
    // Plain strings, unlike the quest lists around it, so an entry brings no progress or state
    // with it.
    std::vector<std::string> redeemableQuests;
    std::vector<Structs::MSQuestProgress> questProgress;
    std::vector<Structs::MSAchievementProgress> achievementProgress;
    std::vector<Structs::MSMissionProgress> missionProgress;
    std::vector<Structs::MSRewardPayload> rewards;
    bool hasLootCapNotificationPending = false;
    uint32_t lootRemaining = 0;
    uint64_t lastLootCapUpdateTime = 0;
    bool lastTutorialLevelCompleted = false;
    bool isPvAi = false;

    // The visitor meets the fields in exactly this order. For a visitor that works by position,
    // swapping two lines of the same type would exchange their values without any error:
    // trophyCount 1200 and topTrophyCount 1500 would arrive as 1500 and 1200. New fields and
    // changed types therefore have to match what the lobby sends.
    template <class V>
    void Fields(V& v) {
        v("trophyCount", trophyCount);
        v("topTrophyCount", topTrophyCount);
        v("currentArena", currentArena);
        v("topArena", topArena);
        v("winner", winner);
        v("pvpMatchesWonCount", pvpMatchesWonCount);
        v("pvpWinsCurrentArenaCount", pvpWinsCurrentArenaCount);
        v("pvpFlagsCurrentArenaCount", pvpFlagsCurrentArenaCount);
        v("shouldDisplayPromoteEvent", shouldDisplayPromoteEvent);
        v("shouldDisplayDemoteEvent", shouldDisplayDemoteEvent);
        v("startPvPChestTime", startPvPChestTime);
        v("nextPvPChestTime", nextPvPChestTime);
        v("currentPvPChestsCount", currentPvPChestsCount);
        v("totalPvPChestsCount", totalPvPChestsCount);
        // From here on the lists pass their bound as a third argument, and the single values pass
        // none.
        v("currentPvpChests", currentPvpChests, cCurrentPvpChests);
        v("levelId", levelId);
        v("gameMode", gameMode);
        v("questValues", questValues, cQuestValues);
        v("currentDailyQuests", currentDailyQuests, cCurrentDailyQuests);
        v("extraDailyQuests", extraDailyQuests, cExtraDailyQuests);
        v("specialEventDailyQuests", specialEventDailyQuests, cSpecialEventDailyQuests);
        v("specialEventDailyQuestsRewards", specialEventDailyQuestsRewards, cSpecialEventDailyQuestsRewards);
        v("redeemableQuests", redeemableQuests, cRedeemableQuests);
        v("questProgress", questProgress, cQuestProgress);
        v("achievementProgress", achievementProgress, cAchievementProgress);
        v("missionProgress", missionProgress, cMissionProgress);
        v("rewards", rewards, cRewards);
        v("hasLootCapNotificationPending", hasLootCapNotificationPending);
        v("lootRemaining", lootRemaining);
        v("lastLootCapUpdateTime", lastLootCapUpdateTime);
        v("lastTutorialLevelCompleted", lastTutorialLevelCompleted);
        v("isPvAi", isPvAi);
    }
    // Lists compare element by element in order, so two results with the same quests in a
    // different order are not equal.
    bool operator==(const MsgMatchResult&) const = default;
};

// Replaces some of the player's quest lists: a list replaces the mirror's only when its flag is true. The
// flags follow the lists in an order of their own.
struct MsgUpdatePlayerQuests final
    : Message<MsgUpdatePlayerQuests, MessageType::MSG_UpdatePlayerQuests, Direction::FromPeer> {
    // The first six bounds repeat those of MsgMatchResult but are constants of their own, so a
    // changed limit has to be changed in both structs. Only cCompletedQuests has no counterpart
    // there.
    static constexpr uint32_t cQuestValues = 5000;
    static constexpr uint32_t cCurrentDailyQuests = 4;
    static constexpr uint32_t cExtraDailyQuests = 4;
    static constexpr uint32_t cSpecialEventDailyQuests = 128;
    static constexpr uint32_t cSpecialEventDailyQuestsRewards = 128;
    static constexpr uint32_t cRedeemableQuests = 5000;
    static constexpr uint32_t cCompletedQuests = 5000;

    // An empty list says nothing without its flag: with the flag true it empties the mirror's
    // list, with the flag false the mirror's list stays as it is.
    std::vector<Structs::QuestData> questValues;
    std::vector<Structs::DailyQuestData> currentDailyQuests;
    std::vector<Structs::ExtraDailyQuestData> extraDailyQuests;
    std::vector<Structs::SpecialEventDailyQuestData> specialEventDailyQuests;
    std::vector<Structs::DailyQuestRewardData> specialEventDailyQuestsRewards;
    std::vector<std::string> redeemableQuests;
    std::vector<std::string> completedQuests;
    // All flags start as false, so a default-constructed message replaces nothing.
    bool updateRedeemable = false;
    bool updateCompleted = false;
    bool updateQuestValues = false;
    bool updateCurrentDailyQuests = false;
    bool updateExtraDailyQuests = false;
    bool updateSpecialEventDailyQuests = false;  // both special-event lists

    // Seven lists come first, then six flags. The first two flags belong to the sixth and seventh
    // lists, the next three to the first three lists, and the last one to the fourth and fifth
    // together. Pairing lists and flags by position would thus apply questValues under
    // updateRedeemable. Because the flags come last, a list can be applied only after the whole
    // message has been read.
    template <class V>
    void Fields(V& v) {
        v("questValues", questValues, cQuestValues);
        v("currentDailyQuests", currentDailyQuests, cCurrentDailyQuests);
        v("extraDailyQuests", extraDailyQuests, cExtraDailyQuests);
        v("specialEventDailyQuests", specialEventDailyQuests, cSpecialEventDailyQuests);
        v("specialEventDailyQuestsRewards", specialEventDailyQuestsRewards, cSpecialEventDailyQuestsRewards);
        v("redeemableQuests", redeemableQuests, cRedeemableQuests);
        v("completedQuests", completedQuests, cCompletedQuests);
        v("updateRedeemable", updateRedeemable);
        v("updateCompleted", updateCompleted);
        v("updateQuestValues", updateQuestValues);
        v("updateCurrentDailyQuests", updateCurrentDailyQuests);
        v("updateExtraDailyQuests", updateExtraDailyQuests);
        v("updateSpecialEventDailyQuests", updateSpecialEventDailyQuests);
    }
    bool operator==(const MsgUpdatePlayerQuests&) const = default;
};

// Two counters sent without a preceding request. There is no status or presence flag beside them,
// so a 0 is a value like any other and not a sign that a count is missing.
struct MsgCollectedFlag final
    : Message<MsgCollectedFlag, MessageType::MSG_CollectedFlag, Direction::FromPeer> {
    uint32_t currentPvPFlagsCount = 0;
    uint32_t pvpFlagsCurrentArenaCount = 0;

    template <class V>
    void Fields(V& v) {
        v("currentPvPFlagsCount", currentPvPFlagsCount);
        v("pvpFlagsCurrentArenaCount", pvpFlagsCurrentArenaCount);
    }
    bool operator==(const MsgCollectedFlag&) const = default;
};

// Decks newly unlocked; they follow the decks already held.
struct MsgUnlockDecks final : Message<MsgUnlockDecks, MessageType::MSG_UnlockDecks, Direction::FromPeer> {
    // Bounds the decks in one message, not the decks a player may hold.
    static constexpr uint32_t cDecks = 5;

    // The order counts, because these are appended and not merged: for a player who holds three
    // decks, a message with two makes them the fourth and the fifth. Applying the same message
    // twice would add them twice.
    std::vector<Structs::Deck> decks;

    template <class V>
    void Fields(V& v) {
        v("decks", decks, cDecks);
    }
    bool operator==(const MsgUnlockDecks&) const = default;
};

}  // namespace Kyr::Mobile::Messaging::ClientVantorLobby
