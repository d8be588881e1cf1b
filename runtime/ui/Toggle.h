// Toggle: an on / off control. A click (primary button) or a submit flips it; onValueChanged reports the
// new value. The check graphic fades in and out with the value (at once with transition None). In a toggle
// group, turning one on turns the others off, and the last one on cannot be turned off unless the group
// allows switching off.
#pragma once

#include <cstdint>

#include "Selectable.h"
#include "SerializedEvent.h"
#include "ToggleGroup.h"

namespace rt {

class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    RT_OBJECT(Toggle, Selectable, "rt.Toggle")
public:
    enum class ToggleTransition : int32_t { None = 0, Fade = 1 };

    Toggle() = default;
    Toggle(const Toggle& other);

    SerializedEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* GetGroup() const;
    void SetGroup(ToggleGroup* group);
    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition GetToggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    template <class V>
    void Reflect(V& v) {
        Selectable::Reflect(v);
        v("m_IsOn", isOn_);
        v("m_Group", group_);
        v("m_Graphic", graphic_);
        v("m_ToggleTransition", toggleTransition_);
        v("m_OnValueChanged", onValueChanged);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void InternalToggle();
    void PlayEffect(bool instant);
    void SetToggleGroup(ToggleGroup* group, bool setMember);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
};

}  // namespace rt
