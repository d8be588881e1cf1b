// Tween shortcuts for transforms: thin wrappers over TweenManager::Main() whose tweens are linked to the
// transform, so they stop when it is destroyed. Positions move without snapping; rotations tween Euler
// angles in degrees as the RotateMode says (Fast: the shortest way); punches and shakes end on the value
// they started from.
#pragma once

#include "Transform.h"
#include "tween/TweenManager.h"

namespace rt {

// Moves in world space. Each read and write goes through the current parents, so the target stays
// a world point even if a parent moves meanwhile. The lambdas hold a bare pointer and dereference
// it, so target must not be null and the link must stay in place.
inline Tween DOMove(Transform* target, Vector3 to, float seconds) {
    return TweenManager::Main()
        .To<Vector3>([target] { return target->GetPosition(); },
                     [target](Vector3 v) { target->SetPosition(v); }, to, seconds)
        .SetLink(target);
}

// Moves relative to the parent, so the object is carried along when the parent moves. It writes
// the same stored position as DOMove; with both running on one transform, the later write in a
// frame wins.
inline Tween DOLocalMove(Transform* target, Vector3 to, float seconds) {
    return TweenManager::Main()
        .To<Vector3>([target] { return target->GetLocalPosition(); },
                     [target](Vector3 v) { target->SetLocalPosition(v); }, to, seconds)
        .SetLink(target);
}

// Turns in world space. The angles are read back from a quaternion, so they may differ from the
// numbers last set: 370 degrees is stored as the same orientation as 10.
inline Tween DORotate(Transform* target, Vector3 toEuler, float seconds, RotateMode mode = RotateMode::Fast) {
    return TweenManager::Main()
        .Rotate<Vector3>([target] { return target->GetEulerAngles(); },
                         [target](Vector3 v) { target->SetEulerAngles(v); }, toEuler, seconds, mode)
        .SetLink(target);
}

// The same on the rotation relative to the parent, so a turning parent still turns the object
// during the tween.
inline Tween DOLocalRotate(Transform* target, Vector3 toEuler, float seconds,
                           RotateMode mode = RotateMode::Fast) {
    return TweenManager::Main()
        .Rotate<Vector3>([target] { return target->GetLocalEulerAngles(); },
                         [target](Vector3 v) { target->SetLocalEulerAngles(v); }, toEuler, seconds, mode)
        .SetLink(target);
}

// The local scale.
inline Tween DOScale(Transform* target, Vector3 to, float seconds) {
    return TweenManager::Main()
        .To<Vector3>([target] { return target->GetLocalScale(); },
                     [target](Vector3 v) { target->SetLocalScale(v); }, to, seconds)
        .SetLink(target);
}

// Uniform scale: the one number is used for all three axes, so a target of 2 ends at (2, 2, 2)
// whatever the proportions were.
inline Tween DOScale(Transform* target, float to, float seconds) {
    return DOScale(target, Vector3(to, to, to), seconds);
}

// Acts on the local position, so the object can be punched while its parent moves. Another tween
// on the position of the same transform would overwrite its values.
inline Tween DOPunchPosition(Transform* target, Vector3 punch, float seconds, int vibrato = 10,
                             float elasticity = 1) {
    return TweenManager::Main()
        .Punch<Vector3>([target] { return target->GetLocalPosition(); },
                        [target](Vector3 v) { target->SetLocalPosition(v); }, punch, seconds, vibrato,
                        elasticity)
        .SetLink(target);
}

// Each Euler angle is handled as a plain number in degrees, and the setter rebuilds the quaternion
// from all three.
inline Tween DOPunchRotation(Transform* target, Vector3 punchEuler, float seconds, int vibrato = 10,
                             float elasticity = 1) {
    return TweenManager::Main()
        .Punch<Vector3>([target] { return target->GetLocalEulerAngles(); },
                        [target](Vector3 v) { target->SetLocalEulerAngles(v); }, punchEuler, seconds, vibrato,
                        elasticity)
        .SetLink(target);
}

// Works on the stored local scale, so children grow and shrink with it through their parent chain.
inline Tween DOPunchScale(Transform* target, Vector3 punch, float seconds, int vibrato = 10,
                          float elasticity = 1) {
    return TweenManager::Main()
        .Punch<Vector3>([target] { return target->GetLocalScale(); },
                        [target](Vector3 v) { target->SetLocalScale(v); }, punch, seconds, vibrato,
                        elasticity)
        .SetLink(target);
}

// Here seconds comes before the strength, the reverse of the punches. Strength is given per axis,
// so a zero z is the way to ask for a shake in the x and y plane.
inline Tween DOShakePosition(Transform* target, float seconds, Vector3 strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true) {
    return TweenManager::Main()
        .Shake<Vector3>([target] { return target->GetLocalPosition(); },
                        [target](Vector3 v) { target->SetLocalPosition(v); }, seconds, strength, vibrato,
                        randomness, fadeOut)
        .SetLink(target);
}

// Strength is in degrees per Euler angle of the local rotation; for a flat object, use z alone.
inline Tween DOShakeRotation(Transform* target, float seconds, Vector3 strengthEuler, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true) {
    return TweenManager::Main()
        .Shake<Vector3>([target] { return target->GetLocalEulerAngles(); },
                        [target](Vector3 v) { target->SetLocalEulerAngles(v); }, seconds, strengthEuler,
                        vibrato, randomness, fadeOut)
        .SetLink(target);
}

}  // namespace rt
