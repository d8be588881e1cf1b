/*
 * Guides the player's eye with a tinted image, a mask, or a mask with a pointer, depending on
 * which Initialize form runs. The longest form builds on the mask form, then swaps the tint for
 * the pointer. Both store world positions rather than canvas ones, and LateUpdate projects them
 * again each frame, so the mask and pointer stay on their spot while the camera moves. Hiding the
 * mask is enough to stop that work.
 */
#include "TutorialOverlay.h"

#include "engine/core/IContextManager.h"
#include "engine/core/ServicesManager.h"
#include "rendering/Camera.h"
#include "ui/Canvas.h"
#include "ui/CanvasScaler.h"

using namespace CobbalEngine::Core;

namespace {
void SetShown(rt::Component* c, bool shown) {
    if (c) c->GetGameObject()->SetActive(shown);
}
}  // namespace

rt::Vector3 TutorialOverlay::CanvasPointOf(const rt::Component& element, rt::Vector3 world) {
    // Where no camera shows a level (the menus) the position already is the screen's.
    const rt::Canvas* canvas = element.GetComponentInParent<rt::Canvas>();
    rt::Camera* camera = rt::Camera::GetMain();
    // A nested canvas is judged by its root, whose render mode decides how the whole tree is
    // drawn.
    if (!camera || !canvas || canvas->GetRootCanvas()->GetRenderMode() != rt::RenderMode::ScreenSpaceOverlay)
        return world;
    const rt::Vector3 screen = camera->WorldToScreenPoint(world);
    // The z of a screen point is its distance from the camera, not a place on the canvas, so it is
    // dropped.
    return {screen.x, screen.y, 0};
}

void TutorialOverlay::OnAwake() {
    instance_ = this;
    // Taken before an invisible Initialize can overwrite the image's colour, so that a later
    // visible one can restore it.
    if (rt::Image* overlay = _transparentOverlay.Get()) _cachedColor = overlay->GetColor();
}

void TutorialOverlay::OnOnDestroy() {
    // Another overlay may have registered since; only the registered one clears the entry.
    if (instance_.Get() == this) instance_.Reset();
    _contextChange.Reset();
}

void TutorialOverlay::Initialize(bool invisible) {
    SetShown(_pointer.Get(), false);
    SetShown(_maskImage.Get(), false);
    if (rt::Image* overlay = _transparentOverlay.Get()) {
        overlay->GetGameObject()->SetActive(true);
        overlay->SetColor(invisible ? rt::Color(0, 0, 0, 0) : _cachedColor);
    }
}

void TutorialOverlay::Initialize(rt::Vector2 highlightSize, rt::Vector3 maskWorldPosition) {
    // Used when no scaler lies above. At 100, a highlight of 2 by 1.5 becomes a mask of 200 by
    // 150.
    float pixelsPerUnit = 100;
    if (auto* scaler = GetComponentInParent<rt::CanvasScaler>())
        pixelsPerUnit = scaler->GetReferencePixelsPerUnit();
    _maskWorldPosition = maskWorldPosition;
    if (rt::Image* mask = _maskImage.Get()) {
        if (auto* rect = dynamic_cast<rt::RectTransform*>(mask->GetTransform())) {
            rect->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Horizontal,
                                            highlightSize.x * pixelsPerUnit);
            rect->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Vertical,
                                            highlightSize.y * pixelsPerUnit);
        }
        // Placed before it is activated, so the mask does not appear at its former position.
        mask->GetTransform()->SetPosition(CanvasPointOf(*this, maskWorldPosition));
        mask->GetGameObject()->SetActive(true);
    }
    SetShown(_pointer.Get(), false);
    auto* contexts = ServicesManager::Get<IContextManager>();
    if (contexts && contexts->IsGameContext())
        _contextChange = contexts->onContextChangeRequested().Subscribe(
            [this](const std::string& c) { HideOnContextChange(c); });
}

void TutorialOverlay::Initialize(rt::Vector2 highlightOffset, rt::Vector2 highlightSize,
                                 rt::Vector3 maskWorldPosition, rt::Vector2 pointerOffset, float pointerScale,
                                 bool animateClickIcon) {
    // The highlight offset moves the pointer too, because LateUpdate adds the pointer offset to
    // the stored mask position. With a mask position of (3, 4), a highlight offset of (1, 0) and a
    // pointer offset of (0, -2), the mask lies at (4, 4) and the pointer at (4, 2).
    Initialize(highlightSize, maskWorldPosition + rt::Vector3(highlightOffset.x, highlightOffset.y, 0));
    if (rt::Image* overlay = _transparentOverlay.Get()) overlay->GetGameObject()->SetActive(false);
    SetShown(_pointer.Get(), true);
    if (rt::Animator* animator = _pointerAnimator.Get()) {
        // Before its first update the animator is in no state yet, and enters its default one from the
        // start by itself.
        const rt::AnimatorStateInfo current = animator->GetLayerCount() > 0
                                                  ? animator->GetCurrentAnimatorStateInfo(0)
                                                  : rt::AnimatorStateInfo{};
        // Rewinds the current state to its start, so a reused pointer does not resume mid-loop.
        // The check sees the enabled flag left by the previous use, hence it comes before the flag
        // is set.
        if (animator->IsEnabled() && !current.name.empty()) animator->Play(current.fullPathHash, 0, 0.0f);
        animator->SetEnabled(animateClickIcon);
    }
    if (rt::Transform* pointer = _pointer.Get())
        pointer->SetLocalScale(rt::Vector3(pointerScale, pointerScale, pointerScale));
    _pointerOffset = pointerOffset;
}

void TutorialOverlay::HideUI() {
    SetShown(_maskImage.Get(), false);
    SetShown(_pointer.Get(), false);
}

void TutorialOverlay::HideOnContextChange(const std::string&) {
    HideUI();
    _contextChange.Reset();
}

void TutorialOverlay::LateUpdate() {
    rt::Image* mask = _maskImage.Get();
    if (!mask || !mask->GetGameObject()->IsActiveSelf()) return;
    mask->GetTransform()->SetPosition(CanvasPointOf(*this, _maskWorldPosition));
    rt::Transform* pointer = _pointer.Get();
    if (pointer && pointer->GetGameObject()->IsActiveInHierarchy())
        pointer->SetPosition(
            CanvasPointOf(*this, _maskWorldPosition + rt::Vector3(_pointerOffset.x, _pointerOffset.y, 0)));
}
