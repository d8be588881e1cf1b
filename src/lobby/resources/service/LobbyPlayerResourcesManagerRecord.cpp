// The player record from the lobby, the match result and the plain record queries.
#include <algorithm>

#include "engine/debugging/Debug.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "lobby/resources/service/LobbyResourcesCommon.h"

using CobbalEngine::Debug;
using namespace Kyr::Mobile::Messaging::ClientVantorLobby;
using namespace lobby_resources;
using namespace ProjectVantor::Persistence;
namespace S = Kyr::Ulm::Messaging::UlmMessageStructs;

namespace {

// The reward list is assigned, not appended to, so filling a quest that is already in the record
// does not pile up rewards. HandleMsgMatchResult relies on this when it refreshes quests in place.
template <class Quest>
void FillDailyQuest(Quest& quest, const std::string& questId, bool ready, uint64_t completed,
                    const std::string& rewardId, uint32_t rewardAmount) {
    quest.m_questId = questId;
    quest.m_completedTime = FromUnixSecondsOrUnset(completed);
    quest.m_readyToRedeem = ready;
    quest.m_questRewards = {QuestValue{rewardId, static_cast<int32_t>(rewardAmount)}};
}

// The message holds the rewards of all special event quests in one list, and this picks those of
// one quest in message order. Two entries for the id give two rewards; no entry gives an empty
// list.
std::vector<QuestValue> RewardsOf(const std::string& questId,
                                  const std::vector<S::DailyQuestRewardData>& rewards) {
    std::vector<QuestValue> out;
    for (const auto& reward : rewards)
        if (reward.questId == questId)
            out.push_back({reward.reward.key, static_cast<int32_t>(reward.reward.value)});
    return out;
}

// Writes all the fields, so it serves both a new quest and one found in the record, whose old
// rewards are replaced.
void FillSpecialEventQuest(SpecialEventDailyQuestData& quest, const S::SpecialEventDailyQuestData& data,
                           const std::vector<S::DailyQuestRewardData>& rewards) {
    quest.m_specialEventId = data.specialEventId;
    quest.m_questId = data.questId;
    quest.m_completedTime = FromUnixSecondsOrUnset(data.completedTime);
    quest.m_readyToRedeem = data.readyToRedeem;
    quest.m_questRewards = RewardsOf(data.questId, rewards);
}

}  // namespace

// Takes the message as a full snapshot: the lists are cleared and refilled, so whatever the
// message leaves out of them is gone afterwards. HandleMsgMatchResult, in contrast, merges most of
// its lists into the record.
void LobbyPlayerResourcesManager::HandleMsgPlayerDataPayload(const MsgPlayerData& msg) {
    Debug::Log("[LobbyPlayerResourcesManager.HandleMsgPlayerDataPayload] Received player data");
    // Refused whole before anything changes: a level past the static player levels has no row to show.
    const UpgradesData* upgrades = GetUpgradesData();
    // Level 0 passes even without upgrades data, while any higher level needs it. With 10 player
    // levels, 0 to 10 are accepted and 11 is refused.
    if (msg.playerLevel >= 1 &&
        (!upgrades || msg.playerLevel > static_cast<uint32_t>(upgrades->MaxPlayerLevel()))) {
        Debug::LogError(
            "[LobbyPlayerResourcesManager.HandleMsgPlayerDataPayload] Refused player data: player level " +
            std::to_string(msg.playerLevel) + " is past the " +
            std::to_string(upgrades ? upgrades->MaxPlayerLevel() : 0) + " player levels");
        // A refused payload ends the incoming task just as an accepted one does; without this call
        // the task would stay open. The record and _hasReceivedPlayerData keep their former state.
        RemoveIncomingTask();
        return;
    }
    // The record is created by the first accepted payload and then reused, so later payloads write
    // into the same object.
    if (!_playerObject) _playerObject = std::make_unique<Player>();
    Player& p = *_playerObject;

    p.m_trophyCount = static_cast<int32_t>(msg.trophyCount);
    p.m_topTrophyCount = static_cast<int32_t>(msg.topTrophyCount);
    p.m_experience = static_cast<int32_t>(msg.experience);
    // Levels count from 1 and rows from 0, so level 5 reads row 4. Level 0 has no row and leaves
    // the level data as it was. The check above has already ruled out null upgrades for levels
    // from 1 up.
    if (msg.playerLevel >= 1) p.m_playerLevelData = upgrades->PlayerDataPerLevel()[msg.playerLevel - 1];
    p.m_currentArena = msg.currentArena;
    p.m_topArena = msg.topArena;
    p.m_cardResourceTier1 = static_cast<int32_t>(msg.cardResourceTier1);
    p.m_cardResourceTier2 = static_cast<int32_t>(msg.cardResourceTier2);
    p.m_cardResourceTier3 = static_cast<int32_t>(msg.cardResourceTier3);
    p.m_heroResourceTier1 = static_cast<int32_t>(msg.heroResourceTier1);
    p.m_heroResourceTier2 = static_cast<int32_t>(msg.heroResourceTier2);
    p.m_heroResourceTier3 = static_cast<int32_t>(msg.heroResourceTier3);
    p.m_currentDeckIndex = static_cast<int32_t>(msg.currentDeckIndex);
    p.m_extraDailyQuestPurchaseTime = FromUnixSeconds(msg.extraDailyQuestPurchaseTime);
    p.m_lastCycleDailyQuestTime = FromUnixSeconds(msg.lastCycleDailyQuestTime);
    p.m_lastDailyLoginTime = FromUnixSeconds(msg.lastDailyLoginTime);
    p.m_startPvpChestTime = FromUnixSeconds(msg.startPvPChestTime);
    p.m_nextPvpChestTime = FromUnixSeconds(msg.nextPvPChestTime);
    p.m_lastParticipantChestTime = FromUnixSeconds(msg.lastParticipantChestTime);
    p.m_currentPvpChestsCount = msg.currentPvPChestsCount;
    p.m_totalPvpChestsCount = static_cast<int32_t>(msg.totalPvPChestsCount);
    p.m_openedPvpChestsCount = static_cast<int32_t>(msg.openedPvPChestsCount);
    p.m_currentTutorialCheckpoint = msg.currentTutorialCheckpoint;
    p.m_currentPvpFlagForParticipantChestCount = static_cast<int32_t>(msg.currentPvPFlagsCount);
    p.m_hasReceivedBonusParticipationChest = msg.hasReceivedBonusChest;
    p.m_pvpMatchesWonCount = static_cast<int32_t>(msg.pvpMatchesWonCount);
    p.m_pvpTakenFlagsInCurrentArenaCount = static_cast<int32_t>(msg.pvpFlagsCurrentArenaCount);
    p.m_pvpOpponentsBeatenInCurrentArenaCount = static_cast<int32_t>(msg.pvpWinsCurrentArenaCount);
    p.m_currentChapter = msg.currentChapter;
    p.m_nextParticipantChestTime = FromUnixSeconds(msg.nextParticipantChestTime);
    p.m_nextFreeChestTime = FromUnixSeconds(msg.nextFreeChestTime);
    p.m_tutoChestClaimed = msg.tutorialChestClaimed;
    p.m_shouldDisplayPromoteEvent = msg.shouldDisplayPromoteEvent;
    p.m_shouldDisplayDemoteEvent = msg.shouldDisplayDemoteEvent;
    p.m_hasRatedTheApp = msg.hasRatedTheApp;
    p.m_hasDeclinedRating = msg.hasDeclinedRating;
    p.m_rateAppDaysCounter = static_cast<int32_t>(msg.rateAppDaysCounter);
    p.m_lastLoginDate = FromUnixSeconds(msg.lastLoginDate);
    p.m_lastLootCapUpdateTime = FromUnixSeconds(msg.lastLootCapUpdateTime);
    p.m_lootRemaining = static_cast<int32_t>(msg.lootRemaining);
    p.m_lastTimeLootCapPopupShown = FromUnixSeconds(msg.lastTimeLootCapPopupShown);
    p.m_lastTimeFreeChestNotifSend = FromUnixSeconds(msg.lastTimeFreeChestNotifSend);
    p.m_hasLootCapNotificationPending = msg.hasLootCapNotificationPending;
    p.m_tutorialCollectionSet = msg.tutorialCollectionSet;
    p.m_tutorialCollectionId = static_cast<int32_t>(msg.tutorialCollectionId);
    p.m_lastTutorialLevelBeforeMainMenuCompleted = msg.lastTutorialLevelCompleted;

    p.m_unlockedCards.clear();
    for (const auto& c : msg.cards)
        p.m_unlockedCards.push_back({c.cardId, c.cardLevel, c.duplicateCount, c.isNew});
    p.m_unlockedHeroes.clear();
    for (const auto& h : msg.heroes) {
        ProjectVantor::Persistence::Hero hero;
        hero.m_idHashCode = h.heroId;
        hero.m_level = h.heroLevel;
        hero.m_duplicateCount = h.duplicateCount;
        hero.m_isNew = h.isNew;
        p.m_unlockedHeroes.push_back(hero);
    }
    p.m_decks.clear();
    for (const auto& d : msg.decks) p.m_decks.push_back({d.heroId, d.cardIds});
    // These two lists run in parallel: the version at index i belongs to the tutorial at index i.
    // They have to be cleared and filled together.
    p.m_completedTutorials.clear();
    p.m_completedTutorialsVersions.clear();
    for (const auto& t : msg.completedTutorialsData) {
        p.m_completedTutorials.push_back(static_cast<int32_t>(t.tutorialId));
        p.m_completedTutorialsVersions.push_back(static_cast<int32_t>(t.tutorialVersion));
    }
    p.m_completedLevels.clear();
    for (uint32_t level : msg.completedLevels) {
        p.m_completedLevels.push_back(static_cast<int32_t>(level));
        Debug::Log("Got completed level " + std::to_string(static_cast<int32_t>(level)));
    }
    p.m_mapSections.clear();
    for (const auto& f : msg.fogSections)
        p.m_mapSections.push_back({static_cast<int32_t>(f.sectionId), f.unlocked,
                                   FromUnixSecondsOrUnset(f.unlockTime), f.fogTimerStarted});
    p.m_redeemableQuests = msg.redeemableQuests;
    p.m_completedQuests = msg.completedQuests;
    p.m_currentDailyQuests.clear();
    for (const auto& q : msg.currentDailyQuests) {
        DailyQuestData quest;
        FillDailyQuest(quest, q.questId, q.readyToRedeem, q.completedTime, q.rewardId, q.rewardAmount);
        p.m_currentDailyQuests.push_back(std::move(quest));
    }
    p.m_extraDailyQuests.clear();
    for (const auto& q : msg.extraDailyQuests) {
        DailyQuestData quest;
        FillDailyQuest(quest, q.questId, q.readyToRedeem, q.completedTime, q.rewardId, q.rewardAmount);
        p.m_extraDailyQuests.push_back(std::move(quest));
    }
    p.m_previousDailyQuestIds = msg.previousDailyQuests;
    // The list keeps the order of the message and the dictionary gives lookup by id. Clearing only
    // one would leave stale values in the other.
    p.m_questValues.clear();
    p.m_questValuesDictionary.clear();
    for (const auto& v : msg.questValues) {
        p.m_questValues.push_back({v.questId, static_cast<int32_t>(v.questValue)});
        // A repeated quest id keeps its last value, as the list's last entry says.
        p.m_questValuesDictionary[v.questId] = static_cast<int32_t>(v.questValue);
    }
    p.m_specialEventQuests.clear();
    for (const auto& q : msg.specialEventDailyQuests) {
        SpecialEventDailyQuestData quest;
        // The whole reward list is handed over for each quest, and the helper picks out the
        // entries with a matching quest id.
        FillSpecialEventQuest(quest, q, msg.specialEventDailyQuestsRewards);
        p.m_specialEventQuests.push_back(std::move(quest));
    }
    p.m_currentPvpChests = msg.currentPvpChests;
    p.m_pveIsNotNew = msg.pveIsNotNew;
    p.m_showRateAppPopup = msg.showRateAppPopup;
    p.m_eulaVersionAccepted = msg.eulaVersionAccepted;

    // Set only after the whole record is filled and before the change is raised, so a listener
    // that checks the flag or reads the record sees the finished state.
    _hasReceivedPlayerData = true;
    _lobbyConnected.Reset();
    RaiseChanged();
    RemoveIncomingTask();
}

// Merges a match result into a record that must already exist. Without one the message is dropped
// with an error and no event is raised, since there would be no old values to compare with or add
// to.
void LobbyPlayerResourcesManager::HandleMsgMatchResult(const MsgMatchResult& msg) {
    if (!_playerObject) {
        Debug::LogError(
            "[LobbyPlayerResourcesManager.HandleMsgMatchResult] Match result before the player record");
        return;
    }
    Player& p = *_playerObject;
    // The options manager may be null, so each use below is guarded; the record is updated either
    // way.
    GameOptionsManager* options = GameOptionsManager::Instance();

    // Has to be worked out before m_trophyCount is overwritten below, or the difference would be
    // 0. A record of 1200 and a message of 1170 give -30, so a loss shows as a negative gain.
    const int32_t trophiesGained = static_cast<int32_t>(msg.trophyCount) - p.m_trophyCount;
    if (options) options->TrophiesGained = trophiesGained;
    p.m_trophyCount = static_cast<int32_t>(msg.trophyCount);
    p.m_topTrophyCount = static_cast<int32_t>(msg.topTrophyCount);
    p.m_currentArena = msg.currentArena;
    p.m_topArena = msg.topArena;
    p.m_pvpOpponentsBeatenInCurrentArenaCount = static_cast<int32_t>(msg.pvpWinsCurrentArenaCount);
    p.m_pvpTakenFlagsInCurrentArenaCount = static_cast<int32_t>(msg.pvpFlagsCurrentArenaCount);
    p.m_shouldDisplayPromoteEvent = msg.shouldDisplayPromoteEvent;
    p.m_shouldDisplayDemoteEvent = msg.shouldDisplayDemoteEvent;
    p.m_pvpMatchesWonCount = static_cast<int32_t>(msg.pvpMatchesWonCount);
    p.m_startPvpChestTime = FromUnixSeconds(msg.startPvPChestTime);
    p.m_nextPvpChestTime = FromUnixSeconds(msg.nextPvPChestTime);
    // Kept from before the overwrite, because the test for a new chest below compares the old
    // count with the new one.
    const int32_t oldChestCount = p.m_currentPvpChestsCount;
    p.m_currentPvpChestsCount = msg.currentPvPChestsCount;
    p.m_totalPvpChestsCount = static_cast<int32_t>(msg.totalPvPChestsCount);
    p.m_lastTutorialLevelBeforeMainMenuCompleted = msg.lastTutorialLevelCompleted;

    p.m_currentPvpChests = msg.currentPvpChests;
    std::string newChest;
    // A chest counts as new only if the count went up, and then the last entry is taken. Going
    // from 2 to 3 picks the last of the list; staying at 3 leaves the name empty, as does an empty
    // chest list.
    if (oldChestCount < msg.currentPvPChestsCount && !msg.currentPvpChests.empty())
        newChest = msg.currentPvpChests.back();

    // Only the quests named in the message change; the other values stay. A known id is updated in
    // place and an unknown one is appended, so this loop adds no second entry for an id. The
    // dictionary is written alongside to keep both in step.
    for (const auto& v : msg.questValues) {
        auto it = std::find_if(p.m_questValues.begin(), p.m_questValues.end(),
                               [&](const QuestValue& q) { return q.m_key == v.questId; });
        if (it != p.m_questValues.end())
            it->m_value = static_cast<int32_t>(v.questValue);
        else
            p.m_questValues.push_back({v.questId, static_cast<int32_t>(v.questValue)});
        p.m_questValuesDictionary[v.questId] = static_cast<int32_t>(v.questValue);
    }
    // Finds the quest by id or appends a blank one, and returns a reference to the entry itself so
    // the caller can fill it. Appending may move the list's elements, so the reference must be
    // used before the next call on the same list. The calls below fill it at once.
    auto upsert = [](auto& list, const std::string& questId) -> auto& {
        for (auto& quest : list)
            if (quest.m_questId == questId) return quest;
        list.emplace_back();
        return list.back();
    };
    for (const auto& q : msg.currentDailyQuests)
        FillDailyQuest(upsert(p.m_currentDailyQuests, q.questId), q.questId, q.readyToRedeem, q.completedTime,
                       q.rewardId, q.rewardAmount);
    for (const auto& q : msg.extraDailyQuests)
        FillDailyQuest(upsert(p.m_extraDailyQuests, q.questId), q.questId, q.readyToRedeem, q.completedTime,
                       q.rewardId, q.rewardAmount);
    // Quests are matched by quest id alone; the special event id is then overwritten with the one
    // from the message.
    for (const auto& q : msg.specialEventDailyQuests)
        FillSpecialEventQuest(upsert(p.m_specialEventQuests, q.questId), q,
                              msg.specialEventDailyQuestsRewards);
    // This only adds ids and skips those already present. An id missing from the message stays
    // until a player payload or a quest update replaces the list.
    for (const auto& id : msg.redeemableQuests)
        if (std::find(p.m_redeemableQuests.begin(), p.m_redeemableQuests.end(), id) ==
            p.m_redeemableQuests.end())
            p.m_redeemableQuests.push_back(id);

    // Progress goes to the shared catalogues and not into the player record.
    QuestCatalogues& catalogues = QuestCatalogues::Get();
    using ProjectVantor::MobileLobby::GameplayEvents::QuestProgressEvent;
    using ProjectVantor::MobileLobby::GameplayEvents::QuestType;
    // Generic because one conversion serves the quest, achievement and mission lists.
    auto progress = [](const auto& e) {
        return QuestProgressEvent(static_cast<QuestType>(e.questType), e.questId, static_cast<int32_t>(e.progress));
    };
    for (const auto& e : msg.questProgress) catalogues.AddProgressedQuest(progress(e));
    for (const auto& e : msg.achievementProgress) catalogues.AddProgressedAchievement(progress(e));
    for (const auto& e : msg.missionProgress) catalogues.AddProgressedMission(progress(e));
    // Invoked once, after all three kinds have been added, so a listener finds the complete
    // progress of the match.
    _onProgressedQuests.Invoke();

    using Kyr::Ulm::UlmMessageEnums::MSGameMode;
    // Only a won PvE match gets in here, and one flagged isPvAi only with a negative level id. A
    // win on level 12 counts without the flag and is passed over with it. In all other cases the
    // completed levels and the loot cap fields keep their values.
    if (msg.winner && msg.gameMode == MSGameMode::PvE && (!msg.isPvAi || msg.levelId < 0)) {
        // Winning a level again must not list it twice.
        if (std::find(p.m_completedLevels.begin(), p.m_completedLevels.end(), msg.levelId) ==
            p.m_completedLevels.end())
            p.m_completedLevels.push_back(msg.levelId);
        p.m_hasLootCapNotificationPending = msg.hasLootCapNotificationPending;
        p.m_lootRemaining = static_cast<int32_t>(msg.lootRemaining);
        p.m_lastLootCapUpdateTime = FromUnixSeconds(msg.lastLootCapUpdateTime);
    }

    // A standard exception thrown while the rewards are handed out is logged and goes no further.
    // The changes already made to the record stay, and both notifications below are still sent.
    try {
        std::vector<std::pair<std::string, int32_t>> rewards;
        for (const auto& r : msg.rewards) rewards.emplace_back(r.key, static_cast<int32_t>(r.value));
        if (options) options->MatchResultRewards = rewards;
        GiveRewards(rewards);
        // An empty name is written as well, which clears the chest left from an earlier match.
        if (options) options->NewPvpChest = newChest;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[LobbyPlayerResourcesManager.HandleMsgMatchResult] ") + e.what());
    }

    // The general change notice goes first and the match result event last, both after the record
    // has taken in the whole message.
    RaiseChanged();
    _onMatchResultEventReceived.Invoke();
}

// Returns 0 when there is no upgrades data. HandleMsgPlayerDataPayload treats that case alike and
// then refuses any level from 1 up.
int32_t LobbyPlayerResourcesManager::GetMaxPlayerLevel() {
    const UpgradesData* upgrades = GetUpgradesData();
    return upgrades ? upgrades->MaxPlayerLevel() : 0;
}

