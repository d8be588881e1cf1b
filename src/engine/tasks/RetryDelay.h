// RetryDelay: the real seconds a failed transfer waits before its next attempt, shared by the download
// tasks so that a server that keeps failing is never hammered in a tight loop. Main thread only.
#pragma once

#include <string>

namespace CobbalEngine::Tasks {

class RetryDelay {
public:
    static constexpr float kDefaultSeconds = 1.0f;

    static float Seconds() { return Value(); }
    // Values below 0 count as 0 (tests use short delays).
    static void SetSeconds(float seconds) { Value() = seconds < 0 ? 0 : seconds; }
    // " in 1 s", " in 0.05 s": the part of a retry log line that says how long the wait is.
    static std::string Describe();

private:
    static float& Value() {
        static float seconds = kDefaultSeconds;
        return seconds;
    }
};

}  // namespace CobbalEngine::Tasks
