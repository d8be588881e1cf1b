// Tween and Sequence: weak handles to a tween owned by its TweenManager.
//
// A handle stays valid while the tween lives; once the tween is killed (by Kill, by completing with
// auto-kill, or because its linked object was destroyed) IsActive() is false and every call on the handle
// does nothing. Settings return the handle for chaining:
//     tweens.To<float>(get, set, 1.0f, 0.3f).SetEase(Ease::InOutCirc).SetLoops(-1, LoopType::Yoyo);
// Give a tween its settings before adding it to a sequence: a nested tween is played by its sequence
// (its own update type, independence and play controls no longer apply) and its timing is fixed when added.
#pragma once

#include <memory>
#include <string>

#include "Ease.h"
#include "TweenTypes.h"

namespace rt {

class AnimationCurve;
class Object;
class TweenManager;
namespace detail {
class TweenNode;
}

template <class Self>
class TweenHandle {
public:
    // The tween exists and has not been killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    // Nested in a sequence.
    bool IsNested() const;
    // Seconds played, delay included; with includeLoops false, the time within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // One loop's duration, or every loop's (infinity when endless); delay not included.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;

    Self& SetDelay(float seconds);
    // loops -1: endless. Zero-length tweens play once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Unset picks the manager's default ease. overshoot / period: see EvaluateEase.
    Self& SetEase(Ease ease, float overshootOrAmplitude = kDefaultOvershoot, float period = 0);
    // A custom curve of normalised time (0 to 1) to eased progress.
    Self& SetEase(const AnimationCurve& curve);
    // End values become offsets from the start value.
    Self& SetRelative(bool relative = true);
    Self& SetUpdate(UpdateType type, bool isIndependentUpdate = false);
    // Normal update, on unscaled time when true.
    Self& SetUpdate(bool isIndependentUpdate);
    Self& SetAutoKill(bool autoKill = true);
    // Ties the tween to an object: once it is destroyed the tween never reads or writes its value again, and
    // a root tween is killed (OnKill runs, OnComplete does not). Also the target of TweenManager::Kill.
    Self& SetLink(const Object* object);
    Self& SetId(std::string id);
    // Multiplies the time this tween receives (root tweens).
    Self& SetTimeScale(float scale);

    Self& OnStart(TweenCallback callback);
    Self& OnUpdate(TweenCallback callback);
    Self& OnStepComplete(TweenCallback callback);
    Self& OnComplete(TweenCallback callback);
    Self& OnKill(TweenCallback callback);

    // Play controls act on root tweens only.
    void Play();
    void Pause();
    // Back to the start (values included) and playing.
    void Restart();
    // Jumps to the end, raising the callbacks passed on the way and OnComplete; killed after when auto-kill.
    // An endless tween completes at the end of its current loop.
    void Complete();
    // Stops at once. With complete, Complete() first. OnKill runs either way.
    void Kill(bool complete = false);
    // Moves to a position (seconds, delay included) without callbacks.
    void Goto(float position, bool andPlay = false);

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenNode> node) : node_(std::move(node)) {}
    std::shared_ptr<detail::TweenNode> Lock() const;
    Self& self() { return static_cast<Self&>(*this); }
    std::weak_ptr<detail::TweenNode> node_;

    friend class TweenManager;
    template <class>
    friend class TweenHandle;
};

class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;

private:
    using TweenHandle::TweenHandle;
    friend class TweenManager;
    friend class Sequence;
};

extern template class TweenHandle<Tween>;

}  // namespace rt
