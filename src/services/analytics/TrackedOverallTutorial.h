// TrackedOverallTutorial: the tutorial funnel of one overall tutorial tag. It turns the tutorials' progress
// into step, group and overall funnel records: steps are listed as the running tutorials register them,
// groups are timed from their first tutorial's start to their completion (or, for groups played in a match,
// to the next won stage), and the overall record carries the tutorial time accumulated across runs under
// "TUTORIAL_TIME_SPENT". Records leave through the sink; without permission the state still moves.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ServiceTypes.h"
#include "engine/events/IGameplayEventManager.h"

namespace ProjectVantor::Messages::Analytics {

class TrackedOverallTutorial {
public:
    enum class Element : int32_t { Overall = 0, Group = 1, Step = 2 };
    enum class State : int32_t { Started = 0, Finished = 1, Interrupted = 2 };

    // One funnel record: the element, its duration, state and the ids around it.
    struct FunnelRecord {
        Element element = Element::Overall;
        int32_t durationSeconds = 0;
        State state = State::Started;
        std::optional<int32_t> previous, current, next;
    };
    struct Sink {
        std::function<void(const TrackedOverallTutorial&, const FunnelRecord&)> funnel;
        std::function<void(const TrackedOverallTutorial&, int32_t durationSeconds)> completion;
        std::function<void(const TrackedOverallTutorial&)> start;
        std::function<void()> deleteSessionId;
    };
    // What the tracker needs of a tutorial.
    struct TutorialInfo {
        int32_t id = 0;
        int32_t groupNumber = 0;
        bool triggerWhenEndOfMatch = false;
        std::string assetName;
        std::vector<int32_t> stepIds;
    };
    // Where an id is listed and the ids before and after it (none at the ends).
    struct Neighbours {
        size_t position = 0;
        std::optional<int32_t> previous, next;
    };
    struct TrackedTutorialGroup {
        int32_t m_tutorialGroupIndex = 0;
        int32_t m_tutorialGroupId = -1;
        std::vector<TutorialInfo> m_tutorials;
        bool m_triggerWhenEndOfMatch = false;
        bool m_isCompleted = false;
    };

    static constexpr const char* TUTORIAL_TIME_SPENT_KEY = "TUTORIAL_TIME_SPENT";

    TrackedOverallTutorial(int32_t tag, Sink sink) : OverallTutorialId(tag), _sink(std::move(sink)) {}
    ~TrackedOverallTutorial();
    TrackedOverallTutorial(const TrackedOverallTutorial&) = delete;
    TrackedOverallTutorial& operator=(const TrackedOverallTutorial&) = delete;

    int32_t OverallTutorialId = 0;
    std::string OverallTutorialName;
    int32_t OverallTutorialVersion = 0;

    void AddTutorial(const TutorialInfo& tutorial);
    // Group ids and the overall hash from the tutorials added, and the name.
    void InitIdAndVersion(int32_t id, const std::string& name);
    bool Contains(int32_t tutorialId) const { return m_trackedFinishedTutorials.count(tutorialId) != 0; }

    void AddTutorialStep(int32_t tutorialId, bool isOptional, int32_t stepId);
    void SendTutorialStepEventLog(int32_t stepId, int64_t durationMs, State state, bool permitted);
    void TriggerTutorialGroupEvent(int32_t tutorialId, State state, bool permitted);
    void SendTutorialOverallEventLog(State state, bool permitted);
    void SendStartTutorialEventLog(bool permitted);
    // The last listing of the step among the running tutorials' steps; empty when it is not listed.
    std::optional<Neighbours> GetPreviousAndNextTutorialStep(int32_t stepId) const;
    // The group with that id in the group list; empty when no group has it.
    std::optional<Neighbours> GetPreviousAndNextTutorialGroup(int32_t groupId) const;

    // Milliseconds as the funnel's seconds: the low 32 bits, signed, divided by 1000 toward zero.
    static int32_t Seconds(int64_t durationMs);

    // State a test can read.
    const std::vector<TrackedTutorialGroup>& Groups() const { return m_trackedTutorialGroups; }
    const std::vector<int32_t>& StepIds() const { return m_trackedTutorialStepIds; }
    int32_t CurrentGroup() const { return currentTutorialGroupIndex; }
    bool IsListeningForStageWon() const { return _stageWonListening; }
    void OnStageWon(CobbalEngine::Core::GameplayEvent, CobbalEngine::Core::GameplayEventData);
    void OnStageWonBlocking(CobbalEngine::Core::GameplayEvent, CobbalEngine::Core::GameplayEventData,
                            std::function<void()> done);

private:
    TrackedTutorialGroup* GroupOf(int32_t tutorialId);
    // Marks the tutorial and completes groups; the group number and id of the tutorial (0, 0 when none).
    std::pair<int32_t, int32_t> UpdateTutorialGroupState(int32_t tutorialId, State state);
    void SendTutorialGroupEventLog(int32_t groupId, int64_t durationMs, State state, bool permitted);
    void StartGroup(int32_t groupNumber);
    int64_t ElapsedMs(int32_t groupNumber) const;
    void StopListeningForStageWon();
    void Send(const FunnelRecord& record, bool permitted) const;

    std::map<int32_t, size_t> m_trackedTutorialGroupsIds;  // group number -> position in the list
    std::map<int32_t, bool> m_trackedFinishedTutorials;
    std::vector<TrackedTutorialGroup> m_trackedTutorialGroups;
    int32_t indexCurrentTrackedStepId = 0;
    std::vector<int32_t> m_trackedTutorialStepIds;
    int32_t currentTutorialGroupIndex = -1;
    bool hasEnded = true;
    int32_t nextTutorialGroupIndex = -1;
    bool _startNextWhenGroupCompletes = false;         // onTutorialGroupComplete holds the queued group start
    std::map<int32_t, double> stopWatchTutorialGroup;  // group number -> start (real seconds), -1 stopped
    bool _stageWonListening = false;
    Sink _sink;
};

}  // namespace ProjectVantor::Messages::Analytics
