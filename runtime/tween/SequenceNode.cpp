/*
 * Plays a timeline by turning a loop and a time into one head position and driving the children
 * there. Apply decides which loops to finish, rewind or replay, TimelinePosition works out the
 * position, and Drive moves the children from head_ to it. The visited flag marks children the
 * head has reached and that have not been put back since. Callbacks may kill the sequence on the
 * way, so the driving loops test killed as they go.
 */
#include "SequenceNode.h"

#include <algorithm>

namespace rt::detail {
namespace {
// A frame that crosses more loops than this replays only the last ones (a tiny loop and a huge frame).
constexpr int64_t kMaxReplayedLoops = 4;
}  // namespace

// The node's length is read before the move empties the pointer. With 2 s laid out, a 0.5 s node
// at 1 leaves the duration at 2, while one at 1.8 makes it 2.3.
void SequenceNode::Add(std::shared_ptr<TweenNode> node, double start) {
    node->parent = this;
    duration = std::max(duration, start + node->FullDuration());
    lastInsert = start;
    children_.push_back({std::move(node), start});
}

void SequenceNode::AddInterval(double seconds) {
    lastInsert = duration;
    duration += seconds;
}

double SequenceNode::TimelinePosition(int64_t loop, double time) const {
    if (duration <= 0) return 0;
    // Linear: stay in double precision so nested tweens land exactly on their own times.
    if (!curve && ease == Ease::Linear) return std::clamp(MirroredTime(loop, time), 0.0, duration);
    // The clamp catches eases that overshoot: 1.1 of a 2 s timeline would be 2.2 and becomes 2.
    double eased = static_cast<double>(EasedFraction(loop, time)) * duration;
    return std::clamp(eased, 0.0, duration);
}

int64_t SequenceNode::ChildIncrement(int64_t loop, int64_t increment) const {
    return increment + (loopType == LoopType::Incremental ? loop : 0);
}

void SequenceNode::Drive(double to, int64_t increment, bool callbacks) {
    if (to >= head_) {
        for (auto& [node, start] : children_) {
            if (killed) return;
            double local = to - start;
            if (local < 0) continue;
            // A child already finished is not driven again while the head stays beyond its end.
            if (node->visited && node->completed && local >= node->FullDuration()) continue;
            node->visited = true;
            node->Goto(local, increment, callbacks);
        }
    } else {
        // Reverse order lets the earliest child win when several write the same value, so its
        // start value is what remains.
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
            if (killed) return;
            auto& [node, start] = *it;
            if (!node->visited) continue;
            double local = to - start;
            if (local >= node->FullDuration() && node->completed) continue;
            if (local < 0) {
                node->PassedBackward(callbacks);
                node->Rewind(increment);
                // Cleared so that a later forward pass plays this child again.
                node->visited = false;
                continue;
            }
            node->Goto(local, increment, callbacks);
        }
    }
    head_ = to;
}

void SequenceNode::RewindChildren(int64_t increment) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if (!it->node->visited) continue;
        it->node->Rewind(increment);
        it->node->visited = false;
    }
    // With the head at 0, the next Drive takes the forward branch.
    head_ = 0;
}

void SequenceNode::Apply(int64_t prevLoop, double, int64_t loop, double time, int64_t increment,
                         bool callbacks) {
    if (loop == prevLoop) {
        Drive(TimelinePosition(loop, time), ChildIncrement(loop, increment), callbacks);
        return;
    }
    if (loop < prevLoop) {
        // Jumped back to an earlier loop: start that loop afresh.
        RewindChildren(ChildIncrement(loop, increment));
        Drive(TimelinePosition(loop, time), ChildIncrement(loop, increment), callbacks);
        return;
    }
    // Finish the loop we were in, then play each loop crossed.
    Drive(TimelinePosition(prevLoop, duration), ChildIncrement(prevLoop, increment), callbacks);
    // Going from loop 0 to loop 10 starts at k = 6: loops 6 to 9 run in full, then loop 10 up to
    // time.
    for (int64_t k = std::max(prevLoop + 1, loop - kMaxReplayedLoops); k <= loop && !killed; ++k) {
        // A yoyo loop sets out from where the previous one ended, so rewinding would make it jump.
        if (loopType != LoopType::Yoyo) RewindChildren(ChildIncrement(k, increment));
        double end = k == loop ? time : duration;
        Drive(TimelinePosition(k, end), ChildIncrement(k, increment), callbacks);
    }
}

void SequenceNode::Rewind(int64_t increment) {
    RewindChildren(increment);
    TweenNode::Rewind(increment);
}

void SequenceNode::MarkKilled() {
    if (killed) return;
    TweenNode::MarkKilled();
    for (auto& child : children_) child.node->MarkKilled();
}

}  // namespace rt::detail
