#include "GraphicRaycaster.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Graphic.h"
#include "InterfaceCast.h"
#include "RectTransformUtility.h"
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
bool LocalHit(const Matrix4x4& world, Vector2 point, const Camera* camera, Vector3& local,
              Vector3& hitWorld) {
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
    Matrix4x4 inverse = world.InverseAffine();
    Vector3 o = inverse.MultiplyPoint3x4(origin), d = inverse.MultiplyVector(direction);
    if (std::fabs(d.z) < 1e-9f) return false;
    float t = -o.z / d.z;
    local = o + d * t;
    hitWorld = world.MultiplyPoint3x4(local);
    return true;
}

}  // namespace

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActive()) return;
    Camera* camera = GetEventCamera();
    Vector2 point = eventData.position;

    // The canvas's own graphics in drawing order; nested enabled canvases are left to their raycasters.
    // World matrices are built down the walk, one multiplication per object; the walk is depth first in
    // sibling order, from an explicit stack (children pushed last to first).
    hits_.clear();
    stack_.clear();
    int depth = 0;
    GameObject* top = canvas->GetGameObject();
    Transform* above = top->GetTransform()->GetParent();
    stack_.push_back({top, above ? above->GetLocalToWorldMatrix() : Matrix4x4::Identity(), true});
    while (!stack_.empty()) {
        Visit visit = stack_.back();
        stack_.pop_back();
        GameObject* go = visit.object;
        if (!go->IsActiveInHierarchy()) continue;
        bool nestedCanvas = false;
        if (!visit.root) {
            for (size_t i = 0; i < go->GetComponentCount() && !nestedCanvas; ++i)
                if (auto* nested = InterfaceCast<Canvas>(go->GetComponentAt(i)); nested && nested->IsActive())
                    nestedCanvas = true;
        }
        if (nestedCanvas) continue;
        Transform* t = go->GetTransform();
        Matrix4x4 world =
            visit.parent * Matrix4x4::TRS(t->GetLocalPosition(), t->GetLocalRotation(), t->GetLocalScale());
        for (size_t i = 0; i < go->GetComponentCount(); ++i) {
            Graphic* g = InterfaceCast<Graphic>(go->GetComponentAt(i));
            if (!g) continue;
            if (!g->IsActive()) continue;
            int d = depth++;
            if (!g->GetRaycastTarget() || g->GetCanvasRenderer().GetCull()) continue;
            RectTransform* rect = g->GetRectTransform();
            Vector3 local, hitWorld;
            if (!rect || !LocalHit(world, point, camera, local, hitWorld)) continue;
            if (!rect->GetRect().Contains(static_cast<Vector2>(local))) continue;
            if (!g->Raycast(point, camera)) continue;
            hits_.push_back({g, d, hitWorld});
        }
        for (int i = t->GetChildCount() - 1; i >= 0; --i)
            stack_.push_back({t->GetChild(i)->GetGameObject(), world, false});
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
