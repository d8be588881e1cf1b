// The offline lobby's rules for quests (daily slots, extra and special-event quests, progress and
// redemption) and for the campaign: finished levels, chapters, map sections, tutorials and ratings.
#include <algorithm>
#include <climits>

#include <fmt/format.h>

#include "FakeMobileLobby.h"
#include "gamedata/GameConstants.h"
#include "engine/debugging/Debug.h"
#include "gameplayevents/FakeLobbyGameplayEventManager.h"
#include "gameplayevents/GameplayEventRecords.h"
#include "lobby/offline/rewards/RewardsManager.h"

namespace ProjectVantor::MobileLobby {

using CobbalEngine::Debug;
using namespace GameplayEvents;
using namespace std::chrono;
using Persistence::DailyQuestData;
using Persistence::SerializableDateTime;

namespace {

// Hands any gameplay record to the one shared event manager, so the quest code below does not name
// the singleton at every call.
template <class T>
void FireProgress(const T& record) {
    FakeLobbyGameplayEventManager::Instance()->FireEvent(record);
}

// Floors the lobby clock to whole seconds, the unit in which SerializableDateTime yields its
// times. The refresh, purchase, event and map timer checks below compare against this value.
SerializableDateTime::Seconds ProgressNowSeconds() {
    return floor<seconds>(FakeMobileLobby::Now());
}

// The completion time is set and lies more than 6 hours in the past.
bool RedeemedLongAgo(const SerializableDateTime& completed) {
    // A time that was never set converts to an empty optional, so a quest that has not been
    // redeemed is never reported as redeemed long ago.
    auto at = completed.ToDateTime();
    // The comparison is strict: a quest redeemed at 10:00:00 still counts as recent at 16:00:00
    // and turns old at 16:00:01.
    return at && *at + hours(6) < ProgressNowSeconds();
}

// Fallback reward list for a daily quest whose catalogue entry names none; special event quests
// use it directly.
constexpr std::string_view kDailyRewards = RewardsManager::LEVELEDLIST_DAILYQUESTS_REWARDS_NAME;

}  // namespace

// Takes only the first pair that the rewards manager returns for this id and level. A missing or
// empty result gives a default QuestValue, so callers can store the result without checking it.
Persistence::QuestValue FakeMobileLobby::QuestReward(std::string_view rewardId, int32_t level) {
    auto pairs = _rewardsManager->GetRewards(rewardId, level);
    if (!pairs || pairs->empty()) return {};
    return {pairs->front().first, pairs->front().second};
}

// Fills the slots from the configured starting quests. It does not save, so the caller has to do
// that.
void FakeMobileLobby::SetInitialDailyQuests() {
    auto& slots = _playerObject.m_currentDailyQuests;
    auto& quests = OfflineQuestCatalogues::Get();
    // Stops at the shorter of the two lists. With 3 slots and 2 starting quests, the third slot
    // keeps what it held.
    for (size_t i = 0; i < slots.size() && i < _data->m_startingDailyQuests.size(); ++i) {
        DailyQuestData& slot = slots[i];
        // Resetting the whole slot first drops an old completion time or ready flag, which would
        // otherwise apply to the new quest.
        slot = DailyQuestData();
        slot.m_questId = _data->m_startingDailyQuests[i];
        std::string rewardId = quests.DailyQuestRewardId(slot.m_questId).value_or(std::string(kDailyRewards));
        slot.m_questRewards = {QuestReward(rewardId, _playerObject.m_currentArena)};
    }
}

// Replaces quests in two passes: it collects the indexes of slots that are due, then draws that
// many quests at once and writes them back. A slot is due when it is empty or was redeemed more
// than 6 hours ago; an unfinished quest stays, however old it is.
void FakeMobileLobby::RefreshDailyQuests(bool save) {
    auto& slots = _playerObject.m_currentDailyQuests;
    _toRefresh.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        const DailyQuestData& slot = slots[i];
        // A finished quest whose reward is still waiting must not be overwritten, or the player
        // would lose the reward.
        if (slot.m_readyToRedeem) continue;
        if (slot.m_questId.empty() || RedeemedLongAgo(slot.m_completedTime))
            _toRefresh.push_back(static_cast<int32_t>(i));
    }
    if (_toRefresh.empty()) return;
    auto& quests = OfflineQuestCatalogues::Get();
    auto drawn = quests.DrawDailyQuests(static_cast<int32_t>(_toRefresh.size()));
    // A failed draw leaves every slot as it was, and because nothing was reset the same slots are
    // due at the next refresh.
    if (!drawn) return;
    for (size_t k = 0; k < _toRefresh.size(); ++k) {
        auto index = static_cast<size_t>(_toRefresh[k]);
        DailyQuestData& slot = slots[index];
        // The old id has to be recorded before the slot is reset on the next line. It is stored
        // under the slot's own index, so the list of previous ids needs an entry for each daily
        // slot.
        _playerObject.m_previousDailyQuestIds[index] = slot.m_questId;
        slot = DailyQuestData();
        // The draw may return fewer quests than asked for. With 3 slots due and 2 quests drawn,
        // the third gets an empty id, which makes it due again at the next refresh.
        slot.m_questId = k < drawn->size() ? (*drawn)[k] : std::string();
        if (!slot.m_questId.empty()) {
            std::string rewardId =
                quests.DailyQuestRewardId(slot.m_questId).value_or(std::string(kDailyRewards));
            slot.m_questRewards = {QuestReward(rewardId, _playerObject.m_currentArena)};
        }
    }
    // Passing false leaves the saving to the caller, for instance when it changes more of the
    // player first.
    if (save) SavePlayer();
}

// A purchase needs both an empty extra list and more than 6 hours since the last one. A player who
// has never bought has no purchase time and may buy at once.
bool FakeMobileLobby::CanBuyExtraDailyQuests() const {
    if (!_playerObject.m_extraDailyQuests.empty()) return false;
    auto bought = _playerObject.m_extraDailyQuestPurchaseTime.ToDateTime();
    if (!bought) return true;
    return *bought + hours(6) < ProgressNowSeconds();
}

// Every check that can refuse the purchase comes before the first change to the player, so a
// refusal costs nothing and leaves the state untouched.
void FakeMobileLobby::RequestBuyExtraDailyQuests() {
    if (!CanBuyExtraDailyQuests()) return;
    int32_t currency = 0, price = 0;
    if (!TryGetLobbyPurchasableCurrencyId(LobbyPurchasableId::ExtraDailyQuests, currency) ||
        !TryGetLobbyPurchasablePrice(LobbyPurchasableId::ExtraDailyQuests, price))
        return;
    if (!HasEnoughCurrency(currency, price)) return;
    auto& quests = OfflineQuestCatalogues::Get();
    auto drawn = quests.DrawDailyQuests(GameConstants::EXTRA_DAILY_QUESTS_SLOTS);
    // Paid only for a purchase that delivers quests.
    if (!drawn) return;
    SpendCurrency(currency, price);
    _playerObject.m_extraDailyQuests.clear();
    // Starts the 6-hour wait that CanBuyExtraDailyQuests checks.
    _playerObject.m_extraDailyQuestPurchaseTime = SerializableDateTime(Now());
    // The list grows to the number of quests actually drawn, so its length is not fixed to the
    // number of slots requested.
    for (const auto& id : *drawn) {
        DailyQuestData quest;
        quest.m_questId = id;
        std::string rewardId = quests.DailyQuestRewardId(id).value_or(std::string(kDailyRewards));
        quest.m_questRewards = {QuestReward(rewardId, _playerObject.m_currentArena)};
        _playerObject.m_extraDailyQuests.push_back(std::move(quest));
    }
    SavePlayer();
}

// Compares exact names with the catalogue's running events and does not look at their dates.
bool FakeMobileLobby::SpecialEventIsRunning(std::string_view eventName) const {
    for (const auto& e : OfflineQuestCatalogues::Get().RunningSpecialEvents())
        if (e.m_eventName == eventName) return true;
    return false;
}

// Adds a quest for each event description whose event is under way. It does not look for an entry
// that already exists, so the list should be empty beforehand; RefreshSpecialEventQuests calls it
// only in that case.
void FakeMobileLobby::InitializeSpecialEventQuestsList() {
    auto& quests = OfflineQuestCatalogues::Get();
    auto running = quests.RunningSpecialEvents();
    auto& list = _playerObject.m_specialEventQuests;
    const auto now = ProgressNowSeconds();
    for (const auto& description : quests.SpecialEventDailyQuests()) {
        auto event = std::find_if(running.begin(), running.end(),
                                  [&](const auto& e) { return e.m_eventName == description.m_specialEvent; });
        if (event == running.end()) continue;
        auto start = event->m_startDate.ToDateTime(), end = event->m_endDate.ToDateTime();
        // Both bounds are exclusive, and an event with a missing start or end date counts as not
        // under way.
        if (start && end && *start < now && now < *end) {
            Persistence::SpecialEventDailyQuestData quest;
            quest.m_questId = description.m_questId;
            // The completion date starts at day 1 of month 1 of year 1 rather than unset.
            // RefreshSpecialEventQuests tests this field right after filling the list and clears
            // it on the entries it refreshes.
            quest.m_completedTime.m_year = quest.m_completedTime.m_month = quest.m_completedTime.m_day = 1;
            // Rewards here scale with the player's level, whereas the daily and extra quests use
            // the current arena.
            quest.m_questRewards = {QuestReward(kDailyRewards, GetPlayerLevel())};
            list.push_back(std::move(quest));
        } else {
            std::erase_if(list, [&](const auto& q) { return q.m_questId == description.m_questId; });
        }
    }
}

// Reopens special event quests in place. Unlike the daily slots they keep their quest id and draw
// nothing new; only the flag, the completion time and the reward are renewed.
void FakeMobileLobby::RefreshSpecialEventQuests(bool save) {
    auto& list = _playerObject.m_specialEventQuests;
    if (list.empty()) InitializeSpecialEventQuestsList();
    _specialEventQuestsToRefresh.clear();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].m_questId.empty() || RedeemedLongAgo(list[i].m_completedTime))
            _specialEventQuestsToRefresh.push_back(static_cast<int32_t>(i));
    for (int32_t i : _specialEventQuestsToRefresh) {
        auto& quest = list[static_cast<size_t>(i)];
        quest.m_readyToRedeem = false;
        quest.m_completedTime = {};
        quest.m_questRewards = {QuestReward(kDailyRewards, GetPlayerLevel())};
    }
    // Saves only if at least one entry was renewed, so a refresh with nothing due causes no write.
    if (save && !_specialEventQuestsToRefresh.empty()) SavePlayer();
}

bool FakeMobileLobby::HasActiveDailyQuest(std::string_view questId) const {
    return _playerObject.HasActiveDailyQuest(questId);
}

// Looks through the daily, extra and special event lists by id alone, so a quest that is already
// redeemed but still listed counts too.
bool FakeMobileLobby::HasCurrentDailyQuest(std::string_view questId) const {
    auto same = [&](const auto& q) { return q.m_questId == questId; };
    const Player& p = _playerObject;
    return std::any_of(p.m_currentDailyQuests.begin(), p.m_currentDailyQuests.end(), same) ||
           std::any_of(p.m_extraDailyQuests.begin(), p.m_extraDailyQuests.end(), same) ||
           std::any_of(p.m_specialEventQuests.begin(), p.m_specialEventQuests.end(), same);
}

bool FakeMobileLobby::HasPreviousDailyQuest(std::string_view questId) const {
    const auto& ids = _playerObject.m_previousDailyQuestIds;
    return std::find(ids.begin(), ids.end(), questId) != ids.end();
}

// A valid completion time is written on redemption, not when the goal is reached, so a quest that
// is merely ready to redeem makes this false. Extra and special event quests are not considered.
bool FakeMobileLobby::IsAllDailyQuestCompleted() const {
    const auto& slots = _playerObject.m_currentDailyQuests;
    return std::all_of(slots.begin(), slots.end(), [](const auto& q) { return q.m_completedTime.IsValid(); });
}

// Adds to a quest's progress and returns the new total, or 0 when the step is refused. Daily
// quests and missions must exist in the catalogue, and their special event, if they have one, must
// be running; other quest types skip that lookup.
int32_t FakeMobileLobby::IncrementQuestValue(QuestType questType, std::string_view questId, int32_t amount) {
    auto& quests = OfflineQuestCatalogues::Get();
    std::optional<std::string> event;
    if (questType == QuestType::DailyQuest) {
        event = quests.DailyQuestSpecialEvent(questId);
        if (!event) {
            Debug::Log("Daily Description is null for special event quest id : " + std::string(questId) +
                       " Is it missing in the quest database? Maybe your Player Prefs are out of date?");
            return 0;
        }
    } else if (questType == QuestType::Mission) {
        event = quests.MissionSpecialEvent(questId);
        if (!event) return 0;
    }
    // An empty event name means the quest belongs to no event and can progress at any time.
    if (event && !event->empty() && !SpecialEventIsRunning(*event)) return 0;
    // Inserts 0 only if the quest has no entry yet. A stored 3 with an amount of 2 becomes 5,
    // while a new quest becomes 2.
    auto [it, added] = _playerObject.m_questValuesDictionary.try_emplace(std::string(questId), 0);
    it->second += amount;
    int32_t progress = it->second;
    // The event carries the new total, not the step that was added.
    FireProgress(QuestProgressEvent(questType, std::string(questId), progress));
    SavePlayer();
    return progress;
}

// Sets progress to an absolute value that can only rise: with 5 stored, an amount of 3 or 5
// changes nothing and fires no event, while 8 replaces it. It does not check the catalogue or
// special events, as IncrementQuestValue does.
void FakeMobileLobby::UpdateQuestValue(QuestType questType, std::string_view questId, int32_t amount) {
    auto [it, added] = _playerObject.m_questValuesDictionary.try_emplace(std::string(questId), 0);
    if (it->second >= amount) return;
    it->second = amount;
    FireProgress(QuestProgressEvent(questType, std::string(questId), amount));
    SavePlayer();
}

int32_t FakeMobileLobby::GetQuestValue(std::string_view questId) const {
    return _playerObject.QuestValueOf(questId);
}

// Keeps the entry and sets it to 0 without firing a progress event. A quest with no entry needs no
// reset and no save.
void FakeMobileLobby::ResetQuestProgress(std::string_view questId) {
    auto it = _playerObject.m_questValuesDictionary.find(questId);
    if (it == _playerObject.m_questValuesDictionary.end()) return;
    it->second = 0;
    SavePlayer();
}

// Marks a quest as waiting for its reward and drops its progress; nothing is paid here. Quests
// from the three daily lists get the ready flag, which RedeemDailyQuest by slot checks, while
// other ids go into the redeemable list that RedeemQuest checks.
void FakeMobileLobby::CompleteQuest(QuestType, std::string_view questId, std::string_view, int32_t) {
    Player& p = _playerObject;
    if (auto it = p.m_questValuesDictionary.find(questId); it != p.m_questValuesDictionary.end())
        p.m_questValuesDictionary.erase(it);
    auto same = [&](const auto& q) { return q.m_questId == questId; };
    // The lists are searched in the order daily, extra, special event, and the first match wins.
    // One pointer type serves all three.
    DailyQuestData* found = nullptr;
    if (auto it = std::find_if(p.m_currentDailyQuests.begin(), p.m_currentDailyQuests.end(), same);
        it != p.m_currentDailyQuests.end())
        found = &*it;
    else if (auto ex = std::find_if(p.m_extraDailyQuests.begin(), p.m_extraDailyQuests.end(), same);
             ex != p.m_extraDailyQuests.end())
        found = &*ex;
    else if (auto se = std::find_if(p.m_specialEventQuests.begin(), p.m_specialEventQuests.end(), same);
             se != p.m_specialEventQuests.end())
        found = &*se;
    if (found) {
        found->m_readyToRedeem = true;
    } else if (std::find(p.m_redeemableQuests.begin(), p.m_redeemableQuests.end(), questId) ==
               p.m_redeemableQuests.end()) {
        // One entry per quest: a second completion must not pay twice.
        p.m_redeemableQuests.emplace_back(questId);
    }
    SavePlayer();
}

// The counter is shared by all lobby objects and starts at 1, so two different lists of completed
// quests do not get the same version number.
uint64_t FakeMobileLobby::NextCompletedQuestsVersion() {
    static uint64_t last = 0;  // main thread only
    return ++last;
}

// Brings the lookup index up to date with the player's completed list. Normally it adds only the
// new tail: with 3 entries indexed and 5 in the list, entries 3 and 4 are added. It is const
// because queries call it, and it changes only cached data.
void FakeMobileLobby::SyncCompletedQuestIndex() const {
    const auto& done = _playerObject.m_completedQuests;
    CompletedQuestIndex& index = _completedQuestIndex;
    // A moved buffer, a shorter list or a different last indexed entry means the list was
    // replaced, so the index starts over. The size test must come before the read of the last
    // entry. Earlier entries are not compared, so the code relies on them not being edited in
    // place.
    if (done.data() != index.data || done.size() < index.count ||
        (index.count > 0 && CompletedQuestIndex::QuickKey(done[index.count - 1]) != index.lastKey)) {
        index = CompletedQuestIndex();
        index.data = done.data();
        // Needed for a list that is now empty: the block below does not run then, yet the version
        // must still change.
        _completedQuestsVersion = NextCompletedQuestsVersion();
    }
    if (index.count < done.size()) {
        for (; index.count < done.size(); ++index.count) index.Add(done[index.count]);
        index.lastKey = CompletedQuestIndex::QuickKey(done.back());
        _completedQuestsVersion = NextCompletedQuestsVersion();
    }
}

// Syncing first means code that appends to the completed list need not tell the index.
bool FakeMobileLobby::IsQuestCompleted(std::string_view questId) const {
    SyncCompletedQuestIndex();
    if (_completedQuestIndex.count == 0) return false;
    return _completedQuestIndex.Contains(questId);
}

// Lets a caller keep the number and compare it later: a different one means the index was rebuilt
// or extended in between.
uint64_t FakeMobileLobby::CompletedQuestsVersion() const {
    SyncCompletedQuestIndex();
    return _completedQuestsVersion;
}

// Treats the three lists as one run of slot numbers. With 3 daily and 2 extra quests, slot 4 is
// the second extra quest and slot 5 the first special event quest. Negative or too large numbers
// give null. The pointer refers into the player's lists, so look it up again after they may have
// changed.
DailyQuestData* FakeMobileLobby::DailyQuestBySlot(int32_t questSlot) {
    Player& p = _playerObject;
    if (questSlot < 0) return nullptr;
    auto slot = static_cast<size_t>(questSlot);
    if (slot < p.m_currentDailyQuests.size()) return &p.m_currentDailyQuests[slot];
    slot -= p.m_currentDailyQuests.size();
    if (slot < p.m_extraDailyQuests.size()) return &p.m_extraDailyQuests[slot];
    slot -= p.m_extraDailyQuests.size();
    if (slot < p.m_specialEventQuests.size()) return &p.m_specialEventQuests[slot];
    return nullptr;
}

// Pays a ready quest and closes it. Clearing the ready flag makes a second call for the same slot
// return at the first check.
void FakeMobileLobby::RedeemDailyQuest(int32_t questSlot) {
    DailyQuestData* quest = DailyQuestBySlot(questSlot);
    if (!quest || !quest->m_readyToRedeem) return;
    std::pair<std::string, int32_t> reported;
    // Iterates over a copy, because giving a reward can save or change the player while the loop
    // is running.
    for (const auto& reward : std::vector<Persistence::QuestValue>(quest->m_questRewards)) {
        // Quests built in this code carry one reward; this keeps the last one paid for the
        // notification below.
        reported = {reward.m_key, reward.m_value};
        _rewardsManager->GiveReward(reported);
    }
    quest = DailyQuestBySlot(questSlot);  // the rewards' saves leave the lists in place, but stay safe
    quest->m_completedTime = SerializableDateTime(Now());
    quest->m_readyToRedeem = false;
    _playerObject.m_questValuesDictionary.erase(quest->m_questId);
    std::string id = quest->m_questId;
    // The slot is closed before the event fires, so a listener that reads the player already sees
    // the quest as redeemed.
    FireProgress(QuestCompletedEvent(QuestType::DailyQuest, id));
    OnRedeemQuestGiveRewards.Invoke(RewardsManager::GetRewardStacks({reported}));
    SavePlayer();
}

// Looks the id up as a mission first and as an achievement second; the type found also goes into
// the completion event. An id known to neither does nothing.
void FakeMobileLobby::RedeemQuest(std::string_view questId) {
    auto& quests = OfflineQuestCatalogues::Get();
    QuestType type = QuestType::Mission;
    auto objective = quests.MissionObjective(questId);
    if (!objective) {
        type = QuestType::Achievement;
        objective = quests.AchievementObjective(questId);
    }
    if (!objective) return;
    auto& redeemable = _playerObject.m_redeemableQuests;
    // Only a quest waiting for its reward pays; a second redemption finds nothing to pay.
    if (std::find(redeemable.begin(), redeemable.end(), questId) == redeemable.end()) return;
    auto paid = _rewardsManager->GiveRewards(objective->m_rewardId, objective->m_idNumber, 1.0f, false);
    FireProgress(QuestCompletedEvent(type, std::string(questId)));
    OnRedeemQuestGiveRewards.Invoke(RewardsManager::GetRewardStacks(paid));
    // This overload takes the id off the redeemable list, which blocks a second payout, and also
    // saves. It runs after both notifications, so until then listeners still find the quest among
    // the redeemable ones.
    CompleteQuest(questId);
}

// Moves an id to the completed list, whether or not it was waiting for a reward. Appending at the
// end lets SyncCompletedQuestIndex add just the new entry.
void FakeMobileLobby::CompleteQuest(std::string_view questId) {
    auto& redeemable = _playerObject.m_redeemableQuests;
    if (auto it = std::find(redeemable.begin(), redeemable.end(), questId); it != redeemable.end())
        redeemable.erase(it);
    _playerObject.m_completedQuests.emplace_back(questId);
    SavePlayer();
}

// Closes a daily quest by id with a completion time supplied by the caller. Unlike the overload
// that takes a slot, it pays nothing, fires no event and does not require the ready flag.
void FakeMobileLobby::RedeemDailyQuest(std::string_view questId, int64_t questCompletedTime) {
    Player& p = _playerObject;
    auto same = [&](const auto& q) { return q.m_questId == questId; };
    // Extra and special event quests match only while they have no completion time. If the same id
    // is listed twice and the first is closed, the second is taken.
    auto sameOpen = [&](const auto& q) { return q.m_questId == questId && !q.m_completedTime.IsValid(); };
    DailyQuestData* found = nullptr;
    if (auto it = std::find_if(p.m_currentDailyQuests.begin(), p.m_currentDailyQuests.end(), same);
        it != p.m_currentDailyQuests.end())
        found = &*it;
    else if (auto ex = std::find_if(p.m_extraDailyQuests.begin(), p.m_extraDailyQuests.end(), sameOpen);
             ex != p.m_extraDailyQuests.end())
        found = &*ex;
    else if (auto se = std::find_if(p.m_specialEventQuests.begin(), p.m_specialEventQuests.end(), sameOpen);
             se != p.m_specialEventQuests.end())
        found = &*se;
    if (!found) return;
    // The number is read as whole seconds since the clock's epoch.
    found->m_completedTime = SerializableDateTime(SerializableDateTime::Seconds(seconds(questCompletedTime)));
    found->m_readyToRedeem = false;
    p.m_questValuesDictionary.erase(found->m_questId);
    SavePlayer();
}

// Type 2 closes the daily quest and also lists its id as completed, type 1 only lists it, and
// other values do nothing. Rewards are not given on this path.
void FakeMobileLobby::QuestCompleted(int32_t rewardType, std::string_view questId,
                                     int64_t questCompletedTime) {
    if (rewardType == 2) {
        RedeemDailyQuest(questId, questCompletedTime);
        CompleteQuest(questId);
    } else if (rewardType == 1) {
        CompleteQuest(questId);
    }
}

// Saves after the whole batch; an empty list still saves.
void FakeMobileLobby::GiveRewards(const std::vector<Persistence::QuestValue>& rewards) {
    for (const auto& r : rewards) _rewardsManager->GiveReward({r.m_key, r.m_value});
    SavePlayer();
}

// Records a finished level once; a repeat returns before any chapter or map change. The sign of
// the id separates campaign levels from tutorial levels.
void FakeMobileLobby::SetLevelDone(int32_t levelId) {
    Player& p = _playerObject;
    if (std::find(p.m_completedLevels.begin(), p.m_completedLevels.end(), levelId) !=
        p.m_completedLevels.end())
        return;
    p.m_completedLevels.push_back(levelId);
    // Only a positive multiple of 15 ends a chapter; 0 and negative ids are never a chapter's last level.
    if (levelId > 0 && levelId % GameConstants::LEVELS_PER_CHAPTER == 0) {
        // Level 30 gives chapter 2, so the map section numbered 2 times SECTIONS_PER_CHAPTER opens
        // and the current chapter becomes 3.
        int32_t chapter = levelId / GameConstants::LEVELS_PER_CHAPTER;
        UnlockMapSection(chapter * GameConstants::SECTIONS_PER_CHAPTER);
        // The chapter only moves forward here: finishing level 15 while already in chapter 4
        // leaves it at 4.
        if (chapter >= p.m_currentChapter) p.m_currentChapter = chapter + 1;
    } else if (levelId < 0) {
        p.m_currentChapter = GameConstants::TUTORIAL_CHAPTERID;
        if (!p.m_lastTutorialLevelBeforeMainMenuCompleted) {
            auto last = OfflineTutorialCollections::Get().LastLevelBeforeMainMenu(p.m_tutorialCollectionId);
            // Collections store tutorial levels as positive numbers while finished ones arrive
            // negated, so level -7 matches a stored 7. Once set, the flag is not looked up again.
            if (last && *last == -levelId) p.m_lastTutorialLevelBeforeMainMenuCompleted = true;
        }
    }
    SavePlayer();
}

bool FakeMobileLobby::IsLevelDone(int32_t levelId) const {
    return _playerObject.IsLevelDone(levelId);
}

Persistence::MapSection* FakeMobileLobby::GetCurrentMapSection() {
    return _playerObject.CurrentMapSection();
}

bool FakeMobileLobby::HasUnlockedMapSection(int32_t mapSectionId) const {
    return _playerObject.HasUnlockedMapSection(mapSectionId);
}

// Locks the section again even if it was open and starts its timer, creating the entry if there is
// none.
void FakeMobileLobby::StartMapSectionUnlockTimer(int32_t sectionId, TimePoint unlockTime) {
    auto& sections = _playerObject.m_mapSections;
    auto it = std::find_if(sections.begin(), sections.end(),
                           [&](const auto& s) { return s.m_sectionId == sectionId; });
    if (it == sections.end()) {
        sections.push_back({});
        // push_back may move the elements, so the old iterator cannot be used and the new entry is
        // found from the end.
        it = std::prev(sections.end());
        it->m_sectionId = sectionId;
    }
    it->m_unlocked = false;
    it->m_unlockTime = SerializableDateTime(unlockTime);
    it->m_isFogTimerStarted = true;
    SavePlayer();
}

// Opens a section without asking for a price or a timer; RequestUnlockMapSection makes those
// checks before calling it, while SetLevelDone opens the section as part of finishing a chapter.
// Clearing the timer fields keeps an open section from looking as if it were still counting down.
void FakeMobileLobby::UnlockMapSection(int32_t sectionId) {
    auto& sections = _playerObject.m_mapSections;
    auto it = std::find_if(sections.begin(), sections.end(),
                           [&](const auto& s) { return s.m_sectionId == sectionId; });
    if (it == sections.end()) {
        sections.push_back({});
        it = std::prev(sections.end());
        it->m_sectionId = sectionId;
    }
    it->m_unlocked = true;
    it->m_unlockTime = {};
    it->m_isFogTimerStarted = false;
    SavePlayer();
}

void FakeMobileLobby::RequestUnlockMapSection(int32_t sectionId,
                                              Persistence::MapSectionUnlockType unlockType) {
    Persistence::MapSection* current = GetCurrentMapSection();
    // Only the current section can be requested, and only while it is locked, so a repeated
    // request cannot charge twice.
    if (!current || current->m_sectionId != sectionId || current->m_unlocked) return;
    if (unlockType == Persistence::MapSectionUnlockType::Purchase) {
        int32_t price = 0, currency = 0;
        if (!TryGetLobbyPurchasablePrice(LobbyPurchasableId::MapSectionFogUnlock, price) ||
            !TryGetLobbyPurchasableCurrencyId(LobbyPurchasableId::MapSectionFogUnlock, currency) ||
            !HasEnoughCurrency(currency, price))
            return;
        SpendCurrency(currency, price);
        UnlockMapSection(sectionId);
    } else if (unlockType == Persistence::MapSectionUnlockType::TimeIsUp) {
        auto at = current->m_unlockTime.ToDateTime();
        // A section without an unlock time stays closed. The exact second is enough: with a timer
        // set for 12:00:00, a request at 12:00:00 succeeds.
        if (!at || *at > ProgressNowSeconds()) return;
        UnlockMapSection(sectionId);
    }
}

void FakeMobileLobby::StartTutorial(int32_t tutorialId) {
    // A content without the item lists nothing for any tutorial: not an error.
    if (!OfflineLoot::Get().Exists("Tutorial_Items")) return;
    _rewardsManager->EnsureInventoryAmounts("Tutorial_Items", tutorialId, true);
}

// Ids and versions are parallel lists, where the version at an index belongs to the id at the same
// index. Both must grow together, and a repeated tutorial only replaces its version.
void FakeMobileLobby::CompleteTutorial(int32_t tutorialId, int32_t tutorialVersion) {
    Player& p = _playerObject;
    auto it = std::find(p.m_completedTutorials.begin(), p.m_completedTutorials.end(), tutorialId);
    if (it == p.m_completedTutorials.end()) {
        p.m_completedTutorials.push_back(tutorialId);
        p.m_completedTutorialsVersions.push_back(tutorialVersion);
    } else {
        p.m_completedTutorialsVersions[static_cast<size_t>(it - p.m_completedTutorials.begin())] =
            tutorialVersion;
    }
    SavePlayer();
}

void FakeMobileLobby::SetCheckpointTutorialStep(int32_t tutorialStep) {
    _playerObject.m_currentTutorialCheckpoint = tutorialStep;
    SavePlayer();
}

// Both lists are cleared together to keep their indexes matched, and -1 stands for no checkpoint.
// The chosen tutorial collection stays as it is.
void FakeMobileLobby::ClearTutorialSave() {
    _playerObject.m_completedTutorials.clear();
    _playerObject.m_completedTutorialsVersions.clear();
    _playerObject.m_currentTutorialCheckpoint = -1;
    SavePlayer();
}

// The first choice is final; later calls return at once. This method does not save, so the choice
// is written with the next save.
void FakeMobileLobby::SetTutorialCollection(int32_t tutorialCollectionId) {
    if (_playerObject.m_tutorialCollectionSet) return;
    // Without the tutorial manager the number of collections is unknown: only the lower bound holds.
    const std::optional<int32_t> count = OfflineTutorialCollections::Get().Count();
    // The upper bound is kept at 1 or more because std::clamp needs its low bound not to exceed
    // its high one. With 3 collections, a request for 5 becomes 3 and a request for 0 becomes 1.
    int32_t collections = count ? std::max(1, *count) : INT32_MAX;
    _playerObject.m_tutorialCollectionId = std::clamp(tutorialCollectionId, 1, collections);
    _playerObject.m_tutorialCollectionSet = true;
}

// Any answer to the rating question, here or in SetDeclinedRating, also puts the day counter back
// to 1.
void FakeMobileLobby::SetHasRatedTheApp(bool value) {
    _playerObject.m_hasRatedTheApp = value;
    _playerObject.m_rateAppDaysCounter = 1;
    SavePlayer();
}

void FakeMobileLobby::SetDeclinedRating(bool value) {
    _playerObject.m_hasDeclinedRating = value;
    _playerObject.m_rateAppDaysCounter = 1;
    SavePlayer();
}

}  // namespace ProjectVantor::MobileLobby
