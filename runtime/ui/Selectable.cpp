/*
 * Combines pointer, selection and interactability flags into one state and shows it as a colour
 * fade, a sprite override or an animator trigger. The event handlers and the appearance setters
 * update their field first, then call EvaluateAndTransitionToSelectionState, which derives the
 * state afresh and passes it to DoStateTransition. A shared list, joined in OnEnable and left in
 * OnDisable, holds the candidates for directional navigation. OnMove picks a target through the
 * FindSelectableOn methods and asks the event system to select it; the resulting selection is
 * mirrored here by OnSelect and OnDeselect.
 */
#include "Selectable.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "EventSystem.h"
#include "Image.h"
#include "animation/Animator.h"

namespace rt {
namespace {

std::vector<Ref<Selectable>>& All() {
    // Allocated on first use and never deleted, so controls destroyed during program exit can
    // still reach the list.
    static auto* list = new std::vector<Ref<Selectable>>();
    return *list;
}

// The point of the rectangle's edge in a local direction.
Vector3 PointOnRectEdge(const RectTransform* rect, Vector2 dir) {
    if (!rect) return {};
    // Scaling the larger component to 1 puts the point on the rectangle's border: (0.6, 0.8)
    // becomes (0.75, 1), which on a 100 x 40 rectangle is (37.5, 20) from the centre. A zero
    // direction is not divided and gives the centre itself.
    float m = std::max(std::fabs(dir.x), std::fabs(dir.y));
    if (m > 0) dir = dir / m;
    Rect r = rect->GetRect();
    return Vector3(r.Center() + Vector2::Scale(r.Size(), dir * 0.5f));
}

}  // namespace

// Copies the settings only. The pointer and selection flags describe the source's current
// interaction, so the copy starts with them off.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other),
      navigation_(other.navigation_),
      transition_(other.transition_),
      colors_(other.colors_),
      spriteState_(other.spriteState_),
      triggers_(other.triggers_),
      targetGraphic_(other.targetGraphic_),
      interactable_(other.interactable_) {}

std::vector<Selectable*> Selectable::GetAllSelectables() {
    // The result is a snapshot, so a caller may enable or disable controls while walking it
    // without disturbing the loop. References that no longer resolve are skipped.
    std::vector<Selectable*> out;
    for (auto& r : All())
        if (Selectable* s = r.Get()) out.push_back(s);
    return out;
}

void Selectable::SetTransition(Transition transition) {
    // Setting the same value again returns early, so a running fade is not restarted. The other
    // appearance setters do the same.
    if (transition == transition_) return;
    transition_ = transition;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetColors(const ColorBlock& colors) {
    if (colors == colors_) return;
    colors_ = colors;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& state) {
    if (state == spriteState_) return;
    spriteState_ = state;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetAnimationTriggers(const AnimationTriggers& triggers) {
    if (triggers == triggers_) return;
    triggers_ = triggers;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (targetGraphic_.Get() == graphic) return;
    targetGraphic_.Reset(graphic);
    EvaluateAndTransitionToSelectionState();
}

Image* Selectable::GetImage() const {
    // Gives null for a missing graphic as well as for one that is not an image; DoSpriteSwap
    // relies on this to do nothing in both cases.
    return dynamic_cast<Image*>(targetGraphic_.Get());
}

void Selectable::SetImage(Image* image) {
    SetTargetGraphic(image);
}

Animator* Selectable::GetAnimator() const {
    return GetComponent<Animator>();
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    EventSystem* es = EventSystem::GetCurrent();
    // The flag is already off here, so a deselect event raised by this call evaluates to Disabled.
    // The selection is cleared only when this control holds it.
    if (!interactable_ && es && es->GetCurrentSelectedGameObject() == GetGameObject())
        es->SetSelectedGameObject(nullptr);
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(GetGameObject());
}

bool Selectable::IsHighlighted() const {
    return IsActive() && (hasSelection_ || pointerInside_);
}

bool Selectable::IsPressed() const {
    // Both flags are needed: dragging a held pointer off the control ends the pressed look, and
    // bringing it back restores it, because pointerDown_ stays set until the release.
    return IsActive() && pointerInside_ && pointerDown_;
}

Selectable::SelectionState Selectable::GetCurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Must come before the highlight test, since a pressed control has the pointer inside and
    // would also count as highlighted.
    if (IsPressed()) return SelectionState::Pressed;
    if (IsHighlighted()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    // An inactive control shows nothing now; OnEnable works out and shows its state later.
    if (!IsActive()) return;
    DoStateTransition(GetCurrentSelectionState(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Color tint;
    // Stays null for Normal, which makes the sprite swap remove the override.
    Sprite* sprite = nullptr;
    std::string trigger;
    switch (state) {
        case SelectionState::Normal:
            tint = colors_.normalColor;
            trigger = triggers_.normalTrigger;
            break;
        case SelectionState::Highlighted:
            tint = colors_.highlightedColor;
            sprite = spriteState_.highlightedSprite.Get();
            trigger = triggers_.highlightedTrigger;
            break;
        case SelectionState::Pressed:
            tint = colors_.pressedColor;
            sprite = spriteState_.pressedSprite.Get();
            trigger = triggers_.pressedTrigger;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabledColor;
            sprite = spriteState_.disabledSprite.Get();
            trigger = triggers_.disabledTrigger;
            break;
    }
    if (!GetGameObject() || !GetGameObject()->IsActiveInHierarchy()) return;
    float m = colors_.colorMultiplier;
    switch (transition_) {
        case Transition::ColorTint:
            // The multiplier scales alpha too: an alpha of 0.4 with a multiplier of 2 becomes 0.8.
            StartColorTween({tint.r * m, tint.g * m, tint.b * m, tint.a * m}, instant);
            break;
        case Transition::SpriteSwap:
            DoSpriteSwap(sprite);
            break;
        case Transition::Animation:
            TriggerAnimation(trigger);
            break;
        case Transition::None:
            break;
    }
}

void Selectable::InstantClearState() {
    // Cleared here because OnEnable can only turn hasSelection_ on and does not touch
    // pointerInside_; stale values would otherwise show when the control is enabled again.
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
    switch (transition_) {
        case Transition::ColorTint:
            StartColorTween(Color::White(), true);
            break;
        case Transition::SpriteSwap:
            DoSpriteSwap(nullptr);
            break;
        case Transition::Animation:
            TriggerAnimation(triggers_.normalTrigger);
            break;
        case Transition::None:
            break;
    }
}

void Selectable::StartColorTween(Color target, bool instant) {
    if (Graphic* g = targetGraphic_.Get())
        g->CrossFadeColor(target, instant ? 0 : colors_.fadeDuration, true, true);
}

void Selectable::DoSpriteSwap(Sprite* sprite) {
    if (Image* image = GetImage()) image->SetOverrideSprite(sprite);
}

void Selectable::TriggerAnimation(const std::string& trigger) {
    Animator* animator = GetAnimator();
    // An empty trigger name means that the state has no animation, and the triggers already set
    // are then left alone.
    if (transition_ != Transition::Animation || !animator || !animator->HasController() || trigger.empty())
        return;
    // All four are reset first, so a request from an earlier state does not stay pending beside
    // the new one.
    animator->ResetTrigger(triggers_.normalTrigger);
    animator->ResetTrigger(triggers_.pressedTrigger);
    animator->ResetTrigger(triggers_.highlightedTrigger);
    animator->ResetTrigger(triggers_.disabledTrigger);
    animator->SetTrigger(trigger);
}

void Selectable::Select() {
    EventSystem* es = EventSystem::GetCurrent();
    // Does not start a selection change from inside another one.
    if (!es || es->IsAlreadySelecting()) return;
    es->SetSelectedGameObject(GetGameObject());
}

Selectable* Selectable::FindSelectable(Vector3 direction) const {
    Transform* t = GetTransform();
    if (!t) return nullptr;
    Vector3 dir = direction.Normalized();
    // The edge point is computed in local space, so the world direction is first turned by the
    // inverse rotation; without this a rotated control would start the search from the wrong side.
    Vector3 local = Quaternion::Inverse(t->GetRotation()) * dir;
    Vector3 from = t->TransformPoint(PointOnRectEdge(GetRectTransform(), static_cast<Vector2>(local)));
    float best = -std::numeric_limits<float>::infinity();
    Selectable* found = nullptr;
    for (Selectable* s : GetAllSelectables()) {
        if (s == this || !s->IsInteractable() || s->navigation_.mode == Navigation::Mode::None) continue;
        RectTransform* r = s->GetRectTransform();
        Vector3 center = r ? Vector3(r->GetRect().Center()) : Vector3();
        Vector3 to = s->GetTransform()->TransformPoint(center) - from;
        float dot = Vector3::Dot(dir, to);
        // Skips controls behind or exactly beside the start point. It also skips one whose centre
        // is at that point, which keeps the division below from being by zero.
        if (dot <= 0) continue;
        // This equals the cosine of the angle divided by the distance, so both nearness and
        // alignment count. A centre 100 units straight ahead scores 100 / 10000 = 0.01, while one
        // at 60 ahead and 60 aside scores 60 / 7200, about 0.0083, and loses. On a tie the control
        // enabled earlier is kept.
        float score = dot / to.SqrMagnitude();
        if (score > best) {
            best = score;
            found = s;
        }
    }
    return found;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    // Explicit is handled before the bit test below, and an unset link does not fall back to a
    // search.
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnLeft.Get();
    // The mode is read as bits: 1 permits left and right, 2 permits up and down, and a mode with
    // both searches in all four directions.
    if ((static_cast<int>(navigation_.mode) & 1) == 0) return nullptr;
    // Left is taken relative to the control's own rotation, not the world's axes.
    return FindSelectable(GetTransform()->GetRotation() * Vector3(-1, 0, 0));
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnRight.Get();
    if ((static_cast<int>(navigation_.mode) & 1) == 0) return nullptr;
    return FindSelectable(GetTransform()->GetRotation() * Vector3(1, 0, 0));
}

Selectable* Selectable::FindSelectableOnUp() const {
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnUp.Get();
    if ((static_cast<int>(navigation_.mode) & 2) == 0) return nullptr;
    return FindSelectable(GetTransform()->GetRotation() * Vector3(0, 1, 0));
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigation_.mode == Navigation::Mode::Explicit) return navigation_.selectOnDown.Get();
    if ((static_cast<int>(navigation_.mode) & 2) == 0) return nullptr;
    return FindSelectable(GetTransform()->GetRotation() * Vector3(0, -1, 0));
}

void Selectable::Navigate(AxisEventData& eventData, Selectable* target) {
    // With no usable target the selection stays where it is. An explicit link can name an inactive
    // control, which the search would not offer.
    if (!target || !target->IsActive()) return;
    if (EventSystem* es = EventSystem::GetCurrent())
        es->SetSelectedGameObject(target->GetGameObject(), eventData);
}

void Selectable::OnMove(AxisEventData& eventData) {
    switch (eventData.moveDir) {
        case MoveDirection::Right:
            Navigate(eventData, FindSelectableOnRight());
            break;
        case MoveDirection::Up:
            Navigate(eventData, FindSelectableOnUp());
            break;
        case MoveDirection::Left:
            Navigate(eventData, FindSelectableOnLeft());
            break;
        case MoveDirection::Down:
            Navigate(eventData, FindSelectableOnDown());
            break;
        case MoveDirection::None:
            break;
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    EventSystem* es = EventSystem::GetCurrent();
    // Selecting comes before pointerDown_ is set, so an OnSelect raised here does not yet see this
    // press; the evaluation at the end shows it.
    if (IsInteractable() && navigation_.mode != Navigation::Mode::None && es)
        es->SetSelectedGameObject(GetGameObject(), eventData);
    // Recorded even when the control is not interactable. The state stays Disabled, but if
    // interaction is allowed again while the pointer is held inside, the control shows as pressed.
    pointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Releasing another button must not end a press made with the left one.
    if (eventData.button != InputButton::Left) return;
    pointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnCanvasGroupChanged() {
    // A group above can change what IsInteractable returns without any field of this control
    // changing.
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
    UIBehaviour::Awake();
    if (!targetGraphic_) targetGraphic_.Reset(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    All().emplace_back(this);
    EventSystem* es = EventSystem::GetCurrent();
    // The object may have been selected while this control was disabled, when its own flag had
    // been cleared, so the event system is asked again.
    if (es && es->GetCurrentSelectedGameObject() == GetGameObject()) hasSelection_ = true;
    pointerDown_ = false;
    // Called directly rather than through the evaluating method, which would fade; a control being
    // enabled appears in its state at once.
    DoStateTransition(GetCurrentSelectionState(), true);
}

void Selectable::OnDisable() {
    // Also removes entries that no longer resolve, so they do not pile up in the shared list.
    std::erase_if(All(), [this](const Ref<Selectable>& r) { return !r || r.Get() == this; });
    InstantClearState();
}

}  // namespace rt
