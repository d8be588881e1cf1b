/*
 * Draws an outline by storing geometry in the setters and writing it to a line renderer on each
 * Update. Colours take a shorter path: they go straight to the line as gradients and do not wait
 * for a frame. Awake switches the whole object off, so the outline appears only after other code
 * activates it. For a countdown, set the line's own colour first, then the timer colour, then move
 * the boundary with UpdateTimer.
 */
#include "view/input/ActionRangeDraw.h"

#include <algorithm>
#include <limits>

#include "GameObject.h"

namespace ProjectVantor::View {

rt::LineRenderer* ActionRangeDraw::Line() {
    // Looked up on first use, so a setter called before Awake still finds the line; a reference
    // that is already assigned wins.
    if (!lineRenderer && GetGameObject()) lineRenderer = GetGameObject()->GetComponent<rt::LineRenderer>();
    return lineRenderer.Get();
}

void ActionRangeDraw::Awake() {
    // At least three points make a circle; fewer would divide the turn by zero.
    circlePointNumber = std::max(circlePointNumber, 3);
    if (rt::LineRenderer* line = Line()) {
        line->SetPositionCount(circlePointNumber);
        line->SetUseWorldSpace(true);
    }
    // The step between two points, 6 degrees for 60 points. It is worked out only here, so
    // changing the point count later needs a new rotation too.
    rotation = rt::Quaternion::Euler(0, 0, 360.0f / static_cast<float>(circlePointNumber));
    GetGameObject()->SetActive(false);
}

void ActionRangeDraw::Update() {
    rt::LineRenderer* line = Line();
    if (!line) return;
    if (reDraw) {
        line->SetEnabled(true);
        reDraw = false;
    }
    if (areaShape == CardModel::AreaShape::RECTANGLE) {
        line->SetPositionCount(4);
        line->SetPosition(0, topLeft);
        line->SetPosition(1, topRight);
        line->SetPosition(2, bottomRight);
        line->SetPosition(3, bottomLeft);
        return;
    }
    line->SetPositionCount(circlePointNumber);
    // Starts at the top and turns about z, which keeps the depth at -1. With 60 points the last
    // lies at 354 degrees; the first is not repeated.
    rt::Vector3 v{0, circleRadius, -1};
    for (int i = 0; i < circlePointNumber; ++i) {
        line->SetPosition(i, center + v);
        v = rotation * v;
    }
}

void ActionRangeDraw::SetShape(CardModel::AreaShape shape) {
    areaShape = shape;
    if (rt::LineRenderer* line = Line())
        line->SetPositionCount(shape == CardModel::AreaShape::RECTANGLE ? 4 : circlePointNumber);
}

void ActionRangeDraw::SetSize(rt::Vector2 size) {
    rectangleSize = size;
    // A size of 4 by 2 around (10, 5) gives a top left of (8, 6, -1) and a bottom right of (12, 4,
    // -1), the same depth as the circle.
    topLeft = center + rt::Vector3{0, size.y / 2, 0} - rt::Vector3{size.x / 2, 0, 0} - rt::Vector3{0, 0, 1};
    topRight = topLeft + rt::Vector3{size.x, 0, 0};
    bottomRight = topRight - rt::Vector3{0, size.y, 0};
    bottomLeft = topLeft - rt::Vector3{0, size.y, 0};
}

void ActionRangeDraw::SetCenter(rt::Vector2 c) {
    center = {c.x, c.y, 0};
    if (rt::LineRenderer* line = Line()) line->SetEnabled(false);
    // The corners are stored as absolute positions, so a new centre means computing them again
    // from the kept size.
    SetSize(rectangleSize);
    reDraw = true;
}

void ActionRangeDraw::SetColor(rt::Color color) {
    rt::LineRenderer* line = Line();
    if (!line) return;
    rt::Gradient gradient;
    gradient.SetMode(rt::GradientMode::Fixed);
    gradient.SetKeys({{color, 0}, {color, 1}}, {{1, 0}, {1, 1}});
    line->SetColorGradient(gradient);
}

void ActionRangeDraw::SetTimerColor(rt::Color color) {
    rt::LineRenderer* line = Line();
    if (!line) return;
    // The smallest positive float keeps the middle key just after the first, so the countdown
    // starts with practically none of the timer colour showing.
    const float tiny = std::numeric_limits<float>::denorm_min();
    // The line's present start colour becomes the part after the boundary, so it must be set
    // before this call.
    colorKeys = {{color, 0}, {color, tiny}, {line->GetStartColor(), 1}};
    alphaKeys = {{1, 0}, {1, tiny}, {1, 1}};
    rt::Gradient gradient;
    gradient.SetMode(rt::GradientMode::Fixed);
    gradient.SetKeys(colorKeys, alphaKeys);
    line->SetColorGradient(gradient);
}

void ActionRangeDraw::UpdateTimer(float t) {
    rt::LineRenderer* line = Line();
    // Fewer than three keys means SetTimerColor has not run and there is no boundary to move.
    if (!line || colorKeys.size() < 3) return;
    // In fixed mode a key's colour holds up to its time: 0.25 shows the timer colour on the first
    // quarter.
    colorKeys[1].time = t;
    alphaKeys[1].time = t;
    rt::Gradient gradient;
    gradient.SetMode(rt::GradientMode::Fixed);
    gradient.SetKeys(colorKeys, alphaKeys);
    line->SetColorGradient(gradient);
}

void ActionRangeDraw::SetWorldSpace(bool world) {
    if (rt::LineRenderer* line = Line()) line->SetUseWorldSpace(world);
}

// Being const, this reads the stored reference without the lookup in Line(), and gives a default
// colour while none is set.
rt::Color ActionRangeDraw::GetColor() const {
    return lineRenderer ? lineRenderer->GetStartColor() : rt::Color{};
}

}  // namespace ProjectVantor::View
