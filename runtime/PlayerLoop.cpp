/*
 * Drives component callbacks from awakening to destruction. Refresh compares what a behaviour
 * should be with the flags stored on it, fires Awake, OnEnable or OnDisable, and joins or leaves
 * the callback lists; newly enabled behaviours wait in a start queue until RunStarts calls Start
 * and lets them into the frame lists. The Run and Send functions then walk one sorted list each.
 * All of it shares one LoopState, and since callbacks may re-enter this code, flags are set before
 * the callback they belong to.
 */
#include "PlayerLoop.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include "CoroutineRunner.h"
#include "ExecutionOrder.h"
#include "GameObject.h"
#include "Log.h"
#include "MonoBehaviour.h"

namespace rt {
namespace {

// Keeps a throwing callback from ending the pass: the exception is logged and the next behaviour
// still runs.
template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Exception("unknown exception in a component callback");
    }
}

// Lower order first, then lower seq: (-5, 9) comes before (0, 2), which comes before (0, 3).
struct Key {
    int order;
    uint64_t seq;
    bool operator<(const Key& o) const { return order != o.order ? order < o.order : seq < o.seq; }
};

// One callback's behaviours, sorted by Key.
class CallbackList {
public:
    struct Slot {
        Key key;
        MonoBehaviour* behaviour;
    };

    // Goes to a side list, so slots_ neither moves nor grows under a pass that is walking it.
    void Add(MonoBehaviour* b, Key key) { incoming_.push_back({key, b}); }

    // The key must equal the one the entry was added with, as the binary search relies on it. A
    // merged entry is only blanked, which keeps the indexes of a running pass valid; one still in
    // incoming_ can be swapped out, since that list is unsorted until Prepare.
    void Remove(MonoBehaviour* b, Key key) {
        auto it = std::lower_bound(slots_.begin(), slots_.end(), key,
                                   [](const Slot& s, const Key& k) { return s.key < k; });
        for (; it != slots_.end() && !(key < it->key); ++it) {
            if (it->behaviour == b) {
                it->behaviour = nullptr;
                ++removed_;
                return;
            }
        }
        for (auto& s : incoming_) {
            if (s.behaviour == b) {
                s = incoming_.back();
                incoming_.pop_back();
                return;
            }
        }
    }

    // Merges what was added and drops what was removed. Never during a pass.
    void Prepare() {
        // With nothing added or removed the list is already in order, so a quiet frame skips the
        // merge.
        if (incoming_.empty() && removed_ == 0) return;
        std::sort(incoming_.begin(), incoming_.end(),
                  [](const Slot& a, const Slot& b) { return a.key < b.key; });
        scratch_.clear();
        scratch_.reserve(slots_.size() + incoming_.size());
        size_t i = 0, j = 0;
        // Linear merge of two sorted runs that skips blanked slots: seqs 1, (blank), 4 with
        // incoming 2 become 1, 2, 4 when the orders are equal.
        while (i < slots_.size() || j < incoming_.size()) {
            if (i < slots_.size() && !slots_[i].behaviour) {
                ++i;
            } else if (j == incoming_.size() || (i < slots_.size() && slots_[i].key < incoming_[j].key)) {
                scratch_.push_back(slots_[i++]);
            } else {
                scratch_.push_back(incoming_[j++]);
            }
        }
        // Swapping keeps both buffers' capacity for the next merge.
        slots_.swap(scratch_);
        incoming_.clear();
        removed_ = 0;
    }

    template <class F>
    void ForEach(F&& f) {
        // Behaviours live all over the heap; fetching a few ahead hides most of the misses.
        constexpr size_t kAhead = 8;
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (i + kAhead < slots_.size()) __builtin_prefetch(slots_[i + kAhead].behaviour);
            // Read afresh for each slot, so a behaviour removed by an earlier callback of this
            // pass is not called.
            if (MonoBehaviour* b = slots_[i].behaviour) f(b);
        }
    }

    // New keys for every entry (the execution orders changed).
    template <class KeyOf>
    void Rekey(KeyOf&& keyOf) {
        // Drops the blanked slots first, because keyOf dereferences the behaviour. Like Prepare,
        // this must not run during a pass.
        Prepare();
        for (auto& s : slots_) s.key = keyOf(s.behaviour);
        std::sort(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) { return a.key < b.key; });
    }

    // Blanked slots still take up space: 10 slots with 2 blanked and 3 incoming count as 11.
    size_t Count() const { return slots_.size() - removed_ + incoming_.size(); }
    void Clear() {
        slots_.clear();
        incoming_.clear();
        scratch_.clear();
        removed_ = 0;
    }

private:
    std::vector<Slot> slots_;
    std::vector<Slot> incoming_;
    std::vector<Slot> scratch_;
    size_t removed_ = 0;
};

struct BatchEntry {
    Key key;
    Ref<MonoBehaviour> behaviour;
};

struct LoopState {
    CallbackList lists[PlayerLoop::kCallbackCount];
    std::vector<BatchEntry> startQueue;
    std::vector<BatchEntry> starting;
    std::vector<BatchEntry> batch;  // shared by nested RefreshTree calls, each on its own tail
};

// Allocated once and not freed, so it stays usable while other statics are destroyed at exit.
LoopState& State() {
    static auto* state = new LoopState();
    return *state;
}

// Indexed by PlayerLoop::Callback, so the entries must keep the order of that enum.
constexpr uint32_t kListTrait[PlayerLoop::kCallbackCount] = {
    MonoBehaviour::kHasUpdate, MonoBehaviour::kHasLateUpdate, MonoBehaviour::kHasFixedUpdate,
    MonoBehaviour::kHasFocus,  MonoBehaviour::kHasPause,      MonoBehaviour::kHasQuit,
};

// Depends on the three per-frame callbacks coming first in the enum.
bool IsFrameList(int list) {
    return list <= PlayerLoop::kFixedUpdate;
}

}  // namespace

struct PlayerLoopAccess {
    static Key KeyFor(MonoBehaviour* b) { return {b->order_, b->seq_}; }

    // Adds b to the frame lists or to the other lists, as the flag says, where its class has the
    // callback. The bits in lists_ prevent a second entry. Order and traits are read only while b
    // is in no list, since a changed order_ would make Remove search in the wrong place.
    static void Join(MonoBehaviour* b, bool frameLists) {
        auto& s = State();
        if (b->lists_ == 0) {
            b->order_ = ExecutionOrder::Get(b->GetType());
            b->traits_ = b->GetType().traits;
        }
        for (int l = 0; l < PlayerLoop::kCallbackCount; ++l) {
            uint32_t bit = 1u << l;
            if (IsFrameList(l) != frameLists || !(b->traits_ & kListTrait[l]) || (b->lists_ & bit)) continue;
            b->lists_ |= bit;
            s.lists[l].Add(b, KeyFor(b));
        }
    }

    static void Leave(MonoBehaviour* b) {
        auto& s = State();
        for (int l = 0; l < PlayerLoop::kCallbackCount; ++l) {
            uint32_t bit = 1u << l;
            if (!(b->lists_ & bit)) continue;
            b->lists_ &= ~bit;
            s.lists[l].Remove(b, KeyFor(b));
        }
    }
};

// Safe to repeat: when the flags already match the wanted state, no callback fires. Once
// destroyCalled_ is set it does nothing, so a destroyed behaviour cannot be enabled again.
void PlayerLoop::Refresh(MonoBehaviour* b) {
    if (!b || b->destroyCalled_) return;
    Ref<MonoBehaviour> alive(b);
    auto isLive = [&] {
        GameObject* go = b->gameObject_;
        return go && !b->destroying_ && !go->IsTearingDown() && go->IsActiveInHierarchy();
    };
    bool live = isLive();
    if (live && !b->awoken_) {
        // Set before the call, so that a Refresh triggered from inside Awake does not run Awake
        // again.
        b->awoken_ = true;
        b->order_ = ExecutionOrder::Get(b->GetType());
        Guarded([&] { b->Awake(); });
        if (!alive) return;
        // Awake may have deactivated the object or begun its destruction, so the earlier answer no
        // longer counts.
        live = isLive();
    }
    bool want = live && b->awoken_ && b->IsEnabled();
    if (want && !b->enabledState_) {
        b->enabledState_ = true;
        PlayerLoopAccess::Join(b, false);
        // A behaviour that has had its Start returns to the frame lists at once; otherwise it is
        // queued, and only once even if it is toggled several times before RunStarts.
        if (b->started_) {
            PlayerLoopAccess::Join(b, true);
        } else if (!b->startQueued_) {
            b->startQueued_ = true;
            State().startQueue.push_back({PlayerLoopAccess::KeyFor(b), Ref<MonoBehaviour>(b)});
        }
        Guarded([&] { b->OnEnable(); });
    } else if (!want && b->enabledState_) {
        b->enabledState_ = false;
        PlayerLoopAccess::Leave(b);
        // Routines stop with the object's activity (or destruction), not with the enabled flag.
        if (!live) CoroutineRunner::StopAll(b);
        Guarded([&] { b->OnDisable(); });
    } else if (!live) {
        // Reached by a behaviour disabled earlier, whose routines kept running until its object
        // went inactive.
        CoroutineRunner::StopAll(b);
    }
}

namespace {

// Appends the behaviours below the roots to the batch, sorted by execution order then hierarchy order;
// returns where they begin.
size_t CollectBatch(GameObject* const* roots, size_t count) {
    // Nested calls append behind the caller's entries, so begin marks this call's own tail. The
    // position within that tail serves as seq and keeps hierarchy order among equal execution
    // orders.
    auto& batch = State().batch;
    size_t begin = batch.size();
    for (size_t r = 0; r < count; ++r)
        detail::VisitHierarchy(roots[r], true, [&](GameObject* go) {
            for (size_t i = 0; i < go->GetComponentCount(); ++i) {
                // By the engine's type chain: a failing dynamic_cast per component is most of a wake's cost.
                Component* c = go->GetComponentAt(i);
                if (!c || !c->IsA(MonoBehaviour::StaticType())) continue;
                auto* b = static_cast<MonoBehaviour*>(c);
                batch.push_back(
                    {{ExecutionOrder::Get(b->GetType()), static_cast<uint64_t>(batch.size() - begin)},
                     Ref<MonoBehaviour>(b)});
            }
            return true;
        });
    std::sort(batch.begin() + static_cast<std::ptrdiff_t>(begin), batch.end(),
              [](const BatchEntry& a, const BatchEntry& b) { return a.key < b.key; });
    return begin;
}

}  // namespace

void PlayerLoop::RefreshTree(GameObject* root) {
    if (root) RefreshTrees(&root, 1);
}

void PlayerLoop::RefreshTrees(GameObject* const* roots, size_t count) {
    auto& batch = State().batch;
    size_t begin = CollectBatch(roots, count);
    size_t end = batch.size();
    // Goes by index up to a fixed end, because a callback may start a nested refresh that grows
    // the vector and moves its storage. The Ref comes back null for behaviours destroyed in the
    // meantime.
    for (size_t i = begin; i < end; ++i)
        if (MonoBehaviour* b = batch[i].behaviour.Get()) Refresh(b);
    batch.resize(begin);
}

// Two passes, so that every OnDisable below root has run before the first OnDestroy. Setting
// destroying_ makes Refresh see the behaviour as not live, which takes it down the disabling
// branch.
void PlayerLoop::RunDestroyCallbacks(GameObject* root) {
    auto& batch = State().batch;
    size_t begin = CollectBatch(&root, 1);
    size_t end = batch.size();
    for (size_t i = begin; i < end; ++i)
        if (MonoBehaviour* b = batch[i].behaviour.Get()) {
            b->destroying_ = true;
            Refresh(b);
        }
    for (size_t i = begin; i < end; ++i) {
        MonoBehaviour* b = batch[i].behaviour.Get();
        if (!b || b->destroyCalled_) continue;
        b->destroyCalled_ = true;
        Forget(b);
        // A behaviour that was never awoken gets no OnDestroy.
        if (b->awoken_) Guarded([&] { b->OnDestroy(); });
    }
    batch.resize(begin);
}

void PlayerLoop::Forget(MonoBehaviour* b) {
    PlayerLoopAccess::Leave(b);
    // The queue entry itself stays behind; RunStarts skips it because the flag is down.
    b->startQueued_ = false;
    CoroutineRunner::StopAll(b);
}

void PlayerLoop::RunStarts() {
    auto& s = State();
    // Behaviours enabled by a Start start in the same pass; a chain that never ends is cut after some rounds.
    for (int round = 0; round < 64 && !s.startQueue.empty(); ++round) {
        // Walks a separate vector, so behaviours queued by a Start land in startQueue and are
        // taken in the next round. What is left after 64 rounds waits for the next call.
        s.starting.swap(s.startQueue);
        s.startQueue.clear();
        std::sort(s.starting.begin(), s.starting.end(),
                  [](const BatchEntry& a, const BatchEntry& b) { return a.key < b.key; });
        for (size_t i = 0; i < s.starting.size(); ++i) {
            MonoBehaviour* b = s.starting[i].behaviour.Get();
            if (!b || !b->startQueued_) continue;
            b->startQueued_ = false;
            // Disabled since it was queued: Start is not lost, as the next enable finds
            // startQueued_ cleared and queues it again.
            if (!b->enabledState_ || b->started_) continue;
            b->started_ = true;
            Ref<MonoBehaviour> alive(b);
            Guarded([&] { b->Start(); });
            // If Start disabled the behaviour, it joins later through Refresh, which sees started_
            // set.
            if (alive && b->enabledState_) PlayerLoopAccess::Join(b, true);
        }
        s.starting.clear();
    }
}

namespace {

template <class F>
void RunList(PlayerLoop::Callback list, F&& call) {
    auto& l = State().lists[list];
    // Merging here, before the walk, is what makes additions from the last pass visible and holds
    // back those made during this one.
    l.Prepare();
    l.ForEach([&](MonoBehaviour* b) { Guarded([&] { call(b); }); });
}

}  // namespace

struct PlayerLoopCalls {
    static void Update(MonoBehaviour* b) { b->Update(); }
    static void LateUpdate(MonoBehaviour* b) { b->LateUpdate(); }
    static void FixedUpdate(MonoBehaviour* b) { b->FixedUpdate(); }
    static void Focus(MonoBehaviour* b, bool v) { b->OnApplicationFocus(v); }
    static void Pause(MonoBehaviour* b, bool v) { b->OnApplicationPause(v); }
    static void Quit(MonoBehaviour* b) { b->OnApplicationQuit(); }
};

void PlayerLoop::RunFixedUpdate() {
    RunList(kFixedUpdate, PlayerLoopCalls::FixedUpdate);
}
void PlayerLoop::RunUpdate() {
    RunList(kUpdate, PlayerLoopCalls::Update);
}
void PlayerLoop::RunLateUpdate() {
    RunList(kLateUpdate, PlayerLoopCalls::LateUpdate);
}
void PlayerLoop::SendFocus(bool v) {
    RunList(kFocus, [v](MonoBehaviour* b) { PlayerLoopCalls::Focus(b, v); });
}
void PlayerLoop::SendPause(bool v) {
    RunList(kPause, [v](MonoBehaviour* b) { PlayerLoopCalls::Pause(b, v); });
}
void PlayerLoop::SendQuit() {
    RunList(kQuit, PlayerLoopCalls::Quit);
}

size_t PlayerLoop::Count(Callback list) {
    return State().lists[list].Count();
}

void PlayerLoop::OnExecutionOrderChanged() {
    for (auto& l : State().lists)
        l.Rekey([](MonoBehaviour* b) {
            // order_ has to change together with the stored key, because Leave rebuilds the key
            // from order_ to find the entry.
            b->order_ = ExecutionOrder::Get(b->GetType());
            return PlayerLoopAccess::KeyFor(b);
        });
}

void PlayerLoop::Reset() {
    auto& s = State();
    for (auto& l : s.lists) l.Clear();
    s.startQueue.clear();
    s.starting.clear();
    s.batch.clear();
}

}  // namespace rt
