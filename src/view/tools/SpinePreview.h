// SpinePreview: a skeleton shown for preview: its animation component and renderer, found on the same object
// on first read when none is set. Plays the landing sound when enabled.
#pragma once

#include "MonoBehaviour.h"
#include "rendering/Renderer.h"
#include "skeleton/SkeletonAnimation.h"

namespace ProjectVantor::View {

class SpinePreview final : public rt::MonoBehaviour {
    RT_OBJECT(SpinePreview, rt::MonoBehaviour, "ProjectVantor.View.SpinePreview")
public:
    static constexpr const char* kEnableSound = "_Wwise_PC_Tobin_Land";

    rt::SkeletonAnimation* Animation();
    rt::Renderer* Renderer();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_animation", _animation);
        v("_renderer", _renderer);
    }

protected:
    void OnEnable() override;

private:
    rt::Ref<rt::SkeletonAnimation> _animation;
    rt::Ref<rt::Renderer> _renderer;
};

// The data of one clip of a timeline track that mirrors a skeleton while it plays.
struct SpineSkeletonFlipBehaviour {
    bool flipX = false;
    bool flipY = false;
    void Apply(rt::Skeleton& skeleton) const {
        skeleton.flipX = flipX;
        skeleton.flipY = flipY;
    }
    RT_FIELDS(flipX, flipY)
};

// A timeline clip holding its flip data (`template` in the timeline's document).
struct SpineSkeletonFlipClip {
    SpineSkeletonFlipBehaviour m_template;
    template <class V>
    void Reflect(V& v) {
        v("template", m_template);
    }
};

}  // namespace ProjectVantor::View
