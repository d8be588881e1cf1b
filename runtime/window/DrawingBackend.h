// DrawingBackend: what the window and the offscreen backends share: a software renderer the size of the
// screen, the scene renderer with the font (when the free font is installed), and screenshots: a PNG of the
// frame drawn after a chosen number of frames.
#pragma once

#include <memory>
#include <string>

#include "Application.h"
#include "ui/FontFace.h"
#include "SceneRenderer.h"
#include "SoftwareRenderer.h"

namespace rt {

class DrawingBackend : public FrameBackend {
public:
    DrawingBackend();
    ~DrawingBackend() override;

    // Draws the scene as it stands now at the screen's size.
    const PixelImage& DrawFrame();
    // Writes the picture of the `frame`-th frame Run completes (from 1) to `path`.
    void RequestScreenshot(std::string path, long frame);
    // True once the requested screenshot was written.
    bool ScreenshotWritten() const { return screenshotWritten_; }
    long GetFramesRun() const { return framesRun_; }

    const FontFace* GetFont() const { return font_; }
    SoftwareRenderer& GetRenderer() { return renderer_; }
    SceneRenderer& GetSceneRenderer() { return scene_; }

protected:
    // Counts the frame and writes a due screenshot; true when this frame's picture was wanted.
    bool FrameDone(bool alreadyDrawn);

private:
    const FontFace* font_;
    SoftwareRenderer renderer_;
    SceneRenderer scene_;
    std::string screenshotPath_;
    long screenshotFrame_ = -1;
    long framesRun_ = 0;
    bool screenshotWritten_ = false;
};

// Headless: draws nothing unless a screenshot is due.
class OffscreenBackend : public DrawingBackend {
public:
    void AfterFrame() override { FrameDone(false); }
};

}  // namespace rt
