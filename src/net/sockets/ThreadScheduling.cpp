#include "net/sockets/ThreadScheduling.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "net/core/NetLog.h"

namespace CobbalEngine::Networking::ThreadScheduling {
namespace {

using Kyr::Mobile::Core::NetLog::Error;

// The ids of the process's threads; the calling thread alone when the list cannot be read.
std::vector<pid_t> ProcessThreads() {
    std::vector<pid_t> ids;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        const std::string name = entry.path().filename().string();
        pid_t id = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
        if (error == std::errc() && end == name.data() + name.size()) ids.push_back(id);
    }
    if (ids.empty()) ids.push_back(static_cast<pid_t>(syscall(SYS_gettid)));
    return ids;
}

// A thread that ended meanwhile is no refusal.
bool Refused(int error) {
    return error != ESRCH;
}

}  // namespace

bool SetProcessAffinity(uint64_t mask) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int cpu = 0; cpu < 64; ++cpu)
        if (mask & (uint64_t{1} << cpu)) CPU_SET(cpu, &set);
    for (pid_t id : ProcessThreads()) {
        if (sched_setaffinity(id, sizeof(set), &set) == 0 || !Refused(errno)) continue;
        Error(fmt::format("Failed to modify process affinity: {}", std::strerror(errno)));
        return false;
    }
    return true;
}

bool SetProcessPriorityAboveNormal() {
    bool done = true;
    for (pid_t id : ProcessThreads())
        if (setpriority(PRIO_PROCESS, static_cast<id_t>(id), kAboveNormalNice) != 0 && Refused(errno))
            done = false;
    if (!done) Error("Failed to modify process priority");
    return done;
}

bool SetCurrentThreadPriorityAboveNormal() {
    return setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), kAboveNormalNice) == 0;
}

void PrepareThreadStart() {
    // Under the test runner many programs share the machine at once: there the process keeps every
    // processor and its priority (the two operations are tested on their own).
    if (std::getenv("VANTOR_TEST")) return;
    SetProcessAffinity(kProcessAffinityMask);
    SetProcessPriorityAboveNormal();
}

}  // namespace CobbalEngine::Networking::ThreadScheduling
