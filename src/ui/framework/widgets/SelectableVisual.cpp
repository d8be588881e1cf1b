/*
 * Shows a control's selection state on a set of graphics. SelectableVisual drops repeated states
 * and hands each new one to its graphics; a graphic picks the colour, sprite and trigger for that
 * state, then applies the one its m_Transition selects. The clear calls skip that path: they write
 * the look directly, colours without a fade, and leave the remembered state as it was. Targets,
 * images and animators are looked up on use, and a missing one turns the step into a no-op.
 */
#include "SelectableVisual.h"

#include "GameObject.h"
#include "animation/Animator.h"
#include "ui/Image.h"

void SelectableGraphic::Init() {
    m_Transition = Transition::ColorTint;
    m_Colors = rt::ColorBlock::DefaultColorBlock();
    m_AnimationTriggers = rt::AnimationTriggers();
}

// Null when the target is another kind of graphic, which makes a sprite swap on it do nothing.
rt::Image* SelectableGraphic::image() const { return dynamic_cast<rt::Image*>(m_TargetGraphic.Get()); }

rt::Animator* SelectableGraphic::animator() const {
    auto* g = m_TargetGraphic.Get();
    return g ? g->GetGameObject()->GetComponent<rt::Animator>() : nullptr;
}

void SelectableGraphic::StartColorTween(rt::Color target, bool instant) {
    if (auto* g = m_TargetGraphic.Get()) g->CrossFadeColor(target, instant ? 0.0f : m_Colors.fadeDuration, true, true, true);
}

void SelectableGraphic::SetSprite(rt::Sprite* sprite) {
    if (auto* img = image()) img->SetOverrideSprite(sprite);
}

void SelectableGraphic::TriggerAnimation(const std::string& trigger) {
    rt::Animator* a = animator();
    if (!a || !a->IsActiveAndEnabled() || !a->GetRuntimeAnimatorController() || trigger.empty()) return;
    // A trigger stays set until a transition consumes it, so an unused pressed trigger could fire
    // after the control has moved on. Clearing all four leaves only the newest request pending.
    a->ResetTrigger(m_AnimationTriggers.normalTrigger);
    a->ResetTrigger(m_AnimationTriggers.pressedTrigger);
    a->ResetTrigger(m_AnimationTriggers.highlightedTrigger);
    a->ResetTrigger(m_AnimationTriggers.disabledTrigger);
    a->SetTrigger(trigger);
}

void SelectableGraphic::DoStateTransition(SelectionState state, bool instant) {
    rt::Color color(0, 0, 0, 0);
    // Stays null for Normal, so a sprite swap back to Normal clears the override instead of
    // setting a sprite.
    rt::Sprite* sprite = nullptr;
    std::string trigger;
    switch (state) {
        case SelectionState::Normal:
            color = m_Colors.normalColor;
            trigger = m_AnimationTriggers.normalTrigger;
            break;
        case SelectionState::Highlighted:
            color = m_Colors.highlightedColor;
            sprite = m_SpriteState.highlightedSprite.Get();
            trigger = m_AnimationTriggers.highlightedTrigger;
            break;
        case SelectionState::Pressed:
            color = m_Colors.pressedColor;
            sprite = m_SpriteState.pressedSprite.Get();
            trigger = m_AnimationTriggers.pressedTrigger;
            break;
        case SelectionState::Disabled:
            color = m_Colors.disabledColor;
            sprite = m_SpriteState.disabledSprite.Get();
            trigger = m_AnimationTriggers.disabledTrigger;
            break;
        default:
            color = rt::Color(0, 0, 0, 1);
            break;
    }
    auto* g = m_TargetGraphic.Get();
    if (m_Transition == Transition::None || !g || !g->GetGameObject()->IsActiveInHierarchy()) return;
    switch (m_Transition) {
        case Transition::ColorTint:
            {
            // The multiplier scales alpha as well: with 0.5, a colour of (1, 0.8, 0.6, 1) is faded
            // to (0.5, 0.4, 0.3, 0.5).
            const float m = m_Colors.colorMultiplier;
            StartColorTween(rt::Color(color.r * m, color.g * m, color.b * m, color.a * m), instant);
        }
            break;
        case Transition::SpriteSwap:
            SetSprite(sprite);
            break;
        case Transition::Animation:
            TriggerAnimation(trigger);
            break;
        default:
            break;
    }
}

void SelectableGraphic::InstantClearState(bool interactable) {
    switch (m_Transition) {
        case Transition::ColorTint:
            if (auto* g = m_TargetGraphic.Get())
                g->CrossFadeColor(interactable ? m_Colors.normalColor : m_Colors.disabledColor, 0, true, true, true);
            break;
        case Transition::SpriteSwap:
            SetSprite(interactable ? nullptr : m_SpriteState.disabledSprite.Get());
            break;
        case Transition::Animation:
            TriggerAnimation(interactable ? m_AnimationTriggers.normalTrigger : m_AnimationTriggers.disabledTrigger);
            break;
        default:
            break;
    }
}

// Resets colour, sprite and trigger whatever m_Transition says, so leftovers of a mode used
// earlier go too.
void SelectableGraphic::InstantClearAllState() {
    if (auto* g = m_TargetGraphic.Get()) g->CrossFadeColor(m_Colors.normalColor, 0, true, true, true);
    SetSprite(nullptr);
    TriggerAnimation(m_AnimationTriggers.normalTrigger);
}

void SelectableVisual::InstantClearState(bool interactable) {
    // The cast matters for an empty list: size 0 gives k = -1 and the loop ends at once, where an
    // unsigned 0 - 1 would wrap to a huge index.
    for (int k = static_cast<int>(m_TargetGraphics.size()) - 1; k >= 0; --k) m_TargetGraphics[k].InstantClearState(interactable);
}

void SelectableVisual::InstantClearAllState() {
    for (int k = static_cast<int>(m_TargetGraphics.size()) - 1; k >= 0; --k) m_TargetGraphics[k].InstantClearAllState();
}

void SelectableVisual::DoStateTransition(SelectionState state, bool instant) {
    if (state == _currentState) return;
    _currentState = state;
    for (int k = static_cast<int>(m_TargetGraphics.size()) - 1; k >= 0; --k)
        m_TargetGraphics[k].DoStateTransition(state, instant);
}
