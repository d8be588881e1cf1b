// WaitForBarrier: a wait value that holds a routine back until its barrier object can resume (no text
// barrier left and no object barrier that still exists). No barrier object ends the wait at once.
#pragma once

#include <memory>
#include <utility>

#include "BarrierObject.h"
#include "Coroutine.h"

namespace CobbalEngine::Core {

class WaitForBarrier final : public rt::IEnumerator {
public:
    explicit WaitForBarrier(std::shared_ptr<BarrierObject> barrier) : _barrier(std::move(barrier)) {}
    bool MoveNext() override { return _barrier && !_barrier->CanResume(); }

private:
    std::shared_ptr<BarrierObject> _barrier;
};

}  // namespace CobbalEngine::Core
