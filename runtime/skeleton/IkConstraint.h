// IkConstraint: turns one bone, or a chain of two, so that the chain's end reaches a target bone. The mix
// (0 to 1) blends between the animated rotations (0) and the solved ones (1). Runs inside
// Skeleton::UpdateWorldTransform, after the bones' own world transforms.
#pragma once

#include <vector>

#include "SkeletonData.h"

namespace rt {

class Bone;
class Skeleton;

class IkConstraint {
public:
    IkConstraint(const IkConstraintData& data, Skeleton& skeleton);

    const IkConstraintData& GetData() const { return *data_; }
    const std::vector<Bone*>& GetBones() const { return bones_; }
    Bone* GetTarget() const { return target_; }

    float mix = 1;
    int bendDirection = 1;

    void SetToSetupPose();
    void Apply();

private:
    void ApplyOne(Bone& bone, float tx, float ty);
    void ApplyTwo(Bone& parent, Bone& child, float tx, float ty);

    const IkConstraintData* data_;
    std::vector<Bone*> bones_;
    Bone* target_ = nullptr;
};

}  // namespace rt
