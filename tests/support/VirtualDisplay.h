// VirtualDisplay: an X server of the test's own (Xvfb) on a free display number, for tests that open real
// windows; stopped when the object goes. It uses the system alone, no client code, so the runtime's tests
// include it too.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace TestSupport {

class VirtualDisplay {
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // The Xvfb program, empty when it is not installed.
    static std::string Find() {
        for (const char* dir : {"/usr/bin/", "/usr/local/bin/"})
            if (std::filesystem::exists(std::string(dir) + "Xvfb")) return std::string(dir) + "Xvfb";
        return "";
    }

    // Starts Xvfb with one screen of `screen` ("WIDTHxHEIGHTxDEPTH"); false when it is not installed or did
    // not start. Xvfb picks the display number and tells it through a pipe once it is ready.
    bool Start(const std::string& screen) {
        const std::string program = Find();
        if (program.empty() || pid_ > 0) return false;
        int fds[2];
        if (::pipe(fds) != 0) return false;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            int null = ::open("/dev/null", O_WRONLY);
            if (null >= 0) {
                ::dup2(null, 1);
                ::dup2(null, 2);
            }
            const std::string fd = std::to_string(fds[1]);
            ::execl(program.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
                    "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Blocks until Xvfb writes its display number, or exits and so closes the pipe.
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
        ::close(fds[0]);
        if (number.empty()) return false;
        display_ = ":" + number;
        return true;
    }

    // ":N" once started, empty before.
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace TestSupport
