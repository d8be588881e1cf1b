// WaitForAnimation: a wait value that holds a routine back while an animation player is playing. A player
// that has been destroyed no longer plays, so the wait ends instead of failing.
#pragma once

#include "Coroutine.h"
#include "Object.h"
#include "animation/Animation.h"

namespace CobbalEngine::Core {

class WaitForAnimation final : public rt::IEnumerator {
public:
    explicit WaitForAnimation(rt::Animation* animation) : _animation(animation) {}
    bool MoveNext() override {
        const rt::Animation* animation = _animation.Get();
        return animation && animation->IsPlaying();
    }

private:
    rt::Ref<rt::Animation> _animation;
};

}  // namespace CobbalEngine::Core
