// SelectableVisual: the exchangeable look of an extended control, a component on a child of the control.
// It holds any number of graphics, each showing the control's selection state by colour tint, sprite swap
// or animation trigger. A transition to the state it already shows does nothing.
#pragma once

#include <vector>

#include "MonoBehaviour.h"
#include "Object.h"
#include "ui/Graphic.h"
#include "ui/SelectableTypes.h"

namespace rt {
class Image;
class Animator;
}  // namespace rt

enum class SelectionState : int32_t { Normal = 0, Highlighted = 1, Pressed = 2, Disabled = 3 };
enum class Transition : int32_t { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };

// Stores value in field only when it differs; true when it stored it.
struct SetPropertyUtility {
    template <class T>
    static bool SetStruct(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        return true;
    }
    template <class T>
    static bool SetClass(rt::Ref<T>& field, T* value) {
        if (field.Get() == value) return false;
        field = value;
        return true;
    }
};

class SelectableGraphic {
public:
    Transition m_Transition = Transition::ColorTint;
    rt::ColorBlock m_Colors;
    rt::SpriteState m_SpriteState;
    rt::AnimationTriggers m_AnimationTriggers;
    rt::Ref<rt::Graphic> m_TargetGraphic;

    virtual ~SelectableGraphic() = default;
    void Init();
    rt::Image* image() const;
    rt::Animator* animator() const;

    virtual void InstantClearState(bool interactable);
    virtual void InstantClearAllState();
    virtual void DoStateTransition(SelectionState state, bool instant);

    template <class V>
    void Reflect(V& v) {
        v("m_Transition", m_Transition);
        v("m_Colors", m_Colors);
        v("m_SpriteState", m_SpriteState);
        v("m_AnimationTriggers", m_AnimationTriggers);
        v("m_TargetGraphic", m_TargetGraphic);
    }

private:
    void StartColorTween(rt::Color target, bool instant);
    void SetSprite(rt::Sprite* sprite);
    void TriggerAnimation(const std::string& trigger);
};

class SelectableVisual : public rt::MonoBehaviour {
    RT_OBJECT(SelectableVisual, rt::MonoBehaviour, "SelectableVisual")
public:
    std::vector<SelectableGraphic> m_TargetGraphics;

    virtual void InstantClearState(bool interactable);
    virtual void InstantClearAllState();
    virtual void DoStateTransition(SelectionState state, bool instant);
    SelectionState CurrentState() const { return _currentState; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_TargetGraphics", m_TargetGraphics);
    }

private:
    SelectionState _currentState = SelectionState::Normal;
};
