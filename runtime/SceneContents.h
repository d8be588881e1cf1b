// SceneContents: a counter that moves whenever what a walk over the loaded scenes would find may have
// changed: objects made, destroyed, parented or reordered, activated or deactivated, components added or
// removed, roots added to or taken from a scene. A per-frame walk over the scenes keeps its findings while
// the counter stands still (what the findings hold can still change: enabled flags, layers, poses).
// Main thread only.
#pragma once

#include <cstdint>

namespace rt {

class SceneContents {
public:
    static uint64_t GetVersion();
    static void Changed();
};

}  // namespace rt
