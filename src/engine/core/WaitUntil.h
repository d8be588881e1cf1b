// WaitUntil: a wait value that holds a routine back until its predicate answers true (asked once per step;
// an empty predicate ends the wait at once).
#pragma once

#include <functional>
#include <utility>

#include "Coroutine.h"

namespace CobbalEngine::Core {

class WaitUntil final : public rt::IEnumerator {
public:
    explicit WaitUntil(std::function<bool()> predicate) : _predicate(std::move(predicate)) {}
    bool MoveNext() override { return _predicate && !_predicate(); }

private:
    std::function<bool()> _predicate;
};

}  // namespace CobbalEngine::Core
