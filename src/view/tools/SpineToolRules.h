// The small rules the skeleton browsing tools share: stepping through a list with wrap-around, a zoom step,
// the numeric-keypad moves, and the skin chosen for the skin slots.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Vector3.h"

namespace ProjectVantor::View {

struct SpineToolRules {
    // index + 1 (next) or - 1, wrapping at both ends of a list of `count`; 0 for an empty list.
    static int Step(int index, bool next, int count);
    // The factor a zoom step multiplies the scale by.
    static float ZoomFactor(bool zoomOut, float zoomSpeed) { return zoomOut ? 1 - zoomSpeed : 1 + zoomSpeed; }
    // One world unit down (2), left (4), right (6) or up (8); none for any other key.
    static std::optional<rt::Vector3> Move(int direction);
    // The index of the first skin whose name holds "Classic" or "classic"; none without one.
    static std::optional<int> ClassicSkin(const std::vector<std::string>& skinNames);
};

}  // namespace ProjectVantor::View
