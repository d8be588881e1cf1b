/*
 * Hooks animator states to the hero's view: entering, updating or leaving a state sets animator
 * parameters, switches the jetpack effect or logs. The idle hook gathers the animator's flags, the
 * capture count and random draws, then leaves the decision to ChooseFidgetId, which has no
 * randomness of its own.
 */
#include "view/actors/StateBehaviours.h"

#include <string>

#include "GameObject.h"
#include "Log.h"
#include "Random.h"
#include "Time.h"
#include "animation/AnimationClip.h"
#include "animation/RuntimeAnimatorController.h"
#include "view/actors/AnimationController.h"
#include "view/actors/PlayerController.h"

namespace ProjectVantor::View {

// Critical wins over objective, and objective over fidgets. With a count of 3, critical gives 3,
// the objective gives 4 (100 when more than one is capturing), and a fidget gives the drawn clip,
// 0 to 2. The result is 100 when no fidget is drawn, and also right after one, so two never follow
// each other.
int ChooseFidgetId(int count, bool critical, bool onObjective, int capturing, bool wasFidget,
                   int drawFrequency, int drawClip, bool& playedFidget) {
    playedFidget = false;
    if (critical) return count;
    if (onObjective) return capturing > 1 ? 100 : count + 1;
    if (wasFidget) return 100;
    // Without fidget clips there is nothing to draw from.
    if (drawFrequency != 0 || count <= 0) return 100;
    playedFidget = true;
    return drawClip;
}

// Counts an unbroken run from Fidget1: Fidget1 with Fidget3 gives 1, and Fidget2 alone gives 0.
// This keeps every drawn index below the count backed by a clip.
int CountFidgetClips(const rt::RuntimeAnimatorController* controller) {
    if (!controller) return 1;
    bool has[3] = {false, false, false};
    for (const rt::AnimationClip* clip : controller->GetAnimationClips())
        for (int i = 0; i < 3; ++i)
            if (clip && clip->GetName() == "Fidget" + std::to_string(i + 1)) has[i] = true;
    if (has[0] && has[1] && has[2]) return 3;
    if (has[0] && has[1]) return 2;
    return has[0] ? 1 : 0;
}

void IdleAndFidgetAnimationManagement::OnStateEnter(rt::Animator& animator, const rt::AnimatorStateInfo&,
                                                    int) {
    // The clips are counted once, on the first entry; a controller swapped in later does not
    // change the count.
    if (!_init) {
        _init = true;
        if (const rt::RuntimeAnimatorController* c = animator.GetRuntimeAnimatorController())
            _fidgetAnimationCount = CountFidgetClips(c);
    }
    if (!_animationController && animator.GetGameObject())
        _animationController = animator.GetGameObject()->GetComponentInParent<AnimationController>(true);
    const bool onObjective = animator.GetBool("IsOnObjective"), critical = animator.GetBool("IsCritical");
    const int capturing = _animationController ? _animationController->CaptureCount() : 0;
    // A frequency below 1 counts as 1, which makes the draw 0 each time; a frequency of 4 gives
    // one chance in four.
    const int frequency = _fidgetFrequency > 0 ? _fidgetFrequency : 1;
    const int drawFrequency = rt::Random::Range(0, frequency);
    const int drawClip = _fidgetAnimationCount > 0 ? rt::Random::Range(0, _fidgetAnimationCount) : 0;
    bool played = false;
    const int id = ChooseFidgetId(_fidgetAnimationCount, critical, onObjective, capturing, _wasFidget,
                                  drawFrequency, drawClip, played);
    // Critical and objective entries leave the flag alone, so a fidget played before them still
    // blocks the next ordinary draw.
    if (!critical && !onObjective) _wasFidget = played;
    animator.SetFloat("FidgetId", static_cast<float>(id));
    if (_animationController) _animationController->OnEnterIdleState();
}

void CustomExitTime::OnStateEnter(rt::Animator& animator, const rt::AnimatorStateInfo&, int) {
    _customExitTime = false;
    animator.SetBool("CustomExitTime", false);
}

void CustomExitTime::OnStateUpdate(rt::Animator& animator, const rt::AnimatorStateInfo& info, int) {
    // A normalized time of 1 is one full play of the state; the flag limits the parameter write to
    // once per entry.
    if (_customExitTime || info.normalizedTime < 1) return;
    _customExitTime = true;
    animator.SetBool("CustomExitTime", true);
}

void HeroPowerSubstateBehaviour::OnStateEnter(rt::Animator&, const rt::AnimatorStateInfo&, int) {
    ++_stateCount;
    rt::Log::Info(std::to_string(_stateCount) + "OnStateEnter " + std::to_string(rt::Time::GetTime()));
}

void HeroPowerSubstateBehaviour::OnStateExit(rt::Animator&, const rt::AnimatorStateInfo&, int) {
    // If the next substate is entered before the last is left, the count runs 1, 2, 1, so 0 means
    // that all have been left.
    --_stateCount;
    rt::Log::Info(std::to_string(_stateCount) + " OnStateExit " + std::to_string(rt::Time::GetTime()));
    if (_stateCount == 0) rt::Log::Info("   Exit");
}

void JetpackBehaviour::OnStateEnter(rt::Animator& animator, const rt::AnimatorStateInfo&, int) {
    if (auto* player = animator.GetComponentInParent<PlayerController>(true)) player->PlayJetpackVFX(_isOn);
}

void JetpackBehaviour::OnStateExit(rt::Animator& animator, const rt::AnimatorStateInfo&, int) {
    // Leaving switches the effect off whatever _isOn says.
    if (auto* player = animator.GetComponentInParent<PlayerController>(true)) player->PlayJetpackVFX(false);
}

void BouncingBehaviour::OnStateEnter(rt::Animator& animator, const rt::AnimatorStateInfo&, int) {
    // A count of none leaves the index at 0 instead of dividing by zero.
    _currentBounce = m_bouceCount > 0 ? (_currentBounce + 1) % m_bouceCount : 0;
    animator.SetInteger("BounceId", _currentBounce);
    animator.SetFloat("BounceIdF", static_cast<float>(_currentBounce));
}

}  // namespace ProjectVantor::View
