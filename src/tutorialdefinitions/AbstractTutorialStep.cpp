/*
 * Runs the life of one tutorial step: begin, an optional wait for the match session, the kind's
 * own work, and completion. BeginTutorialStep either goes straight to BeginNow or starts a
 * coroutine that calls it later, and CompleteTutorialStep ends both paths. The coroutine handle
 * and the two time stamps are the state these methods share.
 */
#include "AbstractTutorialStep.h"

#include <cmath>

#include "Time.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/INetworkingManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/debugging/Debug.h"

using namespace CobbalEngine::Core;

std::string WithoutCloneSuffix(std::string name) {
    constexpr std::string_view suffix = "(Clone)";
    // A copy of a copy carries the suffix more than once: "Intro(Clone)(Clone)" becomes "Intro".
    while (name.size() >= suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        name.erase(name.size() - suffix.size());
    return name;
}

std::string AbstractTutorialStep::PlainName() const {
    return WithoutCloneSuffix(GetName());
}

namespace {
bool InGameContext() {
    auto* contexts = ServicesManager::Get<IContextManager>();
    return contexts && contexts->IsGameContext();
}
}  // namespace

void AbstractTutorialStep::BeginTutorialStep(bool isCheckpointRecovery) {
    // An older wait is stopped first; left running, it would begin the step a second time.
    _waitForMatchSession.StopCoroutine();
    _waitForMatchSession = {};
    if (m_isCheckpoint)
        if (auto* player = ServicesManager::Get<IPlayerResourcesManager>())
            player->SetCheckpointTutorialStep(m_stepId);
    // Acting on a match that is still joining its game server is lost: its controller has no level yet and
    // the server takes no command, so the step's effect (input given back, a zone, the bot's switch) never
    // comes and the player is left facing a dimmed screen that takes nothing.
    if (InGameContext() && NeedsMatchSession() && !MatchSessionReadiness::Get().Ready()) {
        CobbalEngine::Debug::Log("Tutorial step waits for the match session: " + PlainName());
        _waitForMatchSession = CoroutineManager::StartCoroutine(
            WaitForMatchSession(rt::Ref<AbstractTutorialStep>(this), isCheckpointRecovery), this);
        return;
    }
    BeginNow(isCheckpointRecovery);
}

rt::Routine AbstractTutorialStep::WaitForMatchSession(rt::Ref<AbstractTutorialStep> step,
                                                      bool isCheckpointRecovery) {
    for (;;) {
        co_yield nullptr;
        AbstractTutorialStep* s = step.Get();
        if (!s) co_return;
        if (!InGameContext()) {
            CobbalEngine::Debug::LogWarning("Tutorial step dropped, the match ended before its session was ready: " +
                                            s->PlainName());
            co_return;
        }
        if (!MatchSessionReadiness::Get().Ready()) continue;
        // Cleared before BeginNow, since the kind may complete the step at once and
        // CompleteTutorialStep would then stop the coroutine it is running in.
        s->_waitForMatchSession = {};
        s->BeginNow(isCheckpointRecovery);
        co_return;
    }
}

void AbstractTutorialStep::BeginNow(bool isCheckpointRecovery) {
    if (InGameContext() && IsServerStep())
        if (auto* networking = ServicesManager::Get<INetworkingManager>())
            networking->StartTutorialStep(m_stepId);
    // Set before the kind's hook, so a step that completes inside it is still measured from this
    // begin.
    _beganAt = rt::Time::GetRealtimeSinceStartup();
    _stoppedAt = -1;
    OnBeginTutorialStep(isCheckpointRecovery);
}

int64_t AbstractTutorialStep::ElapsedMilliseconds() const {
    if (_beganAt < 0) return 0;
    double end = _stoppedAt >= 0 ? _stoppedAt : rt::Time::GetRealtimeSinceStartup();
    // Begun at 12.5 and stopped at 14.0 gives 1500.
    return static_cast<int64_t>(std::floor((end - _beganAt) * 1000.0));
}

void AbstractTutorialStep::CompleteTutorialStep() {
    _waitForMatchSession.StopCoroutine();
    _waitForMatchSession = {};
    // A repeated completion keeps the first stop time.
    if (_beganAt >= 0 && _stoppedAt < 0) _stoppedAt = rt::Time::GetRealtimeSinceStartup();
    OnCompleteTutorialStep();
    // Raised before the completion event, whose handler in a running Tutorial drops both
    // subscriptions as it moves on.
    if (IsTrackedStep() && !onTutorialStepCompletedTracking.Empty())
        onTutorialStepCompletedTracking.Invoke(m_stepId, ElapsedMilliseconds());
    if (!onTutorialStepCompleted.Empty()) onTutorialStepCompleted.Invoke();
}
