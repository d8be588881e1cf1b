#include "Canvas.h"

#include <algorithm>

#include "CanvasUpdateRegistry.h"
#include "GameObject.h"
#include "SceneContents.h"
#include "ScratchList.h"
#include "rendering/Camera.h"
#include "rendering/Screen.h"
#include "rendering/SortingLayer.h"

namespace rt {
namespace {

uint64_t g_epoch = 0;

std::vector<Ref<Canvas>>& Enabled() {
    static auto* list = new std::vector<Ref<Canvas>>();
    return *list;
}

}  // namespace

Canvas::Canvas(const Canvas& other)
    : UIBehaviour(other),
      renderMode_(other.renderMode_),
      worldCamera_(other.worldCamera_),
      planeDistance_(other.planeDistance_),
      scaleFactor_(other.scaleFactor_),
      referencePixelsPerUnit_(other.referencePixelsPerUnit_),
      overrideSorting_(other.overrideSorting_),
      sortingLayerName_(other.sortingLayerName_),
      sortingOrder_(other.sortingOrder_) {}

void Canvas::SetRenderMode(RenderMode mode) {
    if (renderMode_ == mode) return;
    renderMode_ = mode;
    UpdateRect();
}

void Canvas::SetScaleFactor(float factor) {
    if (!(factor > 0) || factor == scaleFactor_) return;
    scaleFactor_ = factor;
    UpdateRect();
}

Camera* Canvas::GetWorldCamera() const {
    return worldCamera_.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_.Reset(camera);
    UpdateRect();
}

void Canvas::SetPlaneDistance(float d) {
    planeDistance_ = d;
    UpdateRect();
}

Canvas* Canvas::FindFor(const GameObject* object) {
    for (const GameObject* go = object; go; go = detail::ParentOf(go)) {
        for (size_t i = 0; i < go->GetComponentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            // An exact-type test first: most components are not canvases.
            if (c->GetType().IsA(Canvas::StaticType()) && static_cast<Canvas*>(c)->IsActiveAndEnabled())
                return static_cast<Canvas*>(c);
        }
    }
    return nullptr;
}

Canvas* Canvas::GetRootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Asked for every canvas on every frame: the exact-type test of FindFor, not a cast per component.
    for (const GameObject* go = GetGameObject(); go; go = detail::ParentOf(go))
        for (size_t i = 0; i < go->GetComponentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            if (c->GetType().IsA(Canvas::StaticType())) {
                if (static_cast<Canvas*>(c)->IsActiveAndEnabled()) root = static_cast<Canvas*>(c);
                break;  // the first canvas of an object, as GetComponent gives it
            }
        }
    return root;
}

bool Canvas::IsRootCanvas() const {
    return GetRootCanvas() == this;
}

int Canvas::GetSortingOrder() const {
    if (overrideSorting_ || IsRootCanvas()) return sortingOrder_;
    return GetRootCanvas()->sortingOrder_;
}

const std::string& Canvas::GetSortingLayerName() const {
    if (overrideSorting_ || IsRootCanvas()) return sortingLayerName_;
    return GetRootCanvas()->sortingLayerName_;
}

int Canvas::GetSortingLayerID() const {
    return SortingLayer::NameToID(GetSortingLayerName());
}

Camera* Canvas::GetEventCamera() const {
    const Canvas* root = GetRootCanvas();
    switch (root->renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera_.Get();
        case RenderMode::WorldSpace:
            return root->worldCamera_ ? root->worldCamera_.Get() : Camera::GetMain();
    }
    return nullptr;
}

int Canvas::GetRenderOrder() const {
    // The root canvases in the order they were enabled, listed again only once a canvas was enabled or
    // disabled or the hierarchy changed: every canvas asks on every frame (the drawing's sort), and a
    // match's actors each have one, so asking each canvas whether it is a root per question grew with the
    // square of the canvases.
    static auto* roots = new std::vector<const Canvas*>();
    static uint64_t epoch = 0, version = 0;
    static bool listed = false;
    if (!listed || epoch != g_epoch || version != SceneContents::GetVersion()) {
        listed = true;
        epoch = g_epoch;
        version = SceneContents::GetVersion();
        roots->clear();
        for (auto& ref : Enabled())
            if (Canvas* c = ref.Get(); c && c->IsRootCanvas()) roots->push_back(c);
    }
    const Canvas* root = GetRootCanvas();
    const auto at = std::find(roots->begin(), roots->end(), root);
    return static_cast<int>(at - roots->begin());
}

void Canvas::UpdateRect() {
    RectTransform* rect = GetRectTransform();
    // The cheap tests first: the root lookup walks every ancestor, and most canvases of a match (the
    // actors' bars) are world-space ones.
    if (renderMode_ == RenderMode::WorldSpace || !rect || !IsActive() || !IsRootCanvas()) return;
    Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    float w = static_cast<float>(Screen::GetWidth()), h = static_cast<float>(Screen::GetHeight());
    if (camera) {
        Rect pixels = camera->GetPixelRect();
        w = pixels.width;
        h = pixels.height;
    }
    float s = scaleFactor_;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({w / s, h / s});
    if (!camera) {
        rect->SetLocalRotation(Quaternion::Identity());
        rect->SetLocalScale({s, s, 1});
        rect->SetAnchoredPosition3D({w / 2, h / 2, 0});
        return;
    }
    float d = planeDistance_;
    Vector3 bottom = camera->ViewportToWorldPoint({0.5f, 0, d}),
            top = camera->ViewportToWorldPoint({0.5f, 1, d});
    float k = h > 0 ? Vector3::Distance(bottom, top) * s / h : 1;
    rect->SetLocalScale({k, k, k});
    rect->SetRotation(camera->GetTransform()->GetRotation());
    rect->SetPosition(camera->ViewportToWorldPoint({0.5f, 0.5f, d}));
}

void Canvas::ForceUpdateCanvases() {
    CanvasUpdateRegistry::PerformUpdate();
}

void Canvas::UpdateRootCanvases() {
    static ScratchList<Ref<Canvas>> scratch;
    auto snapshot = scratch.Take();
    snapshot->assign(Enabled().begin(), Enabled().end());
    for (auto& ref : *snapshot)
        if (Canvas* c = ref.Get()) c->UpdateRect();
}

uint64_t Canvas::GetEnableEpoch() {
    return g_epoch;
}

void Canvas::OnEnable() {
    ++g_epoch;
    Enabled().emplace_back(this);
    UpdateRect();
}

void Canvas::OnDisable() {
    ++g_epoch;
    std::erase_if(Enabled(), [this](const Ref<Canvas>& r) { return !r || r.Get() == this; });
}

void Canvas::OnTransformParentChanged() {
    UpdateRect();
}

}  // namespace rt
