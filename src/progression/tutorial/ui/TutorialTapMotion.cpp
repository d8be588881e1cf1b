/*
 * Turns the animator's loop time into a press amount each frame and writes it as the target's
 * local position and scale.
 */
#include "TutorialTapMotion.h"

#include <cmath>
#include <numbers>

#include "GameObject.h"

float TutorialTapMotion::PressAt(float loopFraction) {
    // A raised cosine, smooth at both ends: 0 gives 0, 0.25 gives 0.5, 0.5 gives 1 and 1 gives 0
    // again.
    return 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> * loopFraction);
}

void TutorialTapMotion::LateUpdate() {
    rt::Transform* target = m_target.Get();
    if (!target) return;
    float press = 0;
    const rt::Animator* animator = m_animator.Get();
    if (animator && animator->IsActiveAndEnabled()) {
        const rt::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
        // The whole part counts finished loops, so 2.25 becomes 0.25.
        if (!state.name.empty()) press = PressAt(state.normalizedTime - std::floor(state.normalizedTime));
    }
    target->SetLocalPosition(rt::Vector3(0, -m_pressDepth * press, 0));
    const float scale = 1 + (m_pressedScale - 1) * press;
    target->SetLocalScale(rt::Vector3(scale, scale, 1));
}
