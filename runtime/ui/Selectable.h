// Selectable: the base of the controls. It tracks the pointer and the selection, shows its state through
// its target graphic (colour tint, sprite swap or animator triggers) and navigates between controls.
//
// State: Disabled when not interactable (its own flag, and every canvas group above it allows interaction),
// else Pressed while the pointer is down on it and inside it, else Highlighted while it is selected or the
// pointer is inside it, else Normal. Each change runs DoStateTransition(state, instant); controls override it
// (and InstantClearState, run when disabled) to show their state otherwise. A colour tint cross-fades the
// target graphic's canvas renderer colour to the state's colour x the colour multiplier over the fade
// duration, on unscaled time. A press with the primary button selects the control (unless its navigation is
// None). The target graphic defaults to the graphic on the same object when none is set at wake-up.
//
// Navigation: Explicit follows the set links; Horizontal / Vertical / Automatic pick, among the interactable
// controls with navigation, the one best ahead in that direction (closest, most in line).
#pragma once

#include <cstdint>
#include <vector>

#include "CanvasGroup.h"
#include "EventInterfaces.h"
#include "Graphic.h"
#include "SelectableTypes.h"
#include "UIBehaviour.h"

namespace rt {

class Animator;
class Image;

class Selectable : public UIBehaviour,
                   public IMoveHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public ICanvasGroupListener {
    RT_OBJECT(Selectable, UIBehaviour, "rt.Selectable")
public:
    enum class Transition : int32_t { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };

    Selectable() = default;
    Selectable(const Selectable& other);

    // Enabled selectables, in enabling order.
    static std::vector<Selectable*> GetAllSelectables();

    const Navigation& GetNavigation() const { return navigation_; }
    void SetNavigation(const Navigation& navigation) { navigation_ = navigation; }
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition transition);
    const ColorBlock& GetColors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& GetSpriteState() const { return spriteState_; }
    void SetSpriteState(const SpriteState& state);
    const AnimationTriggers& GetAnimationTriggers() const { return triggers_; }
    void SetAnimationTriggers(const AnimationTriggers& triggers);
    Graphic* GetTargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    // The target graphic when it is an image.
    Image* GetImage() const;
    void SetImage(Image* image);
    // The animator on the same object, when there is one.
    Animator* GetAnimator() const;

    // The control's own flag.
    bool GetInteractable() const { return interactable_; }
    // Turning it off drops the selection from this control.
    void SetInteractable(bool interactable);
    // The flag and every canvas group above.
    bool IsInteractable() const;
    SelectionState GetCurrentSelectionState() const;

    // Selects this control in the current event system.
    virtual void Select();
    Selectable* FindSelectable(Vector3 direction) const;
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;

    void OnMove(AxisEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnCanvasGroupChanged() override;

    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }
    bool HasSelection() const { return hasSelection_; }

    template <class V>
    void Reflect(V& v) {
        UIBehaviour::Reflect(v);
        v("m_Navigation", navigation_);
        v("m_Transition", transition_);
        v("m_Colors", colors_);
        v("m_SpriteState", spriteState_);
        v("m_AnimationTriggers", triggers_);
        v("m_Interactable", interactable_);
        v("m_TargetGraphic", targetGraphic_);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void DoStateTransition(SelectionState state, bool instant);
    virtual void InstantClearState();
    bool IsHighlighted() const;
    bool IsPressed() const;
    // Re-evaluates the state and shows it.
    void EvaluateAndTransitionToSelectionState();

private:
    void StartColorTween(Color target, bool instant);
    void DoSpriteSwap(Sprite* sprite);
    void TriggerAnimation(const std::string& trigger);
    void Navigate(AxisEventData& eventData, Selectable* target);

    Navigation navigation_;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    AnimationTriggers triggers_;
    Ref<Graphic> targetGraphic_;
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace rt
