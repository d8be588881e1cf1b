// SkeletonAnimator: a skeleton posed by an Animator instead of by its own tracks. Each update shows, per
// animator layer, the skeleton animation named like the clip of the state that plays (the destination
// state during a transition), at the state's time. Unkeyed properties keep their values (an aimed bone
// stays where code put it). The animator is the one set, else the one on the same object; it is held weakly
// and stepped by its own frame-loop hook. It builds its skeleton when it wakes and follows the animator
// while enabled on an active object.
#pragma once

#include "MonoBehaviour.h"
#include "SkeletonInstance.h"
#include "animation/Animator.h"

namespace rt {

class SkeletonAnimator : public MonoBehaviour, public SkeletonInstance {
    RT_OBJECT(SkeletonAnimator, MonoBehaviour, "rt.SkeletonAnimator")
public:
    Animator* GetAnimator() const;
    void SetAnimator(Animator* animator) { animator_.Reset(animator); }

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        ReflectInstance(v);
    }

protected:
    void Awake() override { Initialize(false); }
    bool ShouldUpdate() const override { return IsActiveAndEnabled(); }
    void Pose(float delta) override;

private:
    Ref<Animator> animator_;
};

}  // namespace rt
