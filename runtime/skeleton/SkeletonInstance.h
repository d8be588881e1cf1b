// SkeletonInstance: a skeleton and its animation state built from a data asset, as every skeleton
// component holds them (the world-space SkeletonAnimation, the UI SkeletonGraphic, the animator-driven
// SkeletonAnimator). Components derive from it beside their engine base class, list its fields with
// ReflectInstance and initialise it when they wake.
//
// Initialize builds the skeleton (initial skin, setup pose) and an empty animation state, then starts
// `startingAnimation` on track 0 when set. UpdateSkeleton(delta) advances the state, applies it and updates
// the world transforms. The frame loop steps every instance that ShouldUpdate (components: enabled on an
// active object) with UpdateAll(scaledDelta, unscaledDelta). Skeleton and state pointers stay valid until the
// next Initialize(true) or Clear, or until the data asset drops its data (then GetSkeleton() returns null).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AnimationState.h"
#include "Object.h"
#include "Skeleton.h"
#include "SkeletonDataAsset.h"
#include "rendering/Material.h"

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

    // The renderer's custom material override map: each original material is drawn as its replacement.
    // Pairs keep their insertion order; an original appears once.
    using MaterialOverrides = std::vector<std::pair<Ref<Material>, Ref<Material>>>;
    const MaterialOverrides& GetCustomMaterialOverride() const { return materialOverrides_; }
    // Adds the pair, or gives an original already in the map its new replacement. A null original is ignored.
    void SetCustomMaterialOverride(Material* original, Material* replacement);
    void ClearCustomMaterialOverride() { materialOverrides_.clear(); }
    // The material drawn for `material`: its replacement when the map holds a non-null one, else itself.
    Material* GetDrawnMaterial(Material* material) const;

    void UpdateSkeleton(float delta);
    static void UpdateAll(float scaledDelta, float unscaledDelta);

protected:
    // Poses the skeleton for this update; by default from the animation state.
    virtual void Pose(float delta);
    // Whether UpdateAll steps this instance.
    virtual bool ShouldUpdate() const { return true; }

    template <class V>
    void ReflectInstance(V& v) {
        v("skeletonDataAsset", asset_);
        v("initialSkinName", initialSkinName);
        v("startingAnimation", startingAnimation);
        v("startingLoop", startingLoop);
        v("timeScale", timeScale);
        v("freeze", freeze);
        v("unscaledTime", useUnscaledTime);
    }

private:
    Ref<SkeletonDataAsset> asset_;
    uint64_t generation_ = 0;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    MaterialOverrides materialOverrides_;
};

}  // namespace rt
