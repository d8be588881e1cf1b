// AnimatedSprite: a ping-pong flip-book on the sprite renderer of its object: up to the last sprite, back
// down to the first, then a pause of `timeBetweenRepetitions` before the next climb. The rate is re-read
// every frame. With fewer than two sprites it shows the one it has and never changes.
#pragma once

#include <vector>

#include "MonoBehaviour.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"

namespace ProjectVantor::View {

class AnimatedSprite final : public rt::MonoBehaviour {
    RT_OBJECT(AnimatedSprite, rt::MonoBehaviour, "ProjectVantor.View.AnimatedSprite")
public:
    std::vector<rt::Ref<rt::Sprite>> sprites;
    int spritePerSeconds = 24;
    float timeBetweenRepetitions = 0.5f;
    int step = 1;

    // Seconds between two changes: 1 / the rate clamped to 1 .. 120.
    float Interval() const;

    void Start() override;
    void Update() override;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("sprites", sprites);
        v("spritePerSeconds", spritePerSeconds);
        v("timeBetweenRepetitions", timeBetweenRepetitions);
        v("step", step);
    }

private:
    void Show(int index);
    rt::Ref<rt::SpriteRenderer> _renderer;
    int _next = 0;
    bool _down = false;
    float _lastChange = 0, _extraDelay = 0;
};

}  // namespace ProjectVantor::View
