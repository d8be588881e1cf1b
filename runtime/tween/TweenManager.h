// TweenManager: creates tweens and sequences and advances them with the frame clock.
//
// Nothing moves on its own: the frame loop calls, once per frame,
//     Update(scaledDelta, unscaledDelta)       after the components' per-frame updates (UpdateType::Normal),
//     LateUpdate(scaledDelta, unscaledDelta)   after their late updates (UpdateType::Late),
// and FixedUpdate(fixedDelta, fixedUnscaledDelta) at every fixed step (UpdateType::Fixed); ManualUpdate is
// for tweens set to UpdateType::Manual. A tween set independent (SetUpdate(true)) takes the unscaled delta,
// so it plays while the engine's time scale is 0. A new tween starts playing at the next update of its kind,
// which advances it by that update's delta.
//
// Tweens move values through a getter and a setter, so they work on anything: engine objects wrap them in
// shortcuts that also link the tween to the object, for example
//     Tween DOLocalMove(Transform* t, Vector3 to, float seconds) {
//         return TweenManager::Main().To<Vector3>([t] { return t->localPosition(); },
//                                                 [t](Vector3 v) { t->SetLocalPosition(v); }, to, seconds)
//             .SetLink(t);
//     }
// The link guarantees the lambdas never run once the object is destroyed.
//
// Main() is the process-wide engine; tests and tools may make their own. Main thread only.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Sequence.h"
#include "Tween.h"
#include "TweenValues.h"
#include "Tweener.h"

namespace rt {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& Main();

    template <class T>
    using Getter = std::type_identity_t<std::function<T()>>;
    template <class T>
    using Setter = std::type_identity_t<std::function<void(T)>>;

    // From the getter's value when the tween starts to endValue.
    template <Tweenable T>
    Tween To(Getter<T> getter, Setter<T> setter, T endValue, float duration) {
        return MakeValue<T>(std::move(getter), std::move(setter), endValue, duration);
    }
    // Only the alpha of a colour moves; the other channels are read afresh at every step.
    template <TweenRgba T>
    Tween ToAlpha(Getter<T> getter, Setter<T> setter, float endAlpha, float duration) {
        auto get = getter;
        return To<float>([get] { return static_cast<float>(get().a); },
                         [get, setter](float a) {
                             T c = get();
                             c.a = a;
                             setter(c);
                         },
                         endAlpha, duration);
    }
    // Euler angles in degrees.
    template <TweenXyz T>
    Tween Rotate(Getter<T> getter, Setter<T> setter, T endEuler, float duration,
                 RotateMode mode = RotateMode::Fast);
    // Swings from the start towards start + punch and back, `vibrato` swings per second (at least one),
    // each smaller than the one before; elasticity (0 to 1) is how far each return passes the start.
    // Ends exactly on the start value.
    template <Tweenable T>
    Tween Punch(Getter<T> getter, Setter<T> setter, T punch, float duration, int vibrato = 10,
                float elasticity = 1);
    // Random offsets within ±strength around the start, `vibrato` per second, each turning at most
    // `randomness` degrees (0 to 180) from the opposite of the previous direction; fading out when asked.
    // Ends exactly on the start value. Draws come from this manager's generator (SetRandomSeed).
    template <Tweenable T>
    Tween Shake(Getter<T> getter, Setter<T> setter, float duration, T strength, int vibrato = 10,
                float randomness = 90, bool fadeOut = true);

    // An empty sequence (it completes at its first update unless something is added before).
    rt::Sequence Sequence();

    void Update(float scaledDelta, float unscaledDelta);
    void LateUpdate(float scaledDelta, float unscaledDelta);
    void FixedUpdate(float scaledDelta, float unscaledDelta);
    void ManualUpdate(float scaledDelta, float unscaledDelta);

    // Root tweens linked to target (SetLink) or with the id; returns how many were killed.
    int Kill(const Object* target, bool complete = false);
    int Kill(std::string_view id, bool complete = false);
    int KillAll(bool complete = false);
    int CompleteAll();
    // Root tweens alive (nested ones are counted with their sequence).
    int ActiveCount() const;
    // Every tween alive, nested ones included.
    int TotalCount() const;

    // Ease given to new tweens (sequences start Linear); OutQuad unless changed.
    Ease defaultEase = Ease::OutQuad;
    bool defaultAutoKill = true;
    // Multiplies every delta.
    float timeScale = 1;
    void SetRandomSeed(uint32_t seed) { random_.seed(seed); }

    // Internal: used by the handles.
    void KillNode(const std::shared_ptr<detail::TweenNode>& node, bool complete);
    void CompleteNode(const std::shared_ptr<detail::TweenNode>& node);
    void RemoveRoot(detail::TweenNode* node);

private:
    template <Tweenable T>
    Tween MakeValue(Getter<T> getter, Setter<T> setter, T endValue, float duration);
    std::shared_ptr<detail::Tweener> NewTweener(int count, float duration);
    Tween Adopt(std::shared_ptr<detail::TweenNode> node);
    void Step(UpdateType type, float scaledDelta, float unscaledDelta);
    void Compact();
    std::vector<float> RandomUnit(int count);

    std::vector<std::shared_ptr<detail::TweenNode>> roots_;
    int updating_ = 0;
    bool dirty_ = false;
    std::mt19937 random_{0x5eed};

    template <Tweenable T>
    static void Bind(detail::Tweener& t, Getter<T> getter, Setter<T> setter);
    static void SetPath(detail::Tweener& t, std::vector<std::array<float, 4>> path);
};

// Template definitions.

template <Tweenable T>
void TweenManager::Bind(detail::Tweener& t, Getter<T> getter, Setter<T> setter) {
    using Traits = TweenValueTraits<T>;
    t.count = Traits::kCount;
    t.getter = [g = std::move(getter)](float* out) { Traits::Read(g(), out); };
    t.setter = [s = std::move(setter)](const float* in) {
        T value{};
        Traits::Write(value, in);
        s(value);
    };
}

template <Tweenable T>
Tween TweenManager::MakeValue(Getter<T> getter, Setter<T> setter, T endValue, float duration) {
    auto node = NewTweener(TweenValueTraits<T>::kCount, duration);
    Bind<T>(*node, std::move(getter), std::move(setter));
    TweenValueTraits<T>::Read(endValue, node->endValue.data());
    return Adopt(node);
}

template <TweenXyz T>
Tween TweenManager::Rotate(Getter<T> getter, Setter<T> setter, T endEuler, float duration, RotateMode mode) {
    auto node = NewTweener(3, duration);
    Bind<T>(*node, std::move(getter), std::move(setter));
    TweenValueTraits<T>::Read(endEuler, node->endValue.data());
    node->rotation = true;
    node->rotateMode = mode;
    return Adopt(node);
}

template <Tweenable T>
Tween TweenManager::Punch(Getter<T> getter, Setter<T> setter, T punch, float duration, int vibrato,
                          float elasticity) {
    constexpr int n = TweenValueTraits<T>::kCount;
    auto node = NewTweener(n, duration);
    Bind<T>(*node, std::move(getter), std::move(setter));
    std::array<float, 4> p{};
    TweenValueTraits<T>::Read(punch, p.data());
    float swingsF = static_cast<float>(vibrato) * (duration > 0 ? duration : 0);
    int swings = swingsF >= 1 ? (swingsF > 1000 ? 1000 : static_cast<int>(swingsF)) : 1;
    float e = elasticity < 0 ? 0 : (elasticity > 1 ? 1 : elasticity);
    std::vector<std::array<float, 4>> path(1);
    for (int i = 0; i < swings; ++i) {
        float amount = static_cast<float>(swings - i) / static_cast<float>(swings);
        float sign = i % 2 == 0 ? 1 : -e;
        std::array<float, 4> offset{};
        for (int c = 0; c < n; ++c) offset[c] = p[c] * amount * sign;
        path.push_back(offset);
    }
    path.emplace_back();
    SetPath(*node, std::move(path));
    return Adopt(node);
}

template <Tweenable T>
Tween TweenManager::Shake(Getter<T> getter, Setter<T> setter, float duration, T strength, int vibrato,
                          float randomness, bool fadeOut) {
    constexpr int n = TweenValueTraits<T>::kCount;
    auto node = NewTweener(n, duration);
    Bind<T>(*node, std::move(getter), std::move(setter));
    std::array<float, 4> s{};
    TweenValueTraits<T>::Read(strength, s.data());
    float stepsF = static_cast<float>(vibrato) * (duration > 0 ? duration : 0);
    int steps = stepsF >= 1 ? (stepsF > 1000 ? 1000 : static_cast<int>(stepsF)) : 1;
    float turn = randomness < 0 ? 0 : (randomness > 180 ? 180 : randomness);
    std::vector<std::array<float, 4>> path(1);
    std::vector<float> dir = RandomUnit(n);
    std::uniform_real_distribution<float> angle(0, turn * 3.14159265f / 180);
    for (int i = 0; i < steps; ++i) {
        if (i > 0) {
            // Turn away from the opposite of the previous direction by up to `randomness` degrees.
            std::vector<float> r = RandomUnit(n);
            float along = 0;
            for (int c = 0; c < n; ++c) along += r[c] * dir[c];
            float len = 0;
            for (int c = 0; c < n; ++c) r[c] -= along * dir[c], len += r[c] * r[c];
            len = std::sqrt(len);
            float a = len > 1e-6f ? angle(random_) : 0;  // one component: only the sign can turn
            for (int c = 0; c < n; ++c)
                dir[c] = -dir[c] * std::cos(a) + (len > 1e-6f ? r[c] / len * std::sin(a) : 0);
        }
        float amount = fadeOut ? static_cast<float>(steps - i) / static_cast<float>(steps) : 1;
        std::array<float, 4> offset{};
        for (int c = 0; c < n; ++c) offset[c] = dir[c] * s[c] * amount;
        path.push_back(offset);
    }
    path.emplace_back();
    SetPath(*node, std::move(path));
    return Adopt(node);
}

}  // namespace rt
