// ConnectionOverlay: the blocking waiting screen shown while a lobby answer is awaited. A tweened menu with a
// clock whose two hands turn while it is not closed (the short hand twelve times slower); after 2 s of real
// time open it plays its delayed opening transition, when one is set. The last copy to wake is the instance;
// a root overlay is kept across scene loads. Main thread only.
#pragma once

#include "Transform.h"
#include "engine/core/CoroutineHandle.h"
#include "tween/Sequence.h"
#include "ui/framework/menus/DOTweenMenu.h"

namespace ProjectVantor::Session {

class ConnectionOverlay : public DOTweenMenu {
    RT_OBJECT(ConnectionOverlay, DOTweenMenu, "ConnectionOverlay")
public:
    static constexpr float DelayedOpeningSeconds = 2.0f;

    rt::Ref<DOTweenTransitionGroup> m_delayedOpeningTransition;  // optional
    rt::Ref<rt::Transform> m_clockLongArm, m_clockShortArm;
    float m_baseRotationSpeed = 0;  // degrees per second of the long hand

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("m_delayedOpeningTransition", m_delayedOpeningTransition);
        v("m_clockLongArm", m_clockLongArm);
        v("m_clockShortArm", m_clockShortArm);
        v("m_baseRotationSpeed", m_baseRotationSpeed);
    }

    // The overlay that woke last, or null once it is destroyed.
    static ConnectionOverlay* Instance() { return _instance.Get(); }
    // The delayed opening transition while it plays.
    bool IsDelayedOpeningPlaying() const { return m_openingTween.IsActive(); }

protected:
    void OnAwake() override;
    void Update() override;
    void OnOpen(Callback onComplete) override;
    void OnClose(Callback onComplete) override;

private:
    rt::Routine DelayedOpening();

    static inline rt::Ref<ConnectionOverlay> _instance;
    CobbalEngine::Core::CoroutineHandle m_menuCoroutine;
    rt::Sequence m_openingTween;
};

}  // namespace ProjectVantor::Session
