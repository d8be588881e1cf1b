/*
 * Builds the swipeable panels screen from the static ScrollablePanels list at each opening, with a
 * dot and a page per panel and speech bubbles cloned from a template per tail anchor. The list
 * must be filled before the menu opens. Swipes move one page at a time, and the snapped page
 * decides which dot is coloured. The continue button and both ways of closing report through
 * OnCloseMenu, which the waiting tutorial step sets and clears.
 */
#include "ScrollablePanelsMenu.h"

#include "GameObject.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "rendering/Screen.h"

using namespace CobbalEngine::Core;

namespace {

// Turns a written backslash followed by n into a real line break, so the four characters a,
// backslash, n, b become three. A backslash at the very end or before another letter is kept.
std::string BubbleText(const std::string& key) {
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    std::string text = localization ? localization->GetLocalizedText(key) : key;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

// Keeps x and scales y by 0.5625 over the screen's width-to-height ratio. At 1080 by 1920 the
// ratio is 0.5625 and y is unchanged; at 1080 by 2160 it is 0.5, so y 400 becomes 450. A size of
// zero or less returns the authored position and avoids the division.
rt::Vector2 ScrollablePanelsMenu::BubblePosition(rt::Vector2 authored, float width, float height) {
    if (width <= 0 || height <= 0) return authored;
    return rt::Vector2(authored.x, authored.y * 0.5625f / (width / height));
}

SpeechBubble* ScrollablePanelsMenu::TemplateFor(TailAnchor anchor) const {
    switch (anchor) {
        case TailAnchor::BottomRight:
            return _bottomRightBubbleTemplate.Get();
        case TailAnchor::BottomLeft:
            return _bottomLeftBubbleTemplate.Get();
        case TailAnchor::TopRight:
            return _topRightBubbleTemplate.Get();
        case TailAnchor::TopLeft:
            return _topLeftBubbleTemplate.Get();
        case TailAnchor::BothBottom:
            return _bothBottomBubbleTemplate.Get();
        // None and any value outside the enum get the bubble without a tail.
        default:
            return _noTailBubble.Get();
    }
}

void ScrollablePanelsMenu::OnOpen(Callback onComplete) {
    const float width = static_cast<float>(rt::Screen::GetWidth());
    const float height = static_cast<float>(rt::Screen::GetHeight());
    // Whatever the last opening built is removed first, or its pages and dots would stand beside
    // the new ones.
    for (auto& old : _built)
        if (rt::GameObject* go = old.Get()) {
            go->SetActive(false);
            rt::ObjectTable::Destroy(go);
        }
    _built.clear();
    // Sized up front with empty references so that _dots[p] belongs to panel p even when a dot
    // could not be made; SelectDot skips the empty entries.
    _dots.assign(ScrollablePanels.size(), rt::Ref<rt::Image>());
    rt::RectTransform* viewport = _scrollRect ? _scrollRect->GetViewport() : nullptr;
    for (size_t p = 0; p < ScrollablePanels.size(); ++p) {
        const auto& panel = ScrollablePanels[p];
        if (rt::Image* dot = rt::Instantiate(_dotTemplate.Get(), _dotParent.Get())) {
            dot->GetGameObject()->SetActive(true);
            _dots[p] = dot;
            _built.emplace_back(dot->GetGameObject());
        }
        ImageTextElement* page = rt::Instantiate(_pagesTemplate.Get(), _pagesParent.Get());
        if (!page) continue;
        _built.emplace_back(page->GetGameObject());
        // Each page takes the viewport's size, so one page fills the view.
        if (auto* rect = dynamic_cast<rt::RectTransform*>(page->GetTransform()); rect && viewport) {
            rect->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Horizontal, viewport->GetRect().width);
            rect->SetSizeWithCurrentAnchors(rt::RectTransform::Axis::Vertical, viewport->GetRect().height);
        }
        page->GetGameObject()->SetActive(true);
        if (rt::Image* image = page->m_image.Get()) image->SetSprite(panel.m_panelSprite.Get());
        for (const auto& bubbleData : panel.m_speechBubbles) {
            SpeechBubble* bubble =
                rt::Instantiate(TemplateFor(bubbleData.m_tailAnchor), page->GetTransform());
            if (!bubble) continue;
            const rt::Vector2 at = BubblePosition(bubbleData.m_speechBubblePosition, width, height);
            bubble->GetTransform()->SetLocalPosition(rt::Vector3(at.x, at.y, 0));
            bubble->GetGameObject()->SetActive(true);
            bubble->_firstInit = false;
            bubble->Initialize(BubbleText(bubbleData.m_text), false);
            if (bubbleData.m_tailAnchor != TailAnchor::None)
                bubble->SetTailFacing(bubbleData.m_tailPointLeft);
        }
    }
    if (ScrollablePanels.size() == 1 && _scrollRect) _scrollRect->SetHorizontal(false);
    if (ScrollViewSnapping* snapping = _scrollViewSnapping.Get()) {
        // Waits until the pages are in place, then starts at the first one.
        snapping->Init(true);
        snapping->SnapTo(0);
    }
    DOTweenMenu::OnOpen(std::move(onComplete));
}

// An index that matches no dot turns them all white.
void ScrollablePanelsMenu::SelectDot(int index) {
    for (size_t i = 0; i < _dots.size(); ++i)
        if (rt::Image* dot = _dots[i].Get())
            dot->SetColor(static_cast<int>(i) == index ? _selectedColor : rt::Color(1, 1, 1, 1));
}

void ScrollablePanelsMenu::OnScrollViewSnapped() {
    if (ScrollViewSnapping* snapping = _scrollViewSnapping.Get()) SelectDot(snapping->CurrentIndex());
}

// Only reports the click. ScrollablePanelsStep empties OnCloseMenu in its handler, so the close
// that may follow does not report again.
void ScrollablePanelsMenu::ClickContinueButton() {
    if (OnCloseMenu) OnCloseMenu();
}

void ScrollablePanelsMenu::OnClose(Callback onComplete) {
    // Covers a close that did not come from the continue button, and tells the step before the
    // base class begins closing.
    if (OnCloseMenu) OnCloseMenu();
    DOTweenMenu::OnClose(std::move(onComplete));
}

void ScrollablePanelsMenu::OnCloseNoTransition(Callback onComplete) {
    if (OnCloseMenu) OnCloseMenu();
    DOTweenMenu::OnCloseNoTransition(std::move(onComplete));
}

void ScrollablePanelsMenu::OnBeginDrag(rt::PointerEventData& eventData) {
    _startDragPoint = eventData.position;
}

void ScrollablePanelsMenu::OnEndDrag(rt::PointerEventData& eventData) {
    ScrollViewSnapping* snapping = _scrollViewSnapping.Get();
    if (!snapping) return;
    const float dx = eventData.position.x - _startDragPoint.x;
    // A drag to the right goes back a page, and any other goes forward. From 300 to 200, dx is
    // -100, so page 1 moves to page 2. The length of the drag does not matter.
    snapping->SnapTo(dx > 0 ? snapping->CurrentIndex() - 1 : snapping->CurrentIndex() + 1);
}
