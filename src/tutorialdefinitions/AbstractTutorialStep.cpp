#include "AbstractTutorialStep.h"

#include <cmath>

#include "Time.h"
#include "engine/core/IContextManager.h"
#include "engine/core/INetworkingManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"

using namespace CobbalEngine::Core;

std::string WithoutCloneSuffix(std::string name) {
    constexpr std::string_view suffix = "(Clone)";
    while (name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.erase(name.size() - suffix.size());
    return name;
}

std::string AbstractTutorialStep::PlainName() const {
    return WithoutCloneSuffix(GetName());
}

void AbstractTutorialStep::BeginTutorialStep(bool isCheckpointRecovery) {
    if (m_isCheckpoint)
        if (auto* player = ServicesManager::Get<IPlayerResourcesManager>())
            player->SetCheckpointTutorialStep(m_stepId);
    auto* contexts = ServicesManager::Get<IContextManager>();
    if (contexts && contexts->IsGameContext() && IsServerStep())
        if (auto* networking = ServicesManager::Get<INetworkingManager>())
            networking->StartTutorialStep(m_stepId);
    _beganAt = rt::Time::GetRealtimeSinceStartup();
    _stoppedAt = -1;
    OnBeginTutorialStep(isCheckpointRecovery);
}

int64_t AbstractTutorialStep::ElapsedMilliseconds() const {
    if (_beganAt < 0) return 0;
    double end = _stoppedAt >= 0 ? _stoppedAt : rt::Time::GetRealtimeSinceStartup();
    return static_cast<int64_t>(std::floor((end - _beganAt) * 1000.0));
}

void AbstractTutorialStep::CompleteTutorialStep() {
    if (_beganAt >= 0 && _stoppedAt < 0) _stoppedAt = rt::Time::GetRealtimeSinceStartup();
    OnCompleteTutorialStep();
    if (IsTrackedStep() && !onTutorialStepCompletedTracking.Empty())
        onTutorialStepCompletedTracking.Invoke(m_stepId, ElapsedMilliseconds());
    if (!onTutorialStepCompleted.Empty()) onTutorialStepCompleted.Invoke();
}
