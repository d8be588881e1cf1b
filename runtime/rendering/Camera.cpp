#include "Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "GameObject.h"
#include "GeometryUtility.h"
#include "SceneContents.h"
#include "Screen.h"
#include "SortingLayer.h"

namespace rt {
namespace {

std::vector<Ref<Camera>>& Enabled() {
    static auto* list = new std::vector<Ref<Camera>>();
    return *list;
}

}  // namespace

Camera::Camera(const Camera& other)
    : MonoBehaviour(other),
      orthographic_(other.orthographic_),
      orthographicSize_(other.orthographicSize_),
      fieldOfView_(other.fieldOfView_),
      aspect_(other.aspect_),
      near_(other.near_),
      far_(other.far_),
      rect_(other.rect_),
      cullingMask_(other.cullingMask_),
      background_(other.background_),
      clearFlags_(other.clearFlags_),
      depth_(other.depth_),
      target_(other.target_) {}

Camera* Camera::GetMain() {
    for (auto& ref : Enabled()) {
        Camera* c = ref.Get();
        if (c && c->GetGameObject() && c->GetGameObject()->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

namespace {
struct PainterSlot {
    Camera::TargetPainter painter = nullptr;
    void* context = nullptr;
};
PainterSlot& Painter() {
    static PainterSlot slot;
    return slot;
}
}  // namespace

std::vector<Camera*> Camera::GetAllCameras() {
    std::vector<Camera*> out;
    GetAllCameras(out);
    return out;
}

void Camera::GetAllCameras(std::vector<Camera*>& out) {
    out.clear();
    for (auto& ref : Enabled())
        if (Camera* c = ref.Get()) out.push_back(c);
}

void Camera::OnEnable() {
    Enabled().emplace_back(this);
}

void Camera::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<Camera>& r) { return !r || r.Get() == this; });
}

void Camera::SetRect(Rect rect) {
    float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    float x1 = std::clamp(rect.x + rect.width, x0, 1.0f), y1 = std::clamp(rect.y + rect.height, y0, 1.0f);
    rect_ = Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect Camera::GetPixelRect() const {
    float w = static_cast<float>(target_ ? target_->GetWidth() : Screen::GetWidth());
    float h = static_cast<float>(target_ ? target_->GetHeight() : Screen::GetHeight());
    return Rect(rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h);
}

int Camera::GetPixelWidth() const {
    return static_cast<int>(GetPixelRect().width);
}
int Camera::GetPixelHeight() const {
    return static_cast<int>(GetPixelRect().height);
}

float Camera::GetAspect() const {
    if (aspect_ > 0) return aspect_;
    Rect r = GetPixelRect();
    return r.height > 0 ? r.width / r.height : 1;
}

Vector2 Camera::HalfExtentsAt(float z) const {
    float halfHeight = orthographic_ ? orthographicSize_
                                     : z * std::tan(fieldOfView_ * 0.5f * std::numbers::pi_v<float> / 180.0f);
    return {halfHeight * GetAspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Transform* t = GetTransform();
    Vector3 local = t ? Quaternion::Inverse(t->GetRotation()) * (world - t->GetPosition()) : world;
    Vector2 half = HalfExtentsAt(local.z);
    if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, local.z};
    return {local.x / (2 * half.x) + 0.5f, local.y / (2 * half.y) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    Vector2 half = HalfExtentsAt(viewport.z);
    Vector3 local{(viewport.x - 0.5f) * 2 * half.x, (viewport.y - 0.5f) * 2 * half.y, viewport.z};
    Transform* t = GetTransform();
    return t ? t->GetPosition() + t->GetRotation() * local : local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    Rect r = GetPixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect r = GetPixelRect();
    return {r.width != 0 ? (screen.x - r.x) / r.width : 0, r.height != 0 ? (screen.y - r.y) / r.height : 0,
            screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

bool Camera::IsVisible(const Renderer& renderer) const {
    GameObject* go = renderer.GetGameObject();
    if (!go || !renderer.IsActiveAndEnabled()) return false;
    if ((static_cast<uint32_t>(cullingMask_) & (1u << go->GetLayer())) == 0) return false;
    return GeometryUtility::TestPlanesAABB(GeometryUtility::CalculateFrustumPlanes(*this),
                                           renderer.GetBounds());
}

namespace {

// The renderers of the loaded scenes' active objects, in hierarchy order, listed again from the kept list
// of renderers (no walk over the scenes) only when the scene contents changed (every camera of every frame
// asks).
const std::vector<Renderer*>& LoadedRenderers() {
    static std::vector<Renderer*> renderers;
    static std::vector<Component*> found;
    static uint64_t version = 0;
    if (version == SceneContents::GetVersion()) return renderers;
    version = SceneContents::GetVersion();
    SceneContents::ActiveInHierarchyOrder({&Renderer::StaticType()}, found);
    renderers.clear();
    for (Component* c : found) renderers.push_back(static_cast<Renderer*>(c));
    return renderers;
}

}  // namespace

void Camera::Render() {
    ++renderCount_;
    if (RenderTexture* target = target_.Get(); target && clearFlags_ == CameraClearFlags::SolidColor)
        target->Fill(background_);
    auto planes = GeometryUtility::CalculateFrustumPlanes(*this);
    // Sorting keys are read once per renderer (a layer's id is looked up by its name).
    struct Keyed {
        int layer, order;
        Renderer* renderer;
        size_t seq;  // hierarchy order among equal keys (a stable sort would allocate its buffer)
    };
    static std::vector<Keyed> drawn;
    drawn.clear();
    // Neighbours mostly share a sorting layer: its id is looked up only when the name changes.
    const std::string* lastLayerName = nullptr;
    int lastLayer = 0;
    for (Renderer* r : LoadedRenderers()) {
        if (!r->IsEnabled() ||
            (static_cast<uint32_t>(cullingMask_) & (1u << r->GetGameObject()->GetLayer())) == 0)
            continue;
        if (!GeometryUtility::TestPlanesAABB(planes, r->GetBounds())) continue;
        const std::string& name = r->GetSortingLayerName();
        if (!lastLayerName || name != *lastLayerName) {
            lastLayer = r->GetSortingLayerID();
            lastLayerName = &name;
        }
        drawn.push_back({lastLayer, r->GetSortingOrder(), r, drawn.size()});
    }
    std::sort(drawn.begin(), drawn.end(), [](const Keyed& a, const Keyed& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.order != b.order ? a.order < b.order : a.seq < b.seq;
    });
    rendered_.clear();
    for (const Keyed& k : drawn) rendered_.emplace_back(k.renderer);
    if (target_ && Painter().painter) Painter().painter(*this, Painter().context);
}

void Camera::SetTargetPainter(TargetPainter painter, void* context) {
    Painter() = {painter, painter ? context : nullptr};
}

void* Camera::GetTargetPainterContext() {
    return Painter().context;
}

}  // namespace rt
