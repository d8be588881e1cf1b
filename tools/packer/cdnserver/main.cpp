// vantor-cdn-server FOLDER [--port N]: serves a content-delivery folder on 127.0.0.1 until stopped.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "CdnServer.h"

namespace {
// Parses the command line, starts the server on its own thread, prints the root address and sleeps
// in short steps until a signal sets a flag. The handler does no more than store to that flag,
// because very little is allowed inside a signal handler; main sees the change and calls Stop
// itself.
volatile std::sig_atomic_t stopRequested = 0;
extern "C" void OnStop(int) {
    stopRequested = 1;
}
}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    int port = 0;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--port" && i + 1 < argc) {
            char* end = nullptr;
            long p = std::strtol(argv[++i], &end, 10);
            // strtol stops at the first character it can't use, so "80x" leaves end on the x and
            // is refused. Zero is refused too: leaving the option out is how to ask for a free
            // port.
            if (!end || *end != '\0' || p <= 0 || p > 65535) {
                std::fprintf(stderr, "vantor-cdn-server: bad port %s\n", argv[i]);
                return 2;
            }
            port = static_cast<int>(p);
        } else if (folder.empty() && !a.empty() && a[0] != '-') {
            folder = std::string(a);
        } else {
            std::fprintf(stderr, "usage: vantor-cdn-server FOLDER [--port N]\n");
            return 2;
        }
    }
    if (folder.empty()) {
        std::fprintf(stderr, "usage: vantor-cdn-server FOLDER [--port N]\n");
        return 2;
    }
    cdnserver::CdnServer server(folder);
    if (!server.Start(port)) {
        std::fprintf(stderr, "vantor-cdn-server: cannot serve %s on port %d\n", folder.c_str(), port);
        return 1;
    }
    std::signal(SIGINT, OnStop);
    std::signal(SIGTERM, OnStop);
    std::printf("%s\n", server.Root().c_str());
    // A piped stdout is buffered, so without the flush a waiting parent would not see the address
    // while the loop below runs.
    std::fflush(stdout);
    while (!stopRequested) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    server.Stop();
    return 0;
}
