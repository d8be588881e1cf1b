// A real window on a virtual display (Xvfb): 60 frames through the application's own loop, then a
// screenshot of what the window showed.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Clock.h"
#include "WindowFixture.h"
#include "rendering/PngCodec.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "support/VirtualDisplay.h"
#include "window/SdlWindow.h"

#include <SDL.h>

namespace {

namespace fs = std::filesystem;

using TestSupport::VirtualDisplay;

// 0 when 60 frames ran in a window and the 60th was written to `shot`; else what failed (see the test).
int RunWindowSession(const std::string& shot) {
    rt::Application::Options options;
    options.clock = std::make_unique<rt::SystemClock>();
    rt::Application app(std::move(options));
    rt::Screen::SetResolution(320, 240);
    auto* cameraGo = rt::GameObject::Create("Main Camera");
    cameraGo->SetTag("MainCamera");
    cameraGo->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraGo->AddComponent<rt::Camera>();
    camera->SetOrthographicSize(6);  // 20 pixels per unit
    camera->SetBackgroundColor({0, 0, 0.5f, 1});
    auto* sprite = rt::GameObject::Create("Box")->AddComponent<rt::SpriteRenderer>();
    sprite->SetSprite(rt::Sprite::CreatePlaceholder("box", 200, 200));  // 2 units: 40 pixels
    sprite->SetColor({1, 0.5f, 0, 1});

    std::string why;
    auto window = rt::SdlWindow::Open("vantor test", &why);
    if (!window) {
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    if (rt::Screen::GetWidth() != 320 || !rt::SdlWindow::DisplayAvailable()) return 5;
    window->RequestScreenshot(shot, 60);
    app.SetBackend(window.get());
    int code = app.Run(60);
    app.SetBackend(nullptr);
    if (code != 0) return 2;
    if (window->GetFramesRun() != 60) return 3;
    if (!window->ScreenshotWritten()) return 4;
    return 0;
}

// 0 when an unchanged scene is presented once, again when the window system asks, and again when it
// changes; else the step that presented wrongly.
int RunPresentSession() {
    rt::Application::Options options;
    options.clock = std::make_unique<rt::SystemClock>();
    rt::Application app(std::move(options));
    rt::Screen::SetResolution(160, 120);
    auto* cameraGo = rt::GameObject::Create("Main Camera");
    cameraGo->SetTag("MainCamera");
    cameraGo->GetTransform()->SetPosition({0, 0, -10});
    cameraGo->AddComponent<rt::Camera>()->SetOrthographicSize(3);
    auto* sprite = rt::GameObject::Create("Box")->AddComponent<rt::SpriteRenderer>();
    sprite->SetSprite(rt::Sprite::CreatePlaceholder("box", 100, 100));
    auto window = rt::SdlWindow::Open("vantor test");
    if (!window) return 1;
    // Frames as the application's loop runs them (Run would shut the engine down at its end).
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            window->BeforeFrame();
            app.Step(1.0f / 60);
            window->AfterFrame();
        }
    };
    // The window system's own first events (shown, exposed, mapped late) come in the first frames; then
    // nothing changes and nothing is presented for 30 frames.
    long settled = -1;
    for (int tries = 0; tries < 12 && settled < 0; ++tries) {
        const long before = window->GetPresentCount();
        frames(30);
        if (window->GetPresentCount() == before) settled = before;
    }
    if (settled < 0) return 2;
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&exposed);
    frames(3);
    if (window->GetPresentCount() != settled + 1) return 3;
    sprite->SetColor({1, 0, 0, 1});
    frames(3);
    if (window->GetPresentCount() != settled + 2) return 4;
    return 0;
}

// Runs `session` in a child process on a fresh virtual display; its exit code, or -1 when it crashed.
// The display libraries keep allocations for the life of the process (mesa's code generator among them),
// which the parent's leak check must not count; memory errors still abort the child and fail the test.
template <class F>
int InChild(F&& session) {
    pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) ::_exit(session());
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class VirtualDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (VirtualDisplay::Find().empty())
            GTEST_SKIP() << "Xvfb is not installed (tools/install-deps.sh installs the xvfb package)";
        ASSERT_TRUE(display_.Start("640x480x24")) << "Xvfb did not start";
        ::setenv("DISPLAY", display_.Display().c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        // SDL's own software presenter: a virtual display has no GPU, and the GL emulation adds nothing here.
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
    }
    VirtualDisplay display_;
};

TEST_F(VirtualDisplayTest, AnIdleWindowPresentsOnlyWhatChangedOrWhatTheWindowSystemAsksFor) {
    static const char* const kFailures[] = {
        "", "no window could be opened", "an unchanged frame was presented",
        "an exposed window was not presented again", "a changed frame was not presented"};
    int code = InChild(RunPresentSession);
    ASSERT_GE(code, 0) << "the window session crashed";
    EXPECT_EQ(code, 0) << (code < 5 ? kFailures[code] : "unexpected exit code");
}

TEST_F(VirtualDisplayTest, AWindowRunsSixtyFramesAndTakesAScreenshot) {
    const fs::path shot =
        fs::temp_directory_path() / ("vantor-window-" + std::to_string(::getpid()) + ".png");
    int code = InChild([&] { return RunWindowSession(shot.string()); });
    ASSERT_GE(code, 0) << "the window session crashed";
    static const char* const kFailures[] = {"",
                                            "no window could be opened",
                                            "Run did not return 0",
                                            "Run did not run 60 frames",
                                            "the screenshot was not written",
                                            "the window did not take the screen's size"};
    ASSERT_EQ(code, 0) << (code < 6 ? kFailures[code] : "unexpected exit code");
    std::ifstream file(shot, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    fs::remove(shot);
    auto picture = rt::PngCodec::Decode(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 320);
    EXPECT_EQ(picture->height, 240);
    // Top-left origin in the file: the box at the centre, the background in a corner.
    EXPECT_EQ(picture->At(160, 120), rt::PixelImage::Pack(255, 128, 0, 255));
    EXPECT_EQ(picture->At(5, 5), rt::PixelImage::Pack(0, 0, 128, 255));
}

}  // namespace
