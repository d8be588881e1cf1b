/*
 * Builds a sequence's timeline by putting tweens, intervals and callbacks into its SequenceNode.
 * Tweens pass through Place, which checks them, hands them to the node and takes them off the
 * manager's root list; callbacks become new nodes that were never on that list. Start times for
 * appending and joining come from two values the node keeps, its end and the start of its last
 * element, so the order of calls shapes the result.
 */
#include "Sequence.h"

#include "Log.h"
#include "SequenceNode.h"
#include "TweenManager.h"

namespace rt {
namespace {

detail::SequenceNode& AsSequence(const std::shared_ptr<detail::TweenNode>& n) {
    return static_cast<detail::SequenceNode&>(*n);
}

}  // namespace

// A dead handle is refused silently, a started or nested sequence with a log line, since playback
// or the parent already relies on its length.
bool Sequence::CanAdd(const char* what) const {
    auto s = Lock();
    if (!s || s->killed) return false;
    if (s->started || s->parent) {
        Log::Error(std::string("Sequence: can't ") + what + " once the sequence has started or is nested");
        return false;
    }
    return true;
}

namespace {

// Places a tween in the sequence at `start`; false (and a log line) when it cannot go there.
bool Place(const std::shared_ptr<detail::TweenNode>& s, const std::shared_ptr<detail::TweenNode>& t,
           double start) {
    if (!t || t->killed || t->parent || t->started || t == s || t->manager != s->manager) {
        Log::Error("Sequence: can't add a tween that is nested, started, killed or from another manager");
        return false;
    }
    // Has to precede Add, which reads the tween's full length to grow the sequence.
    if (t->IsEndless()) {
        Log::Warning("Sequence: an endless tween inside a sequence plays once");
        t->loops = 1;
    }
    AsSequence(s).Add(t, start > 0 ? start : 0);
    // Has to follow Add: the manager drops roots that have a parent, and Add sets it.
    s->manager->RemoveRoot(t.get());
    return true;
}

std::shared_ptr<detail::TweenNode> MakeCallback(detail::TweenNode& owner, TweenCallback callback) {
    auto node = std::make_shared<detail::CallbackNode>();
    node->manager = owner.manager;
    node->callback = std::move(callback);
    return node;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (!CanAdd("append")) return *this;
    auto s = Lock();
    Place(s, tween.Lock(), AsSequence(s).appendEnd());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (!CanAdd("join")) return *this;
    auto s = Lock();
    Place(s, tween.Lock(), AsSequence(s).lastInsert);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    if (!CanAdd("insert")) return *this;
    Place(Lock(), tween.Lock(), atPosition);
    return *this;
}

// Moves the Join point too: after 3 s of content, a 0.5 s interval leaves Join at 3 and Append at
// 3.5.
Sequence& Sequence::AppendInterval(float seconds) {
    if (!CanAdd("append an interval")) return *this;
    AsSequence(Lock()).AddInterval(seconds > 0 ? seconds : 0);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (!CanAdd("append a callback")) return *this;
    auto s = Lock();
    AsSequence(s).Add(MakeCallback(*s, std::move(callback)), AsSequence(s).appendEnd());
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, TweenCallback callback) {
    if (!CanAdd("insert a callback")) return *this;
    auto s = Lock();
    AsSequence(s).Add(MakeCallback(*s, std::move(callback)), atPosition > 0 ? atPosition : 0);
    return *this;
}

Sequence& Sequence::JoinCallback(TweenCallback callback) {
    if (!CanAdd("join a callback")) return *this;
    auto s = Lock();
    AsSequence(s).Add(MakeCallback(*s, std::move(callback)), AsSequence(s).lastInsert);
    return *this;
}

}  // namespace rt
