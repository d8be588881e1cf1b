// Tweens: the main tween engine (TweenManager::Main()) under short names, for code that does not need a
// manager of its own:  rt::Tweens::Sequence().Append(rt::Tweens::To<float>(get, set, 1.0f, 0.3f));
#pragma once

#include "TweenManager.h"

namespace rt::Tweens {

// Forwards calls to the main manager, so tweens made here share its defaults, its time scale and
// its random generator with all its other users.
template <Tweenable T>
Tween To(TweenManager::Getter<T> getter, TweenManager::Setter<T> setter, T endValue, float duration) {
    // T is deduced from endValue alone, since Getter and Setter block deduction; that lets lambdas
    // convert. An int literal would deduce int, which is not Tweenable.
    return TweenManager::Main().To<T>(std::move(getter), std::move(setter), endValue, duration);
}
template <TweenRgba T>
Tween ToAlpha(TweenManager::Getter<T> getter, TweenManager::Setter<T> setter, float endAlpha,
              float duration) {
    // Nothing here can deduce T, so callers must name it.
    return TweenManager::Main().ToAlpha<T>(std::move(getter), std::move(setter), endAlpha, duration);
}
template <TweenXyz T>
Tween Rotate(TweenManager::Getter<T> getter, TweenManager::Setter<T> setter, T endEuler, float duration,
             RotateMode mode = RotateMode::Fast) {
    // With Fast, 350 to 10 turns by +20, not -340.
    return TweenManager::Main().Rotate<T>(std::move(getter), std::move(setter), endEuler, duration, mode);
}
template <Tweenable T>
Tween Punch(TweenManager::Getter<T> getter, TweenManager::Setter<T> setter, T punch, float duration,
            int vibrato = 10, float elasticity = 1) {
    // At the defaults, 0.5 seconds gives 5 swings, scaled 1, -0.8, 0.6, -0.4 and 0.2.
    return TweenManager::Main().Punch<T>(std::move(getter), std::move(setter), punch, duration, vibrato,
                                         elasticity);
}
template <Tweenable T>
Tween Shake(TweenManager::Getter<T> getter, TweenManager::Setter<T> setter, float duration, T strength,
            int vibrato = 10, float randomness = 90, bool fadeOut = true) {
    // Duration comes before strength here, while Punch takes its value first; with float both
    // orders compile.
    return TweenManager::Main().Shake<T>(std::move(getter), std::move(setter), duration, strength, vibrato,
                                         randomness, fadeOut);
}
// The return type is qualified because this function's name hides the class inside the namespace.
inline rt::Sequence Sequence() {
    return TweenManager::Main().Sequence();
}
inline int Kill(const Object* target, bool complete = false) {
    return TweenManager::Main().Kill(target, complete);
}
inline int KillAll(bool complete = false) {
    return TweenManager::Main().KillAll(complete);
}

}  // namespace rt::Tweens
