// LayoutRebuilder: finds what to lay out when something changed, and runs the layout passes.
//
// MarkLayoutForRebuild(rect) walks up from rect while the parent carries an enabled layout group; the
// topmost such rectangle is the layout root, queued for the next canvas update (CanvasUpdateRegistry). A
// rectangle with neither a layout group above it nor a layout controller of its own needs nothing.
// A rebuild runs, on the root's subtree as it is when the rebuild begins: sizes horizontally (children
// first), placement horizontally (parents first, an object's self controllers before its groups), then the
// same vertically.
#pragma once

#include "RectTransform.h"

namespace rt {

class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Rebuilds at once, whatever is queued.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // The four passes over the subtree.
    static void Rebuild(RectTransform* layoutRoot);
    // The root that MarkLayoutForRebuild would queue for rect (null when none is needed).
    static RectTransform* FindLayoutRoot(RectTransform* rect);
};

}  // namespace rt
