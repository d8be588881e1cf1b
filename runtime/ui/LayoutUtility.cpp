/*
 * Folds the sizes reported by the active layout elements of one object into a single figure per
 * size. GetLayoutProperty does this for one size, chosen by a getter function, and the min,
 * preferred and flexible calls are built on it; GetSizes makes the same selection for three sizes
 * in one walk. The two loops must keep the same rules, or GetSizes and the single calls would
 * disagree. Nothing is cached, so each call reads the components afresh.
 */
#include "LayoutUtility.h"

#include <algorithm>
#include <climits>
#include <limits>

#include "Behaviour.h"
#include "GameObject.h"
#include "InterfaceCast.h"
#include "LayoutInterfaces.h"

namespace rt {

// Returns defaultValue for a null rect, for one without an object, and when no element gives a
// value of zero or more.
float LayoutUtility::GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue) {
    GameObject* go = rect ? rect->GetGameObject() : nullptr;
    if (!go) return defaultValue;
    float value = defaultValue;
    int best = std::numeric_limits<int>::min();
    for (size_t i = 0; i < go->GetComponentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        auto* element = InterfaceCast<ILayoutElement>(c);
        if (!element) continue;
        // A component that is no Behaviour has no enabled state and takes part regardless.
        if (auto* b = InterfaceCast<Behaviour>(c); b && !b->IsActiveAndEnabled()) continue;
        int priority = element->GetLayoutPriority();
        if (priority < best) continue;
        float v = property(*element);
        // Skipped before best is raised, so a negative value at a high priority leaves a lower one
        // in force: 50 at priority 0, then -1 and 30 at priority 1, ends as 30, but without the 30
        // it stays 50.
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

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform* rect, int axis) {
    Sizes out;
    GameObject* go = rect ? rect->GetGameObject() : nullptr;
    if (!go) return out;
    // Per size: the best priority seen and the largest value at it (as GetLayoutProperty, for all at once).
    int best[4] = {INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    float value[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < go->GetComponentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        auto* e = InterfaceCast<ILayoutElement>(c);
        if (!e) continue;
        if (auto* b = InterfaceCast<Behaviour>(c); b && !b->IsActiveAndEnabled()) continue;
        int priority = e->GetLayoutPriority();
        float v[3] = {axis == 0 ? e->GetMinWidth() : e->GetMinHeight(),
                      axis == 0 ? e->GetPreferredWidth() : e->GetPreferredHeight(),
                      axis == 0 ? e->GetFlexibleWidth() : e->GetFlexibleHeight()};
        for (int k = 0; k < 3; ++k) {
            // Each size keeps its own best priority, so one element can decide the minimum and
            // another the flexible size.
            if (priority < best[k] || v[k] < 0) continue;
            if (priority > best[k]) {
                value[k] = v[k];
                best[k] = priority;
            } else if (v[k] > value[k]) {
                value[k] = v[k];
            }
        }
    }
    out.min = value[0];
    // A minimum of 80 with a preferred size of 50 gives 80.
    out.preferred = std::max(value[0], value[1]);
    out.flexible = value[2];
    return out;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.GetMinWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.GetMinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    if (axis == 0)
        return std::max(GetLayoutProperty(
                            rect, [](const ILayoutElement& e) { return e.GetMinWidth(); }, 0),
                        GetLayoutProperty(
                            rect, [](const ILayoutElement& e) { return e.GetPreferredWidth(); }, 0));
    return std::max(GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.GetMinHeight(); }, 0),
                    GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.GetPreferredHeight(); }, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.GetFlexibleWidth(); }, 0)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.GetFlexibleHeight(); }, 0);
}

}  // namespace rt
