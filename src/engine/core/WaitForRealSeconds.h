// WaitForRealSeconds: a wait value that holds a routine back for a number of real seconds (unaffected by the
// time scale). The end is fixed when the value is made.
#pragma once

#include "Coroutine.h"
#include "Time.h"

namespace CobbalEngine::Core {

class WaitForRealSeconds final : public rt::IEnumerator {
public:
    explicit WaitForRealSeconds(float seconds) : _endTime(Now() + seconds) {}
    bool MoveNext() override { return Now() < _endTime; }

private:
    static float Now() { return static_cast<float>(rt::Time::GetRealtimeSinceStartup()); }
    float _endTime;
};

}  // namespace CobbalEngine::Core
