// SpineTestManager: a developer scene for browsing skeletons: the target skeleton shows one of the listed
// skeleton data assets, steps through its animations and through the list, zooms and moves, and combines up
// to three of its skins, one per skin slot. Its operations are bound to on-screen buttons.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "MonoBehaviour.h"
#include "skeleton/SkeletonAnimation.h"
#include "skeleton/SkeletonDataAsset.h"
#include "ui/Text.h"

namespace ProjectVantor::View {

class SpineTestManager final : public rt::MonoBehaviour {
    RT_OBJECT(SpineTestManager, rt::MonoBehaviour, "ProjectVantor.View.SpineTestManager")
public:
    rt::Ref<rt::SkeletonAnimation> m_targetSpineObject;
    rt::Ref<rt::Text> m_labelTitle;
    std::vector<rt::Ref<rt::SkeletonDataAsset>> m_skeletons;
    std::vector<rt::Ref<rt::Text>> m_skinLabels;
    float m_zoomSpeed = 0.1f;
    int skeletonsId = 0;

    // Shows the skeleton at skeletonsId from its first animation, with the skin slots reset.
    void Init();
    void nextAnim(bool next);
    void NextCharacter(bool next);
    void Zoom(bool zoomOut);
    void move(int direction);
    void Reset();
    void SetSkin(int slot);

    int CurrentAnimationId() const { return _currentAnimationId; }
    const std::vector<std::string>& Animations() const { return allCurrentSkeletonAnimations; }
    const std::array<int, 3>& Skins() const { return _skins; }
    rt::Skeleton* GetSkeleton() const { return m_skeleton; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_targetSpineObject", m_targetSpineObject);
        v("m_labelTitle", m_labelTitle);
        v("m_skeletons", m_skeletons);
        v("m_skinLabels", m_skinLabels);
        v("m_zoomSpeed", m_zoomSpeed);
        v("skeletonsId", skeletonsId);
    }

protected:
    void Start() override;

private:
    void loadAnimation();
    void MergeSkins();
    void ResetSkin();

    rt::Ref<rt::SkeletonAnimation> _skeletonAnimation;
    rt::AnimationState* m_spineAnimationState = nullptr;
    rt::Skeleton* m_skeleton = nullptr;
    std::vector<std::string> allCurrentSkeletonAnimations;
    int _currentAnimationId = 0;
    std::array<int, 3> _skins{1, 2, 3};
};

}  // namespace ProjectVantor::View
