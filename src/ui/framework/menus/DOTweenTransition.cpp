/*
 * Turns one transition record into tweens or into an immediate end state. StartTransition joins
 * one tween for each flagged kind into a sequence, whose completion runs the callback and may
 * switch the element off; Configure gives the tweens their shared delay, loops, update settings
 * and ease. SkipTransition follows the same flags and toggles but writes the end values directly.
 * AnimationTransition shares only the basic fields and drives a clip player.
 */
#include "DOTweenTransition.h"

#include <vector>

#include "GameObject.h"
#include "RectTransform.h"
#include "TransformTweens.h"
#include "animation/Animation.h"
#include "animation/AnimationClip.h"
#include "engine/core/AnimationExtension.h"
#include "rendering/Material.h"
#include "rendering/Renderer.h"
#include "rendering/RenderingTweens.h"
#include "tween/Tweens.h"
#include "ui/CanvasGroup.h"
#include "ui/Graphic.h"
#include "ui/UiTweens.h"

// Applies the record's shared settings to one tween and returns that same tween. With withEase
// false, ease and curve are ignored.
template <class T>
T& DOTweenTransition::Configure(T& tween, bool withEase, rt::Ease ease, const rt::AnimationCurve& curve) {
    if (m_isRelative) tween.SetRelative(true);
    tween.SetDelay(m_delay);
    tween.SetUpdate(_updateType, _timeScaleIndependant);
    if (m_loops) tween.SetLoops(m_loopCycles, m_loopType);
    if (withEase) {
        // Unset means the kind's own curve shapes the tween; a named ease leaves the curve unused.
        if (ease == rt::Ease::Unset)
            tween.SetEase(curve);
        else
            tween.SetEase(ease);
    }
    return tween;
}

rt::Tween DOTweenTransition::StartTransition(rt::UpdateType updateType, bool timeScaleIndependant,
                                             std::function<void()> onComplete) {
    // Stored before building because Configure reads them from the members. They stay stored, so a
    // later call of the shorter overload reuses them.
    _updateType = updateType;
    _timeScaleIndependant = timeScaleIndependant;
    return StartTransition(std::move(onComplete));
}

rt::Tween DOTweenTransition::StartTransition(std::function<void()> onComplete) {
    rt::Transform* element = m_affectedElement.Get();
    // Switching on comes before any tween is built, so the element is already active during
    // m_delay.
    if (element && m_toggleElement && m_toggleState) element->GetGameObject()->SetActive(true);
    rt::Sequence sequence = rt::Tweens::Sequence();
    if (element) {
        // m_transitionType is a bit set: 5 is Move (1) plus Scale (4), so those two play together
        // while Rotate (2) is passed over. A kind the element cannot play gives an empty tween,
        // which is not joined.
        if (Has(TRANSITION_TYPE::Move))
            if (auto t = MoveTransition()) sequence.Join(t);
        if (Has(TRANSITION_TYPE::Rotate))
            if (auto t = RotateTransition()) sequence.Join(t);
        if (Has(TRANSITION_TYPE::Scale))
            if (auto t = ScaleTransition()) sequence.Join(t);
        if (Has(TRANSITION_TYPE::Color))
            if (auto t = ColorTransition()) sequence.Join(t);
        if (Has(TRANSITION_TYPE::Alpha))
            if (auto t = AlphaTransition()) sequence.Join(t);
        if (Has(TRANSITION_TYPE::Size))
            if (auto t = SizeTransition()) sequence.Join(t);
    }
    // The completion handler works on copies, so it does not touch this record later, and changing
    // m_toggleState while the sequence plays has no effect on it.
    rt::Ref<rt::Transform> target = m_affectedElement;
    bool switchOff = m_toggleElement && !m_toggleState;
    sequence.OnComplete([onComplete = std::move(onComplete), target, switchOff] {
        // The callback runs before the element is switched off. The handler is needed even without
        // a callback: a group passes an empty one, and the switch-off still has to happen.
        if (onComplete) onComplete();
        if (switchOff)
            if (auto* t = target.Get()) t->GetGameObject()->SetActive(false);
    });
    return sequence;
}

rt::Tween DOTweenTransition::MoveTransition() {
    auto* element = m_affectedElement.Get();
    if (!element) return {};
    rt::Tween t = rt::DOLocalMove(element, m_transitionDestination, m_transitionTime);
    return Configure(t, true, m_translationEaseType, m_translationEaseCurve);
}

rt::Tween DOTweenTransition::RotateTransition() {
    auto* element = m_affectedElement.Get();
    if (!element) return {};
    rt::Tween t = rt::DOLocalRotate(element, m_transitionRotation, m_transitionTime, m_rotateMode);
    return Configure(t, true, m_rotationEaseType, m_rotationEaseCurve);
}

rt::Tween DOTweenTransition::ScaleTransition() {
    auto* element = m_affectedElement.Get();
    if (!element) return {};
    rt::Tween t = rt::DOScale(element, m_transitionScale, m_transitionTime);
    return Configure(t, true, m_scaleEaseType, m_scaleEaseCurve);
}

// Joins one colour tween for each renderer that has a material and each graphic on the element.
// The ease goes on the joined sequence alone, so it is not applied twice.
rt::Tween DOTweenTransition::ColorTransition() {
    auto* element = m_affectedElement.Get();
    if (!element) return {};
    rt::Sequence colors = rt::Tweens::Sequence();
    std::vector<rt::Renderer*> renderers;
    element->GetGameObject()->GetComponents(renderers);
    for (auto* renderer : renderers) {
        rt::Material* own = renderer->GetMaterial();  // this renderer's own copy
        if (!own) continue;
        rt::Tween t = rt::DOColor(own, m_transitionColor, m_transitionTime);
        colors.Join(Configure(t, false, rt::Ease::Unset, m_colorEaseCurve));
    }
    std::vector<rt::Graphic*> graphics;
    element->GetGameObject()->GetComponents(graphics);
    for (auto* graphic : graphics) {
        rt::Tween t = rt::DOColor(graphic, m_transitionColor, m_transitionTime);
        colors.Join(Configure(t, false, rt::Ease::Unset, m_colorEaseCurve));
    }
    if (m_colorEaseType == rt::Ease::Unset)
        colors.SetEase(m_colorEaseCurve);
    else
        colors.SetEase(m_colorEaseType);
    return colors;
}

rt::Tween DOTweenTransition::AlphaTransition() {
    auto* element = m_affectedElement.Get();
    auto* group = element ? element->GetGameObject()->GetComponent<rt::CanvasGroup>() : nullptr;
    if (!group) return {};
    rt::Tween t = rt::DOFade(group, m_transitionAlpha, m_transitionTime);
    return Configure(t, true, m_alphaEaseType, m_alphaEaseCurve);
}

// Only a RectTransform has a size delta, so a plain Transform gives an empty tween.
rt::Tween DOTweenTransition::SizeTransition() {
    auto* rect = dynamic_cast<rt::RectTransform*>(m_affectedElement.Get());
    if (!rect) return {};
    rt::Tween t = rt::DOSizeDelta(rect, m_transitionSize, m_transitionTime);
    return Configure(t, true, m_sizeEaseType, m_sizeEaseCurve);
}

// No delay, ease, loop or callback takes part. Switching on comes first and off last, as in the
// animated path.
void DOTweenTransition::SkipTransition() {
    auto* element = m_affectedElement.Get();
    if (!element) return;
    if (m_toggleElement && m_toggleState) element->GetGameObject()->SetActive(true);
    if (Has(TRANSITION_TYPE::Move)) MoveImmediate();
    if (Has(TRANSITION_TYPE::Rotate)) RotateImmediate();
    if (Has(TRANSITION_TYPE::Scale)) ScaleImmediate();
    if (Has(TRANSITION_TYPE::Color)) ColorImmediate();
    if (Has(TRANSITION_TYPE::Alpha)) AlphaImmediate();
    if (Has(TRANSITION_TYPE::Size)) SizeImmediate();
    if (m_toggleElement && !m_toggleState) element->GetGameObject()->SetActive(false);
}

// Relative mode adds the destination to the current position: from (10, 0, 0) with (0, 5, 0) it
// ends at (10, 5, 0), otherwise at (0, 5, 0). Each further relative call adds the offset again.
void DOTweenTransition::MoveImmediate() {
    auto* e = m_affectedElement.Get();
    if (!e) return;
    e->SetLocalPosition(m_isRelative ? e->GetLocalPosition() + m_transitionDestination : m_transitionDestination);
}

void DOTweenTransition::RotateImmediate() {
    auto* e = m_affectedElement.Get();
    if (!e) return;
    e->SetLocalEulerAngles(m_isRelative ? e->GetLocalEulerAngles() + m_transitionRotation : m_transitionRotation);
}

// A relative scale is added, not multiplied: scale 1 with 0.5 becomes 1.5.
void DOTweenTransition::ScaleImmediate() {
    auto* e = m_affectedElement.Get();
    if (!e) return;
    e->SetLocalScale(m_isRelative ? e->GetLocalScale() + m_transitionScale : m_transitionScale);
}

void DOTweenTransition::ColorImmediate() {
    auto* e = m_affectedElement.Get();
    if (!e) return;
    std::vector<rt::Renderer*> renderers;
    e->GetGameObject()->GetComponents(renderers);
    for (auto* renderer : renderers) {
        rt::Material* shared = renderer->GetSharedMaterial();
        // A name without "(Instance)" is taken as a material other renderers may use too. It is
        // swapped for this renderer's own copy before the colour is written, or the change would
        // show on all of them.
        if (shared && shared->GetName().find("(Instance)") == std::string::npos) {
            renderer->SetSharedMaterial(renderer->GetMaterial());
            shared = renderer->GetSharedMaterial();
        }
        if (shared) shared->SetColor("_Color", m_transitionColor);
    }
    std::vector<rt::Graphic*> graphics;
    e->GetGameObject()->GetComponents(graphics);
    for (auto* graphic : graphics) graphic->SetColor(m_transitionColor);
}

void DOTweenTransition::AlphaImmediate() {
    auto* e = m_affectedElement.Get();
    auto* group = e ? e->GetGameObject()->GetComponent<rt::CanvasGroup>() : nullptr;
    if (!group) return;
    group->SetAlpha(m_isRelative ? group->GetAlpha() + m_transitionAlpha : m_transitionAlpha);
}

void DOTweenTransition::SizeImmediate() {
    auto* rect = dynamic_cast<rt::RectTransform*>(m_affectedElement.Get());
    if (!rect) return;
    rect->SetSizeDelta(m_isRelative ? rect->GetSizeDelta() + m_transitionSize : m_transitionSize);
}

// Overwrites the target fields with the element's present pose. Colour and alpha are not captured,
// and size only for a RectTransform.
void DOTweenTransition::TakeSnapshot() {
    auto* e = m_affectedElement.Get();
    if (!e) return;
    m_transitionDestination = e->GetLocalPosition();
    m_transitionRotation = e->GetLocalEulerAngles();
    m_transitionScale = e->GetLocalScale();
    if (auto* rect = dynamic_cast<rt::RectTransform*>(e)) m_transitionSize = rect->GetSizeDelta();
}

// Runs onComplete at once when the element or its Animation component is missing, so a waiting
// menu step still ends; the null result tells that nothing plays. m_delay, m_transitionTime and
// the loop fields are not read here.
rt::Animation* AnimationTransition::StartTransition(std::function<void()> onComplete) {
    auto* element = m_affectedElement.Get();
    if (!element) {
        if (onComplete) onComplete();
        return nullptr;
    }
    rt::GameObject* go = element->GetGameObject();
    if (!go->IsActiveSelf() && m_toggleElement) go->SetActive(true);
    auto* animation = go->GetComponent<rt::Animation>();
    if (!animation) {
        if (onComplete) onComplete();
        return nullptr;
    }
    animation->SetClip(m_animationToPlay.Get());
    animation->Play();
    if (onComplete) AnimationExtension::OnComplete(animation, std::move(onComplete));
    return animation;
}
