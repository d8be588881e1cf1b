#include "DrawingBackend.h"

#include <fmt/format.h>

#include "Log.h"
#include "rendering/PngCodec.h"
#include "rendering/Screen.h"

namespace rt {

// The font the layout measured the texts with (no font: the layout's fixed widths, drawn as boxes).
// The screen draws frame after frame: what stays the same from one to the next is copied, not drawn again.
DrawingBackend::DrawingBackend() : font_(FontFace::Shipped()), scene_(renderer_, font_) {
    renderer_.SetFrameReuse(true);
}

DrawingBackend::~DrawingBackend() = default;

const PixelImage& DrawingBackend::DrawFrame() {
    if (renderer_.GetWidth() != Screen::GetWidth() || renderer_.GetHeight() != Screen::GetHeight())
        renderer_.Resize(Screen::GetWidth(), Screen::GetHeight());
    scene_.RenderFrame();
    return renderer_.GetSurface();
}

void DrawingBackend::RequestScreenshot(std::string path, long frame) {
    screenshotPath_ = std::move(path);
    screenshotFrame_ = frame < 1 ? 1 : frame;
    screenshotWritten_ = false;
}

bool DrawingBackend::FrameDone(bool alreadyDrawn) {
    ++framesRun_;
    if (screenshotPath_.empty() || framesRun_ != screenshotFrame_) return false;
    const PixelImage& picture = alreadyDrawn ? renderer_.GetSurface() : DrawFrame();
    screenshotWritten_ = PngCodec::WriteFile(picture, screenshotPath_);
    if (screenshotWritten_)
        Log::Info(fmt::format("backend: screenshot of frame {} written to {}", framesRun_, screenshotPath_));
    return true;
}

}  // namespace rt
