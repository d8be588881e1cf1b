// Touch and click queries shared by the widgets, and the layout rebuild hooks, which have no effect.
#pragma once

#include <optional>
#include <vector>

#include "RectTransform.h"
#include "Vector2.h"

class XContentSizeFitter;

struct Utilities {
    struct LayoutGroupComponents {
        rt::Ref<rt::RectTransform> m_rectTransform;
        rt::Ref<XContentSizeFitter> m_contentSizeFitter;
    };

    // A touch on the screen, else the primary mouse button going down this frame.
    static bool TouchOrClickInputDetected();
    // The first ended touch in the engine's order, else the mouse when its primary button went up this frame.
    static std::optional<rt::Vector2> TouchOrClickInputReleased();
    static rt::Vector2 GetTouchOrClickPosition();
    static void RebuildLayout(std::vector<LayoutGroupComponents>&, bool) {}
    static void RebuildLayoutGroups(std::vector<LayoutGroupComponents>&) {}
};
