// CanvasUpdateRegistry: the once-per-frame UI update, run by the frame loop after the late updates (and by
// Canvas::ForceUpdateCanvases). In order:
//   1. canvas scalers set their canvases' scale, and root screen-space canvases fit the screen;
//   2. the queued layout roots are rebuilt, shallowest first; a root marked while another is being rebuilt
//      is rebuilt in the same update, a mark from inside the root being rebuilt is dropped (that pass
//      already covers it);
//   3. graphics whose content changed rebuild (texts recompute their layout).
#pragma once

#include <cstddef>

#include "Object.h"

namespace rt {

class Graphic;
class RectTransform;

class CanvasUpdateRegistry {
public:
    static void PerformUpdate();
    static bool IsRebuildingLayout();
    static void RegisterLayoutRoot(RectTransform* root);
    static void RegisterGraphicForRebuild(Graphic* graphic);
    static size_t PendingLayoutRoots();
    static void Reset();
};

}  // namespace rt
