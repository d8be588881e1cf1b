// Coroutine: one slot of the pooled routine runner (CoroutineManager). It holds the running routine at the
// bottom of a small stack and the nested routines and wait values it yielded above it, the engine operation
// it waits on, and the id of the routine occupying it (0 when free or stopped). Slots are made once and
// reused; ids only grow, so a handle kept past its routine's end names nothing.
//
// This header also brings in the engine's enumerator interface and Routine (runtime/Coroutine.h), which the
// routines run by this slot are made of.
#pragma once

#include <Coroutine.h>

#include <cstdint>
#include <memory>

#include "AsyncOperation.h"
#include "Object.h"
#include "engine/collections/FastStack.h"

namespace CobbalEngine::Core {

struct CoroutineHandle;

class Coroutine : public std::enable_shared_from_this<Coroutine> {
public:
    Coroutine() : _coroutine(2) {}

    uint64_t Handle() const { return _handle; }
    bool IsStopped() const { return _stopped; }

    // Empties the stack, pushes `coroutine`, takes the id and clears the stopped flag. With an owner the
    // routine stops for good at the first step after the owner is destroyed.
    CoroutineHandle Initialize(std::shared_ptr<rt::IEnumerator> coroutine, uint64_t handle,
                               rt::Object* owner = nullptr);
    // One frame's step: false once the routine ended, was stopped, lost its owner or raised an exception
    // (which is logged; it ends this routine only). The slot is empty and its id 0 after a false.
    bool Execute();
    // Marks the slot stopped and clears its id, when `handle` is its id.
    void Stop(uint64_t handle);
    void Stop();

private:
    void Clear();

    Collections::Generic::FastStack<std::shared_ptr<rt::IEnumerator>> _coroutine;
    std::shared_ptr<rt::AsyncOperation> _asyncOperation;
    bool _stopped = true;
    uint64_t _handle = 0;
    rt::Ref<rt::Object> _owner;
    bool _hasOwner = false;
};

}  // namespace CobbalEngine::Core
