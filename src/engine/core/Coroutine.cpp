/*
 * Runs a stack of nested routines, one step per Execute call. A step looks at what the top routine
 * last yielded, pushes a nested routine or waits on an operation, then advances the top and pops
 * what has ended. Stop only sets the flag and clears the id; the stack itself is emptied by
 * Execute, so a routine may stop its own slot while it runs.
 */
#include "Coroutine.h"

#include <exception>
#include <utility>

#include "CoroutineHandle.h"
#include "engine/debugging/Debug.h"

namespace CobbalEngine::Core {

CoroutineHandle Coroutine::Initialize(std::shared_ptr<rt::IEnumerator> coroutine, uint64_t handle,
                                      rt::Object* owner) {
    _coroutine.Clear();
    _coroutine.Push(std::move(coroutine));
    _asyncOperation.reset();
    _handle = handle;
    _stopped = false;
    _owner.Reset(owner);
    // Recorded separately because a reference to a destroyed owner reads the same as one that was
    // never set.
    _hasOwner = owner != nullptr;
    return CoroutineHandle{weak_from_this(), handle};
}

void Coroutine::Clear() {
    _coroutine.Clear();
    _asyncOperation.reset();
    _owner.Reset();
    _hasOwner = false;
    _handle = 0;
}

void Coroutine::Stop(uint64_t handle) {
    if (handle != 0 && handle == _handle) Stop();
}

void Coroutine::Stop() {
    _stopped = true;
    _handle = 0;
}

bool Coroutine::Execute() {
    if (_hasOwner && !_owner) _stopped = true;
    if (_stopped || _coroutine.Count() == 0) {
        _stopped = true;
        Clear();
        return false;
    }
    try {
        // What the top routine yielded at its last step decides this step.
        const rt::YieldValue& yielded = _coroutine[_coroutine.Count() - 1]->Current();
        // The pushed routine takes its first step in this same call. Once it ends, the parent's
        // last yield still names it, but the loop below advances the parent before that value is
        // read again.
        if (yielded.kind == rt::YieldValue::Kind::Enumerator && yielded.enumerator) {
            _coroutine.Push(yielded.enumerator);
        } else if (!_asyncOperation && yielded.kind == rt::YieldValue::Kind::Operation && yielded.operation) {
            _asyncOperation = yielded.operation;
        }
        if (_asyncOperation) {
            // Returning before MoveNext keeps the routine suspended; once the operation is done,
            // the routine advances in this very step.
            if (!_asyncOperation->IsDone()) return true;
            _asyncOperation.reset();
        }
        // A routine that ends resumes the one below it in this same step.
        while (!_coroutine[_coroutine.Count() - 1]->MoveNext()) {
            _coroutine.Pop();
            if (_coroutine.Count() == 0) {
                _stopped = true;
                break;
            }
        }
        if (!_stopped) return true;
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("[CoroutineManager] A routine raised an unknown exception; it was stopped.");
    }
    _stopped = true;
    Clear();
    return false;
}

}  // namespace CobbalEngine::Core
