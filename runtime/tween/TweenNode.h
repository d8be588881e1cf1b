// TweenNode: the timeline shared by value tweens (Tweener) and sequences (SequenceNode).
//
// A node's position runs from 0 to FullDuration() = delay + duration * loops (endless with loops -1). Going
// to a position works out the loop and the time within it, starts the node the first time its delay has
// passed (OnStart; a tweener reads its start value then), lets the subclass show that time (Apply), then
// raises OnUpdate, OnStepComplete for each loop end crossed and OnComplete when the end is reached.
// Callbacks fire only when asked (frame updates and Complete do, Goto and rewinds do not).
// Nodes belong to a TweenManager (roots) or to their sequence (nested); handles hold weak references.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Ease.h"
#include "Object.h"
#include "TweenTypes.h"

namespace rt {

class AnimationCurve;
class TweenManager;

namespace detail {

class SequenceNode;

class TweenNode {
public:
    virtual ~TweenNode() = default;

    // Settings, fixed once the node has been added to a sequence.
    double delay = 0;
    double duration = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    std::shared_ptr<const AnimationCurve> curve;  // when set, used instead of the named ease
    UpdateType updateType = UpdateType::Normal;
    bool independentUpdate = false;  // unscaled time
    bool autoKill = true;
    float timeScale = 1;
    Ref<Object> link;
    bool hasLink = false;
    std::string id;

    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Run state.
    TweenManager* manager = nullptr;
    SequenceNode* parent = nullptr;
    double position = 0;
    int64_t loopIndex = 0;  // loop of the last Apply
    double loopTime = 0;    // time within that loop, before any yoyo mirroring
    bool playing = true;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool visited = false;  // driven by its sequence since the sequence last rewound it

    double FullDuration() const;
    bool LinkAlive() const { return !hasLink || link.Get() != nullptr; }
    bool IsEndless() const { return loops < 0; }

    // Moves to position `to` (clamped to the timeline). increment: whole changes added by the sequences
    // above that loop incrementally.
    void Goto(double to, int64_t increment, bool callbacks);
    // Back to position 0 showing the start values (when started); no callbacks.
    virtual void Rewind(int64_t increment);
    // A sequence's play head moved backwards past this node's start.
    virtual void PassedBackward(bool callbacks) {}
    // Kills nested nodes too; raises OnKill of this node and its children.
    virtual void MarkKilled();

protected:
    // Shows loop `loop` at time `time` within it; prevLoop / prevTime are where the node was before.
    virtual void Apply(int64_t prevLoop, double prevTime, int64_t loop, double time, int64_t increment,
                       bool callbacks) = 0;
    virtual void Startup() {}

    // Progress of the loop at `time`, after yoyo mirroring, as eased normalised time.
    float EasedFraction(int64_t loop, double time) const;
    // Time within the loop after yoyo mirroring.
    double MirroredTime(int64_t loop, double time) const;

    void Invoke(const TweenCallback& callback);
};

}  // namespace detail
}  // namespace rt
