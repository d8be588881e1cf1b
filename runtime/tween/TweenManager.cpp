/*
 * Owns the root tweens and moves them through time. New nodes enter roots_, the four update calls
 * feed Step with their own update type, and finished, killed or newly nested nodes leave through
 * Compact. Callbacks may create, nest or kill tweens in the middle of a step, so updating_ and
 * dirty_ put off the erasing until the outermost step is done. The bulk calls work on a copy of
 * the list for the same reason.
 */
#include "TweenManager.h"

#include <algorithm>

#include "Log.h"
#include "SequenceNode.h"

namespace rt {

TweenManager::TweenManager() = default;

// Tweens die with their manager without running any callback: whatever the callbacks use may be gone.
TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Main() {
    // Never deleted, so it stays usable while other static objects are being destroyed at exit.
    static TweenManager* main = new TweenManager();
    return *main;
}

// The node is not in roots_ yet and will not be stepped until Adopt puts it there.
std::shared_ptr<detail::Tweener> TweenManager::NewTweener(int count, float duration) {
    auto node = std::make_shared<detail::Tweener>();
    node->manager = this;
    node->count = count;
    node->duration = duration > 0 ? duration : 0;
    node->ease = defaultEase == Ease::Unset ? Ease::OutQuad : defaultEase;
    node->autoKill = defaultAutoKill;
    return node;
}

void TweenManager::SetPath(detail::Tweener& t, std::vector<std::array<float, 4>> path) {
    t.path = std::move(path);
}

// roots_ holds the owning pointer and the returned handle only a weak one, so dropping the handle
// does not stop the tween.
Tween TweenManager::Adopt(std::shared_ptr<detail::TweenNode> node) {
    roots_.push_back(node);
    return Tween(node);
}

rt::Sequence TweenManager::Sequence() {
    auto node = std::make_shared<detail::SequenceNode>();
    node->manager = this;
    // Linear instead of the default ease, so that nested tweens keep their own timing unless the
    // user reshapes the whole timeline.
    node->ease = Ease::Linear;
    node->autoKill = defaultAutoKill;
    roots_.push_back(node);
    return rt::Sequence(node);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    Step(UpdateType::Normal, scaledDelta, unscaledDelta);
}
void TweenManager::LateUpdate(float scaledDelta, float unscaledDelta) {
    Step(UpdateType::Late, scaledDelta, unscaledDelta);
}
void TweenManager::FixedUpdate(float scaledDelta, float unscaledDelta) {
    Step(UpdateType::Fixed, scaledDelta, unscaledDelta);
}
void TweenManager::ManualUpdate(float scaledDelta, float unscaledDelta) {
    Step(UpdateType::Manual, scaledDelta, unscaledDelta);
}

void TweenManager::Step(UpdateType type, float scaledDelta, float unscaledDelta) {
    // A counter and not a flag, because a callback may run another update inside this one.
    ++updating_;
    // Tweens made by callbacks during this step wait for the next one.
    const size_t count = roots_.size();
    // Indexed because callbacks can append to roots_ and reallocate it; entries below count keep
    // their places, as nothing is erased while updating_ is above 0.
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenNode> node = roots_[i];  // alive through its callbacks
        if (node->killed || node->parent || !node->playing || node->updateType != type) continue;
        // Tested before Goto, so a tween whose object is gone does not touch its value again.
        if (!node->LinkAlive()) {
            KillNode(node, false);
            continue;
        }
        double delta = node->independentUpdate ? unscaledDelta : scaledDelta;
        // The two scales multiply: a delta of 0.1 with a manager scale of 0.5 and a tween scale of
        // 3 gives 0.15. The next line turns negative and NaN results into 0, so a step does not
        // run backwards.
        delta *= static_cast<double>(timeScale) * node->timeScale;
        if (!(delta > 0)) delta = 0;
        node->Goto(node->position + delta, 0, true);
        if (node->completed && !node->killed) {
            if (node->autoKill)
                KillNode(node, false);
            else
                node->playing = false;
        }
    }
    --updating_;
    if (updating_ == 0 && dirty_) Compact();
}

void TweenManager::Compact() {
    std::erase_if(roots_, [](const auto& n) { return n->killed || n->parent; });
    dirty_ = false;
}

// The argument is not needed: Compact recognises the nested node by its parent, which must be set
// before this call. During a step the entry stays in the list and is skipped.
void TweenManager::RemoveRoot(detail::TweenNode*) {
    dirty_ = true;
    if (updating_ == 0) Compact();
}

void TweenManager::CompleteNode(const std::shared_ptr<detail::TweenNode>& node) {
    if (!node || node->killed) return;
    if (node->parent) {
        Log::Warning("Tween: a tween inside a sequence completes with its sequence");
        return;
    }
    if (!node->completed) {
        // An endless tween ends with the loop it is in.
        if (node->IsEndless()) {
            // Stopped in loopIndex 2, the third loop, the tween gets 3 loops and so ends with that
            // one. The cap keeps the 64-bit index within int.
            int64_t loop = node->started ? node->loopIndex + 1 : 1;
            node->loops = loop < 1000000000 ? static_cast<int>(loop) : 1000000000;
        }
        node->Goto(node->FullDuration(), 0, true);
    }
    // A callback raised by Goto may already have killed the tween.
    if (node->killed) return;
    if (node->completed && node->autoKill)
        KillNode(node, false);
    else
        node->playing = false;
}

// Pass a pointer of your own and not an element of roots_, because callbacks can reallocate the
// list and Compact can erase the entry.
void TweenManager::KillNode(const std::shared_ptr<detail::TweenNode>& node, bool complete) {
    if (!node || node->killed) return;
    if (node->parent) {
        Log::Warning("Tween: a tween inside a sequence is killed with its sequence");
        return;
    }
    if (complete && !node->completed) {
        bool autoKill = node->autoKill;
        // Switched off so that CompleteNode leaves the tween alive and the kill happens once,
        // below; the user's setting is put back afterwards.
        node->autoKill = false;
        CompleteNode(node);
        node->autoKill = autoKill;
        if (node->killed) return;
    }
    node->MarkKilled();
    dirty_ = true;
    if (updating_ == 0) Compact();
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    // The copy keeps the nodes alive and the loop valid while callbacks change roots_. Killed and
    // parent are tested on each turn, since an earlier kill's callbacks may have changed a later
    // node.
    auto snapshot = roots_;
    int killed = 0;
    for (auto& node : snapshot) {
        if (node->killed || node->parent || !node->hasLink || node->link.Get() != target) continue;
        KillNode(node, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::Kill(std::string_view id, bool complete) {
    auto snapshot = roots_;
    int killed = 0;
    for (auto& node : snapshot) {
        if (node->killed || node->parent || node->id != id) continue;
        KillNode(node, complete);
        ++killed;
    }
    return killed;
}

// Tweens created by callbacks during the loop are not in the copy and survive.
int TweenManager::KillAll(bool complete) {
    auto snapshot = roots_;
    int killed = 0;
    for (auto& node : snapshot) {
        if (node->killed || node->parent) continue;
        KillNode(node, complete);
        ++killed;
    }
    return killed;
}

// Tweens without auto-kill stay in the list, stopped at their end.
int TweenManager::CompleteAll() {
    auto snapshot = roots_;
    int done = 0;
    for (auto& node : snapshot) {
        if (node->killed || node->parent || node->completed) continue;
        CompleteNode(node);
        ++done;
    }
    return done;
}

// Paused tweens count too. The filter matters during a step, when dead or nested entries may still
// be listed.
int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(roots_.begin(), roots_.end(), [](const auto& n) { return !n->killed && !n->parent; }));
}

namespace {
// A node counts itself plus its children, at any depth: a sequence of two tweens and a callback
// gives 4.
int CountTree(const detail::TweenNode& node) {
    int total = 1;
    if (auto* seq = dynamic_cast<const detail::SequenceNode*>(&node))
        for (auto& child : seq->children()) total += CountTree(*child.node);
    return total;
}
}  // namespace

int TweenManager::TotalCount() const {
    int total = 0;
    for (auto& n : roots_)
        if (!n->killed && !n->parent) total += CountTree(*n);
    return total;
}

// Normally distributed components, divided by their length, give a direction with no preferred
// axis: (3, 4) has length 5 and becomes (0.6, 0.8). count must not be negative; 0 returns an empty
// vector.
std::vector<float> TweenManager::RandomUnit(int count) {
    std::normal_distribution<float> normal(0, 1);
    std::vector<float> v(static_cast<size_t>(count));
    float len = 0;
    for (auto& c : v) {
        c = normal(random_);
        len += c * c;
    }
    len = std::sqrt(len);
    // A length too small to divide by falls back to the first axis, so a non-empty result still
    // has length 1.
    if (!(len > 1e-6f)) {
        std::fill(v.begin(), v.end(), 0.0f);
        if (!v.empty()) v[0] = 1;
        return v;
    }
    for (auto& c : v) c /= len;
    return v;
}

}  // namespace rt
