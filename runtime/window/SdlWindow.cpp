#include "SdlWindow.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <SDL.h>
#include <fmt/format.h>

#include "Log.h"
#include "SdlInput.h"
#include "WindowSize.h"
#include "rendering/Screen.h"

namespace rt {

bool SdlWindow::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<SdlWindow> {
        if (error) *error = why;
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return fail(fmt::format("no display: {}", SDL_GetError()));
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // The screen's size where the display has room for it; on a smaller display the largest size of the
    // same shape that its usable area (without panels and docks) holds, so nothing starts off screen.
    WindowSize size{Screen::GetWidth(), Screen::GetHeight()};
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) size = FitWindowSize(size, {usable.w, usable.h});
    // The window's own framebuffer (memory the window system shares, where it can), not a texture that a GL
    // context uploads and draws: each frame is written once, straight into what the window system shows,
    // and no GL emulation runs where there is no GPU. SDL_FRAMEBUFFER_ACCELERATION in the environment
    // still chooses otherwise.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, SDL_WINDOW_RESIZABLE);
    if (!w->window_) return fail(fmt::format("no window: {}", SDL_GetError()));
    w->framebuffer_ = SDL_GetWindowSurface(w->window_) != nullptr;
    if (!w->framebuffer_) {
        w->sdlRenderer_ =
            SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!w->sdlRenderer_) w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
        if (!w->sdlRenderer_) return fail(fmt::format("no renderer: {}", SDL_GetError()));
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(w->sdlRenderer_, &info) == 0)
            w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    int width = 0, height = 0;
    SDL_GetWindowSize(w->window_, &width, &height);
    if (width > 0 && height > 0) Screen::SetResolution(width, height);
    w->lastPresent_ = SDL_GetPerformanceCounter();
    Log::Info(fmt::format("window: {} x {}, {}", width, height, w->vsync_ ? "vsync" : "timed frames"));
    return w;
}

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::BeforeFrame() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SdlInput::Pump(w, h);
}

void SdlWindow::AfterFrame() {
    // The renderer keeps its last picture and draws again only the rows that changed: an unchanged frame
    // draws nothing and is not presented (an idle client costs little); a changed one hands over only its
    // changed rows. The whole picture goes when the window system asks for it (uncovered, shown, resized),
    // and rarely just in case.
    DrawFrame();
    const bool asked = SdlInput::TakeRedrawRequest();
    const bool changed = !GetRenderer().GetRedrawnRows().empty();
    const bool refresh = ++framesSincePresent_ >= kRefreshFrames;
    if (changed || asked || refresh || !presented_) {
        Present(asked || refresh || !presented_);
        ++presents_;
        presented_ = true;
        framesSincePresent_ = 0;
    }
    Pace();
    // The surface holds this frame's picture either way.
    FrameDone(true);
}

void SdlWindow::Present(bool whole) {
    const SoftwareRenderer& renderer = GetRenderer();
    const PixelImage& picture = renderer.GetSurface();
    // The changed rows as top-down rectangles of the picture (its storage starts at the top row).
    thread_local std::vector<SDL_Rect> rects;
    rects.clear();
    if (whole)
        rects.push_back({0, 0, picture.width, picture.height});
    else
        for (const auto& [y0, y1] : renderer.GetRedrawnRows())
            rects.push_back({0, picture.height - y1, picture.width, y1 - y0});
    if (framebuffer_) {
        // Fetched again each time: a resized window has a new one.
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface) return;
        const int w = std::min(surface->w, picture.width);
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
        for (SDL_Rect& r : rects) {
            r.h = std::min(r.y + r.h, surface->h) - r.y;
            if (r.h <= 0) continue;
            r.w = w;
            SDL_ConvertPixels(w, r.h, SDL_PIXELFORMAT_RGBA32,
                              picture.pixels.data() + static_cast<size_t>(r.y) * picture.width, picture.width * 4,
                              surface->format->format,
                              static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(r.y) * surface->pitch,
                              surface->pitch);
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        std::erase_if(rects, [](const SDL_Rect& r) { return r.h <= 0; });
        if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
        return;
    }
    if (!texture_ || textureWidth_ != picture.width || textureHeight_ != picture.height) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     picture.width, picture.height);
        textureWidth_ = picture.width;
        textureHeight_ = picture.height;
        rects.assign(1, SDL_Rect{0, 0, picture.width, picture.height});
    }
    if (texture_) {
        for (const SDL_Rect& r : rects)
            SDL_UpdateTexture(texture_, &r, picture.pixels.data() + static_cast<size_t>(r.y) * picture.width,
                              picture.width * 4);
        SDL_RenderClear(sdlRenderer_);
        SDL_RenderCopy(sdlRenderer_, texture_, nullptr, nullptr);
    }
    SDL_RenderPresent(sdlRenderer_);
}

void SdlWindow::Pace() {
    // Without vsync (or when it returns early), wait out the frame so an idle client does not spin.
    int fps = Application::GetTargetFrameRate() > 0 ? Application::GetTargetFrameRate() : 60;
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t frame = frequency / static_cast<uint64_t>(fps);
    uint64_t now = SDL_GetPerformanceCounter();
    uint64_t due = lastPresent_ + frame;
    if (now < due) {
        SDL_Delay(static_cast<uint32_t>((due - now) * 1000 / frequency));
        lastPresent_ = due;
    } else {
        lastPresent_ = now;
    }
}

}  // namespace rt
