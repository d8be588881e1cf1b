// Behaviour: a component that can be switched on and off (its "enabled" flag).
#pragma once

#include "Component.h"

namespace rt {

class Behaviour : public Component {
    RT_OBJECT(Behaviour, Component, "rt.Behaviour")
public:
    bool IsEnabled() const { return enabled_; }
    // A change reaches the component's enable / disable callbacks at once; no change, no callback.
    void SetEnabled(bool enabled);
    // Enabled and on an object active in its hierarchy.
    bool IsActiveAndEnabled() const;

    template <class V>
    void Reflect(V& v) {
        Component::Reflect(v);
        v("m_Enabled", enabled_);
    }

protected:
    virtual void OnEnabledChanged() {}

private:
    bool enabled_ = true;
};

}  // namespace rt
