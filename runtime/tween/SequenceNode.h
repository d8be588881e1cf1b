// SequenceNode: a timeline of nested nodes and callbacks, each placed at a start time.
//
// Moving the play head forwards drives the nested nodes in insertion order (a node not yet reached is left
// alone, one passed entirely is put at its end); moving backwards (yoyo) drives them in reverse order and
// puts those whose start is passed again back to their start values. A Restart or Incremental loop rewinds
// every nested node before playing the next loop; an Incremental loop also adds the loop count to the
// nested tweens' increments. The sequence's own ease reshapes the time of the whole timeline.
#pragma once

#include <memory>
#include <vector>

#include "TweenNode.h"

namespace rt::detail {

class SequenceNode final : public TweenNode {
public:
    struct Child {
        std::shared_ptr<TweenNode> node;
        double start = 0;
    };

    // Places node at `start`; grows the duration to cover it.
    void Add(std::shared_ptr<TweenNode> node, double start);
    // Extends the timeline by an empty stretch of `seconds` (an interval).
    void AddInterval(double seconds);

    double appendEnd() const { return duration; }
    double lastInsert = 0;  // where Join places the next node
    const std::vector<Child>& children() const { return children_; }

    void Rewind(int64_t increment) override;
    void MarkKilled() override;

protected:
    void Apply(int64_t prevLoop, double prevTime, int64_t loop, double time, int64_t increment,
               bool callbacks) override;

private:
    double TimelinePosition(int64_t loop, double time) const;
    int64_t ChildIncrement(int64_t loop, int64_t increment) const;
    void Drive(double to, int64_t increment, bool callbacks);
    void RewindChildren(int64_t increment);

    std::vector<Child> children_;
    double head_ = 0;  // timeline position the nested nodes were last driven to
};

// A callback placed in a sequence: fires when the play head passes it, in either direction.
class CallbackNode final : public TweenNode {
public:
    TweenCallback callback;
    void PassedBackward(bool callbacks) override {
        if (callbacks) Invoke(callback);
    }

protected:
    void Apply(int64_t, double, int64_t, double, int64_t, bool callbacks) override {
        if (callbacks && !completed) Invoke(callback);
    }
};

}  // namespace rt::detail
