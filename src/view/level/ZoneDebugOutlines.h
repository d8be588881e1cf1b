// The development outlines of level areas: goal zones and cannon trigger areas as a green rectangle (with
// both diagonals while an object is inside), water areas as a blue rectangle with a second one inset by 0.1.
// Each outline is drawn by line renderers on child objects of its own, so the window draws it as lines;
// nothing is drawn before Initialize.
#pragma once

#include <vector>

#include "Color.h"
#include "MonoBehaviour.h"
#include "Vector2.h"
#include "Vector3.h"
#include "rendering/LineRenderer.h"

namespace ProjectVantor::View {

// The closed path of the rectangle centre +- half extents, from the bottom-left corner counter-clockwise;
// with `diagonals` it goes on over both diagonals (one side is drawn twice), so one line draws it all.
std::vector<rt::Vector3> OutlinePath(rt::Vector2 center, rt::Vector2 halfExtents, bool diagonals);

class ZoneDebugOutline : public rt::MonoBehaviour {
    RT_OBJECT(ZoneDebugOutline, rt::MonoBehaviour, "ProjectVantor.View.ZoneDebugOutline")
public:
    static constexpr float kLineWidth = 0.05f;

    void Initialize(rt::Vector2 center, rt::Vector2 halfExtents);
    bool Initialized() const { return _initialized; }
    // The paths the outline draws now; empty before Initialize.
    virtual std::vector<std::vector<rt::Vector3>> Paths() const = 0;
    virtual rt::Color LineColor() const = 0;
    // The line renderer drawing path i (made on first use).
    rt::LineRenderer* Line(size_t index);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_center", _center);
        v("_halfExtends", _halfExtends);
    }

protected:
    // Puts the current paths on the line renderers.
    void Redraw();

    rt::Vector2 _center, _halfExtends;
    bool _initialized = false;

private:
    std::vector<rt::Ref<rt::LineRenderer>> _lines;
};

// A green outline that shows both diagonals while an object is inside.
class HighlightedZoneDebugOutline : public ZoneDebugOutline {
    RT_OBJECT(HighlightedZoneDebugOutline, ZoneDebugOutline, "ProjectVantor.View.HighlightedZoneDebugOutline")
public:
    void UpdateHighlight(bool objectInside);
    bool HasObjectInside() const { return _hasObjectInside; }
    std::vector<std::vector<rt::Vector3>> Paths() const override;
    rt::Color LineColor() const override { return {0, 1, 0, 1}; }

private:
    bool _hasObjectInside = false;
};

class GoalZoneGameDebug final : public HighlightedZoneDebugOutline {
    RT_OBJECT(GoalZoneGameDebug, HighlightedZoneDebugOutline, "ProjectVantor.View.GoalZoneGameDebug")
};

class CannonTriggerAreaGameDebug final : public HighlightedZoneDebugOutline {
    RT_OBJECT(CannonTriggerAreaGameDebug, HighlightedZoneDebugOutline,
              "ProjectVantor.View.CannonTriggerAreaGameDebug")
};

class WaterAreaGameDebug final : public ZoneDebugOutline {
    RT_OBJECT(WaterAreaGameDebug, ZoneDebugOutline, "ProjectVantor.View.WaterAreaGameDebug")
public:
    static constexpr float kInset = 0.1f;
    std::vector<std::vector<rt::Vector3>> Paths() const override;
    rt::Color LineColor() const override { return {0, 0, 1, 1}; }
};

}  // namespace ProjectVantor::View
