// ToggleGroup: keeps at most one of its toggles on; with allowSwitchOff false, also at least one (the first
// registered is turned on when the group starts or is enabled with none on).
#pragma once

#include <vector>

#include "UIBehaviour.h"

namespace rt {

class Toggle;

class ToggleGroup : public UIBehaviour {
    RT_OBJECT(ToggleGroup, UIBehaviour, "rt.ToggleGroup")
public:
    bool GetAllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    // Turns every other toggle of the group off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    void EnsureValidState();
    std::vector<Toggle*> GetToggles() const;

    template <class V>
    void Reflect(V& v) {
        UIBehaviour::Reflect(v);
        v("m_AllowSwitchOff", allowSwitchOff_);
    }

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace rt
