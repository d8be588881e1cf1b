#include "LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "Behaviour.h"
#include "GameObject.h"
#include "LayoutInterfaces.h"

namespace rt {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue) {
    GameObject* go = rect ? rect->GetGameObject() : nullptr;
    if (!go) return defaultValue;
    float value = defaultValue;
    int best = std::numeric_limits<int>::min();
    for (size_t i = 0; i < go->GetComponentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        auto* element = dynamic_cast<ILayoutElement*>(c);
        if (!element) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->IsActiveAndEnabled()) continue;
        int priority = element->GetLayoutPriority();
        if (priority < best) continue;
        float v = property(*element);
        if (v < 0) continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetMinWidth(); }, 0)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetMinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    if (axis == 0)
        return std::max(GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetMinWidth(); }, 0),
                        GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetPreferredWidth(); }, 0));
    return std::max(GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetMinHeight(); }, 0),
                    GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetPreferredHeight(); }, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetFlexibleWidth(); }, 0)
                     : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.GetFlexibleHeight(); }, 0);
}

}  // namespace rt
