// DelayedActionPool: runs a callback once, later, on the main thread: after a delay in scaled seconds, in
// unscaled seconds or in runner passes. A data-asset singleton stepped once per frame by the
// SingletonManager; a fixed pool of entries (100 unless the asset says otherwise) made when it initialises;
// entries in use occupy the indices 0 to _count - 1.
//
// A pass first fires, walking upward and re-reading the count, so an entry scheduled by a callback is stepped
// in the same pass with that frame's time; then it releases the entries that ran or were cancelled, moving
// the last entry in use into each released place. A delay of 0 seconds, or of 0 or 1 frames, runs in the
// first pass after scheduling. A callback that raises an exception is logged and counts as run; the others go
// on. An action scheduled on behalf of an object never runs once that object is destroyed. An action
// scheduled without a callback is a plain timer: its handle is active until it is due. Main thread only.
// Scheduling and firing allocate nothing beyond what the callback itself needs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "DelayedAction.h"
#include "DelayedActionHandle.h"
#include "ScriptableSingleton.h"

namespace CobbalEngine::Core {

class DelayedActionPool : public ScriptableSingleton<DelayedActionPool> {
    RT_OBJECT(DelayedActionPool, BaseScriptableSingleton, "CobbalEngine.Core.DelayedActionPool")
public:
    static constexpr int kDefaultCapacity = 100;

    // Schedules `action` on the pool (made on first use); the empty handle, after the pool-full error line,
    // when every entry is in use.
    static DelayedActionHandle Add(std::function<void()> action, float time, int frames,
                                   DelayedActionType type, rt::Object* owner = nullptr);
    static DelayedActionHandle Add(std::function<void()> action, float delay, rt::Object* owner = nullptr) {
        return Add(std::move(action), delay, 0, DelayedActionType::Scaled, owner);
    }
    static DelayedActionHandle AddUnscaled(std::function<void()> action, float unscaledDelay,
                                           rt::Object* owner = nullptr) {
        return Add(std::move(action), unscaledDelay, 0, DelayedActionType::Unscaled, owner);
    }
    static DelayedActionHandle AddFrames(std::function<void()> action, int frames,
                                         rt::Object* owner = nullptr) {
        return Add(std::move(action), 0, frames, DelayedActionType::Frames, owner);
    }
    // Cancels every entry in use; their handles are stale from then on. From inside a delayed callback it
    // also ends the current firing after that callback.
    static void CancelAllActions();

    DelayedActionHandle AddInternal(std::function<void()> action, float time, int frames,
                                    DelayedActionType type, rt::Object* owner);
    void CancelAllActionsInternal();

    int Capacity() const { return static_cast<int>(_actions.size()); }
    int Count() const { return _count; }

    void OnInitialize() override;
    void OnUpdate(float deltaTime, float unscaledDeltaTime) override;

    template <class V>
    void Reflect(V& v) {
        BaseScriptableSingleton::Reflect(v);
        v("_capacity", _capacity);
    }

private:
    int _capacity = kDefaultCapacity;
    int _count = 0;
    std::vector<std::shared_ptr<DelayedAction>> _actions;
    uint64_t _handle = 1;
};

}  // namespace CobbalEngine::Core
