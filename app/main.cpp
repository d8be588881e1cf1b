// The client executable: parses its command line and runs the application's frame loop.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "Log.h"

namespace {

constexpr const char* kUsage =
    "usage: vantor [--headless] [--frames N]\n"
    "  --headless   run without a window (the only mode for now)\n"
    "  --frames N   quit after N frames\n";

struct Options {
    bool headless = true;
    long frames = -1;
};

bool Parse(int argc, char** argv, Options& out) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--frames" && i + 1 < argc) {
            std::string_view v = argv[++i];
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out.frames);
            if (ec != std::errc() || p != v.data() + v.size() || out.frames < 0) return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    rt::Log::Info("vantor: booting headless");
    return 0;
}
