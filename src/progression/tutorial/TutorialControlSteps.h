// The control steps: they act on tutorials (trigger, activate, mark done, reset, drop queued completions)
// and complete inside their begin. Main thread only.
#pragma once

#include <vector>

#include "tutorialdefinitions/AbstractTutorialStep.h"
#include "tutorialdefinitions/Tutorial.h"

// Starts a tutorial indirectly: it fires TriggerTutorialEvent with the tutorial's id on the event
// bus instead of calling the tutorial manager.
class TriggerTutorialStep : public AbstractTutorialStep {
    RT_OBJECT(TriggerTutorialStep, AbstractTutorialStep, "TriggerTutorialStep")
public:
    // Read only for its m_tutorialId; may be empty.
    rt::Ref<Tutorial> m_tutorial;

    template <class V>
    void Reflect(V& v) {
        // The base's fields are visited before the step's own, here and in the other steps below
        // that add fields.
        AbstractTutorialStep::Reflect(v);
        v("m_tutorial", m_tutorial);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

// Calls the tutorial manager directly and needs just the number, so no Tutorial has to be
// referenced.
class ActivateTutorialStep : public AbstractTutorialStep {
    RT_OBJECT(ActivateTutorialStep, AbstractTutorialStep, "ActivateTutorialStep")
public:
    int32_t m_tutorialId = 0;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_tutorialId", m_tutorialId);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

class MarkTutorialDoneStep : public AbstractTutorialStep {
    RT_OBJECT(MarkTutorialDoneStep, AbstractTutorialStep, "ProjectVantor.Tutorial.MarkTutorialDoneStep")
public:
    std::vector<rt::Ref<Tutorial>> m_tutorials;
    // Adds to m_tutorials rather than replacing it: both lists are marked done, and either may be
    // empty.
    std::vector<int32_t> m_tutorialIds;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_tutorials", m_tutorials);
        v("m_tutorialIds", m_tutorialIds);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

// Disables the listed tutorials and registers their event and tracking listeners again.
class ResetTutorialsStep : public AbstractTutorialStep {
    RT_OBJECT(ResetTutorialsStep, AbstractTutorialStep, "ProjectVantor.Tutorial.ResetTutorialsStep")
public:
    // Serves as a list of ids: the tutorial acted on is looked up through the manager. Empty
    // entries are allowed.
    std::vector<rt::Ref<Tutorial>> m_tutorialsToDisable;

    template <class V>
    void Reflect(V& v) {
        AbstractTutorialStep::Reflect(v);
        v("m_tutorialsToDisable", m_tutorialsToDisable);
    }

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};

// Adds no fields, so it has no Reflect of its own and uses the base's. Its work goes to the
// player-resources service, not to the tutorial manager.
class ResetCompletedTutorialsStep : public AbstractTutorialStep {
    RT_OBJECT(ResetCompletedTutorialsStep, AbstractTutorialStep,
              "ProjectVantor.Tutorial.ResetCompletedTutorialsStep")

protected:
    void OnBeginTutorialStep(bool isCheckpointRecovery) override;
};
