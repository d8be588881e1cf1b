/*
 * Both lifecycle hooks compare the configured timing, so at most one triggers; the switch is set
 * before the event is posted, and without a sound service nothing happens.
 */
#include "WwiseGlobalTrigger.h"

#include "engine/core/ISoundsManager.h"
#include "engine/core/ServicesManager.h"

void WwiseGlobalTrigger::Start() {
    if (_timing == Timing::OnStart) Trigger();
}

void WwiseGlobalTrigger::OnDestroy() {
    if (_timing == Timing::OnDestroy) Trigger();
}

void WwiseGlobalTrigger::Trigger() const {
    auto* sounds = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ISoundsManager>();
    if (!sounds) return;
    sounds->TriggerGlobalSwitch(_switch);
    sounds->TriggerGlobalEvent(_event);
}
