/*
 * Poses a skeleton from an Animator's state by matching clip names and converting the state's
 * normalized time to seconds. Layers apply in rising order, so a later layer overwrites properties
 * that both key. The delta goes unused, so timeScale has no effect here, though freeze still stops
 * the posing.
 */
#include "SkeletonAnimator.h"

#include <cmath>

namespace rt {

Animator* SkeletonAnimator::GetAnimator() const {
    if (Animator* a = animator_.Get()) return a;
    return GetComponent<Animator>();
}

void SkeletonAnimator::Pose(float delta) {
    Animator* animator = GetAnimator();
    Skeleton* skeleton = GetSkeleton();
    if (!animator || !skeleton) return;
    for (int layer = 0; layer < animator->GetLayerCount(); ++layer) {
        AnimatorStateInfo info = animator->IsInTransition(layer)
                                     ? animator->GetNextAnimatorStateInfo(layer)
                                     : animator->GetCurrentAnimatorStateInfo(layer);
        if (info.clipName.empty()) continue;
        const SkeletonClip* clip = skeleton->GetData().FindAnimation(info.clipName);
        if (!clip) continue;
        double time = static_cast<double>(info.normalizedTime) * info.length;
        double duration = clip->GetDuration();
        if (info.loop && duration > 0) {
            double t = std::fmod(time, duration);
            // An exact multiple of the duration shows the clip's end, not its start: with a
            // duration of 2, time 4 becomes 2 and time 5 becomes 1.
            time = t == 0 && time > 0 ? duration : t;
        }
        clip->Apply(*skeleton, static_cast<float>(time));
    }
}

}  // namespace rt
