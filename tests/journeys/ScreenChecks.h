// What a player must be able to see on a screen, checked on the picture the offscreen backend draws of the
// current frame: every active text stands out from what is drawn behind it (contrast 4.5 : 1, 3 : 1 for
// text of 24 pixels and more), stays inside its rectangle and on screen; no interactive element lies under
// another one, and every toggle has a mark of its state; every visible image shows a picture; and no one flat
// colour covers half the screen.
#pragma once

#include <string>
#include <vector>

#include "rendering/PixelImage.h"

namespace rt {
class GameObject;
class Graphic;
}

namespace Journeys {

struct ScreenProblem {
    std::string screen;
    std::string path;  // of the object, from its root ("MainMenuCanvas/MainMenu/.../DeckButtonLabel")
    std::string rule;
    std::string detail;
};
std::string Describe(const ScreenProblem& problem);

struct ScreenCheckLimits {
    double contrast = 4.5;
    double largeTextContrast = 3.0;
    float largeText = 24;  // pixels
    // Share of a text's glyph pixels that may miss the contrast (antialiased edges over mixed backgrounds).
    double contrastMissAllowed = 0.1;
    // Pixels a glyph may reach beyond its rectangle (accents, descenders of tight labels).
    int overhang = 3;
    double flatColourShare = 0.5;
    // An element covering this share of the screen is a modal layer: what lies under it is meant to wait.
    double modalShare = 0.9;
};

// A text as the picture shows it: its rectangle on the picture (pixels, top row 0) and how much of its full
// colour its glyphs reach there (1: drawn as it is; about 0.3 under a popup's dimming layer; 0: hidden).
struct ShownText {
    const rt::Graphic* graphic = nullptr;
    std::string text;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double strength = 0;
};

// The path of an object from its scene root.
std::string PathOf(const rt::GameObject* object);

// Draws the current frame and checks it; `picture` receives the frame as drawn, `shown` the texts whose
// glyphs show on it.
std::vector<ScreenProblem> CheckScreen(const std::string& screen, rt::PixelImage* picture = nullptr,
                                       const ScreenCheckLimits& limits = {}, std::vector<ShownText>* shown = nullptr);

// WCAG's contrast ratio of two colours (alpha ignored).
double ContrastRatio(uint32_t a, uint32_t b);

}  // namespace Journeys
