// LocalizedGroupComponent: what the group-backed localized components share. On wake it finds its target
// (a component of its own object when none is set), disables itself without one, and otherwise holds its
// texture or audio group until destruction; while enabled it shows the key's asset now and on every
// language change. `Derived` names its target and group members and shows the asset (`Show`).
#pragma once

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "SystemLanguage.h"
#include "gamedata/ContentTypes.h"
#include "content/localization/LocalizedGroupHold.h"

template <class Derived, class Target>
class LocalizedGroupComponent : public rt::MonoBehaviour {
public:
    LocalizationKey m_key;

    // The language is not used: the service holds the current one.
    void Localize(rt::SystemLanguage) {
        auto* service = LocalizedGroupHold::Service();
        if (!service || !Self().TargetRef()) return;
        Self().Show(*service);
    }
    // True while the component holds its group.
    bool HoldsGroup() const { return _hold.Holds(); }

protected:
    LocalizedGroupComponent(LocalizedGroupHold::GroupCall acquire, LocalizedGroupHold::GroupCall release)
        : _hold(acquire, release) {}

    void Awake() override {
        auto& target = Self().TargetRef();
        if (!target) target = GetGameObject()->template GetComponent<Target>();
        if (!target) {
            SetEnabled(false);
            return;
        }
        Self().Prepare();
        _hold.Take(Self().Group());
    }
    void OnEnable() override { _hold.Follow(&Self()); }
    void OnDisable() override { _hold.Stop(); }
    void OnDestroy() override { _hold.Give(Self().Group()); }

    // Called once the target is found, before the group is taken.
    void Prepare() {}

private:
    Derived& Self() { return static_cast<Derived&>(*this); }

    LocalizedGroupHold _hold;
};
