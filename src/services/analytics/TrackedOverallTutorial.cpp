/*
 * Follows the progress of one overall tutorial and turns it into funnel records for the sink.
 * Setup comes first: the AddTutorial calls, then InitIdAndVersion, which computes ids from the
 * tutorials added so far. At run time, step registrations build an ordered list around a cursor,
 * while TriggerTutorialGroupEvent starts, queues and completes groups. A finished group is
 * reported through SendTutorialGroupEventLog, which also adds its time to the stored total and
 * starts a queued group. Groups marked for the end of a match reach it from OnStageWon instead.
 */
#include "TrackedOverallTutorial.h"

#include <algorithm>
#include <charconv>

#include "KeyValueStore.h"
#include "StringHash.h"
#include "Time.h"
#include "engine/core/ServicesManager.h"

namespace ProjectVantor::Messages::Analytics {

using CobbalEngine::Core::BlockingEventListener;
using CobbalEngine::Core::GameplayEvent;
using CobbalEngine::Core::GameplayEventData;
using CobbalEngine::Core::GameplayEventListener;
using CobbalEngine::Core::IGameplayEventManager;
using CobbalEngine::Core::ServicesManager;

namespace {

// Keeps the low 32 bits as a signed value, so 2147483648 becomes -2147483648.
int32_t Wrap(int64_t v) {
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

// Empty when the key is missing or the text is not wholly a decimal integer: "4000" reads as 4000,
// "4000ms" as nothing.
std::optional<int64_t> StoredTimeSpent() {
    auto& store = rt::KeyValueStore::Default();
    if (!store.HasKey(TrackedOverallTutorial::TUTORIAL_TIME_SPENT_KEY)) return std::nullopt;
    const std::string text = store.GetString(TrackedOverallTutorial::TUTORIAL_TIME_SPENT_KEY);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// The event bus may hold listeners built on this object, so they must be removed before it goes
// away.
TrackedOverallTutorial::~TrackedOverallTutorial() {
    StopListeningForStageWon();
}

int32_t TrackedOverallTutorial::Seconds(int64_t durationMs) {
    return Wrap(durationMs) / 1000;
}

// Groups stand in the order their numbers are first seen, and that order decides the neighbours
// reported later. Adding a known tutorial again clears its finished mark and lists it once more.
void TrackedOverallTutorial::AddTutorial(const TutorialInfo& tutorial) {
    m_trackedFinishedTutorials[tutorial.id] = false;
    auto it = m_trackedTutorialGroupsIds.find(tutorial.groupNumber);
    if (it == m_trackedTutorialGroupsIds.end()) {
        TrackedTutorialGroup group;
        group.m_tutorialGroupIndex = tutorial.groupNumber;
        group.m_triggerWhenEndOfMatch = tutorial.triggerWhenEndOfMatch;
        m_trackedTutorialGroups.push_back(std::move(group));
        // A position is stored, not a pointer, because push_back may move the groups.
        it = m_trackedTutorialGroupsIds.emplace(tutorial.groupNumber, m_trackedTutorialGroups.size() - 1)
                 .first;
        stopWatchTutorialGroup[tutorial.groupNumber] = -1;
    }
    TrackedTutorialGroup& group = m_trackedTutorialGroups[it->second];
    group.m_tutorials.push_back(tutorial);
    group.m_triggerWhenEndOfMatch = group.m_triggerWhenEndOfMatch || tutorial.triggerWhenEndOfMatch;
}

// Ids are wrapped sums, so the order of steps within a group does not matter: steps 4 and 5 give
// 23 + 4 + 5 = 32. Tutorials added later do not count until this is called again.
void TrackedOverallTutorial::InitIdAndVersion(int32_t id, const std::string& name) {
    OverallTutorialId = id;
    OverallTutorialName = name;
    int64_t overall = 19;
    for (TrackedTutorialGroup& group : m_trackedTutorialGroups) {
        int64_t groupId = 23;
        for (const TutorialInfo& t : group.m_tutorials) {
            for (int32_t step : t.stepIds) groupId = Wrap(groupId + step);
            overall = Wrap(overall + rt::StringHash(t.assetName));
        }
        group.m_tutorialGroupId = Wrap(groupId);
    }
    OverallTutorialVersion = Wrap(overall);
}

// Inserts at the cursor and moves it past the new step: with steps 10, 20, 30 and the cursor at 1,
// adding 15 gives 10, 15, 20, 30 and cursor 2. Steps of untracked tutorials are accepted only when
// optional.
void TrackedOverallTutorial::AddTutorialStep(int32_t tutorialId, bool isOptional, int32_t stepId) {
    if (!Contains(tutorialId) && !isOptional) return;
    const auto at = std::clamp<size_t>(static_cast<size_t>(std::max(indexCurrentTrackedStepId, 0)), 0,
                                       m_trackedTutorialStepIds.size());
    m_trackedTutorialStepIds.insert(m_trackedTutorialStepIds.begin() + static_cast<std::ptrdiff_t>(at),
                                    stepId);
    indexCurrentTrackedStepId = static_cast<int32_t>(at) + 1;
}

void TrackedOverallTutorial::Send(const FunnelRecord& record, bool permitted) const {
    if (permitted && _sink.funnel) _sink.funnel(*this, record);
}

// Searches from the back, so a repeated step resolves to its latest listing: in 7, 8, 7 step 7 has
// position 2, previous 8 and no next.
std::optional<TrackedOverallTutorial::Neighbours> TrackedOverallTutorial::GetPreviousAndNextTutorialStep(
    int32_t stepId) const {
    const auto& ids = m_trackedTutorialStepIds;
    auto last = std::find(ids.rbegin(), ids.rend(), stepId);
    if (last == ids.rend()) return std::nullopt;
    Neighbours found;
    found.position = static_cast<size_t>(ids.rend() - last - 1);
    if (found.position > 0) found.previous = ids[found.position - 1];
    if (found.position + 1 < ids.size()) found.next = ids[found.position + 1];
    return found;
}

std::optional<TrackedOverallTutorial::Neighbours> TrackedOverallTutorial::GetPreviousAndNextTutorialGroup(
    int32_t groupId) const {
    const auto& groups = m_trackedTutorialGroups;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].m_tutorialGroupId != groupId) continue;
        Neighbours found;
        found.position = i;
        if (i > 0) found.previous = groups[i - 1].m_tutorialGroupId;
        if (i + 1 < groups.size()) found.next = groups[i + 1].m_tutorialGroupId;
        return found;
    }
    return std::nullopt;
}

void TrackedOverallTutorial::SendTutorialStepEventLog(int32_t stepId, int64_t durationMs, State state,
                                                      bool permitted) {
    const auto around = GetPreviousAndNextTutorialStep(stepId);
    if (!around) return;
    Send({Element::Step, Seconds(durationMs), state, around->previous, stepId, around->next}, permitted);
    // Steps registered from now on go right after this one. The cursor moves even when the record
    // was withheld, so the order does not depend on permission.
    indexCurrentTrackedStepId = static_cast<int32_t>(around->position) + 1;
}

TrackedOverallTutorial::TrackedTutorialGroup* TrackedOverallTutorial::GroupOf(int32_t tutorialId) {
    for (TrackedTutorialGroup& group : m_trackedTutorialGroups)
        for (const TutorialInfo& t : group.m_tutorials)
            if (t.id == tutorialId) return &group;
    return nullptr;
}

// A tutorial started again loses its finished mark, but a group once completed stays completed.
std::pair<int32_t, int32_t> TrackedOverallTutorial::UpdateTutorialGroupState(int32_t tutorialId,
                                                                             State state) {
    std::pair<int32_t, int32_t> found{0, 0};
    if (TrackedTutorialGroup* group = GroupOf(tutorialId)) {
        m_trackedFinishedTutorials[tutorialId] = state == State::Finished;
        found = {group->m_tutorialGroupIndex, group->m_tutorialGroupId};
    }
    for (TrackedTutorialGroup& group : m_trackedTutorialGroups) {
        if (group.m_isCompleted) continue;
        group.m_isCompleted =
            std::all_of(group.m_tutorials.begin(), group.m_tutorials.end(),
                        [&](const TutorialInfo& t) { return m_trackedFinishedTutorials[t.id]; });
    }
    return found;
}

// Gives 0 for a group never started or whose watch is stopped at -1; 2.5 s on the watch gives
// 2500.
int64_t TrackedOverallTutorial::ElapsedMs(int32_t groupNumber) const {
    auto it = stopWatchTutorialGroup.find(groupNumber);
    if (it == stopWatchTutorialGroup.end() || it->second < 0) return 0;
    return static_cast<int64_t>((rt::Time::GetRealtimeSinceStartup() - it->second) * 1000.0);
}

// Lower-numbered groups count as completed from here, so skipped ones do not hold back the overall
// record: starting group 3 completes groups 1 and 2.
void TrackedOverallTutorial::StartGroup(int32_t groupNumber) {
    for (TrackedTutorialGroup& group : m_trackedTutorialGroups)
        if (group.m_tutorialGroupIndex < groupNumber) group.m_isCompleted = true;
    currentTutorialGroupIndex = groupNumber;
    stopWatchTutorialGroup[groupNumber] = rt::Time::GetRealtimeSinceStartup();
}

void TrackedOverallTutorial::TriggerTutorialGroupEvent(int32_t tutorialId, State state, bool permitted) {
    // Untracked tutorials end here, so the group list is not empty below; all_of on an empty list
    // would be true and finish the whole tutorial.
    if (!Contains(tutorialId)) return;
    const auto [groupNumber, groupId] = UpdateTutorialGroupState(tutorialId, state);
    const TrackedTutorialGroup* group = GroupOf(tutorialId);
    if (state == State::Finished && group && group->m_triggerWhenEndOfMatch) {
        if (!_stageWonListening) {
            // Without a bus the flag stays false, and the next finished tutorial of such a group
            // tries again.
            auto* bus = ServicesManager::Get<IGameplayEventManager>();
            if (bus) {
                bus->RegisterBlockingEventListener(
                    GameplayEvent::StageWon,
                    BlockingEventListener(this, &TrackedOverallTutorial::OnStageWonBlocking));
                bus->RegisterEventListener(GameplayEvent::StageWon,
                                           GameplayEventListener(this, &TrackedOverallTutorial::OnStageWon));
                _stageWonListening = true;
            }
        }
    } else if (state == State::Finished && group && group->m_isCompleted) {
        // The group event may start the queued group: the watch reset is the one just read.
        const int32_t timed = currentTutorialGroupIndex;
        // Read before the reset, because ElapsedMs returns 0 once the watch holds -1.
        const int64_t elapsed = ElapsedMs(timed);
        stopWatchTutorialGroup[timed] = -1;
        SendTutorialGroupEventLog(groupId, elapsed, State::Finished, permitted);
    } else if (state == State::Started && groupNumber > currentTutorialGroupIndex) {
        // Only a higher group number gets here, so a second tutorial of the running group does not
        // restart its watch. If group 2 starts while group 1 is running, it is queued until group
        // 1's record has been handled; a later start replaces it in the queue.
        if (hasEnded) {
            hasEnded = false;
            StartGroup(groupNumber);
        } else {
            nextTutorialGroupIndex = groupNumber;
            _startNextWhenGroupCompletes = true;
        }
    }
    if (std::all_of(m_trackedTutorialGroups.begin(), m_trackedTutorialGroups.end(),
                    [](const TrackedTutorialGroup& g) { return g.m_isCompleted; }))
        SendTutorialOverallEventLog(State::Finished, permitted);
}

void TrackedOverallTutorial::SendTutorialGroupEventLog(int32_t groupId, int64_t durationMs, State state,
                                                       bool permitted) {
    FunnelRecord record{Element::Group, Seconds(durationMs), state, std::nullopt, groupId, std::nullopt};
    if (const auto around = GetPreviousAndNextTutorialGroup(groupId)) {
        record.previous = around->previous;
        record.next = around->next;
    }
    Send(record, permitted);
    // The list and its cursor start over together, ready for the next group's steps.
    if (state == State::Finished) {
        m_trackedTutorialStepIds.clear();
        indexCurrentTrackedStepId = 0;
    }
    // Time is added in milliseconds whether or not the record was permitted: a stored "4000" and
    // 2500 ms give "6500". Unreadable text counts as 0.
    const int64_t total = StoredTimeSpent().value_or(0) + durationMs;
    rt::KeyValueStore::Default().SetString(TUTORIAL_TIME_SPENT_KEY, std::to_string(total));
    hasEnded = true;
    if (_startNextWhenGroupCompletes) {
        _startNextWhenGroupCompletes = false;
        hasEnded = false;
        StartGroup(nextTutorialGroupIndex);
    }
}

// StageWon is registered twice, blocking and plain. Whichever call comes first stops the listening
// and the other returns at the check, so the group is reported once.
void TrackedOverallTutorial::OnStageWon(GameplayEvent, GameplayEventData) {
    if (!_stageWonListening) return;
    StopListeningForStageWon();
    const int32_t timed = currentTutorialGroupIndex;
    const int64_t elapsed = ElapsedMs(timed);
    stopWatchTutorialGroup[timed] = -1;
    int32_t groupId = 0;
    if (auto it = m_trackedTutorialGroupsIds.find(timed); it != m_trackedTutorialGroupsIds.end())
        groupId = m_trackedTutorialGroups[it->second].m_tutorialGroupId;
    SendTutorialGroupEventLog(groupId, elapsed, State::Finished, true);
}

void TrackedOverallTutorial::OnStageWonBlocking(GameplayEvent e, GameplayEventData d,
                                                std::function<void()> done) {
    OnStageWon(e, std::move(d));
    // Called even when OnStageWon returned early, so the sender of the blocking event still gets
    // its answer.
    if (done) done();
}

void TrackedOverallTutorial::StopListeningForStageWon() {
    if (!_stageWonListening) return;
    _stageWonListening = false;
    if (auto* bus = ServicesManager::Get<IGameplayEventManager>()) {
        bus->UnregisterBlockingEventListener(
            GameplayEvent::StageWon,
            BlockingEventListener(this, &TrackedOverallTutorial::OnStageWonBlocking));
        bus->UnregisterEventListener(GameplayEvent::StageWon,
                                     GameplayEventListener(this, &TrackedOverallTutorial::OnStageWon));
    }
}

void TrackedOverallTutorial::SendTutorialOverallEventLog(State state, bool permitted) {
    // Without a stored time there is no overall record and no completion call, even with
    // permission.
    if (auto total = StoredTimeSpent(); total && permitted) {
        Send({Element::Overall, Seconds(*total), state, std::nullopt, OverallTutorialId, std::nullopt}, true);
        if (_sink.completion) _sink.completion(*this, Seconds(*total));
    }
    // The session id is dropped on finishing whether or not anything was sent.
    if (state == State::Finished && _sink.deleteSessionId) _sink.deleteSessionId();
}

void TrackedOverallTutorial::SendStartTutorialEventLog(bool permitted) {
    if (permitted && _sink.start) _sink.start(*this);
}

}  // namespace ProjectVantor::Messages::Analytics
