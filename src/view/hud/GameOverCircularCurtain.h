// GameOverCircularCurtain: the closing curtain of a finished match, a screen-covering mask whose clear circle
// starts as large as the camera's view and closes onto the local hero: position and diameter move from their
// start to the hero's centre and `_circleScalingFinalDiameter` world units, by clamped interpolation with a
// factor that grows with the frame time. Without a controller, hero or camera it waits.
#pragma once

#include "MonoBehaviour.h"
#include "RectTransform.h"
#include "Vector2.h"

namespace ProjectVantor::View {

class GameOverCircularCurtain final : public rt::MonoBehaviour {
    RT_OBJECT(GameOverCircularCurtain, rt::MonoBehaviour, "ProjectVantor.View.GameOverCircularCurtain")
public:
    rt::Ref<rt::RectTransform> _inverseMaskCircle;  // its size is the clear circle's diameter
    float _circleFollowPlayerSpeed = 1;
    float _circleScalingFinalDiameter = 5;  // world units
    float _circleScalingSpeed = 1;

    // The circle's screen position and size at interpolation factor `lerp` (each clamped to [0, 1]).
    struct Circle {
        rt::Vector2 position, size;
    };
    static Circle At(const Circle& start, const Circle& end, float followSpeed, float scalingSpeed,
                     float lerp);

    void Update() override;
    bool Started() const { return _started; }

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("_inverseMaskCircle", _inverseMaskCircle);
        v("_circleFollowPlayerSpeed", _circleFollowPlayerSpeed);
        v("_circleScalingFinalDiameter", _circleScalingFinalDiameter);
        v("_circleScalingSpeed", _circleScalingSpeed);
    }

private:
    bool _started = false;
    Circle _initial;
    float _lerpFactor = 0;
};

}  // namespace ProjectVantor::View
