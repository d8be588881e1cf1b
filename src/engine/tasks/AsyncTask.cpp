/*
 * A stopwatch that can be resumed: closed spans add up in _elapsed, and a span still open is added
 * when the time is read.
 */
#include "AsyncTask.h"

#include "Time.h"

namespace CobbalEngine::Tasks {

int64_t AsyncTask::loadingTimeMs() const {
    double seconds = _elapsed;
    if (_timing) seconds += rt::Time::GetRealtimeSinceStartup() - _startedAt;
    // The cast truncates: 1.2345 s gives 1234 ms.
    return static_cast<int64_t>(seconds * 1000.0);
}

void AsyncTask::StartTimer() {
    if (_timing) return;
    _timing = true;
    _startedAt = rt::Time::GetRealtimeSinceStartup();
}

void AsyncTask::StopTimer() {
    if (!_timing) return;
    _elapsed += rt::Time::GetRealtimeSinceStartup() - _startedAt;
    _timing = false;
}

void AsyncTask::ResetTimer() {
    _elapsed = 0;
    _timing = false;
}

}  // namespace CobbalEngine::Tasks
