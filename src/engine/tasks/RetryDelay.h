// RetryDelay: the real seconds a failed transfer waits before its next attempt, shared by the download
// tasks so that a server that keeps failing is never hammered in a tight loop: the base delay after one
// failure, doubled after each further failure in a row, at most a minute. Main thread only.
#pragma once

#include <string>

namespace CobbalEngine::Tasks {

class RetryDelay {
public:
    static constexpr float kDefaultSeconds = 1.0f;
    static constexpr float kMaxSeconds = 60.0f;

    static float Seconds() { return Value(); }
    // Values below 0 count as 0 (tests use short delays).
    static void SetSeconds(float seconds) { Value() = seconds < 0 ? 0 : seconds; }
    // The wait after `failures` failures in a row (1 for the first): Seconds() doubled failures - 1
    // times, capped at kMaxSeconds (or at Seconds() when that is longer).
    static float SecondsAfter(int failures);
    // " in 1 s", " in 0.05 s": the part of a retry log line that says how long the wait is.
    static std::string Describe();
    // The same for the wait after `failures` failures, followed from the second failure on by
    // " (keeps failing: N attempts in a row)".
    static std::string Describe(int failures);

private:
    static float& Value() {
        static float seconds = kDefaultSeconds;
        return seconds;
    }
};

}  // namespace CobbalEngine::Tasks
