// ScrollablePanelsMenu: a swipeable row of illustrated panels with speech bubbles, one dot per panel and a
// continue button. The panels are given by the step that opens the screen (the static fields) and are built
// again on every opening. Bubble positions are authored for a 9:16 screen and keep their place on other
// shapes. The dots and pages of an earlier opening are removed first. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Color.h"
#include "RectTransform.h"
#include "SpeechBubble.h"
#include "Vector2.h"
#include "progression/tutorial/TutorialScreenSteps.h"
#include "ui/EventInterfaces.h"
#include "ui/Image.h"
#include "ui/ScrollRect.h"
#include "ui/framework/menus/DOTweenMenu.h"
#include "ui/framework/widgets/ScrollRectSmoothSnapping.h"
#include "ui/framework/widgets/SmallBehaviours.h"

class ScrollablePanelsMenu : public DOTweenMenu, public rt::IBeginDragHandler, public rt::IEndDragHandler {
    RT_OBJECT(ScrollablePanelsMenu, DOTweenMenu, "ScrollablePanelsMenu")
public:
    using TailAnchor = ScrollablePanelsStep::SpeechBubbleData::TailAnchor;

    static inline std::vector<ScrollablePanelsStep::ScrollablePanelData> ScrollablePanels;
    static inline std::function<void()> OnCloseMenu;
    static inline std::string OverrideMainTitle;
    static inline float ReferenceResolution = 0;

    rt::Ref<ScrollViewSnapping> _scrollViewSnapping;
    rt::Color _selectedColor;
    rt::Ref<rt::Image> _dotTemplate;
    rt::Ref<ImageTextElement> _pagesTemplate;
    rt::Ref<rt::Transform> _pagesParent;
    rt::Ref<rt::Transform> _dotParent;
    rt::Ref<SpeechBubble> _bottomLeftBubbleTemplate;
    rt::Ref<SpeechBubble> _bottomRightBubbleTemplate;
    rt::Ref<SpeechBubble> _topLeftBubbleTemplate;
    rt::Ref<SpeechBubble> _topRightBubbleTemplate;
    rt::Ref<SpeechBubble> _bothBottomBubbleTemplate;
    rt::Ref<SpeechBubble> _noTailBubble;
    rt::Ref<rt::ScrollRect> _scrollRect;

    // Where a bubble authored at `authored` goes on a screen of width by height pixels.
    static rt::Vector2 BubblePosition(rt::Vector2 authored, float width, float height);

    void SelectDot(int index);
    void OnScrollViewSnapped();
    void ClickContinueButton();
    void OnBeginDrag(rt::PointerEventData& eventData) override;
    void OnEndDrag(rt::PointerEventData& eventData) override;

    const std::vector<rt::Ref<rt::Image>>& Dots() const { return _dots; }

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_scrollViewSnapping", _scrollViewSnapping);
        v("_selectedColor", _selectedColor);
        v("_dotTemplate", _dotTemplate);
        v("_pagesTemplate", _pagesTemplate);
        v("_pagesParent", _pagesParent);
        v("_dotParent", _dotParent);
        v("_bottomLeftBubbleTemplate", _bottomLeftBubbleTemplate);
        v("_bottomRightBubbleTemplate", _bottomRightBubbleTemplate);
        v("_topLeftBubbleTemplate", _topLeftBubbleTemplate);
        v("_topRightBubbleTemplate", _topRightBubbleTemplate);
        v("_bothBottomBubbleTemplate", _bothBottomBubbleTemplate);
        v("_noTailBubble", _noTailBubble);
        v("_scrollRect", _scrollRect);
    }

protected:
    void OnOpen(Callback onComplete) override;
    // Leaving the panels by the back key ends them as the continue button does: the step that showed them
    // waits for nothing else.
    void OnClose(Callback onComplete) override;
    void OnCloseNoTransition(Callback onComplete) override;

private:
    SpeechBubble* TemplateFor(TailAnchor anchor) const;

    std::vector<rt::Ref<rt::Image>> _dots;
    std::vector<rt::Ref<rt::GameObject>> _built;  // dots and pages of the last opening
    rt::Vector2 _startDragPoint;
};
