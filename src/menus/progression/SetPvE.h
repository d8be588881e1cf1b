// SetPvE: the main menu's PvE button: grey while PvE is locked (the click then explains why), highlighted
// while PvE is new, and opening the PvE screen once unlocked.
#pragma once

#include <string>

#include "MonoBehaviour.h"
#include "rendering/Material.h"
#include "ui/Image.h"
#include "ui/framework/FreshSubscription.h"
#include "ui/framework/widgets/SmallBehaviours.h"

class SetPvE : public rt::MonoBehaviour {
    RT_OBJECT(SetPvE, rt::MonoBehaviour, "SetPvE")
public:
    rt::Ref<rt::Image> m_icon;
    rt::Ref<GameObjectHighlight> m_highlight;
    rt::Ref<rt::Material> m_grayScaleMaterial;
    std::string m_pveContextTag = "Contexts/Pve";

    void Refresh();
    void OnClick();
    bool Unlocked() const { return _unlocked; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_icon", m_icon);
        v("m_highlight", m_highlight);
        v("m_grayScaleMaterial", m_grayScaleMaterial);
        v("m_pveContextTag", m_pveContextTag);
    }

protected:
    void OnEnable() override;
    void OnDisable() override { _changed.Reset(); }

private:
    FreshSubscription _changed;
    bool _unlocked = false;
};
