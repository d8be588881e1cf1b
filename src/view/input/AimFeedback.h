// AimFeedback: the hint icon of a card being aimed, breathing between `_endScale` and `_baseScale` and
// tinted by whether the card can be played. Hidden when created; each showing restarts at `_baseScale`.
#pragma once

#include "engine/core/MonoSingleton.h"
#include "ui/Image.h"

namespace ProjectVantor::View {

class AimFeedback final : public CobbalEngine::Core::MonoSingleton<AimFeedback> {
    RT_OBJECT(AimFeedback, MonoSingleton<AimFeedback>, "ProjectVantor.View.AimFeedback")
public:
    float _baseScale = 1.05f, _endScale = 1, _speed = 0.1f;
    rt::Ref<rt::Image> _image;

    void SetCanPlay(bool canPlay);
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        MonoSingleton::Reflect(v);
        v("_baseScale", _baseScale);
        v("_endScale", _endScale);
        v("_speed", _speed);
        v("_image", _image);
    }
};

}  // namespace ProjectVantor::View
