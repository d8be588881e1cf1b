// MonoBehaviour: a behaviour with the engine's life cycle.
//
// Order of the callbacks for one component:
//   Awake        once, the first time its object is active in the hierarchy (even when not enabled)
//   OnEnable     each time it becomes enabled and active
//   Start        once, at the start of the first frame in which it is enabled, before its first Update
//   FixedUpdate  each fixed step; Update each frame; LateUpdate after every Update of the frame
//   OnDisable    each time it stops being enabled and active (also before it is destroyed)
//   OnDestroy    once, when destroyed, if it ever woke
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit: to enabled behaviours, as the application
//   says
// Within one callback, components run in execution order (ExecutionOrder, per type, lower first), then in
// creation order. Only the callbacks a class overrides are called each frame: the per-frame lists hold just
// the classes that override them, so a behaviour without Update costs nothing per frame.
// An exception escaping a callback is logged and the frame goes on.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "Behaviour.h"
#include "Coroutine.h"

namespace rt {

class MonoBehaviour : public Behaviour {
    RT_OBJECT(MonoBehaviour, Behaviour, "rt.MonoBehaviour")
public:
    MonoBehaviour();
    MonoBehaviour(const MonoBehaviour& other);

    // Runs the routine's first step now, then resumes it as its yields say. The routine stops when this
    // component is destroyed or its object is deactivated (not when it is merely disabled). On an inactive
    // object nothing starts (an error line) and the empty handle is returned.
    Coroutine StartCoroutine(Routine routine);
    Coroutine StartCoroutine(std::shared_ptr<IEnumerator> routine);
    // A handle of another component, or of a routine that ended, does nothing.
    void StopCoroutine(Coroutine handle);
    void StopAllCoroutines();

    bool IsAwake() const { return awoken_; }
    bool HasStarted() const { return started_; }

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
    }

    enum TraitBits : uint32_t {
        kHasUpdate = 1u << 0,
        kHasLateUpdate = 1u << 1,
        kHasFixedUpdate = 1u << 2,
        kHasFocus = 1u << 3,
        kHasPause = 1u << 4,
        kHasQuit = 1u << 5,
        kIsMonoBehaviour = 1u << 31,
    };
    // Which callbacks T overrides (T or a base between it and MonoBehaviour declares them).
    template <class T>
    static constexpr uint32_t RtTypeTraits();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    void OnBeforeDestroy() override;
    void OnEnabledChanged() override;

private:
    friend class PlayerLoop;
    friend struct PlayerLoopAccess;
    friend struct PlayerLoopCalls;
    friend class CoroutineRunner;
    friend struct CoroutineRunnerAccess;
    uint64_t seq_;           // creation order, the tie-break after the execution order
    int order_ = 0;          // execution order, cached while registered
    uint32_t traits_ = 0;    // the class's TraitBits
    uint32_t lists_ = 0;     // bit per per-frame list this component is in
    uint32_t routines_ = 0;  // routines running on it
    bool awoken_ = false;
    bool enabledState_ = false;  // between OnEnable and OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyCalled_ = false;
};

#define RT_MB_TRAIT_(fn, Sig, bit)                                           \
    if constexpr (requires { &T::fn; }) {                                    \
        if constexpr (!std::is_same_v<decltype(&T::fn), Sig>) traits |= bit; \
    } else {                                                                 \
        traits |= bit;                                                       \
    }

template <class T>
constexpr uint32_t MonoBehaviour::RtTypeTraits() {
    // A callback T cannot name from here is declared privately below MonoBehaviour: count it as overridden.
    uint32_t traits = kIsMonoBehaviour;
    RT_MB_TRAIT_(Update, void(MonoBehaviour::*)(), kHasUpdate)
    RT_MB_TRAIT_(LateUpdate, void(MonoBehaviour::*)(), kHasLateUpdate)
    RT_MB_TRAIT_(FixedUpdate, void(MonoBehaviour::*)(), kHasFixedUpdate)
    RT_MB_TRAIT_(OnApplicationFocus, void(MonoBehaviour::*)(bool), kHasFocus)
    RT_MB_TRAIT_(OnApplicationPause, void(MonoBehaviour::*)(bool), kHasPause)
    RT_MB_TRAIT_(OnApplicationQuit, void(MonoBehaviour::*)(), kHasQuit)
    return traits;
}

#undef RT_MB_TRAIT_

}  // namespace rt
