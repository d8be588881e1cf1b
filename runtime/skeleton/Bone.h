// Bone: one posed bone of a Skeleton. Its local pose (x, y, rotation in degrees, scale) is relative to its
// parent; UpdateWorldTransform turns it into a 2x2 matrix (a b / c d) and a position in skeleton space,
// the space of the skeleton object (flips and the skeleton's position included). Constraints pose the
// "applied" rotation, leaving the local pose as the animation set it.
#pragma once

#include "SkeletonData.h"
#include "tween/TweenValues.h"

namespace rt {

class Skeleton;

class Bone {
public:
    Bone(const BoneData& data, Skeleton& skeleton, Bone* parent);

    const BoneData& GetData() const { return *data_; }
    Skeleton& GetSkeleton() const { return *skeleton_; }
    Bone* GetParent() const { return parent_; }

    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float appliedRotation = 0;

    void SetToSetupPose();
    // From the parent's world transform (which must be up to date) and the applied pose.
    void UpdateWorldTransform();

    float GetA() const { return a_; }
    float GetB() const { return b_; }
    float GetC() const { return c_; }
    float GetD() const { return d_; }
    float GetWorldX() const { return worldX_; }
    float GetWorldY() const { return worldY_; }
    Vector2 GetWorldPosition() const { return {worldX_, worldY_}; }
    // Degrees of the bone's x axis in skeleton space.
    float GetWorldRotationX() const;
    float GetWorldScaleX() const;

    // A point between skeleton space and this bone's local space (where its children's x, y live).
    Vector2 WorldToLocal(Vector2 world) const;
    Vector2 LocalToWorld(Vector2 local) const;
    // A point in the space the bone's own x, y are given in (the parent's, or skeleton space for the root).
    Vector2 WorldToParent(Vector2 world) const;

private:
    const BoneData* data_;
    Skeleton* skeleton_;
    Bone* parent_;
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1, worldX_ = 0, worldY_ = 0;
};

}  // namespace rt
