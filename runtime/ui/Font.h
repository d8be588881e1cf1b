// Font: a typeface for the plain text component, its characters as wide as the shipped font's (TextLayout). A
// data asset {"$type": "rt.Font", "m_AdvanceFactor": 0.5, "m_LineHeightFactor": 1.2} changes its factors.
#pragma once

#include "Object.h"
#include "TextLayout.h"

namespace rt {

class Font : public Object {
    RT_OBJECT(Font, Object, "rt.Font")
public:
    float advanceFactor = 0.5f;
    float lineHeightFactor = 1.2f;

    // The built-in font ("Default"), made on first use.
    static Font* GetDefault();
    TextMetrics Metrics(float baseSize) const;

    template <class V>
    void Reflect(V& v) {
        v("m_AdvanceFactor", advanceFactor);
        v("m_LineHeightFactor", lineHeightFactor);
    }
};

}  // namespace rt
