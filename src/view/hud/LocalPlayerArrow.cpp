#include "view/hud/LocalPlayerArrow.h"

#include <algorithm>

#include "Time.h"
#include "Transform.h"
#include "Vector3.h"

namespace ProjectVantor::View {

rt::Routine LocalPlayerArrow::Pulse() {
    rt::Transform* t = GetTransform();
    initialScale = {t->GetLocalScale().x, t->GetLocalScale().y};
    const rt::Vector3 rest{initialScale.x, initialScale.y, 0};
    const rt::Vector3 peak{initialScale.x * maxScaleMultiplier, initialScale.y * maxScaleMultiplier, 0};
    // A multiplier of about 1 or less, or a flipped or empty resting scale, never reaches the marks and would
    // pulse for ever: such a pulse lasts a single frame.
    const bool grows = maxScaleMultiplier * 0.9f > 1.1f && initialScale.x > 0;
    while (blinkIterations > 0) {
        --blinkIterations;
        while (grows && t->GetLocalScale().x < initialScale.x * maxScaleMultiplier * 0.9f) {
            const float k = std::clamp(rt::Time::GetDeltaTime() * speedMultiplier, 0.0f, 1.0f);
            t->SetLocalScale(rt::Vector3::Lerp(t->GetLocalScale(), peak, k));
            co_yield nullptr;
        }
        while (grows && t->GetLocalScale().x > initialScale.x * 1.1f) {
            const float k = std::clamp(rt::Time::GetDeltaTime() * speedMultiplier, 0.0f, 1.0f);
            t->SetLocalScale(rt::Vector3::Lerp(t->GetLocalScale(), rest, k));
            co_yield nullptr;
        }
        t->SetLocalScale(rest);
        if (!grows) co_yield nullptr;
    }
    SetEnabled(false);
}

}  // namespace ProjectVantor::View
