// LayoutElement: sizes given by hand for the layout (negative: not given), with priority 1 so they win over
// what images and texts report; ignoreLayout takes the object out of its parent's layout group.
#pragma once

#include "LayoutInterfaces.h"
#include "UIBehaviour.h"

namespace rt {

// A plain holder of values: the getters return the fields as they are, and the setters go through
// Set, which queues a rebuild when something really changed.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
    RT_OBJECT(LayoutElement, UIBehaviour, "rt.LayoutElement")
public:
    // LayoutGroup asks this only of enabled components, so disabling the element puts the object
    // back into its parent's layout.
    bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { Set(ignoreLayout_, ignore); }
    void SetMinWidth(float v) { Set(minWidth_, v); }
    void SetMinHeight(float v) { Set(minHeight_, v); }
    void SetPreferredWidth(float v) { Set(preferredWidth_, v); }
    void SetPreferredHeight(float v) { Set(preferredHeight_, v); }
    void SetFlexibleWidth(float v) { Set(flexibleWidth_, v); }
    void SetFlexibleHeight(float v) { Set(flexibleHeight_, v); }
    void SetLayoutPriority(int v) { Set(layoutPriority_, v); }

    // Nothing to compute, since the sizes are stored and not derived from content.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float GetMinWidth() const override { return minWidth_; }
    float GetPreferredWidth() const override { return preferredWidth_; }
    float GetFlexibleWidth() const override { return flexibleWidth_; }
    float GetMinHeight() const override { return minHeight_; }
    float GetPreferredHeight() const override { return preferredHeight_; }
    float GetFlexibleHeight() const override { return flexibleHeight_; }
    int GetLayoutPriority() const override { return layoutPriority_; }

    template <class V>
    void Reflect(V& v) {
        UIBehaviour::Reflect(v);
        v("m_IgnoreLayout", ignoreLayout_);
        v("m_MinWidth", minWidth_);
        v("m_MinHeight", minHeight_);
        v("m_PreferredWidth", preferredWidth_);
        v("m_PreferredHeight", preferredHeight_);
        v("m_FlexibleWidth", flexibleWidth_);
        v("m_FlexibleHeight", flexibleHeight_);
        v("m_LayoutPriority", layoutPriority_);
    }

protected:
    // Enabling or disabling changes which sizes count without changing any field, so these call
    // SetDirty directly instead of going through Set.
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

private:
    // The new value is stored before SetDirty, so a rebuild reads it. Setting an equal value
    // queues nothing, which makes it cheap to call the setters repeatedly.
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

    bool ignoreLayout_ = false;
    // Use -1 and not 0 for a size that is not given: 0 is a real size and would override what the
    // other elements report.
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
    // Above the 0 that Image and LayoutGroup report.
    int layoutPriority_ = 1;
};

}  // namespace rt
