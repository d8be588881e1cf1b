/*
 * Holds one scheduled callback with the counters that tell when it is due. Initialize takes the
 * entry over for a new id, Step advances the counters, and Excecute runs the callback once and
 * releases the entry.
 */
#include "DelayedAction.h"

#include <exception>
#include <string>
#include <utility>

#include "DelayedActionHandle.h"
#include "engine/debugging/Debug.h"

namespace CobbalEngine::Core {

DelayedActionHandle DelayedAction::Initialize(std::function<void()> action, float duration, int frames,
                                              DelayedActionType type, uint64_t handle, rt::Object* owner) {
    _action = std::move(action);
    _frames = frames;
    delayedActionType = type;
    _duration = duration;
    _isCancelled = false;
    _isActive = true;
    _currentDuration = 0;
    _currentFrames = 0;
    _handle = handle;
    _owner.Reset(owner);
    _hasOwner = owner != nullptr;
    return DelayedActionHandle{handle, weak_from_this()};
}

void DelayedAction::Cancel() {
    // Clearing the id makes existing handles to this scheduling inert.
    _handle = 0;
    _action = nullptr;
    _isCancelled = true;
    _isActive = false;
    _owner.Reset();
    _hasOwner = false;
}

bool DelayedAction::Step(float step) {
    _currentDuration += step;
    _currentFrames += 1;
    if (delayedActionType == DelayedActionType::Frames) return _currentFrames >= _frames;
    return _currentDuration >= _duration;
}

void DelayedAction::Excecute() {
    const uint64_t running = _handle;
    // Moved out first: the callback may cancel everything (which clears this entry's callback) or schedule
    // into this very entry.
    std::function<void()> action = std::move(_action);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    _action = nullptr;
    if (action) {
        try {
            action();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("DelayedActionPool-error: ") + e.what());
        } catch (...) {
            Debug::LogError("DelayedActionPool-error: unknown exception");
        }
    }
    // A different id means the callback cancelled this entry or the entry was scheduled anew, and
    // that newer state must not be wiped.
    if (_handle == running) {
        _handle = 0;
        _isActive = false;
        _owner.Reset();
        _hasOwner = false;
    }
}

}  // namespace CobbalEngine::Core
