// UiSkeletonPointingModel: a speaker of the tutorial dialog. It plays named animations of its skeleton (one
// that loops, or one played once and then a looping follow-up) and points an arm at a screen position by
// placing a target bone and blending the arm's inverse-kinematics constraint in (or, after RevertPoint, out)
// at _ikSpeed per second. Without the named bone or constraint it still animates; pointing needs both.
// Main thread only.
#pragma once

#include <string>

#include "Event.h"
#include "MonoBehaviour.h"
#include "RectTransform.h"
#include "Transform.h"
#include "Vector2.h"
#include "skeleton/SkeletonGraphic.h"

namespace rt {
class Bone;
class IkConstraint;
class TrackEntry;
}  // namespace rt

class UiSkeletonPointingModel : public rt::MonoBehaviour {
    RT_OBJECT(UiSkeletonPointingModel, rt::MonoBehaviour, "UiSkeletonPointingModel")
public:
    rt::Ref<rt::SkeletonGraphic> m_skeletonAnimator;  // the graphic on the same object when unset
    std::string m_boneName;                           // the bone the arm aims at
    std::string m_constraintName;                     // the arm's inverse-kinematics constraint
    rt::Ref<rt::Transform> m_rotationCenter;          // what the arm turns around

    // Plays `animation` on track 0, looping when `nextAnimation` is empty; otherwise once, then
    // `nextAnimation` loops. The animation already playing is not restarted.
    void ChangeAnimation(const std::string& animation, const std::string& nextAnimation);
    void PointAt(rt::Vector2 screenPosition);
    void PointAt(const rt::Transform* target);
    void PointAt(const rt::RectTransform* target) { PointAt(static_cast<const rt::Transform*>(target)); }
    void PointAtMouse();
    void RevertPoint() { _dir = -1; }
    // The screen position of a world position through the main camera (the position itself without one).
    static rt::Vector2 ToScreen(rt::Vector3 world);

    const std::string& CurrentAnimation() const { return _currentAnimation; }
    const std::string& NextAnimation() const { return _nextAnimation; }
    int Direction() const { return _dir; }  // 1 pointing, -1 returning, 0 never pointed
    rt::Bone* PointingBone() const { return _bone; }
    rt::IkConstraint* PointingConstraint() const { return _constraint; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_skeletonAnimator", m_skeletonAnimator);
        v("m_boneName", m_boneName);
        v("m_constraintName", m_constraintName);
        v("m_rotationCenter", m_rotationCenter);
    }

protected:
    void OnEnable() override { Initialize(); }
    void Start() override { Initialize(); }
    void Update() override;

private:
    void Initialize();
    void AnimationCompleted();

    rt::Bone* _bone = nullptr;  // valid while the graphic keeps its skeleton
    rt::IkConstraint* _constraint = nullptr;
    float _ikSpeed = 3.0f;
    int _dir = 0;
    std::string _currentAnimation, _nextAnimation;
    rt::Subscription _completed;
};
