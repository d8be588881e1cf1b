// GraphicRaycaster: hits the graphics of its canvas (not those of nested canvases, which need their own):
// every active graphic that is a raycast target, whose rectangle holds the pointer and whose raycast
// filters let it through, topmost (last drawn) first. Facing away from the event camera skips a graphic
// when ignoreReversedGraphics is set. An overlay canvas ranks by its sorting order before other raycasters.
#pragma once

#include <cstdint>
#include <vector>

#include "BaseRaycaster.h"
#include "Matrix4x4.h"
#include "Vector3.h"

namespace rt {

class Canvas;
class GameObject;
class Graphic;

class GraphicRaycaster : public BaseRaycaster {
    RT_OBJECT(GraphicRaycaster, BaseRaycaster, "rt.GraphicRaycaster")
public:
    bool GetIgnoreReversedGraphics() const { return ignoreReversed_; }
    void SetIgnoreReversedGraphics(bool ignore) { ignoreReversed_ = ignore; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* GetEventCamera() const override;
    int GetSortOrderPriority() const override;
    int GetRenderOrderPriority() const override;

    template <class V>
    void Reflect(V& v) {
        BaseRaycaster::Reflect(v);
        v("m_IgnoreReversedGraphics", ignoreReversed_);
    }

private:
    struct Hit {
        Graphic* graphic;
        int depth;
        Vector3 world;
    };
    struct Visit {
        GameObject* object;
        Matrix4x4 parent;
        bool root;
    };

    Canvas* GetCanvas() const;

    bool ignoreReversed_ = true;
    // Reused by every raycast (one a frame for the pointer), so a raycast allocates nothing once warm.
    std::vector<Hit> hits_;
    std::vector<Visit> stack_;
};

}  // namespace rt
