/*
 * Turns a bone's local position, rotation and scale into a 2x2 world matrix plus a world position,
 * and converts points between the two spaces. UpdateWorldTransform reads the parent's stored
 * result, so parents must be updated before their children. The conversions and world getters use
 * the matrix from the last such update.
 */
#include "Bone.h"

#include <cmath>
#include <numbers>

#include "Skeleton.h"

namespace rt {
namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
}  // namespace

Bone::Bone(const BoneData& data, Skeleton& skeleton, Bone* parent)
    : data_(&data), skeleton_(&skeleton), parent_(parent) {
    SetToSetupPose();
}

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
    // The world transform reads this angle, not `rotation`, so a change to `rotation` alone does
    // not turn the bone.
    appliedRotation = rotation;
}

void Bone::UpdateWorldTransform() {
    float r = appliedRotation * kRadians;
    float cs = std::cos(r), sn = std::sin(r);
    // The columns are the bone's scaled axes: at 90 degrees with scales 2 and 1 they are (0, 2)
    // and (-1, 0).
    float la = cs * scaleX, lb = -sn * scaleY, lc = sn * scaleX, ld = cs * scaleY;
    if (!parent_) {
        // A root has no parent matrix, so the skeleton's flips and position take that place.
        float sx = skeleton_->flipX ? -1.0f : 1.0f, sy = skeleton_->flipY ? -1.0f : 1.0f;
        a_ = la * sx, b_ = lb * sx, c_ = lc * sy, d_ = ld * sy;
        worldX_ = x * sx + skeleton_->x;
        worldY_ = y * sy + skeleton_->y;
        return;
    }
    const Bone& p = *parent_;
    a_ = p.a_ * la + p.b_ * lc;
    b_ = p.a_ * lb + p.b_ * ld;
    c_ = p.c_ * la + p.d_ * lc;
    d_ = p.c_ * lb + p.d_ * ld;
    worldX_ = p.a_ * x + p.b_ * y + p.worldX_;
    worldY_ = p.c_ * x + p.d_ * y + p.worldY_;
}

float Bone::GetWorldRotationX() const {
    return std::atan2(c_, a_) * kDegrees;
}

float Bone::GetWorldScaleX() const {
    return std::sqrt(a_ * a_ + c_ * c_);
}

Vector2 Bone::WorldToLocal(Vector2 world) const {
    float det = a_ * d_ - b_ * c_;
    // A scale of 0 flattens the matrix, which then has no inverse; the origin is returned instead
    // of dividing by zero.
    if (det == 0) return {0, 0};
    float dx = world.x - worldX_, dy = world.y - worldY_;
    return {(dx * d_ - dy * b_) / det, (dy * a_ - dx * c_) / det};
}

Vector2 Bone::LocalToWorld(Vector2 local) const {
    return {a_ * local.x + b_ * local.y + worldX_, c_ * local.x + d_ * local.y + worldY_};
}

Vector2 Bone::WorldToParent(Vector2 world) const {
    if (parent_) return parent_->WorldToLocal(world);
    float sx = skeleton_->flipX ? -1.0f : 1.0f, sy = skeleton_->flipY ? -1.0f : 1.0f;
    // A flip sign of 1 or -1 is its own inverse, so multiplying again undoes it.
    return {(world.x - skeleton_->x) * sx, (world.y - skeleton_->y) * sy};
}

}  // namespace rt
