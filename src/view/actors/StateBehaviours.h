// The animator state behaviours of the actors: the idle and fidget choice, a custom exit time, landing, the
// hero-power sub-state's diagnostics and hurt. Each animator plays its own copy, so state here is per actor.
#pragma once

#include <cstdint>

#include "animation/Animator.h"
#include "animation/StateMachineBehaviour.h"

namespace ProjectVantor::View {

class AnimationController;

// The "FidgetId" of an idle entry: `count` fidget clips, critical, on an objective with `capturing` actors
// capturing, whether the last entry played a fidget; `drawFrequency` in 0 .. frequency - 1 and `drawClip`
// in 0 .. count - 1 are the two random draws. 100 is the plain idle. playedFidget tells whether it chose one.
int ChooseFidgetId(int count, bool critical, bool onObjective, int capturing, bool wasFidget,
                   int drawFrequency, int drawClip, bool& playedFidget);
// Fidget clips by name: 3 with "Fidget1" to "Fidget3", 2 with the first two, 1 with "Fidget1" only, else 0.
int CountFidgetClips(const rt::RuntimeAnimatorController* controller);

class IdleAndFidgetAnimationManagement final : public rt::StateMachineBehaviour {
    RT_OBJECT(IdleAndFidgetAnimationManagement, rt::StateMachineBehaviour,
              "ProjectVantor.View.IdleAndFidgetAnimationManagement")
public:
    int _fidgetAnimationCount = 1;
    int _fidgetFrequency = 7;

    void OnStateEnter(rt::Animator& animator, const rt::AnimatorStateInfo& info, int layer) override;
    template <class V>
    void Reflect(V& v) {
        v("_fidgetFrequency", _fidgetFrequency);
    }

private:
    rt::Ref<AnimationController> _animationController;
    bool _wasFidget = false, _init = false;
};

class CustomExitTime final : public rt::StateMachineBehaviour {
    RT_OBJECT(CustomExitTime, rt::StateMachineBehaviour, "ProjectVantor.View.CustomExitTime")
public:
    void OnStateEnter(rt::Animator& animator, const rt::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(rt::Animator& animator, const rt::AnimatorStateInfo& info, int layer) override;
    bool Reached() const { return _customExitTime; }
    template <class V>
    void Reflect(V&) {}

private:
    bool _customExitTime = false;
};

class LandingStateMachineBehaviour final : public rt::StateMachineBehaviour {
    RT_OBJECT(LandingStateMachineBehaviour, rt::StateMachineBehaviour,
              "ProjectVantor.View.LandingStateMachineBehaviour")
public:
    void OnStateEnter(rt::Animator& animator, const rt::AnimatorStateInfo&, int) override {
        animator.ResetTrigger("Jump");
    }
    template <class V>
    void Reflect(V&) {}
};

class HeroPowerSubstateBehaviour final : public rt::StateMachineBehaviour {
    RT_OBJECT(HeroPowerSubstateBehaviour, rt::StateMachineBehaviour,
              "ProjectVantor.View.HeroPowerSubstateBehaviour")
public:
    void OnStateEnter(rt::Animator& animator, const rt::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(rt::Animator& animator, const rt::AnimatorStateInfo& info, int layer) override;
    template <class V>
    void Reflect(V&) {}

private:
    int _stateCount = 0;
};

class HurtBehaviour final : public rt::StateMachineBehaviour {
    RT_OBJECT(HurtBehaviour, rt::StateMachineBehaviour, "ProjectVantor.View.HurtBehaviour")
public:
    template <class V>
    void Reflect(V&) {}
};

// On entering its state, switches the hero's jetpack effect to `_isOn`; on leaving it, off.
class JetpackBehaviour final : public rt::StateMachineBehaviour {
    RT_OBJECT(JetpackBehaviour, rt::StateMachineBehaviour, "ProjectVantor.View.JetpackBehaviour")
public:
    bool _isOn = false;

    void OnStateEnter(rt::Animator& animator, const rt::AnimatorStateInfo&, int) override;
    void OnStateExit(rt::Animator& animator, const rt::AnimatorStateInfo&, int) override;
    template <class V>
    void Reflect(V& v) {
        v("_isOn", _isOn);
    }
};

// Each entry of its state advances "BounceId" (and "BounceIdF") by one, wrapping at `m_bouceCount`: the
// first entry gives 1.
class BouncingBehaviour final : public rt::StateMachineBehaviour {
    RT_OBJECT(BouncingBehaviour, rt::StateMachineBehaviour, "ProjectVantor.View.BouncingBehaviour")
public:
    int m_bouceCount = 4;

    void OnStateEnter(rt::Animator& animator, const rt::AnimatorStateInfo&, int) override;
    int CurrentBounce() const { return _currentBounce; }
    template <class V>
    void Reflect(V& v) {
        v("m_bouceCount", m_bouceCount);
    }

private:
    int _currentBounce = 0;
};

}  // namespace ProjectVantor::View
