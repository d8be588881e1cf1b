// A real window on a virtual display (Xvfb): 60 frames through the application's own loop, then a
// screenshot of what the window showed.
#include <fcntl.h>
#include <signal.h>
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
#include "window/SdlWindow.h"

namespace {

namespace fs = std::filesystem;

// Starts Xvfb on a free display number (it picks one and tells it through a pipe); stops it at the end.
class VirtualDisplay {
public:
    static std::string Find() {
        for (const char* dir : {"/usr/bin/", "/usr/local/bin/"})
            if (fs::exists(std::string(dir) + "Xvfb")) return std::string(dir) + "Xvfb";
        return "";
    }
    bool Start(const std::string& program) {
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
            std::string fd = std::to_string(fds[1]);
            ::execl(program.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten",
                    "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Blocks until Xvfb is ready and writes its display number (or exits, closing the pipe).
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
        ::close(fds[0]);
        if (number.empty()) return false;
        display_ = ":" + number;
        return true;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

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

TEST(VirtualDisplay, AWindowRunsSixtyFramesAndTakesAScreenshot) {
    std::string xvfb = VirtualDisplay::Find();
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps.sh installs the xvfb package)";
    VirtualDisplay display;
    ASSERT_TRUE(display.Start(xvfb)) << "Xvfb did not start";
    ::setenv("DISPLAY", display.Display().c_str(), 1);
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    // SDL's own software presenter: a virtual display has no GPU, and the GL emulation adds nothing here.
    ::setenv("SDL_RENDER_DRIVER", "software", 1);

    const fs::path shot = fs::temp_directory_path() / ("vantor-window-" + std::to_string(::getpid()) + ".png");
    // The window session runs in a child process: the display libraries keep allocations for the life of
    // the process (mesa's code generator among them), which the parent's leak check must not count.
    // Memory errors still abort the child and fail the test.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(RunWindowSession(shot.string()));
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the window session crashed";
    static const char* const kFailures[] = {"",
                                            "no window could be opened",
                                            "Run did not return 0",
                                            "Run did not run 60 frames",
                                            "the screenshot was not written",
                                            "the window did not take the screen's size"};
    int code = WEXITSTATUS(status);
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
