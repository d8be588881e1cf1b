// SetHeightToSumChildren: sets an element's height to what its active children need: rows of a fixed-column
// grid, or the children's heights one after the other (each nested one resized first) with the vertical
// group's spacing after every child, and the group's padding; at least _minHeight when that is 0 or more.
#pragma once

#include "MonoBehaviour.h"
#include "RectTransform.h"
#include "ui/LayoutGroup.h"

class SetHeightToSumChildren : public rt::MonoBehaviour {
    RT_OBJECT(SetHeightToSumChildren, rt::MonoBehaviour, "SetHeightToSumChildren")
public:
    rt::Ref<rt::RectTransform> _rectTransform;
    float _minHeight = -1;

    // Computes, sets and returns the height; the width is left as it is.
    float SetHeight();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_rectTransform", _rectTransform);
        v("_minHeight", _minHeight);
    }

protected:
    void Awake() override { _layoutGroup = GetGameObject()->GetComponent<rt::LayoutGroup>(); }

private:
    rt::Ref<rt::LayoutGroup> _layoutGroup;
};

// ResizeToScreenSafeArea: anchors its element to the device's safe area when it wakes.
class ResizeToScreenSafeArea : public rt::MonoBehaviour {
    RT_OBJECT(ResizeToScreenSafeArea, rt::MonoBehaviour, "ResizeToScreenSafeArea")
protected:
    void Awake() override;
};
