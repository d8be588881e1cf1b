/*
 * Builds rectangle paths from a centre and half extents and hands them to line renderers that are
 * created on demand and then reused. Initialize stores the area and draws it; later state changes
 * go through Redraw, which asks the subclass for its paths and colour.
 */
#include "view/level/ZoneDebugOutlines.h"

#include <string>

#include "GameObject.h"
#include "Transform.h"

namespace ProjectVantor::View {

std::vector<rt::Vector3> OutlinePath(rt::Vector2 c, rt::Vector2 h, bool diagonals) {
    const rt::Vector3 bl{c.x - h.x, c.y - h.y, 0}, br{c.x + h.x, c.y - h.y, 0}, tr{c.x + h.x, c.y + h.y, 0},
        tl{c.x - h.x, c.y + h.y, 0};
    std::vector<rt::Vector3> path{bl, br, tr, tl, bl};
    // Continues from the bottom-left corner: diagonal to top right, down the right side again,
    // then diagonal to top left, making eight points in one unbroken line.
    if (diagonals) path.insert(path.end(), {tr, br, tl});
    return path;
}

void ZoneDebugOutline::Initialize(rt::Vector2 center, rt::Vector2 halfExtents) {
    _center = center;
    _halfExtends = halfExtents;
    // Must be set before Redraw, which returns early while it is false, as do the Paths overrides.
    _initialized = true;
    Redraw();
}

rt::LineRenderer* ZoneDebugOutline::Line(size_t index) {
    if (index < _lines.size() && _lines[index]) return _lines[index].Get();
    if (_lines.size() <= index) _lines.resize(index + 1);
    rt::GameObject* go = rt::GameObject::Create("DebugOutline" + std::to_string(index));
    go->GetTransform()->SetParent(GetTransform(), false);
    auto* line = go->AddComponent<rt::LineRenderer>();
    // Paths hold world coordinates, so the parent's transform must not be applied to them.
    line->SetUseWorldSpace(true);
    line->SetStartWidth(kLineWidth);
    line->SetEndWidth(kLineWidth);
    _lines[index] = line;
    return line;
}

void ZoneDebugOutline::Redraw() {
    if (!_initialized) return;
    const std::vector<std::vector<rt::Vector3>> paths = Paths();
    for (size_t i = 0; i < paths.size(); ++i) {
        rt::LineRenderer* line = Line(i);
        line->SetPositions(paths[i]);
        line->SetStartColor(LineColor());
        line->SetEndColor(LineColor());
    }
    // Surplus lines are emptied, not destroyed, so a later Redraw with more paths can reuse them.
    for (size_t i = paths.size(); i < _lines.size(); ++i)
        if (_lines[i]) _lines[i]->SetPositions({});
}

void HighlightedZoneDebugOutline::UpdateHighlight(bool objectInside) {
    // Redraws only on a change. Before Initialize the flag is just stored, and the first draw
    // picks it up.
    if (objectInside == _hasObjectInside) return;
    _hasObjectInside = objectInside;
    Redraw();
}

std::vector<std::vector<rt::Vector3>> HighlightedZoneDebugOutline::Paths() const {
    if (!_initialized) return {};
    return {OutlinePath(_center, _halfExtends, _hasObjectInside)};
}

std::vector<std::vector<rt::Vector3>> WaterAreaGameDebug::Paths() const {
    if (!_initialized) return {};
    const rt::Vector2 inset{_halfExtends.x - kInset, _halfExtends.y - kInset};
    return {OutlinePath(_center, _halfExtends, false), OutlinePath(_center, inset, false)};
}

}  // namespace ProjectVantor::View
