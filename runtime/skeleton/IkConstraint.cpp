/*
 * Turns bones toward a target by trigonometry in the space where the first bone's x and y are
 * given. Apply picks a one-bone or two-bone solver. Both write only appliedRotation, computed
 * afresh from rotation, so a later solve of the same bone replaces an earlier one. World
 * transforms must be current beforehand, and the caller recomputes them afterwards.
 */
#include "IkConstraint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Bone.h"
#include "Skeleton.h"

namespace rt {
namespace {
constexpr float kIkDegrees = 180.0f / std::numbers::pi_v<float>;

// The shorter way from `from` to `to`, in degrees.
float Turn(float from, float to) {
    // fmod keeps the sign of its first argument, so one correction is enough: from 170 to -170
    // gives -340, then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}
}  // namespace

IkConstraint::IkConstraint(const IkConstraintData& data, Skeleton& skeleton) : data_(&data) {
    // The data's indices are positions in the skeleton's bone list, so the bones must be built
    // before the constraints.
    for (int b : data.bones) bones_.push_back(skeleton.GetBones()[b].get());
    target_ = skeleton.GetBones()[data.target].get();
    SetToSetupPose();
}

void IkConstraint::SetToSetupPose() {
    mix = data_->mix;
    bendDirection = data_->bendDirection;
}

void IkConstraint::Apply() {
    if (!(mix > 0) || bones_.empty()) return;
    Vector2 target = target_->GetWorldPosition();
    if (bones_.size() == 1) {
        ApplyOne(*bones_[0], target.x, target.y);
    } else {
        ApplyTwo(*bones_[0], *bones_[1], target.x, target.y);
    }
}

void IkConstraint::ApplyOne(Bone& bone, float tx, float ty) {
    // Work in the space the bone's position is given in, so flips and parent turns are accounted for.
    Vector2 t = bone.WorldToParent({tx, ty});
    float wanted = std::atan2(t.y - bone.y, t.x - bone.x) * kIkDegrees;
    bone.appliedRotation = bone.rotation + Turn(bone.rotation, wanted) * std::min(mix, 1.0f);
}

void IkConstraint::ApplyTwo(Bone& parent, Bone& child, float tx, float ty) {
    Vector2 t = parent.WorldToParent({tx, ty});
    float dx = t.x - parent.x, dy = t.y - parent.y;
    // Lengths in the parent's frame: the child's offset along the parent, and the child's own length.
    float l1 = std::hypot(child.x * parent.scaleX, child.y * parent.scaleY);
    float l2 = child.GetData().length * child.scaleX * parent.scaleX;
    float offset = std::atan2(child.y * parent.scaleY, child.x * parent.scaleX);
    float dist = std::hypot(dx, dy);
    float m = std::min(mix, 1.0f);
    // The cosine below divides by both lengths, so without two positive ones only the parent is
    // aimed.
    if (!(l1 > 0) || !(l2 > 0)) {
        ApplyOne(parent, tx, ty);
        return;
    }
    // A target out of reach counts as lying at the nearest distance the chain can span.
    dist = std::clamp(dist, std::fabs(l1 - l2), l1 + l2);
    // Law of cosines, where a bend of 0 is a straight chain: lengths 3 and 4 at distance 5 give 0,
    // a bend of 90 degrees.
    float cosBend = (dist * dist - l1 * l1 - l2 * l2) / (2 * l1 * l2);
    // Rounding can push the cosine just past 1, for which acos returns NaN, hence the clamp.
    float bend = std::acos(std::clamp(cosBend, -1.0f, 1.0f)) * static_cast<float>(bendDirection);
    float shoulder = std::atan2(dy, dx) - std::atan2(l2 * std::sin(bend), l1 + l2 * std::cos(bend));
    float parentWanted = (shoulder - offset) * kIkDegrees;
    // The child's rotation is relative to the parent, so the offset taken off the parent is added
    // back here.
    float childWanted = (bend + offset) * kIkDegrees;
    parent.appliedRotation = parent.rotation + Turn(parent.rotation, parentWanted) * m;
    child.appliedRotation = child.rotation + Turn(child.rotation, childWanted) * m;
}

}  // namespace rt
