// Tutorial: a tutorial asset and its runner. It listens on the gameplay event bus for its triggers, tests
// its start conditions, runs its steps one after another, reports progress to the player-resources and
// analytics services and marks itself done. The manager works on run-time copies (CreateRuntimeCopy): the
// loaded asset is never changed.
//
// A blocking event that starts a run is held until the run stops: its completion is called exactly once,
// when the run ends, is marked done or is disabled; a blocking event that starts nothing is completed at
// once, whatever else is going on. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AbstractTutorialStep.h"
#include "Event.h"
#include "ScriptableObject.h"
#include "TutorialTypes.h"
#include "engine/events/GameplayEventData.h"

class Tutorial : public rt::ScriptableObject {
    RT_OBJECT(Tutorial, rt::ScriptableObject, "ProjectVantor.Tutorial.Tutorial")
public:
    using GameplayEvent = CobbalEngine::Core::GameplayEvent;
    using GameplayEventData = CobbalEngine::Core::GameplayEventData;

    std::string m_comment;
    int32_t m_tutorialId = 0;  // a multiple of 100; steps are numbered m_tutorialId + position + 1
    int32_t m_tutorialVersion = 0;
    TutorialType m_tutorialType = TutorialType::Ftue;
    int32_t m_forceRestartTutorialUnderVersion = 0;
    std::vector<TutorialTrigger> m_tutorialTriggers;
    std::vector<TutorialCondition> m_tutorialStartConditions;
    bool m_dontRequireAllConditions = false;
    std::vector<rt::Ref<AbstractTutorialStep>> m_tutorialSteps;
    bool m_markAsDoneWhenCompleted = true;
    bool m_endOfTutorialGroup = false;
    bool m_endOfTutorialType = false;
    bool m_isOptional = false;
    TutorialType m_tutorialOverallTag = TutorialType::None;
    int32_t m_tutorialGroupNumber = 0;
    bool m_triggerWhenEndOfMatch = false;

    // Group tracking listeners (the runner's own RaiseTutorialGroupEventLog once registered).
    rt::Event<TutorialState> _raiseTrackingEvent;

    // A copy of this asset named "<name>(Clone)", owned by the object table; its steps are still the
    // asset's until CopyStepsAndGenerateStepsIds.
    Tutorial* CreateRuntimeCopy() const;
    // Replaces every step by a copy numbered m_tutorialId + position + 1; empty entries stay empty.
    void CopyStepsAndGenerateStepsIds();

    void RegisterEventListeners();
    void UnregisterEventListeners();
    void RegisterTrackingEventListeners();
    void UnregisterTrackingEventListeners();

    void HandleEvent(GameplayEvent gameplayEvent, GameplayEventData eventData);
    void HandleBlockingEvent(GameplayEvent gameplayEvent, GameplayEventData eventData,
                             std::function<void()> onComplete);

    // The first trigger of the event whose data and own conditions match, or null.
    const TutorialTrigger* EventWasTriggered(GameplayEvent gameplayEvent,
                                             const GameplayEventData& eventData) const;
    bool StartConditionsAreTrue(const std::vector<TutorialCondition>& conditions,
                                bool dontRequireAllConditions, const GameplayEventData& eventData) const;
    static bool ConditionsAreTrue(const std::vector<TutorialCondition>& conditions,
                                  bool dontRequireAllConditions, const GameplayEventData& eventData);
    // Completed with the player-resources service at a version not below m_forceRestartTutorialUnderVersion.
    bool IsDone() const;

    // stepIndex: the index of the step before the first one to run (-1 for a fresh run).
    void StartTutorial(int32_t stepIndex);
    void StartTutorialAtStep(int32_t stepId);
    void DoNextTutorialStep();
    // While `step` is the running step: goes on at the first checkpoint after it, as a start from that
    // checkpoint would (recovery), or ends the run when none follows. For a step whose purpose was already
    // served before this run (what it hands out was taken by an earlier one). False otherwise.
    bool GoOnAtTheCheckpointAfter(const AbstractTutorialStep& step);
    void EndTutorial();
    void MarkASDone();
    void Disable();

    void RaiseTutorialGroupEventLog(TutorialState state);
    void RaiseTutorialStepEventLog(int32_t stepId, int64_t duration);

    bool IsCurrentlyActive() const { return _isCurrentlyActive; }
    bool IsRecoveryMode() const { return _recoveryMode; }
    int32_t CurrentStepIndex() const { return _currentTutorialStep; }
    bool IsArmed() const { return _armed; }
    bool HoldsBlockingEvent() const { return static_cast<bool>(_onCompleteTutorial); }

    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
        v("m_comment", m_comment);
        v("m_tutorialId", m_tutorialId);
        v("m_tutorialVersion", m_tutorialVersion);
        v("m_tutorialType", m_tutorialType);
        v("m_forceRestartTutorialUnderVersion", m_forceRestartTutorialUnderVersion);
        v("m_tutorialTriggers", m_tutorialTriggers);
        v("m_tutorialStartConditions", m_tutorialStartConditions);
        v("m_dontRequireAllConditions", m_dontRequireAllConditions);
        v("m_tutorialSteps", m_tutorialSteps);
        v("m_markAsDoneWhenCompleted", m_markAsDoneWhenCompleted);
        v("m_endOfTutorialGroup", m_endOfTutorialGroup);
        v("m_endOfTutorialType", m_endOfTutorialType);
        v("m_isOptional", m_isOptional);
        v("m_tutorialOverallTag", m_tutorialOverallTag);
        v("m_tutorialGroupNumber", m_tutorialGroupNumber);
        v("m_triggerWhenEndOfMatch", m_triggerWhenEndOfMatch);
    }

private:
    void DetachFromStep();
    // Calls and forgets the completion of the blocking event that started the run.
    void ReleaseBlockingEvent();

    std::function<void()> _onCompleteTutorial;
    int32_t _currentTutorialStep = -1;
    bool _recoveryMode = false;
    bool _isCurrentlyActive = false;
    bool _begunInAMatch = false;  // the run started in a game context
    bool _armed = false;
    rt::Subscription _stepCompleted;
    rt::Subscription _stepTracking;
    rt::Subscription _groupTracking;
};

// A copy of a data asset of any registered type (its saved fields; references still name the same
// objects), named "<name>(Clone)" and owned by the object table. Null for a type that cannot be created.
rt::Object* CopyTutorialAsset(const rt::Object& original);
