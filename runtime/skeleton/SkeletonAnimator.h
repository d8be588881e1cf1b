// SkeletonAnimator: a skeleton posed by an Animator instead of by its own tracks. Each update shows, per
// animator layer, the skeleton animation named like the clip of the state that plays (the destination
// state during a transition), at the state's time. Unkeyed properties keep their values (an aimed bone
// stays where code put it). The animator is held weakly and stepped by its own frame-loop hook.
#pragma once

#include "SkeletonInstance.h"
#include "animation/Animator.h"

namespace rt {

class SkeletonAnimator : public Object, public SkeletonInstance {
    RT_OBJECT(SkeletonAnimator, Object, "rt.SkeletonAnimator")
public:
    SkeletonAnimator() = default;
    SkeletonAnimator(const SkeletonAnimator&) = delete;

    Animator* GetAnimator() const { return animator_.Get(); }
    void SetAnimator(Animator* animator) { animator_.Reset(animator); }

protected:
    void Pose(float delta) override;

private:
    Ref<Animator> animator_;
};

}  // namespace rt
