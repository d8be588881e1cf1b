// The scripted peers started as processes of build/bin on free loopback ports, and where the tests find the
// checkout's files.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace SessionTest {

inline std::string SourceDir() {
    return std::filesystem::current_path().string();
}

inline std::string ScenarioPath(const std::string& name) {
    return SourceDir() + "/tests/session/scenarios/" + name;
}

// A peer program of build/bin, started with a scenario on a free port; its stdout lines are collected.
class PeerProcess {
public:
    PeerProcess(const std::string& program, const std::string& scenario,
                std::vector<std::string> extra = {}) {
        std::string path = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
        std::vector<std::string> args{path, "--scenario", scenario};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2], in[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        if (::pipe2(in, O_CLOEXEC) != 0) {
            ::close(out[0]);
            ::close(out[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(in[0]);
        fd_ = out[0];
        commands_ = in[1];
        reader_ = std::thread([this] { ReadLines(); });
        // The peer says where it listens, or ends: an event either way, however loaded the machine is (a
        // minute guards against a peer that does neither).
        std::unique_lock g(lock_);
        changed_.wait_for(g, std::chrono::minutes(1), [this] { return port_ != 0 || ended_; });
    }
    ~PeerProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (reader_.joinable()) reader_.join();
        if (fd_ >= 0) ::close(fd_);
        if (commands_ >= 0) ::close(commands_);
    }
    int Port() const { return port_; }
    // Writes one command line to the peer's standard input; false when it cannot be written.
    bool Command(const std::string& line) {
        // A peer that has ended must fail the write, not stop the test process.
        ::signal(SIGPIPE, SIG_IGN);
        const std::string text = line + "\n";
        return commands_ >= 0 &&
               ::write(commands_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    int Received(const std::string& name) const {
        std::lock_guard g(lock_);
        return CountLocked(name);
    }
    // Waits for the peer's line that it received the message `count` times (the peer writes it before it
    // answers, so once the client has the answer the line is on its way). False when the peer ended first,
    // or after a minute as a guard against a hang.
    bool WaitReceived(const std::string& name, int count = 1) const {
        std::unique_lock g(lock_);
        return changed_.wait_for(g, std::chrono::minutes(1),
                                 [&] { return CountLocked(name) >= count || ended_; }) &&
               CountLocked(name) >= count;
    }

    // The lines the peer wrote so far that start with `prefix`, in order.
    std::vector<std::string> LinesStartingWith(const std::string& prefix) const {
        std::lock_guard g(lock_);
        std::vector<std::string> found;
        for (auto& l : lines_)
            if (l.rfind(prefix, 0) == 0) found.push_back(l);
        return found;
    }

private:
    int CountLocked(const std::string& name) const {
        int n = 0;
        for (auto& l : lines_) n += l == "RECEIVED " + name;
        return n;
    }
    void ReadLines() {
        std::string line;
        char c;
        while (::read(fd_, &c, 1) == 1) {
            if (c != '\n') {
                line += c;
                continue;
            }
            std::lock_guard g(lock_);
            if (line.rfind("LISTENING ", 0) == 0) port_ = std::stoi(line.substr(10));
            lines_.push_back(line);
            line.clear();
            changed_.notify_all();
        }
        std::lock_guard g(lock_);
        ended_ = true;
        changed_.notify_all();
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    int commands_ = -1;
    std::atomic<int> port_{0};
    std::atomic<bool> ended_{false};
    std::thread reader_;
    mutable std::mutex lock_;
    mutable std::condition_variable changed_;
    std::vector<std::string> lines_;
};

}  // namespace SessionTest
