// The settings records of the controls: navigation links, the colour block of a colour-tint transition, the
// sprite set of a sprite swap and the trigger names of an animated transition. Passive records.
#pragma once

#include <cstdint>
#include <string>

#include "Color.h"
#include "Object.h"
#include "rendering/Sprite.h"

namespace rt {

// Only named inside Ref in this header, so the full class is not needed here.
class Selectable;

// Explicit (4) shares no bit with the two axis modes, so a bit test for Horizontal or Vertical
// fails for it.
struct Navigation {
    // Horizontal and Vertical are bits; Automatic is both.
    enum class Mode : int32_t { None = 0, Horizontal = 1, Vertical = 2, Automatic = 3, Explicit = 4 };
    Mode mode = Mode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    // Passes each field by reference under a fixed key. The key is independent of the member name:
    // a member can be renamed freely, but a changed key no longer matches data stored under the
    // old one.
    template <class V>
    void Reflect(V& v) {
        v("m_Mode", mode);
        v("m_SelectOnUp", selectOnUp);
        v("m_SelectOnDown", selectOnDown);
        v("m_SelectOnLeft", selectOnLeft);
        v("m_SelectOnRight", selectOnRight);
    }
};

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    // Same red, green and blue as pressedColor; only the alpha tells the two states apart.
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;  // 1 to 5
    float fadeDuration = 0.1f;  // seconds

    // The empty braces take the member initialisers above, so the defaults are kept in one place.
    static ColorBlock DefaultColorBlock() { return {}; }
    // Compares the floats exactly, with no tolerance. A field added later is included
    // automatically.
    bool operator==(const ColorBlock&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("m_NormalColor", normalColor);
        v("m_HighlightedColor", highlightedColor);
        v("m_PressedColor", pressedColor);
        v("m_DisabledColor", disabledColor);
        v("m_ColorMultiplier", colorMultiplier);
        v("m_FadeDuration", fadeDuration);
    }
};

struct SpriteState {
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> disabledSprite;

    // Written out by hand, so a new sprite field needs its own term here; otherwise two states
    // that differ only in it would compare equal.
    bool operator==(const SpriteState& o) const {
        return highlightedSprite == o.highlightedSprite && pressedSprite == o.pressedSprite &&
               disabledSprite == o.disabledSprite;
    }

    template <class V>
    void Reflect(V& v) {
        v("m_HighlightedSprite", highlightedSprite);
        v("m_PressedSprite", pressedSprite);
        v("m_DisabledSprite", disabledSprite);
    }
};

struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string disabledTrigger = "Disabled";

    // Compares the trigger names as text, so case matters.
    bool operator==(const AnimationTriggers&) const = default;

    template <class V>
    void Reflect(V& v) {
        v("m_NormalTrigger", normalTrigger);
        v("m_HighlightedTrigger", highlightedTrigger);
        v("m_PressedTrigger", pressedTrigger);
        v("m_DisabledTrigger", disabledTrigger);
    }
};

}  // namespace rt
