// How the engine sockets start their threads: every thread of the process is kept on the second processor
// and raised above normal, or the refusal is logged; a socket applies both when its threads start.
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "LogCapture.h"
#include "net/sockets/TCPSocket.h"
#include "net/sockets/ThreadScheduling.h"

namespace {

namespace Scheduling = CobbalEngine::Networking::ThreadScheduling;

bool OnlySecondProcessor(pid_t thread) {
    cpu_set_t set;
    if (sched_getaffinity(thread, sizeof(set), &set) != 0) return false;
    return CPU_COUNT(&set) == 1 && CPU_ISSET(1, &set);
}

bool SecondProcessorAvailable() {
    cpu_set_t set;
    return sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_ISSET(1, &set);
}

pid_t ThreadId() {
    return static_cast<pid_t>(syscall(SYS_gettid));
}

// A thread that waits until released, so that the process has a second thread while the steps run.
class Bystander {
public:
    Bystander()
        : thread_([this] {
              id_.store(ThreadId());
              std::unique_lock lock(mutex_);
              released_.wait(lock, [this] { return done_; });
          }) {
        while (id_.load() == 0) std::this_thread::yield();
    }
    ~Bystander() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        released_.notify_all();
        thread_.join();
    }
    pid_t Id() const { return id_.load(); }

private:
    std::atomic<pid_t> id_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool done_ = false;
    std::thread thread_;
};

TEST(ThreadScheduling, EveryThreadOfTheProcessKeepsToTheSecondProcessor) {
    rt::LogCapture log;
    Bystander other;
    const bool done = Scheduling::SetProcessAffinity(Scheduling::kProcessAffinityMask);
    if (!SecondProcessorAvailable() && !done) {
        EXPECT_TRUE(log.HasFragment("Failed to modify process affinity"));
        GTEST_SKIP() << "this machine offers no second processor";
    }
    ASSERT_TRUE(done);
    EXPECT_TRUE(OnlySecondProcessor(ThreadId()));
    EXPECT_TRUE(OnlySecondProcessor(other.Id()));
    EXPECT_FALSE(log.HasFragment("Failed to modify process affinity"));
}

TEST(ThreadScheduling, ThePriorityIsRaisedForEveryThreadOrTheRefusalIsLogged) {
    rt::LogCapture log;
    Bystander other;
    const bool done = Scheduling::SetProcessPriorityAboveNormal();
    if (done) {
        errno = 0;
        EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(ThreadId())), Scheduling::kAboveNormalNice);
        EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(other.Id())), Scheduling::kAboveNormalNice);
        EXPECT_FALSE(log.Has("Failed to modify process priority"));
    } else {
        EXPECT_EQ(log.Count("Failed to modify process priority"), 1);
    }
}

TEST(ThreadScheduling, ASocketsSendingThreadStartsOnTheSecondProcessorAboveNormal) {
    rt::LogCapture log;
    const char* underRunner = std::getenv("VANTOR_TEST");
    const std::string runnerValue = underRunner ? underRunner : "";
    ::unsetenv("VANTOR_TEST");  // as the client runs, not as the test runner
    {
        // Listening only: the sending thread starts at once and waits for its client.
        CobbalEngine::Networking::TCPSocket socket(0, 64, "127.0.0.1");
        if (SecondProcessorAvailable())
            EXPECT_TRUE(OnlySecondProcessor(ThreadId()));
        else
            EXPECT_TRUE(log.HasFragment("Failed to modify process affinity"));
        const bool raised =
            getpriority(PRIO_PROCESS, static_cast<id_t>(ThreadId())) == Scheduling::kAboveNormalNice;
        EXPECT_NE(raised, log.Has("Failed to modify process priority"));
        socket.Disconnect();
    }
    if (underRunner) ::setenv("VANTOR_TEST", runnerValue.c_str(), 1);
}

TEST(ThreadScheduling, UnderTheTestRunnerASocketThreadLeavesTheProcessOnEveryProcessor) {
    ::setenv("VANTOR_TEST", "1", 0);
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
    {
        CobbalEngine::Networking::TCPSocket socket(0, 64, "127.0.0.1");
        cpu_set_t after;
        ASSERT_EQ(sched_getaffinity(ThreadId(), sizeof(after), &after), 0);
        EXPECT_TRUE(CPU_EQUAL(&before, &after));
        socket.Disconnect();
    }
}

}  // namespace
