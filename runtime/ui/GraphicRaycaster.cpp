#include "GraphicRaycaster.h"

#include <algorithm>
#include <functional>

#include "Canvas.h"
#include "Graphic.h"
#include "RectTransformUtility.h"
#include "rendering/Camera.h"

namespace rt {

Canvas* GraphicRaycaster::GetCanvas() const { return GetComponent<Canvas>(); }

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

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Canvas* canvas = GetCanvas();
    if (!canvas || !canvas->IsActive()) return;
    Camera* camera = GetEventCamera();
    Vector2 point = eventData.position;

    // The canvas's own graphics in drawing order; nested enabled canvases are left to their raycasters.
    std::vector<std::pair<Graphic*, int>> hits;
    int depth = 0;
    std::function<void(GameObject*, bool)> walk = [&](GameObject* go, bool root) {
        if (!go->IsActiveInHierarchy()) return;
        if (!root) {
            if (auto* nested = go->GetComponent<Canvas>(); nested && nested->IsActive()) return;
        }
        std::vector<Graphic*> graphics;
        go->GetComponents(graphics);
        for (Graphic* g : graphics) {
            if (!g->IsActive()) continue;
            int d = depth++;
            if (!g->GetRaycastTarget() || g->GetCanvasRenderer().GetCull()) continue;
            if (!RectTransformUtility::RectangleContainsScreenPoint(g->GetRectTransform(), point, camera)) continue;
            if (!g->Raycast(point, camera)) continue;
            hits.emplace_back(g, d);
        }
        Transform* t = go->GetTransform();
        for (int i = 0; i < t->GetChildCount(); ++i) walk(t->GetChild(i)->GetGameObject(), false);
    };
    walk(canvas->GetGameObject(), true);
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.second > b.second; });

    Vector3 forward = camera ? camera->GetTransform()->GetForward() : Vector3::Forward();
    for (auto& [graphic, d] : hits) {
        RectTransform* rect = graphic->GetRectTransform();
        Vector3 normal = rect->GetRotation() * Vector3::Forward();
        if (ignoreReversed_ && Vector3::Dot(forward, normal) <= 0) continue;
        Vector3 world;
        if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, point, camera, world)) continue;
        float distance = 0;
        if (camera) {
            distance = Vector3::Dot(world - camera->GetTransform()->GetPosition(), forward);
            if (distance < 0) continue;
        }
        RaycastResult r;
        r.gameObject.Reset(graphic->GetGameObject());
        r.module.Reset(this);
        r.distance = distance;
        r.index = static_cast<float>(results.size());
        r.depth = d;
        r.sortingLayer = canvas->GetSortingLayerID();
        r.sortingOrder = canvas->GetSortingOrder();
        r.worldPosition = world;
        r.worldNormal = -normal;
        r.screenPosition = point;
        results.push_back(std::move(r));
    }
}

}  // namespace rt
