// Replaces the four explicit navigation neighbours of the selectable widget on its object (null allowed),
// keeping its navigation mode, on the platforms of its mask.
#pragma once

#include "DoOnPlatform.h"
#include "ui/Selectable.h"

namespace CobbalEngine::Core {

class SetUINavigationOnPlatform : public DoOnPlatform {
    RT_OBJECT(SetUINavigationOnPlatform, DoOnPlatform, "CobbalEngine.Core.SetUINavigationOnPlatform")
public:
    rt::Ref<rt::Selectable> m_selectOnUp;
    rt::Ref<rt::Selectable> m_selectOnDown;
    rt::Ref<rt::Selectable> m_selectOnLeft;
    rt::Ref<rt::Selectable> m_selectOnRight;

    // Without a selectable on the object there is nothing to change (a warning says so).
    void DoAction(Platforms) override;

    template <class V>
    void Reflect(V& v) {
        DoOnPlatform::Reflect(v);
        v("m_selectOnUp", m_selectOnUp);
        v("m_selectOnDown", m_selectOnDown);
        v("m_selectOnLeft", m_selectOnLeft);
        v("m_selectOnRight", m_selectOnRight);
    }
};

}  // namespace CobbalEngine::Core
