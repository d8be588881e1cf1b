// UIEditionGrid: a layout aid for editing the interface. While the application runs the grid is off: when
// it wakes, the grid and this component are disabled and every direct child covers the whole element.
#pragma once

#include "MonoBehaviour.h"
#include "RectTransform.h"
#include "ui/GridLayoutGroup.h"

class UIEditionGrid : public rt::MonoBehaviour {
    RT_OBJECT(UIEditionGrid, rt::MonoBehaviour, "UIEditionGrid")
public:
    bool m_gridLayout = false;

    void ToggleGridLayout();
    void TurnOn() {
        if (!m_gridLayout) ToggleGridLayout();
    }
    void TurnOff() {
        if (m_gridLayout) ToggleGridLayout();
    }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_gridLayout", m_gridLayout);
    }

protected:
    void Awake() override;

private:
    void ResetChildren();
    void SetGridOn(bool on);
    rt::Ref<rt::RectTransform> _cachedRectTransform;
    rt::Ref<rt::GridLayoutGroup> _grid;
};
