// XContentSizeFitter: sizes its own rectangle to fit its direct children, texts by their preferred size,
// plain rectangles by their size and nested fitters by the size they computed, side by side (All) or
// overlaid (Largest) on each axis, with padding, margins, minimum and maximum sizes and a forced minimum.
// A change of a child only marks the fitter; the computation runs in its next update, so a tree of fitters
// settles from the leaves up over frames. Children are classified when the fitter is enabled (or on
// ForceRefreshCachedObjects). Main thread only.
#pragma once

#include <vector>

#include "Event.h"
#include "MonoBehaviour.h"
#include "RectTransform.h"
#include "Vector2.h"
#include "ui/RichText.h"
#include "ui/Text.h"
#include "ui/framework/FreshSubscription.h"

class XContentSizeFitter : public rt::MonoBehaviour {
    RT_OBJECT(XContentSizeFitter, rt::MonoBehaviour, "XContentSizeFitter")
public:
    enum class Direction : int32_t { Horizontal = 1, Vertical = 2 };
    enum class FitBehaviour : int32_t { All = 0, Largest = 1 };

    int32_t m_direction = 0;  // Direction flags
    rt::Vector2 m_minSize;
    rt::Vector2 m_padding;
    rt::Vector2 m_margins;
    rt::Vector2 m_minTextSize;
    rt::Vector2 m_maxSize;
    FitBehaviour m_fitBehaviourHorizontal = FitBehaviour::All;
    FitBehaviour m_fitBehaviourVertical = FitBehaviour::All;
    bool m_resizeChildren = false;
    rt::Event<> onSizeChanged;

    rt::Vector2 PreferredSize() const { return _preferredSize; }
    rt::Vector2 ForcedSize() const { return _forcedSize; }
    void ForcedSize(rt::Vector2 size) { _forcedSize = size; }
    void OnSizeChanged() { _shouldResize = true; }
    void ForceResize() { _shouldResize = true; }
    void ForceRefreshCachedObjects() { Collect(); }
    void OnSizeChangedThreadSafe();
    bool IsHorizontal() const { return (m_direction & static_cast<int32_t>(Direction::Horizontal)) != 0; }
    bool IsVertical() const { return (m_direction & static_cast<int32_t>(Direction::Vertical)) != 0; }
    bool OneIsLargest() const {
        return m_fitBehaviourHorizontal == FitBehaviour::Largest || m_fitBehaviourVertical == FitBehaviour::Largest;
    }
    bool ShouldResize() const { return _shouldResize; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_direction", m_direction);
        v("m_minSize", m_minSize);
        v("m_padding", m_padding);
        v("m_margins", m_margins);
        v("m_minTextSize", m_minTextSize);
        v("m_maxSize", m_maxSize);
        v("m_fitBehaviourHorizontal", m_fitBehaviourHorizontal);
        v("m_fitBehaviourVertical", m_fitBehaviourVertical);
        v("m_resizeChildren", m_resizeChildren);
    }

protected:
    void OnEnable() override { Collect(); }
    void OnDisable() override { Release(); }
    void Update() override {
        if (_shouldResize) OnSizeChangedThreadSafe();
    }

private:
    void Collect();
    void Release();

    rt::Ref<rt::RectTransform> _cachedRectTransform;
    std::vector<rt::Ref<rt::RectTransform>> _childRectTransforms;
    std::vector<rt::Ref<XContentSizeFitter>> _childContentSizeFitters;
    std::vector<rt::Ref<rt::Text>> _childTexts;
    std::vector<rt::Ref<rt::RichText>> _childTmpTexts;
    std::vector<FreshSubscription> _subscriptions;
    rt::Vector2 _preferredSize;
    rt::Vector2 _forcedSize;
    bool _shouldResize = false;
};
