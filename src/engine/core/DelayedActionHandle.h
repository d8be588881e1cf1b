// DelayedActionHandle: a value naming one scheduling of the DelayedActionPool: its entry and the id it was
// given. It does something only while the entry still holds that very scheduling; the empty handle (id 0)
// and the handle of a scheduling that ran, was cancelled or whose entry was reused do nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "DelayedAction.h"

namespace CobbalEngine::Core {

struct DelayedActionHandle {
    uint64_t _handle = 0;
    std::weak_ptr<DelayedAction> _delayedAction;

    uint64_t Id() const { return _handle; }
    bool IsActive() const {
        auto entry = _delayedAction.lock();
        return entry && entry->IsActive(_handle);
    }
    // The action will not run.
    void Cancel() const {
        if (auto entry = _delayedAction.lock()) entry->Cancel(_handle);
    }
    // Handles compare by id only.
    bool Equals(const DelayedActionHandle& other) const { return _handle == other._handle; }
    bool operator==(const DelayedActionHandle& other) const { return Equals(other); }
};

}  // namespace CobbalEngine::Core
