// DelayedAction: one entry of the DelayedActionPool: a callback to run once after a delay in scaled seconds,
// unscaled seconds or runner passes, and the id of the scheduling that occupies it (0 once it ran, was
// cancelled or is free). Entries are made once and reused; ids only grow, so a handle kept past its
// scheduling names nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Object.h"

namespace CobbalEngine::Core {

enum class DelayedActionType : int32_t {
    Scaled = 0,    // seconds of game time (the time scale slows or stops it)
    Unscaled = 1,  // seconds of real frame time
    Frames = 2,    // runner passes
};

struct DelayedActionHandle;

class DelayedAction : public std::enable_shared_from_this<DelayedAction> {
public:
    DelayedActionType delayedActionType = DelayedActionType::Scaled;

    // Pending: scheduled, not yet run and not cancelled.
    bool IsActive() const { return _handle != 0 && _isActive && !_isCancelled; }
    bool IsActive(uint64_t handle) const { return IsActive() && _handle == handle; }
    // Cancels the scheduling `handle` if it is still pending.
    void Cancel(uint64_t handle) {
        if (IsActive(handle)) Cancel();
    }
    // Cancels whatever the entry holds.
    void Cancel();

    uint64_t Handle() const { return _handle; }

private:
    friend class DelayedActionPool;

    DelayedActionHandle Initialize(std::function<void()> action, float duration, int frames,
                                   DelayedActionType type, uint64_t handle, rt::Object* owner);
    // Scheduled on behalf of an object that has been destroyed since.
    bool OwnerGone() const { return _hasOwner && !_owner; }
    // Counts one pass of `step` seconds; true when the entry is due.
    bool Step(float step);
    // Runs the callback of a due entry (errors are logged) and marks it done.
    void Excecute();

    std::function<void()> _action;
    float _duration = 0;
    int _frames = 0;
    bool _isCancelled = false;
    bool _isActive = false;
    float _currentDuration = 0;
    int _currentFrames = 0;
    uint64_t _handle = 0;
    rt::Ref<rt::Object> _owner;
    bool _hasOwner = false;
};

}  // namespace CobbalEngine::Core
