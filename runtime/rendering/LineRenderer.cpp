/*
 * Guards indexed access to a line's points, sets its end colours by editing copies of the
 * gradient's keys and handing them back through SetKeys, and computes its bounds. The box is built
 * in whatever space the points are in and goes through ToWorld only when they are local.
 */
#include "LineRenderer.h"

#include <algorithm>

#include <fmt/format.h>

#include "Log.h"

namespace rt {

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<size_t>(std::max(count, 0)));
}

bool LineRenderer::Check(int index) const {
    if (index >= 0 && index < GetPositionCount()) return true;
    Log::Error(fmt::format("LineRenderer: position index {} is out of bounds (count {})", index,
                           GetPositionCount()));
    return false;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return Check(index) ? positions_[index] : Vector3();
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (Check(index)) positions_[index] = position;
}

void LineRenderer::SetStartColor(Color color) {
    auto colors = gradient_.GetColorKeys();
    auto alphas = gradient_.GetAlphaKeys();
    if (colors.empty()) colors.push_back({color, 0});
    // Opacity goes to the alpha key below, so the colour key is stored opaque. With a single key
    // the first is also the last, and setting the start colour changes the end colour too.
    colors.front().color = Color(color.r, color.g, color.b, 1);
    if (alphas.empty()) alphas.push_back({color.a, 0});
    alphas.front().alpha = color.a;
    gradient_.SetKeys(std::move(colors), std::move(alphas));
}

void LineRenderer::SetEndColor(Color color) {
    auto colors = gradient_.GetColorKeys();
    auto alphas = gradient_.GetAlphaKeys();
    if (colors.empty()) colors.push_back({color, 1});
    colors.back().color = Color(color.r, color.g, color.b, 1);
    if (alphas.empty()) alphas.push_back({color.a, 1});
    alphas.back().alpha = color.a;
    gradient_.SetKeys(std::move(colors), std::move(alphas));
}

Bounds LineRenderer::PointsBox() const {
    if (positions_.empty()) return Bounds();
    // Starts as a zero-size box on the first point, so that the result spans the line's own points
    // and nothing else.
    Bounds b(positions_.front(), Vector3());
    for (const Vector3& p : positions_) b.Encapsulate(p);
    b.Expand(std::max(startWidth_, endWidth_) * widthMultiplier_);
    return b;
}

Bounds LineRenderer::GetLocalBounds() const {
    return useWorldSpace_ ? Bounds() : PointsBox();
}

Bounds LineRenderer::GetBounds() const {
    if (positions_.empty()) return Renderer::GetBounds();
    // The width margin is already in the box when it goes through ToWorld, so it is transformed
    // along with the points.
    return useWorldSpace_ ? PointsBox() : ToWorld(PointsBox());
}

}  // namespace rt
