// ThreadScheduling: how the engine sockets start their threads. Before a thread starts, the whole process is
// kept on the second processor (mask 2) and raised above normal priority; the new thread then raises itself
// above normal. On Linux these are the CPU affinity of every thread of the process and the scheduling
// priority (nice value) of each thread. A refusal (no such processor, no permission to raise a priority) is
// a log line and the socket goes on with the scheduling it has.
#pragma once

#include <cstdint>
#include <thread>
#include <utility>

namespace CobbalEngine::Networking::ThreadScheduling {

constexpr uint64_t kProcessAffinityMask = 2;  // bit i stands for processor i
constexpr int kAboveNormalNice = -5;          // "above normal": below the default nice value 0

// Every thread of the process keeps to the processors of `mask`; false (logged) when the system refuses.
bool SetProcessAffinity(uint64_t mask);
// Every thread of the process gets the above-normal priority; logs "Failed to modify process priority" and
// returns false when the system refuses.
bool SetProcessPriorityAboveNormal();
// The calling thread gets the above-normal priority; false when refused (the thread keeps its own).
bool SetCurrentThreadPriorityAboveNormal();
// The two process steps, in that order, done before a socket thread starts.
void PrepareThreadStart();

// A socket thread: the process steps, then the thread, which raises its own priority before `body` runs.
template <class F>
std::thread StartSocketThread(F body) {
    PrepareThreadStart();
    return std::thread([body = std::move(body)]() mutable {
        SetCurrentThreadPriorityAboveNormal();
        body();
    });
}

}  // namespace CobbalEngine::Networking::ThreadScheduling
