/*
 * Steps the real-time wait and coroutine-backed routines.
 */
#include "Coroutine.h"

#include "Time.h"

namespace rt {

// The deadline is fixed at construction, not at the first step.
WaitForSecondsRealtime::WaitForSecondsRealtime(float seconds)
    : endTime_(Time::GetRealtimeSinceStartup() + static_cast<double>(seconds)) {}

bool WaitForSecondsRealtime::MoveNext() {
    return Time::GetRealtimeSinceStartup() < endTime_;
}

bool Routine::MoveNext() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    // The exchange clears the error, so it is thrown once; the body is then done and later calls
    // return false.
    if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
    return !handle_.done();
}

const YieldValue& Routine::Current() const {
    static const YieldValue none;
    return handle_ ? handle_.promise().current : none;
}

}  // namespace rt
