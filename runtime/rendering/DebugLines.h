// DebugLines: the engine's debug lines: segments in world space that every screen camera draws over the
// world, one pixel thin, for `duration` seconds of game time (0: in the frame they were added in only).
// Lines whose time is over are dropped as new ones come, so a loop that draws nothing keeps only the lines
// still due. Main thread only; the engine's reset forgets them.
#pragma once

#include <vector>

#include "Color.h"
#include "Vector3.h"

namespace rt {

class DebugLines {
public:
    struct Line {
        Vector3 start, end;
        Color color;
        int frame = 0;    // the frame it was added in
        float until = 0;  // game time it shows until (with a duration)
    };

    // A duration that is negative or not a number counts as 0.
    static void DrawLine(const Vector3& start, const Vector3& end, Color color = Color::White(),
                         float duration = 0);
    // From start along direction (its length is the line's).
    static void DrawRay(const Vector3& start, const Vector3& direction, Color color = Color::White(),
                        float duration = 0);
    // The lines to draw in this frame, oldest first.
    static std::vector<Line> Due();
    static void Clear();
};

}  // namespace rt
