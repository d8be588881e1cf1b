// The flow steps: a composite that runs its children side by side until its blocking child completes, and
// the steps that wait for game time, for a context or for gameplay events. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Event.h"
#include "engine/core/CoroutineHandle.h"
#include "engine/events/GameplayEventData.h"
#include "tutorialdefinitions/AbstractTutorialStep.h"
#include "tutorialdefinitions/Tutorial.h"

// The children and the blocking step are authored data that Reflect visits. The subscription and
// the coroutine handle below are run state, which it leaves out.
class CompositeStep : public AbstractTutorialStep {
    RT_OBJECT(CompositeStep, AbstractTutorialStep, "ProjectVantor.Tutorial.CompositeStep")
public:
    // Expected to be one of m_tutorialSteps as well. IsInList answers true when it is not, the
    // reverse of what its name suggests.
    rt::Ref<AbstractTutorialStep> m_blockingStep;
    std::vector<rt::Ref<AbstractTutorialStep>> m_tutorialSteps;  // the children, shared with their assets

    bool IsServerStep() const override;
    bool IsTrackedStep() const override;
    // An authoring check: true when the blocking step is not among the children.
    bool IsInList() const;
    void CloseAndCompleteTutorials();

    template <class V>
    void Reflect(V& v) {
        // The base fields are visited first. Each string is the name the visitor sees, so renaming
        // a member and its string together changes that name for the visitor.
        AbstractTutorialStep::Reflect(v);
        v("m_blockingStep", m_blockingStep);
        v("m_tutorialSteps", m_tutorialSteps);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;

private:
    rt::Subscription _blockingCompleted;
    CobbalEngine::Core::CoroutineHandle _waitForMenus;
};

class WaitForSecondsStep : public AbstractTutorialStep {
    RT_OBJECT(WaitForSecondsStep, AbstractTutorialStep, "ProjectVantor.Tutorial.WaitForSecondsStep")
public:
    // Seconds, zero unless authored.
    float m_waitTime = 0;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_waitTime", m_waitTime);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

class WaitForContextStep : public AbstractTutorialStep {
    RT_OBJECT(WaitForContextStep, AbstractTutorialStep, "ProjectVantor.Tutorial.WaitForContextStep")
public:
    std::string m_contextTag;
    bool m_clearTransitionQueue = false;
    bool m_requestContextChange = false;
    std::string m_viaContext;
    std::vector<std::string> m_previousContextsStack;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_contextTag", m_contextTag);
        v("m_clearTransitionQueue", m_clearTransitionQueue);
        v("m_requestContextChange", m_requestContextChange);
        v("m_viaContext", m_viaContext);
        v("m_previousContextsStack", m_previousContextsStack);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;

private:
    // Not visited by Reflect, so it belongs to one run of the step and is not authored.
    bool _isCheckpointRecovery = false;
};

class WaitForGameplayEventStep : public AbstractTutorialStep {
    RT_OBJECT(WaitForGameplayEventStep, AbstractTutorialStep,
              "ProjectVantor.Tutorial.WaitForGameplayEventStep")
public:
    using GameplayEvent = CobbalEngine::Core::GameplayEvent;
    using GameplayEventData = CobbalEngine::Core::GameplayEventData;

    std::vector<TutorialTrigger> m_gameplayEvents;

    // Whether this step is tracked is worked out by ShouldBeTracked on each call and not stored,
    // so the two cannot disagree.
    bool IsTrackedStep() const override { return ShouldBeTracked(); }
    bool ShouldBeTracked() const;
    void HandleEvent(GameplayEvent gameplayEvent, GameplayEventData eventData);
    // Takes the same event arguments as HandleEvent plus a continuation for the side that is
    // blocked on the event.
    void HandleBlockingEvent(GameplayEvent gameplayEvent, GameplayEventData eventData,
                             std::function<void()> onComplete);

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_gameplayEvents", m_gameplayEvents);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
    // The one step in this header that also overrides the completion hook, so what is done there
    // runs too when something other than its own events completes the step, such as a composite.
    void OnCompleteTutorialStep() override;
};
