// SdlWindow: the window backend. Opens an SDL window the screen's size (made smaller, of the same shape,
// where the display's usable area is smaller), and each frame: events in before
// the step (SdlInput);
// after it the scene drawn by the software renderer and written into the window's own framebuffer (or, where
// there is none, uploaded and presented by an SDL renderer with vsync); a frame that draws exactly what the
// last one drew is not drawn again. Without vsync it sleeps out the rest of the frame at the target frame
// rate, so it never spins.
#pragma once

#include <memory>
#include <string>

#include "DrawingBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace rt {

class SdlWindow : public DrawingBackend {
public:
    // Null, with the reason in error, when no display can be opened.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, std::string* error = nullptr);
    // True when a display seems reachable (DISPLAY or WAYLAND_DISPLAY set) without opening anything.
    static bool DisplayAvailable();
    ~SdlWindow() override;

    void BeforeFrame() override;
    void AfterFrame() override;
    bool PacesFrames() const override { return true; }

    bool HasVsync() const { return vsync_; }
    // Frames presented so far.
    long GetPresentCount() const { return presents_; }

private:
    SdlWindow() = default;
    // Hands the picture to the window system: the rows drawn this frame, or all of it (`whole`).
    void Present(bool whole);
    void Pace();
    // Ten seconds at 60 frames a second.
    static constexpr int kRefreshFrames = 600;

    SDL_Window* window_ = nullptr;
    bool framebuffer_ = false;  // frames go to the window's own surface, not through an SDL renderer
    SDL_Renderer* sdlRenderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    bool vsync_ = false;
    uint64_t lastPresent_ = 0;
    bool presented_ = false;  // the window system has had a whole picture
    int framesSincePresent_ = 0;
    long presents_ = 0;
};

}  // namespace rt
