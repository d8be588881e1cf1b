/*
 * Clicks, submits, the setters and the group all change the value through Set, which settles it
 * with the group before fading the graphic and reporting. Being in the group's list follows
 * enabling: OnEnable registers and OnDisable unregisters, while group_ is kept so that the toggle
 * can rejoin.
 */
#include "Toggle.h"

#include "ToggleGroup.h"

namespace rt {

Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      isOn_(other.isOn_),
      group_(other.group_),
      graphic_(other.graphic_),
      toggleTransition_(other.toggleTransition_) {}

ToggleGroup* Toggle::GetGroup() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
    SetToggleGroup(group, true);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_.Reset(graphic);
    PlayEffect(true);
}

void Toggle::SetToggleGroup(ToggleGroup* group, bool setMember) {
    ToggleGroup* old = group_.Get();
    if (old) old->UnregisterToggle(this);
    if (setMember) group_.Reset(group);
    // Unregistering first means that a toggle registered again goes to the end of the group's
    // list.
    if (group && IsActive()) group->RegisterToggle(this);
    if (group && group != old && isOn_ && IsActive()) group->NotifyToggleOn(this);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    // Written before the group is told: the others are then turned off while this one counts as
    // on, so they do not switch themselves back on.
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    if (group && IsActive()) {
        // Turning off the last one on lands here too when the group forbids it, and the value goes
        // back to true.
        if (isOn_ || (!group->AnyTogglesOn() && !group->GetAllowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(this, notify);
        }
    }
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* g = graphic_.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

void Toggle::Start() {
    PlayEffect(true);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetToggleGroup(group_.Get(), false);
    PlayEffect(true);
}

void Toggle::OnDisable() {
    SetToggleGroup(nullptr, false);
    Selectable::OnDisable();
}

}  // namespace rt
