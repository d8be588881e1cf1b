/*
 * Turns an absolute position on a tween's timeline into a loop number and a time inside that loop,
 * and raises the callbacks that go with the move. Goto drives the rest: it clamps the position,
 * runs Startup once, stores the new loop state and hands old and new state to the subclass's
 * Apply. User callbacks can kill the node along the way, so killed is tested again before the work
 * goes on.
 */
#include "TweenNode.h"

#include <cmath>
#include <exception>
#include <limits>

#include "Log.h"
#include "animation/AnimationCurve.h"

namespace rt::detail {
namespace {
// A single frame never raises more step callbacks than this (a tiny loop and a huge frame).
constexpr int64_t kMaxStepCallbacks = 64;
}  // namespace

double TweenNode::FullDuration() const {
    if (IsEndless()) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

void TweenNode::Invoke(const TweenCallback& callback) {
    if (!callback) return;
    TweenCallback copy = callback;  // the callback may replace itself
    try {
        copy();
    } catch (const std::exception& e) {
        Log::Exception(e);
    }
}

double TweenNode::MirroredTime(int64_t loop, double time) const {
    return loopType == LoopType::Yoyo && loop % 2 != 0 ? duration - time : time;
}

float TweenNode::EasedFraction(int64_t loop, double time) const {
    float fraction = duration > 0 ? static_cast<float>(MirroredTime(loop, time) / duration) : 1.0f;
    if (curve) return curve->Evaluate(fraction);
    return EvaluateEase(ease, fraction, overshoot, period);
}

void TweenNode::Goto(double to, int64_t increment, bool callbacks) {
    if (killed) return;
    const double full = FullDuration();
    // The negated test also sends NaN to 0.
    if (!(to > 0)) to = 0;
    if (to > full) to = full;
    const double t = to - delay;
    if (t < 0) {
        // Rewind sets position to 0, so the real position is stored after it. started stays true:
        // the start value is not read again.
        if (started) Rewind(increment);
        position = to;
        completed = false;
        return;
    }
    position = to;
    if (!started) {
        started = true;
        Startup();
        if (callbacks) Invoke(onStart);
        if (killed) return;
    }

    int64_t loop;
    double time;
    bool atEnd;
    if (duration <= 0) {
        loop = 0, time = 0, atEnd = true;
    } else if (!IsEndless() && t >= duration * loops) {
        // The exact end belongs to the last loop at full time: duration 2, 3 loops and t 6 give
        // loop 2, time 2.
        loop = loops - 1, time = duration, atEnd = true;
    } else {
        double whole = std::floor(t / duration);
        // The cap keeps the cast within int64_t.
        loop = whole < 9e15 ? static_cast<int64_t>(whole) : int64_t(9e15);
        time = t - whole * duration;
        if (time < 0) time = 0;
        if (time > duration) time = duration;
        atEnd = false;
    }

    const int64_t prevLoop = loopIndex;
    const double prevTime = loopTime;
    loopIndex = loop;
    loopTime = time;
    Apply(prevLoop, prevTime, loop, time, increment, callbacks);
    if (killed) return;

    const bool finishing = atEnd && !completed;
    if (callbacks) {
        Invoke(onUpdate);
        // Going from loop 0 straight to the end of 3 loops gives 2 crossings plus 1 for finishing.
        int64_t steps = (loop > prevLoop ? loop - prevLoop : 0) + (finishing ? 1 : 0);
        if (steps > kMaxStepCallbacks) steps = kMaxStepCallbacks;
        for (int64_t i = 0; i < steps && !killed; ++i) Invoke(onStepComplete);
        if (killed) return;
    }
    completed = atEnd;
    if (finishing && callbacks) Invoke(onComplete);
}

void TweenNode::Rewind(int64_t) {
    position = 0;
    loopIndex = 0;
    loopTime = 0;
    completed = false;
}

void TweenNode::MarkKilled() {
    if (killed) return;
    // Set before onKill runs, so a kill from inside that callback returns at once.
    killed = true;
    playing = false;
    Invoke(onKill);
}

}  // namespace rt::detail
