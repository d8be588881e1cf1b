// The drawing backend's cost: frames of 1,000 sprites, of a 200-element UI, of 40 card images and of each
// drawing path alone (turned, tinted, nine-slice, clipped) drawn offscreen by the software renderer, each
// paired in the same run with the same drawing calls composited by pixman (premultiplied copies of the
// textures and glyph masks made beforehand; a greyscale draw composites a greyscale copy). Counters:
// "frame_ms" the whole frame (scene walk and drawing), "walk_ms" the scene walk alone (what the frame draws
// found, sorted and recorded as drawing calls), "raster_ms" the drawing calls alone, "pixman_ms" pixman on
// those calls, and their ratios (medians of each iteration's own, see DrawPaired). Last, the CPU an idle
// client uses in a window at 60 frames per second (when a display is there: DISPLAY set, e.g. under
// xvfb-run).
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
#include "ui/RectMask2D.h"
#include "ui/Text.h"
#include "window/DrawingBackend.h"
#include "window/SdlWindow.h"

namespace {

using Command = rt::SoftwareRenderer::Command;

pixman_color_t PixmanColor(rt::Color c) {
    auto channel = [&](float v) {
        return static_cast<uint16_t>(std::clamp(v * c.a, 0.0f, 1.0f) * 65535.0f + 0.5f);
    };
    return {channel(c.r), channel(c.g), channel(c.b),
            static_cast<uint16_t>(std::clamp(c.a, 0.0f, 1.0f) * 65535.0f + 0.5f)};
}

// The same drawing calls composited by pixman onto a surface of the same size (in pixman's own byte order,
// the one its fast paths serve).
class PixmanFrame {
public:
    PixmanFrame(int width, int height)
        : width_(width),
          height_(height),
          pixels_(static_cast<size_t>(width) * height),
          surface_(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels_.data(), width * 4)) {}
    ~PixmanFrame() {
        for (auto& [key, image] : images_) pixman_image_unref(image.image);
        for (auto& [key, mask] : masks_) pixman_image_unref(mask.image);
        pixman_image_unref(surface_);
    }

    // Premultiplied (and greyscale) copies of the textures and padded copies of the glyph masks: made once.
    void Prepare(const std::vector<Command>& commands) {
        for (const Command& c : commands) {
            if (c.kind == Command::Kind::Quad && c.image) {
                Transform(c);
                Source(c, flipX_, flipY_);
            }
            if (c.kind == Command::Kind::Coverage) Mask(c);
        }
    }

    void Draw(const std::vector<Command>& commands) {
        for (const Command& c : commands) {
            // Bottom-up rectangle to pixman's top-down one.
            const int x = c.rect.x0, y = height_ - c.rect.y1, w = c.rect.x1 - c.rect.x0,
                      h = c.rect.y1 - c.rect.y0;
            switch (c.kind) {
                case Command::Kind::Fill: {
                    const pixman_color_t colour = PixmanColor(c.tint);
                    const pixman_box32_t box{x, y, x + w, y + h};
                    pixman_image_fill_boxes(PIXMAN_OP_SRC, surface_, &colour, 1, &box);
                    break;
                }
                case Command::Kind::Coverage: {
                    pixman_image_t* colour = Solid(c.tint, c.grey);
                    pixman_image_composite32(PIXMAN_OP_OVER, colour, Mask(c), surface_, 0, 0, x - c.x,
                                             y - (height_ - 1 - c.top), x, y, w, h);
                    break;
                }
                case Command::Kind::Line:  // the benchmark's scenes draw no debug lines
                    break;
                case Command::Kind::Quad:
                    if (!c.image) {
                        const pixman_color_t colour = PixmanColor(c.tint);
                        const pixman_box32_t box{x, y, x + w, y + h};
                        pixman_image_fill_boxes(PIXMAN_OP_OVER, surface_, &colour, 1, &box);
                        break;
                    }
                    const pixman_transform_t& transform = Transform(c);
                    pixman_image_t* source = Source(c, flipX_, flipY_);
                    pixman_image_set_transform(source, &transform);
                    pixman_image_set_filter(
                        source, c.bilinear ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr, 0);
                    const bool tinted = c.tint.r != 1 || c.tint.g != 1 || c.tint.b != 1 || c.tint.a != 1;
                    pixman_image_composite32(PIXMAN_OP_OVER, source, tinted ? Solid(c.tint, false) : nullptr,
                                             surface_, x, y, 0, 0, x, y, w, h);
                    break;
            }
        }
    }

private:
    struct Owned {
        std::vector<uint32_t> bits;
        pixman_image_t* image = nullptr;
    };

    // The texture premultiplied (greyscale for a greyscale draw), in the byte order of pixman's fastest
    // paths, mirrored as the quad flips it, so that pixman steps forwards as its fast paths want.
    pixman_image_t* Source(const Command& c, bool flipX, bool flipY) {
        const uint64_t key = c.image->id * 8 + (c.grey ? 1 : 0) + (flipX ? 2 : 0) + (flipY ? 4 : 0);
        Owned& o = images_[key];
        if (!o.image) {
            const rt::PixelImage& image = *c.image;
            o.bits.resize(image.pixels.size());
            for (int y = 0; y < image.height; ++y)
                for (int x = 0; x < image.width; ++x) {
                    const int sx = flipX ? image.width - 1 - x : x, sy = flipY ? image.height - 1 - y : y;
                    uint32_t v = image.pixels[static_cast<size_t>(sy) * image.width + sx];
                    uint32_t r = v & 0xff, g = v >> 8 & 0xff, b = v >> 16 & 0xff, a = v >> 24;
                    if (c.grey) r = g = b = (r * 77 + g * 150 + b * 29 + 128) >> 8;
                    auto pre = [&](uint32_t ch) { return (ch * a + 127) / 255; };
                    o.bits[static_cast<size_t>(y) * image.width + x] =
                        pre(b) | pre(g) << 8 | pre(r) << 16 | a << 24;
                }
            o.image = pixman_image_create_bits(PIXMAN_a8r8g8b8, image.width, image.height, o.bits.data(),
                                               image.width * 4);
        }
        return o.image;
    }

    // A glyph's coverage from its top row down to the lowest row a call reaches, rows padded to whole words
    // as pixman wants them.
    pixman_image_t* Mask(const Command& c) {
        Owned& o = masks_[reinterpret_cast<uintptr_t>(c.coverage)];
        const int rows = c.top - c.rect.y0 + 1, stride = (c.pitch + 3) / 4 * 4;
        if (!o.image || pixman_image_get_height(o.image) < rows) {
            if (o.image) pixman_image_unref(o.image);
            o.bits.assign(static_cast<size_t>(stride / 4) * rows, 0);
            auto* bytes = reinterpret_cast<uint8_t*>(o.bits.data());
            for (int r = 0; r < rows; ++r)
                std::memcpy(bytes + static_cast<size_t>(r) * stride,
                            c.coverage + static_cast<size_t>(r) * c.pitch, static_cast<size_t>(c.pitch));
            o.image = pixman_image_create_bits(PIXMAN_a8, c.pitch, rows, o.bits.data(), stride);
        }
        return o.image;
    }

    pixman_image_t* Solid(rt::Color c, bool grey) {
        if (grey) {
            const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
            c = {y, y, y, c.a};
        }
        const uint64_t key = rt::PixelImage::Pack(c);
        auto it = solids_.find(key);
        if (it == solids_.end()) {
            const pixman_color_t colour = PixmanColor(c);
            it = solids_.emplace(key, pixman_image_create_solid_fill(&colour)).first;
        }
        return it->second;
    }

    // From the surface's top-down pixels to the texture's top-down texels, as the quad maps them.
    const pixman_transform_t& Transform(const Command& c) {
        const rt::Vector2 o = c.corners[0], ex = c.corners[3] - c.corners[0],
                          ey = c.corners[1] - c.corners[0];
        const double det = static_cast<double>(ex.x) * ey.y - static_cast<double>(ex.y) * ey.x;
        const double dsdx = ey.y / det, dtdx = -ex.y / det, dsdy = -ey.x / det, dtdy = ex.x / det;
        const double W = c.image->width, H = c.image->height, du = c.uv.u1 - c.uv.u0, dv = c.uv.v1 - c.uv.v0;
        const double hs = height_;
        const double a = W * du * dsdx, b = -W * du * dsdy,
                     cc = W * (c.uv.u0 + du * (-dsdx * o.x + dsdy * (hs - o.y)));
        const double d = -H * dv * dtdx, e = H * dv * dtdy,
                     f = H - H * (c.uv.v0 + dv * (-dtdx * o.x + dtdy * (hs - o.y)));
        // A flip reads the mirrored copy instead: X' = W - X, Y' = H - Y.
        flipX_ = a < 0 && b == 0;
        flipY_ = e < 0 && d == 0;
        const double sx = flipX_ ? -1 : 1, sy = flipY_ ? -1 : 1;
        transform_ = {{{pixman_double_to_fixed(sx * a), pixman_double_to_fixed(sx * b),
                        pixman_double_to_fixed(flipX_ ? W - cc : cc)},
                       {pixman_double_to_fixed(sy * d), pixman_double_to_fixed(sy * e),
                        pixman_double_to_fixed(flipY_ ? H - f : f)},
                       {0, 0, pixman_fixed_1}}};
        return transform_;
    }

    int width_, height_;
    std::vector<uint32_t> pixels_;
    pixman_image_t* surface_;
    pixman_transform_t transform_{};
    bool flipX_ = false, flipY_ = false;
    std::unordered_map<uint64_t, Owned> images_;
    std::unordered_map<uintptr_t, Owned> masks_;
    std::unordered_map<uint64_t, pixman_image_t*> solids_;
};

double Millis(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The middle value (the mean of the two middle ones for an even count).
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const size_t mid = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid), values.end());
    const double upper = values[mid];
    if (values.size() % 2) return upper;
    return (upper + *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(mid))) / 2;
}

// Each iteration: the whole frame, then the same drawing calls again and pixman on them, the two in turn
// first, so that both meet the same load. The times are means; the ratios are the medians of each
// iteration's own ratio (a burst of load elsewhere moves a few iterations, not the figure), and
// "raster/pixman_min" the ratio of the two sides' fastest iterations.
void DrawPaired(benchmark::State& state, rt::OffscreenBackend& backend) {
    rt::SoftwareRenderer& renderer = backend.GetRenderer();
    backend.DrawFrame();
    backend.GetSceneRenderer().RenderFrame();
    const std::vector<Command> commands = renderer.GetPendingCommands();
    renderer.GetSurface();
    PixmanFrame pixman(renderer.GetWidth(), renderer.GetHeight());
    pixman.Prepare(commands);
    using Clock = std::chrono::steady_clock;
    // The scene walk alone (the drawing calls recorded, not yet carried out), before the paired frames.
    double walk = 0;
    constexpr int kWalks = 50;
    for (int i = 0; i < kWalks; ++i) {
        const auto t0 = Clock::now();
        backend.GetSceneRenderer().RenderFrame();
        walk += Millis(Clock::now() - t0);
        renderer.GetSurface();
    }
    auto replay = [&] {
        const auto t0 = Clock::now();
        renderer.Replay(commands);
        benchmark::DoNotOptimize(renderer.GetSurface().pixels.data());
        return Millis(Clock::now() - t0);
    };
    auto composite = [&] {
        const auto t0 = Clock::now();
        pixman.Draw(commands);
        return Millis(Clock::now() - t0);
    };
    std::vector<double> frames, rasters, composites, frameRatios, rasterRatios;
    bool rasterFirst = true;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(backend.DrawFrame().pixels.data());
        const double frame = Millis(Clock::now() - t0);
        double raster = 0, composited = 0;
        if (rasterFirst) {
            raster = replay();
            composited = composite();
        } else {
            composited = composite();
            raster = replay();
        }
        rasterFirst = !rasterFirst;
        frames.push_back(frame);
        rasters.push_back(raster);
        composites.push_back(composited);
        frameRatios.push_back(frame / composited);
        rasterRatios.push_back(raster / composited);
    }
    auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v) sum += x;
        return v.empty() ? 0 : sum / static_cast<double>(v.size());
    };
    state.counters["walk_ms"] = walk / kWalks;
    state.counters["frame_ms"] = mean(frames);
    state.counters["raster_ms"] = mean(rasters);
    state.counters["pixman_ms"] = mean(composites);
    state.counters["frame/pixman"] = Median(frameRatios);
    state.counters["raster/pixman"] = Median(rasterRatios);
    if (!rasters.empty())
        state.counters["raster/pixman_min"] = *std::min_element(rasters.begin(), rasters.end()) /
                                              *std::min_element(composites.begin(), composites.end());
    state.counters["calls"] = static_cast<double>(commands.size());
}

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
    texture->SetFilterMode(state.range(0) ? rt::FilterMode::Bilinear : rt::FilterMode::Point);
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
    DrawPaired(state, backend);
    state.counters["quads"] = backend.GetRenderer().GetQuadCount();
}
// Nearest texels (0) or bilinear (1).
BENCHMARK(BM_OffscreenFrameOf1000Sprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
    DrawPaired(state, backend);
    state.counters["graphics"] = backend.GetSceneRenderer().GetDrawnGraphicCount();
}
BENCHMARK(BM_OffscreenFrameOf200UiElements)->Unit(benchmark::kMillisecond);

// A hand of 40 textured card images (partly clear art) drawn in colour (0) or with the greyscale material
// (1), nearest (second argument 0) or bilinear (1).
void BM_OffscreenFrameOf40CardImages(benchmark::State& state) {
    rt::Application app;
    rt::Screen::SetResolution(1280, 720);
    auto* canvas = rt::GameObject::Create("Canvas")->AddComponent<rt::Canvas>();
    auto* texture = rt::New<rt::Texture2D>(128, 128);
    texture->SetFilterMode(state.range(1) ? rt::FilterMode::Bilinear : rt::FilterMode::Point);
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
    DrawPaired(state, backend);
    state.counters["graphics"] = backend.GetSceneRenderer().GetDrawnGraphicCount();
}
BENCHMARK(BM_OffscreenFrameOf40CardImages)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

// A 64 x 64 texture of varied colours, opaque with a partly clear ring inside its edge (as framed art has).
rt::Texture2D* FramedTexture(bool bilinear) {
    auto* texture = rt::New<rt::Texture2D>(64, 64);
    texture->SetFilterMode(bilinear ? rt::FilterMode::Bilinear : rt::FilterMode::Point);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int edge = std::min({x, y, 63 - x, 63 - y});
            texture->SetPixel(x, y, {x / 63.0f, 0.3f + y / 127.0f, 0.8f, edge < 2 ? 0.0f : edge < 6 ? 0.6f : 1.0f});
        }
    texture->Apply();
    return texture;
}

// The drawing paths one at a time (first argument), nearest (second argument 0) or bilinear (1): 0, 400
// sprites turned by different angles; 1, 400 sprites tinted in translucent colours; 2, 60 nine-slice panels
// of 200 x 100; 3, 60 images and labels in six panels that clip them (RectMask2D), half of each cut away.
void BM_OffscreenFrameOfHotPaths(benchmark::State& state) {
    rt::Application app;
    rt::Screen::SetResolution(1280, 720);
    const int path = static_cast<int>(state.range(0));
    rt::Texture2D* texture = FramedTexture(state.range(1) != 0);
    rt::Sprite* sprite = rt::Sprite::Create(texture, rt::Rect(0, 0, 64, 64), {0.5f, 0.5f}, 100);
    if (path <= 1) {
        MakeCamera();
        for (int i = 0; i < 400; ++i) {
            auto* r = rt::GameObject::Create("S")->AddComponent<rt::SpriteRenderer>();
            r->SetSprite(sprite);
            r->SetSortingOrder(i % 5);
            r->SetFlipX(i % 2 == 0);
            r->GetTransform()->SetPosition({(i % 25) * 0.48f - 6, (i / 25) * 0.42f - 3.3f, 0});
            if (path == 0) {
                r->GetTransform()->SetLocalEulerAngles({0, 0, 7.0f + (i % 12) * 29.0f});
                r->GetTransform()->SetLocalScale({1 + (i % 3) * 0.4f, 1 + (i % 3) * 0.4f, 1});
            } else {
                r->SetColor({0.4f + (i % 4) * 0.2f, 1.0f - (i % 3) * 0.3f, 0.7f, 0.5f + (i % 5) * 0.1f});
            }
        }
    } else {
        auto* canvas = rt::GameObject::Create("Canvas")->AddComponent<rt::Canvas>();
        sprite->SetBorder({16, 16, 16, 16});
        rt::RectTransform* parent = canvas->GetRectTransform();
        for (int i = 0; i < 60; ++i) {
            if (path == 3 && i % 10 == 0) {
                auto* panel = rt::GameObject::Create("Panel")->AddComponent<rt::RectTransform>();
                panel->SetParent(canvas->GetRectTransform(), false);
                panel->SetSizeDelta({600, 60});
                panel->SetPosition({640.0f, 60.0f + (i / 10) * 110, 0});
                panel->GetGameObject()->AddComponent<rt::RectMask2D>();
                parent = panel;
            }
            auto* rect = rt::GameObject::Create("E")->AddComponent<rt::RectTransform>();
            rect->SetParent(parent, false);
            rect->SetSizeDelta({200, 100});
            rect->SetPosition({110.0f + (i % 10) * 118, 60.0f + (i / 10) * 110, 0});
            auto* image = rect->GetGameObject()->AddComponent<rt::Image>();
            image->SetSprite(sprite);
            image->SetImageType(path == 2 ? rt::Image::Type::Sliced : rt::Image::Type::Simple);
            if (path == 3) {
                auto* label = rt::GameObject::Create("L")->AddComponent<rt::RectTransform>();
                label->SetParent(rect, false);
                label->SetSizeDelta({180, 40});
                auto* text = label->GetGameObject()->AddComponent<rt::Text>();
                text->SetText("Panel " + std::to_string(i));
                text->SetFontSize(20);
            }
        }
    }
    app.Step(1.0f / 60);
    rt::OffscreenBackend backend;
    DrawPaired(state, backend);
}
BENCHMARK(BM_OffscreenFrameOfHotPaths)
    ->ArgsProduct({{0, 1, 2, 3}, {0, 1}})
    ->ArgNames({"path", "bilinear"})
    ->Unit(benchmark::kMillisecond);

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
