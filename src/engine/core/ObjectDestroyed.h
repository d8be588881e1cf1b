// ObjectDestroyed: makes its object blink red while fading out, then destroys it. Added to an object that
// has just been defeated; the blinking runs on the component's own routine, so it ends with the object.
#pragma once

#include "Coroutine.h"
#include "MonoBehaviour.h"
#include "rendering/SpriteRenderer.h"

class ObjectDestroyed : public rt::MonoBehaviour {
    RT_OBJECT(ObjectDestroyed, rt::MonoBehaviour, "ObjectDestroyed")
public:
    static constexpr int kBlinkCount = 30;
    static constexpr float kBlinkTime = 0.025f;

    // Length of the fade in seconds of game time; the whole sequence lasts 30 * (0.025 + fade / 30).
    float _timeToFade = 1.5f;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("_timeToFade", _timeToFade);
    }

protected:
    void Start() override;

private:
    // Without a sprite renderer nothing blinks, but the object still goes when the time is up.
    rt::Routine BlinkAndDestroy(rt::Ref<rt::SpriteRenderer> renderer);
};
