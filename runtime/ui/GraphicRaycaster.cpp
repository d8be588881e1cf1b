#include "GraphicRaycaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Canvas.h"
#include "Graphic.h"
#include "InterfaceCast.h"
#include "RectTransform.h"
#include "RectTransformUtility.h"
#include "SceneContents.h"
#include "rendering/Camera.h"

namespace rt {

Canvas* GraphicRaycaster::GetCanvas() const {
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::GetEventCamera() const {
    Canvas* canvas = GetCanvas();
    return canvas ? canvas->GetEventCamera() : nullptr;
}

int GraphicRaycaster::GetSortOrderPriority() const {
    Canvas* canvas = GetCanvas();
    if (canvas && canvas->GetRootCanvas()->GetRenderMode() == RenderMode::ScreenSpaceOverlay)
        return canvas->GetSortingOrder();
    return INT_MIN;
}

int GraphicRaycaster::GetRenderOrderPriority() const {
    Canvas* canvas = GetCanvas();
    if (canvas && canvas->GetRootCanvas()->GetRenderMode() == RenderMode::ScreenSpaceOverlay)
        return canvas->GetRenderOrder();
    return INT_MIN;
}

namespace {

// Where the pointer's ray meets the rectangle whose local-to-world matrix is `world`, in its own space.
bool LocalHit(const Matrix4x4& world, const Matrix4x4& inverse, Vector2 point, const Camera* camera,
              Vector3& local, Vector3& hitWorld) {
    Vector3 origin, direction;
    if (!camera) {
        origin = {point.x, point.y, -1000};
        direction = {0, 0, 1};
    } else {
        origin = camera->ScreenToWorldPoint({point.x, point.y, camera->GetNearClipPlane()});
        direction = camera->GetOrthographic()
                        ? camera->GetTransform()->GetForward()
                        : (camera->ScreenToWorldPoint({point.x, point.y, camera->GetFarClipPlane()}) - origin)
                              .Normalized();
    }
    Vector3 o = inverse.MultiplyPoint3x4(origin), d = inverse.MultiplyVector(direction);
    if (std::fabs(d.z) < 1e-9f) return false;
    float t = -o.z / d.z;
    local = o + d * t;
    hitWorld = world.MultiplyPoint3x4(local);
    return true;
}

}  // namespace

namespace {
// Bitwise: equal inputs make the same matrix.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

namespace {
// A rectangle's own rectangle and local position inside its parent's rectangle, as RectTransform reads
// them, from the parent's rectangle found further up the same walk (a read of its own would walk up to the
// root again for every object).
struct RectPose {
    Rect rect;
    Vector3 position;
};
RectPose PoseIn(const RectTransform& r, const Rect& parent) {
    const Vector2 anchorMin = r.GetAnchorMin(), anchorMax = r.GetAnchorMax(), pivot = r.GetPivot();
    const Vector2 size = Vector2::Scale(anchorMax - anchorMin, parent.Size()) + r.GetSizeDelta();
    const Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    const Vector2 reference = parent.Min() + Vector2::Scale(anchor, parent.Size());
    const Vector3 anchored = r.GetAnchoredPosition3D();
    return {Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y),
            {reference.x + anchored.x, reference.y + anchored.y, anchored.z}};
}
}  // namespace

const Matrix4x4& GraphicRaycaster::Place(size_t at, const Matrix4x4& parent, const Transform& t,
                                         const Vector3& position) {
    // The matrix depends on nothing but these inputs, so whatever object held this place last time, equal
    // inputs give the kept matrix.
    Placed& p = placed_[at];
    if (p.made && SameBits(p.parent, parent) && SameBits(p.position, position) &&
        SameBits(p.rotation, t.GetLocalRotation()) && SameBits(p.scale, t.GetLocalScale()))
        return p.world;
    p.made = true;
    p.parent = parent;
    p.position = position;
    p.rotation = t.GetLocalRotation();
    p.scale = t.GetLocalScale();
    p.world = parent * Matrix4x4::TRS(position, p.rotation, p.scale);
    p.inverseMade = false;
    return p.world;
}

const Matrix4x4& GraphicRaycaster::InverseAt(size_t at) {
    Placed& p = placed_[at];
    if (!p.inverseMade) {
        p.inverse = p.world.InverseAffine();
        p.inverseMade = true;
    }
    return p.inverse;
}

namespace {
uint64_t gListedObjects = 0;
}  // namespace

uint64_t GraphicRaycaster::ListedObjects() {
    return gListedObjects;
}

void GraphicRaycaster::CollectWalk(GameObject* top) {
    walk_.clear();
    walkGraphics_.clear();
    walkCanvases_.clear();
    stack_.clear();
    stack_.push_back({top, -1, true});
    while (!stack_.empty()) {
        Visit visit = stack_.back();
        stack_.pop_back();
        GameObject* go = visit.object;
        if (!go->IsActiveInHierarchy()) continue;
        // Subtrees end where the walk goes back up: every open node deeper than this one's parent ends here.
        for (int open = static_cast<int>(walk_.size()) - 1; open > visit.parent; open = walk_[open].parent)
            if (walk_[open].end == 0) walk_[open].end = static_cast<uint32_t>(walk_.size());
        Node node{go, go->GetTransform(), visit.parent, 0, static_cast<uint32_t>(walkGraphics_.size()), 0,
                  static_cast<uint32_t>(walkCanvases_.size()), 0};
        for (size_t i = 0; i < go->GetComponentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            if (!visit.root)
                if (auto* nested = InterfaceCast<Canvas>(c)) {
                    walkCanvases_.push_back(nested);
                    ++node.canvasCount;
                }
            if (auto* g = InterfaceCast<Graphic>(c)) {
                walkGraphics_.push_back(g);
                ++node.graphicCount;
            }
        }
        const int at = static_cast<int>(walk_.size());
        walk_.push_back(node);
        Transform* t = node.transform;
        for (int i = t->GetChildCount() - 1; i >= 0; --i)
            stack_.push_back({t->GetChild(i)->GetGameObject(), at, false});
    }
    for (Node& node : walk_)
        if (node.end == 0) node.end = static_cast<uint32_t>(walk_.size());
    gListedObjects += walk_.size();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActive()) return;
    Camera* camera = GetEventCamera();
    Vector2 point = eventData.position;

    // The canvas's own graphics in drawing order; nested enabled canvases are left to their raycasters.
    // What the walk meets (objects, their graphics and canvases) is listed once and kept while the scene
    // contents stand still; enabled flags and poses are read on every raycast. World matrices come down
    // the walk: each object keeps its own until its pose or its parent's matrix changes, so an idle UI
    // makes none.
    GameObject* top = canvas->GetGameObject();
    if (!walkMade_ || walkTop_ != top || walkVersion_ != SceneContents::GetVersion()) {
        CollectWalk(top);
        walkMade_ = true;
        walkTop_ = top;
        walkVersion_ = SceneContents::GetVersion();
    }
    hits_.clear();
    int depth = 0;
    Transform* above = top->GetTransform()->GetParent();
    top_ = above ? above->GetLocalToWorldMatrix() : Matrix4x4::Identity();
    const RectTransform* aboveRect = RectTransform::From(above);
    const Rect topParent = aboveRect ? aboveRect->GetRect() : Rect();
    if (placed_.size() < walk_.size()) placed_.resize(walk_.size());  // grows with the hierarchy only
    for (size_t at = 0; at < walk_.size();) {
        const Node& node = walk_[at];
        bool nestedCanvas = false;
        for (uint32_t k = 0; k < node.canvasCount && !nestedCanvas; ++k)
            nestedCanvas = walkCanvases_[node.firstCanvas + k]->IsActive();
        if (nestedCanvas) {
            at = node.end;
            continue;
        }
        Transform* t = node.transform;
        Rect rect;
        Vector3 position;
        if (const RectTransform* r = RectTransform::From(t)) {
            const RectPose pose = PoseIn(*r, node.parent < 0 ? topParent : placed_[node.parent].rect);
            rect = pose.rect;
            position = pose.position;
        } else {
            position = t->GetLocalPosition();
        }
        placed_[at].rect = rect;
        const Matrix4x4& world = Place(at, node.parent < 0 ? top_ : placed_[node.parent].world, *t, position);
        for (uint32_t k = 0; k < node.graphicCount; ++k) {
            Graphic* g = walkGraphics_[node.firstGraphic + k];
            if (!g->IsActive()) continue;
            int d = depth++;
            if (!g->GetRaycastTarget() || g->GetCanvasRenderer().GetCull()) continue;
            if (g->GetRectTransform() != t) continue;  // a graphic's rectangle is its object's
            Vector3 local, hitWorld;
            if (!LocalHit(world, InverseAt(at), point, camera, local, hitWorld)) continue;
            if (!rect.Contains(static_cast<Vector2>(local))) continue;
            if (!g->Raycast(point, camera)) continue;
            hits_.push_back({g, d, hitWorld});
        }
        ++at;
    }
    std::sort(hits_.begin(), hits_.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });

    Vector3 forward = camera ? camera->GetTransform()->GetForward() : Vector3::Forward();
    for (const Hit& hit : hits_) {
        RectTransform* rect = hit.graphic->GetRectTransform();
        Vector3 normal = rect->GetRotation() * Vector3::Forward();
        if (ignoreReversed_ && Vector3::Dot(forward, normal) <= 0) continue;
        float distance = 0;
        if (camera) {
            distance = Vector3::Dot(hit.world - camera->GetTransform()->GetPosition(), forward);
            if (distance < 0) continue;
        }
        RaycastResult r;
        r.gameObject.Reset(hit.graphic->GetGameObject());
        r.module.Reset(this);
        r.distance = distance;
        r.index = static_cast<float>(results.size());
        r.depth = hit.depth;
        r.sortingLayer = canvas->GetSortingLayerID();
        r.sortingOrder = canvas->GetSortingOrder();
        r.worldPosition = hit.world;
        r.worldNormal = -normal;
        r.screenPosition = point;
        results.push_back(std::move(r));
    }
}

}  // namespace rt
