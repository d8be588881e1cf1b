/*
 * Carries out steps that do one thing to tutorials and finish at once. Each begin looks up its
 * service, acts if there is one, and calls CompleteTutorialStep last in either case, so a missing
 * service loses the effect but does not hold up the run.
 */
#include "TutorialControlSteps.h"

#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/events/IGameplayEventManager.h"

using namespace CobbalEngine::Core;

namespace {
ITutorialManager* Manager() {
    return ServicesManager::Get<ITutorialManager>();
}
}  // namespace

void TriggerTutorialStep::OnBeginTutorialStep(bool) {
    GameplayEventData data;
    // With no tutorial set, the event is still fired, carrying 0.
    data.m_intData = m_tutorial ? m_tutorial->m_tutorialId : 0;
    if (auto* bus = ServicesManager::Get<IGameplayEventManager>())
        bus->FireEvent(GameplayEvent::TriggerTutorialEvent, data);
    CompleteTutorialStep();
}

void ActivateTutorialStep::OnBeginTutorialStep(bool) {
    if (ITutorialManager* manager = Manager()) manager->ActivateTutorial(m_tutorialId);
    CompleteTutorialStep();
}

void MarkTutorialDoneStep::OnBeginTutorialStep(bool) {
    if (ITutorialManager* manager = Manager()) {
        // Plain ids go first, then the referenced tutorials; empty references are passed over.
        for (int32_t id : m_tutorialIds) manager->MarkAsDone(id);
        for (const auto& t : m_tutorials)
            if (t) manager->MarkAsDone(t->m_tutorialId);
    }
    CompleteTutorialStep();
}

void ResetTutorialsStep::OnBeginTutorialStep(bool) {
    if (ITutorialManager* manager = Manager())
        for (const auto& t : m_tutorialsToDisable) {
            if (!t) continue;
            // The work is done on the tutorial the manager returns for this id, which need not be
            // the referenced object. An id the manager does not find is skipped, and the rest are
            // still handled.
            Tutorial* copy = manager->GetTutorialById(t->m_tutorialId);
            if (!copy) continue;
            copy->Disable();
            copy->RegisterEventListeners();
            copy->RegisterTrackingEventListeners();
        }
    CompleteTutorialStep();
}

void ResetCompletedTutorialsStep::OnBeginTutorialStep(bool) {
    if (auto* player = ServicesManager::Get<IPlayerResourcesManager>()) player->ResetCompletedTutorials();
    CompleteTutorialStep();
}
