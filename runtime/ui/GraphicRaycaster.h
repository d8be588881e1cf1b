// GraphicRaycaster: hits the graphics of its canvas (not those of nested canvases, which need their own):
// every active graphic that is a raycast target, whose rectangle holds the pointer and whose raycast
// filters let it through, topmost (last drawn) first. Facing away from the event camera skips a graphic
// when ignoreReversedGraphics is set. An overlay canvas ranks by its sorting order before other raycasters.
#pragma once

#include <cstdint>
#include <vector>

#include "BaseRaycaster.h"
#include "Matrix4x4.h"
#include "Quaternion.h"
#include "Rect.h"
#include "Vector3.h"

namespace rt {

class Canvas;
class GameObject;
class Graphic;
class Transform;

class GraphicRaycaster : public BaseRaycaster {
    RT_OBJECT(GraphicRaycaster, BaseRaycaster, "rt.GraphicRaycaster")
public:
    bool GetIgnoreReversedGraphics() const { return ignoreReversed_; }
    void SetIgnoreReversedGraphics(bool ignore) { ignoreReversed_ = ignore; }

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* GetEventCamera() const override;
    int GetSortOrderPriority() const override;
    int GetRenderOrderPriority() const override;
    // Objects the raycasters listed for their walks since the program started: a raycast lists its canvas's
    // objects again only after the scene's contents changed, so a steady frame lists none.
    static uint64_t ListedObjects();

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
        int parent;  // the parent's place in walk_; -1: the canvas's own parent
        bool root;
    };
    // The canvas's active objects in walking order (depth first, sibling order), as the scene stood at
    // `walkVersion_`: while the scene contents stand still, a raycast walks this list instead of the
    // hierarchy and its components. `end` is the place past the object's subtree (where a nested canvas
    // that is enabled now jumps to); the object's graphics and nested canvases are ranges of the lists below.
    struct Node {
        GameObject* object;
        Transform* transform;
        int parent;
        uint32_t end;
        uint32_t firstGraphic, graphicCount;
        uint32_t firstCanvas, canvasCount;
    };
    // Lists the hierarchy under the canvas's object into walk_.
    void CollectWalk(GameObject* top);
    // An object's world matrix as the last raycast made it, at its place in the walk: kept while the
    // parent's matrix and the object's local pose are what it was made from. `rect` is the object's own
    // rectangle in this walk (zero for a plain transform), from which its children's poses follow.
    struct Placed {
        Rect rect;
        Matrix4x4 parent;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Matrix4x4 world;
        Matrix4x4 inverse;
        bool made = false;
        bool inverseMade = false;
    };
    // `at` is below placed_.size(); `parent` is not in placed_[at]; `position` is the transform's local one.
    const Matrix4x4& Place(size_t at, const Matrix4x4& parent, const Transform& t, const Vector3& position);
    const Matrix4x4& InverseAt(size_t at);

    Canvas* GetCanvas() const;

    bool ignoreReversed_ = true;
    // Reused by every raycast (one a frame for the pointer), so a raycast allocates nothing once warm.
    std::vector<Hit> hits_;
    std::vector<Visit> stack_;
    std::vector<Placed> placed_;
    Matrix4x4 top_;
    std::vector<Node> walk_;
    std::vector<Graphic*> walkGraphics_;
    std::vector<Canvas*> walkCanvases_;
    GameObject* walkTop_ = nullptr;
    uint64_t walkVersion_ = 0;
    bool walkMade_ = false;
};

}  // namespace rt
