// The first window's size: the screen's where the display has room, else the largest of the same shape that
// the display's usable area holds.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "Clock.h"
#include "WindowFixture.h"
#include "support/VirtualDisplay.h"
#include "window/SdlWindow.h"
#include "window/WindowSize.h"

namespace {

using rt::FitWindowSize;
using rt::WindowSize;

TEST(WindowSize, KeptWhenItFitsElseScaledDownToTheUsableAreaWithItsShape) {
    struct Case {
        WindowSize wanted, usable, expected;
    } cases[] = {
        {{1920, 1080}, {1280, 720}, {1280, 720}},    // a smaller display of the same shape
        {{1920, 1080}, {1280, 692}, {1230, 692}},    // a panel takes height: height decides
        {{1920, 1080}, {1024, 768}, {1024, 576}},    // a squarer display: width decides
        {{1920, 1080}, {2560, 1400}, {1920, 1080}},  // room enough: unchanged
        {{1920, 1080}, {1920, 1080}, {1920, 1080}},  // exactly the display
        {{1080, 1920}, {1280, 720}, {405, 720}},     // a portrait screen on a landscape display
        {{1920, 1080}, {0, 0}, {1920, 1080}},        // no usable area reported: as wanted
        {{1920, 1080}, {1, 1}, {1, 1}},              // never below one pixel
    };
    for (const Case& c : cases) {
        const WindowSize got = FitWindowSize(c.wanted, c.usable);
        EXPECT_EQ(got, c.expected) << c.wanted.width << " x " << c.wanted.height << " in " << c.usable.width
                                   << " x " << c.usable.height << " gave " << got.width << " x "
                                   << got.height;
        EXPECT_LE(got.width, c.usable.width > 0 ? c.usable.width : got.width);
        EXPECT_LE(got.height, c.usable.height > 0 ? c.usable.height : got.height);
    }
}

// 0 when a 1920 x 1080 screen opened as a 1280 x 720 window; else the step that failed.
int OpenAFullHdScreenOnASmallDisplay() {
    rt::Application::Options options;
    options.clock = std::make_unique<rt::SystemClock>();
    rt::Application app(std::move(options));
    rt::Screen::SetResolution(1920, 1080);
    auto window = rt::SdlWindow::Open("vantor test");
    if (!window) return 1;
    // The screen takes the size the window system gave the window.
    if (rt::Screen::GetWidth() != 1280 || rt::Screen::GetHeight() != 720) return 2;
    return 0;
}

TEST(WindowSize, TheFirstWindowOnASmallerDisplayFitsIt) {
    TestSupport::VirtualDisplay display;
    if (TestSupport::VirtualDisplay::Find().empty())
        GTEST_SKIP() << "Xvfb is not installed (tools/install-deps.sh installs the xvfb package)";
    ASSERT_TRUE(display.Start("1280x720x24")) << "Xvfb did not start";
    ::setenv("DISPLAY", display.Display().c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    // In a child: the display libraries keep allocations for the life of the process.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(OpenAFullHdScreenOnASmallDisplay());
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the window session crashed";
    static const char* const kFailures[] = {"", "no window could be opened", "the window is not 1280 x 720"};
    const int code = WEXITSTATUS(status);
    EXPECT_EQ(code, 0) << (code < 3 ? kFailures[code] : "unexpected exit code");
}

}  // namespace
