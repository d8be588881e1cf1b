// SpineTestAnimatorManager: the skeleton browsing scene for animator-driven skeletons: the skeletal animator
// shows one of the listed skeleton data assets and the animator plays; stepping through the animations only
// re-applies the override controller's clips and names the animation in the title.
#pragma once

#include <string>
#include <vector>

#include "MonoBehaviour.h"
#include "animation/Animator.h"
#include "animation/AnimatorController.h"
#include "animation/AnimatorOverrideController.h"
#include "skeleton/SkeletonAnimator.h"
#include "skeleton/SkeletonDataAsset.h"
#include "ui/Text.h"

namespace ProjectVantor::View {

class SpineTestAnimatorManager final : public rt::MonoBehaviour {
    RT_OBJECT(SpineTestAnimatorManager, rt::MonoBehaviour, "ProjectVantor.View.SpineTestAnimatorManager")
public:
    rt::Ref<rt::AnimatorOverrideController> m_animatorOverrideController;
    rt::Ref<rt::SkeletonAnimator> m_skeletonAnimator;
    rt::Ref<rt::Text> LabelTitle;
    std::vector<rt::Ref<rt::SkeletonDataAsset>> skeletons;
    int skeletonsId = 0;
    float m_zoomSpeed = 0.1f;

    void init();
    void nextAnim(bool next);
    void nextCharacter(bool next);
    void zoom(bool zoomOut);
    void move(int direction);
    void reset();

    int CurrentAnimationId() const { return currentAnimationId; }
    const std::vector<std::string>& Animations() const { return allCurrentSkeletonAnimations; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_animatorOverrideController", m_animatorOverrideController);
        v("m_skeletonAnimator", m_skeletonAnimator);
        v("LabelTitle", LabelTitle);
        v("skeletons", skeletons);
        v("skeletonsId", skeletonsId);
        v("m_zoomSpeed", m_zoomSpeed);
    }

protected:
    void Start() override;

private:
    void loadAnimation();
    void OverrideAnimation();

    rt::Ref<rt::Animator> _anim;
    rt::AnimationState* spineAnimationState = nullptr;
    rt::Skeleton* skeleton = nullptr;
    std::vector<std::string> allCurrentSkeletonAnimations;
    int currentAnimationId = 0;
};

}  // namespace ProjectVantor::View
