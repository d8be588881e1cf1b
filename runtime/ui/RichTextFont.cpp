/*
 * Builds one shared default font the first time it is asked for, and copies a font's layout
 * factors with a caller's base size into TextMetrics.
 */
#include "RichTextFont.h"

namespace rt {

RichTextFont* RichTextFont::GetDefault() {
    static Ref<RichTextFont> font;
    if (!font) {
        auto* f = New<RichTextFont>();
        f->SetName("Default");
        font.Reset(f);
    }
    return font.Get();
}

TextMetrics RichTextFont::Metrics(float baseSize) const {
    TextMetrics m;
    m.advanceFactor = advanceFactor;
    m.lineHeightFactor = lineHeightFactor;
    m.baseSize = baseSize;
    return m;
}

}  // namespace rt
