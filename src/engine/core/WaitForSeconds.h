// WaitForSeconds: a wait value of the pooled routine runner that holds a routine back for a number of seconds
// of scaled game time. The end is fixed when the value is made, not when it is first stepped; while the time
// scale is 0 game time stands still, and so does the wait.
//
//     co_yield WaitForSeconds(0.5f);
#pragma once

#include "Coroutine.h"
#include "Time.h"

namespace CobbalEngine::Core {

class WaitForSeconds final : public rt::IEnumerator {
public:
    explicit WaitForSeconds(float seconds) : _endTime(rt::Time::GetTime() + seconds) {}
    // True while waiting.
    bool MoveNext() override { return rt::Time::GetTime() < _endTime; }

private:
    float _endTime;
};

}  // namespace CobbalEngine::Core
