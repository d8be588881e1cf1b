/*
 * Supplies the shared default font, made again if its weak reference has emptied, and packs a
 * font's factors into text metrics.
 */
#include "Font.h"

namespace rt {

Font* Font::GetDefault() {
    static Ref<Font> font;
    if (!font) {
        auto* f = New<Font>();
        f->SetName("Default");
        font.Reset(f);
    }
    return font.Get();
}

TextMetrics Font::Metrics(float baseSize) const {
    TextMetrics m;
    m.advanceFactor = advanceFactor;
    m.lineHeightFactor = lineHeightFactor;
    m.baseSize = baseSize;
    return m;
}

}  // namespace rt
