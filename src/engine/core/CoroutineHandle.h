// CoroutineHandle: a value naming one routine of the pooled runner: its slot and the id it started with.
// The handle does something only while the slot still runs that very routine; the empty handle (id 0), a
// handle of a routine that ended and a handle of a reused slot do nothing.
#pragma once

#include <cstdint>
#include <memory>

#include "Coroutine.h"

namespace CobbalEngine::Core {

struct CoroutineHandle {
    std::weak_ptr<Coroutine> _coroutine;
    uint64_t _handle = 0;

    uint64_t Id() const { return _handle; }
    bool IsEmpty() const { return _handle == 0; }
    // True while the routine runs (not ended, not stopped).
    bool IsRunning() const {
        auto slot = _coroutine.lock();
        return slot && _handle != 0 && slot->Handle() == _handle;
    }
    // Stops the routine; it is not stepped again and its slot is freed at the runner's next pass.
    void StopCoroutine() const {
        if (auto slot = _coroutine.lock(); slot && _handle != 0) slot->Stop(_handle);
    }
};

}  // namespace CobbalEngine::Core
