/*
 * Lends out prebuilt entries from the front of _actions and takes them back by swapping, so the
 * entry objects are reused rather than freed. The static calls find the singleton and forward to
 * the Internal methods, which move the boundary _count. OnUpdate works up to that same boundary
 * twice, first to fire and then to compact.
 */
#include "DelayedActionPool.h"

#include <algorithm>
#include <utility>

#include "engine/debugging/Debug.h"

namespace CobbalEngine::Core {

DelayedActionHandle DelayedActionPool::Add(std::function<void()> action, float time, int frames,
                                           DelayedActionType type, rt::Object* owner) {
    // Without a singleton the action is dropped and the caller gets the empty handle.
    DelayedActionPool* pool = Instance();
    return pool ? pool->AddInternal(std::move(action), time, frames, type, owner) : DelayedActionHandle{};
}

void DelayedActionPool::CancelAllActions() {
    if (DelayedActionPool* pool = Instance()) pool->CancelAllActionsInternal();
}

void DelayedActionPool::OnInitialize() {
    ScriptableSingleton<DelayedActionPool>::OnInitialize();
    // A repeated initialisation keeps the existing entries and whatever is scheduled in them.
    if (!_actions.empty()) return;
    // A negative capacity counts as 0, which gives a pool where every Add fails with the error
    // below.
    const int capacity = std::max(_capacity, 0);
    _actions.reserve(capacity);
    for (int i = 0; i < capacity; ++i) _actions.push_back(std::make_shared<DelayedAction>());
}

DelayedActionHandle DelayedActionPool::AddInternal(std::function<void()> action, float time, int frames,
                                                   DelayedActionType type, rt::Object* owner) {
    if (_count >= static_cast<int>(_actions.size())) {
        Debug::LogError(
            "[DelayedActionPool] No more space in the pool. Create a pool with a higher capacity.");
        return {};
    }
    DelayedAction& entry = *_actions[_count++];
    // The id grows with each scheduling, so a reused entry never carries the number of its earlier
    // use.
    const uint64_t id = _handle++;
    return entry.Initialize(std::move(action), time, frames, type, id, owner);
}

void DelayedActionPool::CancelAllActionsInternal() {
    for (int i = _count - 1; i >= 0; --i) _actions[i]->Cancel();
    // The entries stay in the vector for reuse; a firing loop in progress sees the 0 and ends.
    _count = 0;
}

void DelayedActionPool::OnUpdate(float deltaTime, float unscaledDeltaTime) {
    // Firing: upward, re-reading the count, so entries scheduled by a callback are stepped in this pass.
    for (int i = 0; i < _count; ++i) {
        DelayedAction& entry = *_actions[i];
        if (!entry.IsActive()) continue;
        if (entry.OwnerGone()) {
            entry.Cancel();
            continue;
        }
        float step;
        switch (entry.delayedActionType) {
            case DelayedActionType::Scaled:
            case DelayedActionType::Frames:
                step = deltaTime;
                break;
            case DelayedActionType::Unscaled:
                step = unscaledDeltaTime;
                break;
            default:
                continue;
        }
        if (entry.Step(step)) entry.Excecute();
    }
    // Compaction: the entries still pending move to the front.
    for (int i = _count - 1; i >= 0; --i) {
        // Going downward, whatever is swapped into i has already been checked and is pending. With
        // four in use and 1 and 3 finished, i = 3 lowers the count to 3, then i = 1 lowers it to 2
        // and swaps entries 1 and 2, leaving the pending ones at 0 and 1. Their order may change.
        if (_actions[i]->IsActive()) continue;
        --_count;
        if (i < _count) std::swap(_actions[i], _actions[_count]);
    }
}

}  // namespace CobbalEngine::Core
