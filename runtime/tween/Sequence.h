// Sequence: a handle to a timeline of tweens, intervals and callbacks (see Tween.h for handle rules).
//
// Append places after everything added so far; Join at the start time of the element added last (so joins
// into an empty sequence all start at 0 and run in parallel); Insert at a given time. A tween's delay is part
// of its span in the sequence. Adding a tween that is already nested, has started playing or was killed is a
// programming error: it logs and adds nothing. Sequences play on their own, like tweens; a sequence
// completes when its last element has.
#pragma once

#include "Tween.h"

namespace rt {

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    operator Tween() const { return Tween(node_); }

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float atPosition, TweenCallback callback);
    Sequence& JoinCallback(TweenCallback callback);

private:
    using TweenHandle::TweenHandle;
    bool CanAdd(const char* what) const;
    friend class TweenManager;
};

extern template class TweenHandle<Sequence>;

}  // namespace rt
