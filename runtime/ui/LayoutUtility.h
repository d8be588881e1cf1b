// LayoutUtility: the sizes the layout elements of an object report together. For each size the enabled
// elements with the highest priority decide, the largest of their values counting; negative values are
// ignored; with no value at all the size is 0. The preferred size is never below the minimum.
#pragma once

#include "RectTransform.h"

namespace rt {

class ILayoutElement;

class LayoutUtility {
public:
    struct Sizes {
        float min = 0;
        float preferred = 0;  // never below min
        float flexible = 0;
    };
    // The three sizes along an axis in one pass over the object's components.
    static Sizes GetSizes(const RectTransform* rect, int axis);

    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

    using Property = float (*)(const ILayoutElement&);
    static float GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue);
};

}  // namespace rt
