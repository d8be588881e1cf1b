// The drawing backend's cost: a frame of 1,000 sprites and of a 200-element UI drawn offscreen by the
// software renderer, and the CPU an idle client uses in a window at 60 frames per second (when a display
// is there: DISPLAY set, e.g. under xvfb-run).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>
#include <string>

#include "Application.h"
#include "Clock.h"
#include "GameObject.h"
#include "RectTransform.h"
#include "rendering/Camera.h"
#include "rendering/Material.h"
#include "rendering/Screen.h"
#include "rendering/Shader.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "rendering/Texture2D.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "window/DrawingBackend.h"
#include "window/SdlWindow.h"

namespace {

void MakeCamera() {
    auto* go = rt::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->GetTransform()->SetPosition({0, 0, -10});
    go->AddComponent<rt::Camera>()->SetOrthographicSize(5.4f);  // 100 pixels per unit at 1080
}

void BM_OffscreenFrameOf1000Sprites(benchmark::State& state) {
    rt::Application app;
    rt::Screen::SetResolution(1280, 720);
    MakeCamera();
    auto* texture = rt::New<rt::Texture2D>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            texture->SetPixel(x, y, {x / 31.0f, y / 31.0f, 0.5f, (x + y) % 5 ? 1.0f : 0.5f});
    texture->Apply();
    rt::Sprite* sprite = rt::Sprite::Create(texture, rt::Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100);
    for (int i = 0; i < 1000; ++i) {
        auto* r = rt::GameObject::Create("S")->AddComponent<rt::SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetSortingOrder(i % 7);
        r->SetFlipX(i % 2 == 0);
        r->GetTransform()->SetPosition({(i % 40) * 0.3f - 6, (i / 40) * 0.28f - 3.4f, 0});
        r->GetTransform()->SetLocalScale({1 + (i % 3) * 0.5f, 1 + (i % 3) * 0.5f, 1});
    }
    app.Step(1.0f / 60);
    rt::OffscreenBackend backend;
    for (auto _ : state) benchmark::DoNotOptimize(backend.DrawFrame().pixels.data());
    state.counters["quads"] = backend.GetRenderer().GetQuadCount();
}
BENCHMARK(BM_OffscreenFrameOf1000Sprites)->Unit(benchmark::kMillisecond);

void BM_OffscreenFrameOf200UiElements(benchmark::State& state) {
    rt::Application app;
    rt::Screen::SetResolution(1280, 720);
    auto* canvas = rt::GameObject::Create("Canvas")->AddComponent<rt::Canvas>();
    for (int i = 0; i < 200; ++i) {
        auto* rect = rt::GameObject::Create("E")->AddComponent<rt::RectTransform>();
        rect->SetParent(canvas->GetRectTransform(), false);
        rect->SetSizeDelta({120, 40});
        rect->SetPosition({60.0f + (i % 10) * 125, 30.0f + (i / 10) * 34, 0});
        if (i % 2 == 0) {
            auto* image = rect->GetGameObject()->AddComponent<rt::Image>();
            image->SetColor({0.2f, 0.4f, 0.8f, 0.9f});
        } else {
            auto* text = rect->GetGameObject()->AddComponent<rt::Text>();
            text->SetText("Label " + std::to_string(i));
            text->SetFontSize(18);
        }
    }
    app.Step(1.0f / 60);
    rt::OffscreenBackend backend;
    for (auto _ : state) benchmark::DoNotOptimize(backend.DrawFrame().pixels.data());
    state.counters["graphics"] = backend.GetSceneRenderer().GetDrawnGraphicCount();
}
BENCHMARK(BM_OffscreenFrameOf200UiElements)->Unit(benchmark::kMillisecond);

// A hand of 40 textured card images (partly clear art) drawn in colour (0) or with the greyscale material
// (1).
void BM_OffscreenFrameOf40CardImages(benchmark::State& state) {
    rt::Application app;
    rt::Screen::SetResolution(1280, 720);
    auto* canvas = rt::GameObject::Create("Canvas")->AddComponent<rt::Canvas>();
    auto* texture = rt::New<rt::Texture2D>(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            texture->SetPixel(x, y, {x / 127.0f, y / 127.0f, 0.5f, (x + y) % 7 ? 1.0f : 0.5f});
    texture->Apply();
    rt::Sprite* sprite = rt::Sprite::Create(texture, rt::Rect(0, 0, 128, 128), {0.5f, 0.5f}, 100);
    rt::Material grey(rt::Shader::Find("Grayscale"));
    for (int i = 0; i < 40; ++i) {
        auto* rect = rt::GameObject::Create("Card")->AddComponent<rt::RectTransform>();
        rect->SetParent(canvas->GetRectTransform(), false);
        rect->SetSizeDelta({150, 200});
        rect->SetPosition({90.0f + (i % 10) * 120, 120.0f + (i / 10) * 160, 0});
        auto* image = rect->GetGameObject()->AddComponent<rt::Image>();
        image->SetSprite(sprite);
        if (state.range(0)) image->SetMaterial(&grey);
    }
    app.Step(1.0f / 60);
    rt::OffscreenBackend backend;
    for (auto _ : state) benchmark::DoNotOptimize(backend.DrawFrame().pixels.data());
    state.counters["graphics"] = backend.GetSceneRenderer().GetDrawnGraphicCount();
}
BENCHMARK(BM_OffscreenFrameOf40CardImages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// CPU seconds (user + system) of the process so far.
double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// An idle scene (a camera, a canvas with a few elements) in a window for 120 frames after 30 of warming
// up: the share of one core used, wall time against CPU time, and how many frames were presented.
void BM_IdleWindowCpuAt60Fps(benchmark::State& state) {
    if (!rt::SdlWindow::DisplayAvailable()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    for (auto _ : state) {
        rt::Application::Options options;
        options.clock = std::make_unique<rt::SystemClock>();
        rt::Application app(std::move(options));
        rt::Screen::SetResolution(960, 540);
        MakeCamera();
        auto* canvas = rt::GameObject::Create("Canvas")->AddComponent<rt::Canvas>();
        for (int i = 0; i < 10; ++i) {
            auto* rect = rt::GameObject::Create("E")->AddComponent<rt::RectTransform>();
            rect->SetParent(canvas->GetRectTransform(), false);
            rect->SetSizeDelta({200, 60});
            rect->SetPosition({150.0f + (i % 3) * 250, 80.0f + (i / 3) * 100, 0});
            rect->GetGameObject()->AddComponent<rt::Image>();
        }
        auto window = rt::SdlWindow::Open("bench");
        if (!window) {
            state.SkipWithError("no window");
            return;
        }
        // The window's opening and first pictures (the presenter's own start-up) are not idling: 30 frames
        // first, as the loop runs them (Run itself shuts the engine down when it ends).
        for (int i = 0; i < 30; ++i) {
            window->BeforeFrame();
            app.Step(1.0f / 60);
            window->AfterFrame();
        }
        app.SetBackend(window.get());
        const long presentsBefore = window->GetPresentCount();
        const long frames = 120;
        double cpu0 = CpuSeconds();
        auto wall0 = std::chrono::steady_clock::now();
        app.Run(frames);
        double cpu = CpuSeconds() - cpu0;
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        app.SetBackend(nullptr);
        state.counters["cpu_percent_of_core"] = 100.0 * cpu / wall;
        state.counters["fps"] = frames / wall;
        state.counters["presents"] = static_cast<double>(window->GetPresentCount() - presentsBefore);
    }
}
BENCHMARK(BM_IdleWindowCpuAt60Fps)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
