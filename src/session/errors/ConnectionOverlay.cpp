/*
 * Drives the waiting screen from opening to closing. Opening starts a coroutine that waits in real
 * time and then plays the delayed transition, and closing stops whichever of the two is under way
 * before the base menu closes. Between them, the frame update turns the clock hands.
 */
#include "session/errors/ConnectionOverlay.h"

#include "GameObject.h"
#include "Time.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/WaitForRealSeconds.h"

namespace ProjectVantor::Session {

void ConnectionOverlay::OnAwake() {
    _instance = rt::Ref<ConnectionOverlay>(this);
    // The player-resources service waits for the lobby in every scene: the boot scene's overlay stays.
    if (GetTransform()->GetParent() == nullptr) rt::DontDestroyOnLoad(GetGameObject());
    DOTweenMenu::OnAwake();
}

rt::Routine ConnectionOverlay::DelayedOpening() {
    co_yield CobbalEngine::Core::WaitForRealSeconds(DelayedOpeningSeconds);
    if (auto* group = m_delayedOpeningTransition.Get()) m_openingTween = group->RunTransitions({});
}

void ConnectionOverlay::OnOpen(Callback onComplete) {
    m_menuCoroutine = CobbalEngine::Core::CoroutineManager::StartCoroutine(DelayedOpening(), this);
    DOTweenMenu::OnOpen(std::move(onComplete));
}

void ConnectionOverlay::OnClose(Callback onComplete) {
    m_openingTween.Kill(false);
    m_menuCoroutine.StopCoroutine();
    m_menuCoroutine = {};
    DOTweenMenu::OnClose(std::move(onComplete));
}

void ConnectionOverlay::Update() {
    if (State() == MENU_STATE::Closed) return;
    float degrees = rt::Time::GetDeltaTime() * m_baseRotationSpeed;
    if (auto* hand = m_clockLongArm.Get()) hand->Rotate({0, 0, -degrees});
    // Dividing by -12 keeps the direction of the long hand: 24 degrees turn the long hand by -24
    // and this one by -2.
    if (auto* hand = m_clockShortArm.Get()) hand->Rotate({0, 0, degrees / -12.0f});
}

}  // namespace ProjectVantor::Session
