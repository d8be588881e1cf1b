/*
 * Keeps debug lines in one function-local list that all calls share. Adding a line first drops the
 * expired ones; reading only filters, so several reads in a frame, with no change between them,
 * return the same lines.
 */
#include "DebugLines.h"

#include <algorithm>
#include <cmath>

#include "Time.h"

namespace rt {
namespace {

std::vector<DebugLines::Line>& Lines() {
    static std::vector<DebugLines::Line> lines;
    return lines;
}

bool IsDue(const DebugLines::Line& line, int frame, float now) {
    return line.frame == frame || now <= line.until;
}

}  // namespace

void DebugLines::DrawLine(const Vector3& start, const Vector3& end, Color color, float duration) {
    const int frame = Time::GetFrameCount();
    const float now = Time::GetTime();
    auto& lines = Lines();
    std::erase_if(lines, [&](const Line& l) { return !IsDue(l, frame, now); });
    const bool lasts = duration > 0 && std::isfinite(duration);
    // Minus infinity makes the time test in IsDue fail, so a line without a lasting duration shows
    // by its frame number alone. At time 2 a duration of 3 gives 5.
    lines.push_back({start, end, color, frame, lasts ? now + duration : -INFINITY});
}

void DebugLines::DrawRay(const Vector3& start, const Vector3& direction, Color color, float duration) {
    DrawLine(start, start + direction, color, duration);
}

std::vector<DebugLines::Line> DebugLines::Due() {
    const int frame = Time::GetFrameCount();
    const float now = Time::GetTime();
    std::vector<Line> due;
    for (const Line& l : Lines())
        if (IsDue(l, frame, now)) due.push_back(l);
    return due;
}

void DebugLines::Clear() {
    Lines().clear();
}

}  // namespace rt
