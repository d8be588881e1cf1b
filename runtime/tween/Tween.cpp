/*
 * Implements the handle calls shared by Tween and Sequence. Each call locks the weak pointer and,
 * if the node is gone, returns a neutral value or does nothing; setters also ignore a killed node
 * and return the handle for chaining. Settings are written straight into the node, where the
 * manager's step and the node's own playback pick them up. Completing and killing go through the
 * manager, which owns the root list, while timing changes and play controls are refused on nested
 * tweens.
 */
#include "Tween.h"

#include <limits>

#include "Log.h"
#include "Sequence.h"
#include "SequenceNode.h"
#include "TweenManager.h"
#include "animation/AnimationCurve.h"

namespace rt {
namespace {

// A killed node can outlive its kill while the manager or another owner holds it, so a successful
// lock is not enough.
bool Usable(const std::shared_ptr<detail::TweenNode>& n) {
    return n && !n->killed;
}

// Timing of a nested tween was laid out when it was added.
bool TimingLocked(const std::shared_ptr<detail::TweenNode>& n, const char* what) {
    // The parent added this node's full length to its own duration in SequenceNode::Add and does
    // not recompute it, so a later change would leave the parent's length stale.
    if (!n->parent) return false;
    Log::Warning(std::string("Tween: ") + what + " of a tween inside a sequence is fixed when it is added");
    return true;
}

bool RootOnly(const std::shared_ptr<detail::TweenNode>& n) {
    if (!n->parent) return true;
    Log::Warning("Tween: a tween inside a sequence is played by its sequence");
    return false;
}

}  // namespace

// Callers keep the returned pointer for the whole call, so the node survives even if a callback
// kills it and the manager lets go of it.
template <class Self>
std::shared_ptr<detail::TweenNode> TweenHandle<Self>::Lock() const {
    return node_.lock();
}

template <class Self>
bool TweenHandle<Self>::IsActive() const {
    return Usable(Lock());
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
    auto n = Lock();
    if (!Usable(n)) return false;
    // The outermost sequence decides, so a nested tween that has finished still counts as playing
    // while that sequence runs.
    const detail::TweenNode* top = n.get();
    while (top->parent) top = top->parent;
    return top->playing && !top->completed && !top->killed;
}

// Killed is not tested here: a completed tween that was then killed still reports true for as long
// as something owns the node.
template <class Self>
bool TweenHandle<Self>::IsComplete() const {
    auto n = Lock();
    return n && n->completed;
}

template <class Self>
bool TweenHandle<Self>::IsNested() const {
    auto n = Lock();
    return Usable(n) && n->parent;
}

template <class Self>
float TweenHandle<Self>::Elapsed(bool includeLoops) const {
    auto n = Lock();
    if (!n) return 0;
    return static_cast<float>(includeLoops ? n->position : n->loopTime);
}

template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
    auto n = Lock();
    if (!n) return 0;
    // A 0.5 s tween with 4 loops gives 0.5 without loops and 2 with them. The endless case has to
    // be caught before the product, because its loop count is -1.
    if (!includeLoops) return static_cast<float>(n->duration);
    if (n->IsEndless()) return std::numeric_limits<float>::infinity();
    return static_cast<float>(n->duration * n->loops);
}

template <class Self>
float TweenHandle<Self>::Delay() const {
    auto n = Lock();
    return n ? static_cast<float>(n->delay) : 0;
}

template <class Self>
int TweenHandle<Self>::Loops() const {
    auto n = Lock();
    return n ? n->loops : 0;
}

template <class Self>
int TweenHandle<Self>::CompletedLoops() const {
    auto n = Lock();
    if (!n || !n->started) return 0;
    // loopIndex counts from 0 and stays on the last loop at completion: 3 finished loops leave it
    // at 2, hence the + 1. The next line caps the 64-bit count to what an int can hold.
    int64_t done = n->completed ? n->loopIndex + 1 : n->loopIndex;
    return done < std::numeric_limits<int>::max() ? static_cast<int>(done) : std::numeric_limits<int>::max();
}

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    auto n = Lock();
    if (!Usable(n) || TimingLocked(n, "the delay")) return self();
    // The comparison also turns NaN into 0.
    n->delay = seconds > 0 ? seconds : 0;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int loops, LoopType type) {
    auto n = Lock();
    if (!Usable(n) || TimingLocked(n, "the loop count")) return self();
    if (loops == 0) loops = 1;
    // The duration is read at the time of this call, so an endless sequence needs its elements
    // added before its loops are set.
    if (loops < 0) loops = n->duration > 0 ? -1 : 1;
    n->loops = loops;
    n->loopType = type;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    auto n = Lock();
    if (!Usable(n)) return self();
    if (ease == Ease::Unset) ease = n->manager->defaultEase;
    // Covers a manager whose own default is Unset as well as numbers outside the enum.
    if (ease == Ease::Unset || static_cast<int>(ease) < 0 || static_cast<int>(ease) >= kEaseCount)
        ease = Ease::OutQuad;
    n->ease = ease;
    n->overshoot = overshootOrAmplitude;
    n->period = period;
    // A curve set earlier would otherwise stay in force over the named ease.
    n->curve.reset();
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetEase(const AnimationCurve& curve) {
    auto n = Lock();
    if (!Usable(n)) return self();
    // The node gets its own copy, so the caller's curve need not outlive the call.
    n->curve = std::make_shared<AnimationCurve>(curve);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetRelative(bool relative) {
    auto n = Lock();
    if (!Usable(n)) return self();
    // Sequences are not Tweeners and have no end values of their own, so for them the call changes
    // nothing.
    if (auto* t = dynamic_cast<detail::Tweener*>(n.get())) t->relative = relative;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetUpdate(UpdateType type, bool isIndependentUpdate) {
    auto n = Lock();
    if (!Usable(n)) return self();
    n->updateType = type;
    n->independentUpdate = isIndependentUpdate;
    return self();
}

// Resets the update type as well: SetUpdate(UpdateType::Late) followed by SetUpdate(true) ends up
// on Normal.
template <class Self>
Self& TweenHandle<Self>::SetUpdate(bool isIndependentUpdate) {
    return SetUpdate(UpdateType::Normal, isIndependentUpdate);
}

template <class Self>
Self& TweenHandle<Self>::SetAutoKill(bool autoKill) {
    auto n = Lock();
    if (Usable(n)) n->autoKill = autoKill;
    return self();
}

// Null removes the link; hasLink then keeps TweenManager::Kill from matching this tween by target.
template <class Self>
Self& TweenHandle<Self>::SetLink(const Object* object) {
    auto n = Lock();
    if (!Usable(n)) return self();
    n->link.Reset(const_cast<Object*>(object));
    n->hasLink = object != nullptr;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetId(std::string id) {
    auto n = Lock();
    if (Usable(n)) n->id = std::move(id);
    return self();
}

// At 0 the tween stands still but still counts as playing; negative values and NaN become 0.
template <class Self>
Self& TweenHandle<Self>::SetTimeScale(float scale) {
    auto n = Lock();
    if (Usable(n)) n->timeScale = scale > 0 ? scale : 0;
    return self();
}

// There is one slot per event, so setting a callback again replaces the earlier one.
#define RT_TWEEN_CALLBACK_SETTER(Name, member)              \
    template <class Self>                                   \
    Self& TweenHandle<Self>::Name(TweenCallback callback) { \
        auto n = Lock();                                    \
        if (Usable(n)) n->member = std::move(callback);     \
        return self();                                      \
    }
RT_TWEEN_CALLBACK_SETTER(OnStart, onStart)
RT_TWEEN_CALLBACK_SETTER(OnUpdate, onUpdate)
RT_TWEEN_CALLBACK_SETTER(OnStepComplete, onStepComplete)
RT_TWEEN_CALLBACK_SETTER(OnComplete, onComplete)
RT_TWEEN_CALLBACK_SETTER(OnKill, onKill)
#undef RT_TWEEN_CALLBACK_SETTER

template <class Self>
void TweenHandle<Self>::Play() {
    // Only raises the flag; time advances at the next manager step of the tween's update type.
    auto n = Lock();
    if (Usable(n) && RootOnly(n)) n->playing = true;
}

template <class Self>
void TweenHandle<Self>::Pause() {
    auto n = Lock();
    if (Usable(n) && RootOnly(n)) n->playing = false;
}

template <class Self>
void TweenHandle<Self>::Restart() {
    auto n = Lock();
    if (!Usable(n) || !RootOnly(n)) return;
    n->Rewind(0);
    n->playing = true;
}

template <class Self>
void TweenHandle<Self>::Complete() {
    auto n = Lock();
    if (Usable(n)) n->manager->CompleteNode(n);
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) {
    auto n = Lock();
    if (Usable(n)) n->manager->KillNode(n, complete);
}

// Reaching the end this way does not kill the tween, because auto-kill is handled in the manager's
// Step and CompleteNode.
template <class Self>
void TweenHandle<Self>::Goto(float position, bool andPlay) {
    auto n = Lock();
    if (!Usable(n) || !RootOnly(n)) return;
    n->Goto(position, 0, false);
    n->playing = andPlay;
}

// The member templates are defined in this source file, so these two instantiations are what other
// files link against.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

}  // namespace rt
