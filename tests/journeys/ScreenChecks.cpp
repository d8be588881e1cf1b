/*
 * Checks the screen as a player would see it and returns what is wrong as a list of problems.
 * CheckScreen draws the frame, hides the texts and draws again, then shows one text at a time, so
 * that the pixels that change are that text's glyphs; fit, place and contrast are judged from them
 * and from the text's rectangle. Images, interactive elements and the spread of one flat colour
 * follow. Boxes count rows from the top while the event system counts from the bottom, so y is
 * turned round at each crossing. The texts' renderer colours are altered during the check and
 * restored before the images are looked at.
 */
#include "ScreenChecks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "GameObject.h"
#include "RectTransform.h"
#include "SceneManager.h"
#include "rendering/Camera.h"
#include "rendering/RenderTexture.h"
#include "rendering/Screen.h"
#include "rendering/Sprite.h"
#include "rendering/Texture2D.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/Graphic.h"
#include "ui/Image.h"
#include "ui/Mask.h"
#include "ui/RawImage.h"
#include "ui/RectMask2D.h"
#include "ui/RectTransformUtility.h"
#include "ui/RichText.h"
#include "ui/Selectable.h"
#include "ui/Text.h"
#include "ui/Toggle.h"
#include "window/DrawingBackend.h"

namespace Journeys {

namespace {

// The upright bounding box of an element, in fractions of pixels; it may reach beyond the picture.
struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // image pixels, top row 0
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
    // Sides are cut off at zero, since two negative sides would otherwise multiply to a positive
    // area.
    float Area() const { return std::max(0.f, Width()) * std::max(0.f, Height()); }
};

// The element's rectangle on the picture.
bool BoxOf(const rt::GameObject& object, Box& box) {
    // An object without a rectangle has no box, and callers skip it.
    const auto* rect = dynamic_cast<const rt::RectTransform*>(object.GetTransform());
    if (!rect) return false;
    std::array<rt::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    const rt::Canvas* canvas = object.GetComponentInParent<rt::Canvas>();
    // Overlay canvases keep the null camera; the other render modes are projected through the root
    // canvas's event camera, as nested canvases follow their root.
    const rt::Camera* camera = nullptr;
    if (canvas && canvas->GetRootCanvas()->GetRenderMode() != rt::RenderMode::ScreenSpaceOverlay)
        camera = canvas->GetRootCanvas()->GetEventCamera();
    const float height = static_cast<float>(rt::Screen::GetHeight());
    // Starts inside out, so the first corner sets all four sides. Taking the extremes of all
    // corners also covers a rotated or mirrored element.
    box = {1e9f, 1e9f, -1e9f, -1e9f};
    for (const rt::Vector3& corner : corners) {
        const rt::Vector2 p = rt::RectTransformUtility::WorldToScreenPoint(camera, corner);
        box.x0 = std::min(box.x0, p.x);
        box.x1 = std::max(box.x1, p.x);
        // Screen points count from the bottom: on a picture 1080 high, a corner at y 1000 lies on
        // row 80.
        box.y0 = std::min(box.y0, height - p.y);
        box.y1 = std::max(box.y1, height - p.y);
    }
    return box.Width() > 0 && box.Height() > 0;
}

// Pixels on the picture per unit of the element's own rectangle.
float PixelScale(const rt::GameObject& object, const Box& box) {
    // A rectangle 60 units high that covers 90 pixels gives 1.5. Without a usable height a unit
    // counts as one pixel, which avoids a division by zero.
    const auto* rect = dynamic_cast<const rt::RectTransform*>(object.GetTransform());
    const float h = rect ? rect->GetRect().height : 0;
    return h > 0 ? box.Height() / h : 1;
}

// Looks at the ancestors, not at the element's own mask. Content under a mask may lie outside the
// picture, as in a scrolled list, so the off-screen rules leave it out.
bool Masked(const rt::GameObject& object) {
    for (const rt::Transform* t = object.GetTransform()->GetParent(); t; t = t->GetParent()) {
        const rt::GameObject* go = t->GetGameObject();
        if (go->GetComponent<rt::Mask>() || go->GetComponent<rt::RectMask2D>()) return true;
    }
    return false;
}

// Turns one 8-bit sRGB channel into linear light, by the WCAG formula. Values up to 10 take the
// straight part (10 gives about 0.003), higher ones the curve (128 gives about 0.216).
double Channel(uint32_t v, int shift) {
    const double c = static_cast<double>((v >> shift) & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Red is in the lowest byte, then green and blue; alpha plays no part. The weights add up to 1, so
// black gives 0 and white 1.
double Luminance(uint32_t v) {
    return 0.2126 * Channel(v, 0) + 0.7152 * Channel(v, 8) + 0.0722 * Channel(v, 16);
}

// The sum over the three colour channels, from 0 for equal colours to 765 between black and white;
// alpha is ignored.
int Difference(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8)
        d += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return d;
}

// `c` drawn with its alpha over the opaque pixel `under`.
uint32_t Over(rt::Color c, uint32_t under) {
    // White at alpha 0.5 over black gives a mid grey of 0.5 in each channel, and the result is
    // opaque.
    const rt::Color u = rt::PixelImage::Unpack(under);
    const float a = std::clamp(c.a, 0.f, 1.f);
    return rt::PixelImage::Pack(rt::Color{c.r * a + u.r * (1 - a), c.g * a + u.g * (1 - a), c.b * a + u.b * (1 - a), 1});
}

// For the messages: 2.345 with one digit gives 2.3, and no digits gives a whole number. The buffer
// holds 31 characters, and longer output is cut.
std::string Fixed(double v, int digits = 2) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, v);
    return buffer;
}

// An empty text counts as blank too; such texts have no glyphs to measure.
bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// One shape for both kinds of text component, so the checks need not know which they have. The
// graphic is only pointed to and must outlive the check.
struct TextItem {
    rt::Graphic* graphic;
    std::string text;
    float fontSize;  // in the element's units
    // The space the laid-out text takes, in the same units as the font size; PixelScale turns both
    // into pixels.
    float layoutWidth, layoutHeight;
    bool wraps;
};

// Fills the item and returns true for either text class; any other graphic leaves it untouched.
bool AsText(rt::Graphic* g, TextItem& item) {
    if (auto* t = dynamic_cast<rt::Text*>(g)) {
        const auto& layout = t->GetTextLayout();
        item = {g, t->GetText(), static_cast<float>(t->GetCachedFontSize()), layout.width, layout.height,
                t->GetHorizontalOverflow() == rt::HorizontalWrapMode::Wrap};
        return true;
    }
    if (auto* t = dynamic_cast<rt::RichText*>(g)) {
        const auto& layout = t->GetTextLayout();
        item = {g, t->GetText(), t->GetFontSize(), layout.width, layout.height, t->GetEnableWordWrapping()};
        return true;
    }
    return false;
}

// A text whose middle lies under a layer over the whole screen that is not part of its own screen (a
// popup's dimming layer): the screen behind a popup waits, it is not read. Its own screen's layers are the
// elements that hold it; the event system finds what lies above them first.
bool UnderAModalLayer(const rt::GameObject& text, const Box& box, int W, int H, const ScreenCheckLimits& limits) {
    rt::EventSystem* events = rt::EventSystem::GetCurrent();
    // Without an event system no layer can be found, and the text is judged as if it were in
    // front.
    if (!events) return false;
    rt::PointerEventData pointer(events);
    pointer.position = rt::Vector2{(box.x0 + box.x1) / 2, static_cast<float>(H) - (box.y0 + box.y1) / 2};
    std::vector<rt::RaycastResult> hits;
    events->RaycastAll(pointer, hits);
    // Hits come front to back. Reaching the text or one of its holders first means no layer lies
    // between; smaller elements on the way are passed over.
    for (const rt::RaycastResult& hit : hits) {
        const rt::GameObject* go = hit.gameObject.Get();
        if (!go) continue;
        for (const rt::Transform* t = text.GetTransform(); t; t = t->GetParent())
            if (t->GetGameObject() == go) return false;
        Box cover;
        // With a modalShare of 0.9 on a 1000 x 500 picture, a layer must cover 450000 square
        // pixels to count.
        if (BoxOf(*go, cover) && cover.Area() >= limits.modalShare * W * H) return true;
    }
    return false;
}

// The graphics that can leave a mark on the frame: active, on an active canvas and more than 2%
// opaque. The pointers hold as long as no frame of the game runs in between.
std::vector<rt::Graphic*> DrawnGraphics() {
    std::vector<rt::Graphic*> out;
    rt::SceneManager::VisitLoadedRoots([&](rt::GameObject* root) {
        // Returning true goes on to the next root.
        if (!root->IsActiveInHierarchy()) return true;
        std::vector<rt::Graphic*> graphics;
        root->GetComponentsInChildren(graphics);
        for (rt::Graphic* g : graphics)
            if (g->IsActiveAndEnabled() && g->GetCanvas() && g->GetCanvas()->IsActiveAndEnabled() &&
                g->GetDrawnColor().a > 0.02f)
                out.push_back(g);
        return true;
    });
    return out;
}

}  // namespace

// A problem of the whole screen has no path: screen "Menu" gives "Menu: (screen): nothing drawn".
std::string Describe(const ScreenProblem& p) {
    return p.screen + ": " + (p.path.empty() ? "(screen)" : p.path) + ": " + p.rule +
           (p.detail.empty() ? "" : " (" + p.detail + ")");
}

// Climbs to the root and puts each name in front, which gives "Root/Panel/Button". A null object
// gives an empty path.
std::string PathOf(const rt::GameObject* object) {
    std::string path;
    for (const rt::Transform* t = object ? object->GetTransform() : nullptr; t; t = t->GetParent())
        path = t->GetGameObject()->GetName() + (path.empty() ? "" : "/" + path);
    return path;
}

// The order of the two colours does not matter. The ratio runs from 1 for equal luminance to 21
// for black against white: 1.05 / 0.05.
double ContrastRatio(uint32_t a, uint32_t b) {
    double la = Luminance(a), lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// An empty list means no rule was broken. Both picture and shown may be null when the caller does
// not want them.
std::vector<ScreenProblem> CheckScreen(const std::string& screen, rt::PixelImage* picture,
                                       const ScreenCheckLimits& limits, std::vector<ShownText>* shown) {
    std::vector<ScreenProblem> problems;
    auto problem = [&](const rt::GameObject* object, std::string rule, std::string detail) {
        problems.push_back({screen, PathOf(object), std::move(rule), std::move(detail)});
    };
    rt::OffscreenBackend backend;
    const rt::PixelImage full = backend.DrawFrame();
    // Copied before any text is hidden, so the caller gets the screen as it was.
    if (picture) *picture = full;
    const int W = full.width, H = full.height;
    // Leaves before any colour is altered, and keeps the share at the end from dividing by zero
    // pixels.
    if (W == 0 || H == 0) {
        problems.push_back({screen, "", "nothing drawn", ""});
        return problems;
    }

    const std::vector<rt::Graphic*> graphics = DrawnGraphics();
    std::vector<TextItem> texts;
    for (rt::Graphic* g : graphics) {
        TextItem item;
        if (AsText(g, item) && !Blank(item.text)) texts.push_back(item);
    }

    // Behind the texts: the frame with every text hidden.
    std::vector<rt::Color> kept;
    // Entry i of the kept colours belongs to text i; both loops below rely on that pairing.
    for (const TextItem& t : texts) {
        kept.push_back(t.graphic->GetCanvasRenderer().GetColor());
        t.graphic->GetCanvasRenderer().SetAlpha(0);
    }
    // The one background that every text is compared with.
    const rt::PixelImage behind = backend.DrawFrame();

    for (size_t i = 0; i < texts.size(); ++i) {
        const TextItem& t = texts[i];
        rt::GameObject* object = t.graphic->GetGameObject();
        Box box;
        if (!BoxOf(*object, box)) continue;
        // The text is shown for this one frame, and its drawn colour is read while it is visible.
        // It must be hidden again before the next text, or its pixels would count as the other's
        // glyphs.
        t.graphic->GetCanvasRenderer().SetColor(kept[i]);
        const rt::Color colour = t.graphic->GetDrawnColor();
        const rt::PixelImage alone = backend.DrawFrame();
        t.graphic->GetCanvasRenderer().SetAlpha(0);

        const float scale = PixelScale(*object, box);
        const float px = t.fontSize * scale;
        const bool masked = Masked(*object);
        // A text of the level (a world-space canvas: an actor's bar) goes where its actor goes, out of the
        // camera's view too; what of it is on screen is checked as any text.
        const rt::Canvas* canvas = t.graphic->GetCanvas();
        const rt::Canvas* root = canvas ? canvas->GetRootCanvas() : nullptr;
        const bool inLevel = root && root->GetRenderMode() == rt::RenderMode::WorldSpace;
        if (inLevel && (box.x1 < 0 || box.y1 < 0 || box.x0 > W || box.y0 > H)) continue;
        // One pixel of rounding is let through: on a picture 1920 wide a right edge at 1921 passes
        // and 1921.5 is reported.
        if (!masked && !inLevel && (box.x0 < -1 || box.y0 < -1 || box.x1 > W + 1 || box.y1 > H + 1))
            problem(object, "text off screen",
                    "rectangle " + Fixed(box.x0, 0) + "," + Fixed(box.y0, 0) + " to " + Fixed(box.x1, 0) + "," +
                        Fixed(box.y1, 0) + " on a " + std::to_string(W) + " x " + std::to_string(H) + " screen");
        // A layout of 200 x 30 units at scale 1.5 needs 300 x 45 pixels. Width is not held against
        // a wrapping text, whose extra words turn into lines and show in the height.
        const float needW = t.layoutWidth * scale, needH = t.layoutHeight * scale;
        if (needH > box.Height() + limits.overhang || (!t.wraps && needW > box.Width() + limits.overhang))
            problem(object, "text does not fit its rectangle",
                    "needs " + Fixed(needW, 0) + " x " + Fixed(needH, 0) + " px, has " + Fixed(box.Width(), 0) +
                        " x " + Fixed(box.Height(), 0) + " at " + Fixed(px, 0) + " px: \"" + t.text + "\"");

        // Its glyphs: what changes when the text alone is drawn, near its rectangle.
        const float margin = std::max(48.f, px * 2);
        // Clamped to the picture, so the pixel reads below stay in range even for a box that is
        // partly outside.
        const int x0 = std::max(0, static_cast<int>(box.x0 - margin)), x1 = std::min(W, static_cast<int>(box.x1 + margin));
        const int y0 = std::max(0, static_cast<int>(box.y0 - margin)), y1 = std::min(H, static_cast<int>(box.y1 + margin));
        const double need = px >= limits.largeText ? limits.largeTextContrast : limits.contrast;
        size_t ink = 0, outside = 0, weak = 0;
        // The worst ratio starts above any real one, so the first glyph pixel sets it. Strength
        // reaches 1 where a glyph shows in its full colour; a change of 150 where the full colour
        // would make 300 gives 0.5.
        double worst = 1e9, strength = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const uint32_t a = alone.At(x, y), b = behind.At(x, y);
                // Faint changes are not glyphs: 7 steps in each channel make 21 and are ignored, 8
                // make 24 and count.
                if (Difference(a, b) < 24) continue;
                ++ink;
                if (x < box.x0 - limits.overhang || x > box.x1 + limits.overhang || y < box.y0 - limits.overhang ||
                    y > box.y1 + limits.overhang)
                    ++outside;
                // How much of the change its own colour would make the glyph makes on the picture.
                // (its fullest glyph pixel: edges are antialiased).
                strength = std::max(strength, std::min(1.0, Difference(a, b) / std::max(1.0, static_cast<double>(Difference(Over(colour, b), b)))));
                // Measured with the text's own colour and not with the pixel drawn, since a
                // half-covered edge pixel would always look weaker than the glyph.
                const double ratio = ContrastRatio(Over(colour, b), b);
                worst = std::min(worst, ratio);
                if (ratio < need) ++weak;
            }
        // No glyph made a visible change, so there is no contrast to measure, and the text is not
        // added to the shown ones.
        if (ink == 0) continue;
        if (shown) shown->push_back({t.graphic, t.text, box.x0, box.y0, box.x1, box.y1, strength});
        if (outside > 0)
            problem(object, "text outside its rectangle",
                    std::to_string(outside) + " of " + std::to_string(ink) + " glyph pixels: \"" + t.text + "\"");
        // With 0.05 allowed, a text of 400 glyph pixels may have 20 weak ones, and the 21st makes
        // it a problem. Behind a modal layer contrast is not judged, while the rules on the
        // rectangle still hold.
        if (!UnderAModalLayer(*object, box, W, H, limits) &&
            static_cast<double>(weak) > limits.contrastMissAllowed * static_cast<double>(ink))
            problem(object, "contrast below " + Fixed(need, 1) + " : 1",
                    std::to_string(weak) + " of " + std::to_string(ink) + " glyph pixels, lowest " + Fixed(worst) +
                        " at " + Fixed(px, 0) + " px: \"" + t.text + "\"");
    }
    // Covers every text, also those skipped above, which were still hidden.
    for (size_t i = 0; i < texts.size(); ++i) texts[i].graphic->GetCanvasRenderer().SetColor(kept[i]);

    // Images: each visible one shows a picture (plain panels use the plain white picture on purpose).
    for (rt::Graphic* g : graphics) {
        rt::GameObject* object = g->GetGameObject();
        Box box;
        if (!BoxOf(*object, box) || box.x1 < 0 || box.y1 < 0 || box.x0 > W || box.y0 > H) continue;
        // A mask that hides its own graphic only cuts out its children, so it needs no picture.
        if (auto* mask = object->GetComponent<rt::Mask>(); mask && !mask->GetShowMaskGraphic()) continue;
        if (auto* image = dynamic_cast<rt::Image*>(g)) {
            // A bar filled to zero draws nothing, whatever its sprite.
            if (image->GetImageType() == rt::Image::Type::Filled && image->GetFillAmount() <= 0) continue;
            const rt::Sprite* sprite = image->GetActiveSprite();
            const rt::Texture2D* texture = sprite ? sprite->GetTexture() : nullptr;
            if (!texture || !texture->GetDrawPixels())
                problem(object, "image without a picture",
                        sprite ? "sprite \"" + sprite->GetName() + "\" has no pixels" : "no sprite");
        } else if (auto* raw = dynamic_cast<rt::RawImage*>(g)) {
            const rt::Texture* texture = raw->GetTexture();
            const auto* t2 = dynamic_cast<const rt::Texture2D*>(texture);
            const auto* rtex = dynamic_cast<const rt::RenderTexture*>(texture);
            // Either a plain texture or a render texture with pixels will do.
            if (!(t2 && t2->GetDrawPixels()) && !(rtex && rtex->GetDrawPixels()))
                problem(object, "image without a picture", texture ? "texture without pixels" : "no texture");
        }
    }

    // Interactive elements: the event system finds each one first at its middle, unless a modal layer
    // covers the screen.
    rt::EventSystem* events = rt::EventSystem::GetCurrent();
    for (rt::Selectable* s : rt::Selectable::GetAllSelectables()) {
        // A disabled or non-interactable element takes no taps, so what covers it does not matter.
        if (!events || !s->IsActiveAndEnabled() || !s->IsInteractable()) continue;
        rt::Graphic* target = s->GetTargetGraphic();
        // The element is found through its target graphic; one that is not drawn or takes no
        // raycasts cannot be asked for.
        if (!target || !target->IsActiveAndEnabled() || !target->GetRaycastTarget() || !target->GetCanvas() ||
            !target->GetCanvas()->IsActiveAndEnabled() || target->GetDrawnColor().a <= 0.02f)
            continue;
        rt::GameObject* object = s->GetGameObject();
        // A toggle without a mark of its own state changes nothing a player can see when tapped.
        if (auto* toggle = dynamic_cast<rt::Toggle*>(s); toggle && !toggle->GetGraphic())
            problem(object, "toggle without a mark of its state", "");
        Box box;
        if (!BoxOf(*object, box)) continue;
        const float cx = (box.x0 + box.x1) / 2, cy = (box.y0 + box.y1) / 2;
        // Tested before the raycast, which needs a point on the picture. An element scrolled out
        // under a mask is no problem.
        if (cx < 0 || cy < 0 || cx >= W || cy >= H) {
            if (!Masked(*object)) problem(object, "interactive element off screen", "");
            continue;
        }
        rt::PointerEventData pointer(events);
        pointer.position = rt::Vector2{cx, static_cast<float>(H) - cy};
        std::vector<rt::RaycastResult> hits;
        events->RaycastAll(pointer, hits);
        if (hits.empty()) continue;
        // Above it, in the order the event system finds them: nothing, or a layer over the whole screen.
        const rt::GameObject* top = hits.front().gameObject.Get();
        bool modal = false, first = false;
        // Goes front to back until the element or a modal layer is met. A small badge and then the
        // button is a problem; a dimming layer and then the button is not.
        for (size_t h = 0; h < hits.size() && !modal; ++h) {
            const rt::GameObject* go = hits[h].gameObject.Get();
            bool inside = false;
            // A hit on a child, such as a button's label, counts as a hit on the element.
            for (const rt::Transform* t = go ? go->GetTransform() : nullptr; t && !inside; t = t->GetParent())
                inside = t->GetGameObject() == object;
            if (inside) {
                first = h == 0;
                break;
            }
            Box cover;
            modal = go && BoxOf(*go, cover) && cover.Area() >= limits.modalShare * W * H;
        }
        if (first || modal) continue;
        // Names the frontmost hit, which is what a tap there would reach first.
        problem(object, "interactive element hidden under another", "under " + PathOf(top));
    }

    // Not one flat colour for half the screen.
    std::unordered_map<uint32_t, size_t> counts;
    size_t most = 0;
    uint32_t mostColour = 0;
    for (uint32_t p : full.pixels) {
        // Alpha is forced to opaque, so pixels of the same colour but different alpha are counted
        // together.
        const size_t n = ++counts[p | 0xFF000000u];
        if (n > most) {
            most = n;
            mostColour = p;
        }
    }
    const double share = static_cast<double>(most) / static_cast<double>(full.pixels.size());
    // The count is from the first frame, texts included: 600000 of 1000000 pixels in one colour is
    // a share of 0.6, reported as 60% if the limit is no higher.
    if (share >= limits.flatColourShare) {
        const rt::Color c = rt::PixelImage::Unpack(mostColour);
        problems.push_back({screen, "", "one flat colour covers " + Fixed(share * 100, 0) + "% of the screen",
                            "rgb " + Fixed(c.r * 255, 0) + "," + Fixed(c.g * 255, 0) + "," + Fixed(c.b * 255, 0)});
    }
    return problems;
}

}  // namespace Journeys
