// SkeletonInstance: a skeleton and its animation state built from a data asset, as every skeleton
// component holds them (the world-space SkeletonAnimation, the UI SkeletonGraphic, the animator-driven
// SkeletonAnimator). Components derive from it beside their engine base class.
//
// Initialize builds the skeleton (initial skin, setup pose) and an empty animation state, then starts
// `startingAnimation` on track 0 when set. Update(delta) advances the state, applies it and updates the
// world transforms. The frame loop steps every instance with UpdateAll(scaledDelta, unscaledDelta).
// Skeleton and state pointers stay valid until the next Initialize(true) or Clear, or until the data
// asset drops its data (then GetSkeleton() returns null).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AnimationState.h"
#include "Object.h"
#include "Skeleton.h"
#include "SkeletonDataAsset.h"

namespace rt {

class SkeletonInstance {
public:
    SkeletonInstance();
    SkeletonInstance(const SkeletonInstance&) = delete;
    SkeletonInstance& operator=(const SkeletonInstance&) = delete;
    virtual ~SkeletonInstance();

    SkeletonDataAsset* GetSkeletonDataAsset() const { return asset_.Get(); }
    // Takes effect at the next Initialize.
    void SetSkeletonDataAsset(SkeletonDataAsset* asset) { asset_.Reset(asset); }

    std::string initialSkinName;  // empty or "default": no skin beyond the default one
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1;
    bool freeze = false;           // Update does nothing
    bool useUnscaledTime = false;  // UpdateAll hands the unscaled delta

    bool IsValid() const;
    // Builds the skeleton unless one is built already (always with overwrite).
    void Initialize(bool overwrite);
    // Empties the animation tracks and returns the skeleton to its setup pose.
    void ClearState();
    // Drops skeleton and state; Initialize builds them again.
    void Clear();

    Skeleton* GetSkeleton() const { return IsValid() ? skeleton_.get() : nullptr; }
    AnimationState* GetAnimationState() const { return IsValid() ? state_.get() : nullptr; }

    void Update(float delta);
    static void UpdateAll(float scaledDelta, float unscaledDelta);

protected:
    // Poses the skeleton for this update; by default from the animation state.
    virtual void Pose(float delta);

private:
    Ref<SkeletonDataAsset> asset_;
    uint64_t generation_ = 0;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
};

// The world-space skeleton component.
class SkeletonAnimation : public Object, public SkeletonInstance {
    RT_OBJECT(SkeletonAnimation, Object, "rt.SkeletonAnimation")
public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation&) = delete;
};

// The skeleton drawn by the UI toolkit: a SkeletonInstance with a tint.
class SkeletonGraphic : public Object, public SkeletonInstance {
    RT_OBJECT(SkeletonGraphic, Object, "rt.SkeletonGraphic")
public:
    SkeletonGraphic() = default;
    SkeletonGraphic(const SkeletonGraphic&) = delete;
    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace rt
