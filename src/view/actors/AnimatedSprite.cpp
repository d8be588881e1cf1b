/*
 * Runs a sprite cycle on a timer. Start shows the first sprite and stamps the time; Update waits
 * out the interval plus any pause, shows `_next`, then works out the index that follows, with
 * `_down` holding the direction between calls.
 */
#include "view/actors/AnimatedSprite.h"

#include <algorithm>

#include "GameObject.h"
#include "Time.h"

namespace ProjectVantor::View {

float AnimatedSprite::Interval() const {
    return 1.0f / static_cast<float>(std::clamp(spritePerSeconds, 1, 120));
}

void AnimatedSprite::Show(int index) {
    if (!_renderer && GetGameObject()) _renderer = GetGameObject()->GetComponent<rt::SpriteRenderer>();
    if (_renderer && index >= 0 && index < static_cast<int>(sprites.size()))
        _renderer->SetSprite(sprites[index].Get());
}

void AnimatedSprite::Start() {
    Show(0);
    _next = 0;
    _down = false;
    _extraDelay = 0;
    _lastChange = rt::Time::GetTime();
}

void AnimatedSprite::Update() {
    const int last = static_cast<int>(sprites.size()) - 1;
    if (last < 1) return;
    const float now = rt::Time::GetTime();
    if (now < _lastChange + Interval() + _extraDelay) return;
    _lastChange = now;
    _extraDelay = 0;
    const int shown = std::clamp(_next, 0, last);
    Show(shown);
    // A step of 0 or less would never move; it moves by one.
    const int by = std::max(step, 1);
    // Both turns move by one whatever the step is: five sprites with a step of 2 show 0, 2, 4, 3,
    // 1, 0, then 1, 3, 4.
    if (!_down) {
        if (shown >= last)
            _down = true, _next = last - 1;
        else
            _next = std::min(shown + by, last);
    } else if (shown <= 0) {
        _down = false, _next = 1, _extraDelay = timeBetweenRepetitions;
    } else {
        _next = std::max(shown - by, 0);
    }
}

}  // namespace ProjectVantor::View
