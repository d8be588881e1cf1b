// RichTextFont: a font asset of the rich-text component: its metrics (see TextLayout) and the sprite asset
// its texts show inline sprites from when they name none of their own.
#pragma once

#include "Object.h"
#include "RichTextSpriteAsset.h"
#include "TextLayout.h"

namespace rt {

class RichTextFont : public Object {
    RT_OBJECT(RichTextFont, Object, "rt.RichTextFont")
public:
    float advanceFactor = 0.5f;
    float lineHeightFactor = 1.2f;
    Ref<RichTextSpriteAsset> spriteAsset;

    // The built-in font asset ("Default"), made on first use.
    static RichTextFont* GetDefault();
    TextMetrics Metrics(float baseSize) const;

    template <class V>
    void Reflect(V& v) {
        v("m_AdvanceFactor", advanceFactor);
        v("m_LineHeightFactor", lineHeightFactor);
        v("m_SpriteAsset", spriteAsset);
    }
};

}  // namespace rt
