/*
 * Holds the registered toggles in order of registration and enforces the group's rule by calling
 * their setters, which in turn ask the group whether any toggle is on. The loops walk the copy
 * made by GetToggles, so a callback that registers or unregisters a toggle does not disturb them.
 */
#include "ToggleGroup.h"

#include <algorithm>

#include "Toggle.h"

namespace rt {

std::vector<Toggle*> ToggleGroup::GetToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (Toggle* toggle = t.Get()) out.push_back(toggle);
    return out;
}

// The given toggle must already be on; otherwise the last of the others would refuse to go off
// when switching off is not allowed.
void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (Toggle* t : GetToggles()) {
        if (t == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    for (auto& t : toggles_)
        if (t.Get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // References whose toggle is gone are dropped along the way.
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : GetToggles())
        if (t->IsOn()) out.push_back(t);
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : GetToggles())
        if (t->IsOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool old = allowSwitchOff_;
    // Without this the last toggle would turn itself back on in Toggle::Set.
    allowSwitchOff_ = true;
    for (Toggle* t : GetToggles()) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> toggles = GetToggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles.empty()) {
        toggles.front()->SetIsOn(true);
        NotifyToggleOn(toggles.front());
    }
    std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        // The earliest registered wins, and as it stays on, the others can go off.
        Toggle* keep = on.front();
        for (Toggle* t : on)
            if (t != keep) t->SetIsOn(false);
    }
}

}  // namespace rt
