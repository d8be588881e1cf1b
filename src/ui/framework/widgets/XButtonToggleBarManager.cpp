/*
 * Keeps one button of a row selected and shows that choice, by colours and widths in one bar and
 * by animators in the other, then fires the events of the chosen button. In the first bar, Start
 * registers the usable children and hooks their clicks, and a click runs through BtnSelected to
 * CurrentSelectedButton, which stores the selection before it refreshes looks and widths and fires
 * events. That order matters because the refresh methods read the stored selection. Tabs work
 * without a stored selection: Select fires events on all listed tabs. Delayed events go through a
 * frame-counting action pool.
 */
#include "XButtonToggleBarManager.h"

#include "GameObject.h"
#include "animation/Animator.h"
#include "engine/core/DelayedActionPool.h"

namespace {
// An event whose listeners were all added from code has a persistent count of 0 and is skipped.
void FireConfigured(std::vector<rt::SerializedEvent<>>& events) {
    for (auto& e : events)
        if (e.GetPersistentEventCount() > 0) e.Invoke();
}
}  // namespace

void XButtonToggleBarItem::TriggerEvents() { FireConfigured(m_onSelectedEvents); }

// Returns null for a null or unregistered button. The pointer leads into the vector, so adding
// another entry may invalidate it.
const XButtonToggleBarManager::NavButtonInfo* XButtonToggleBarManager::Info(XButton* button) const {
    auto it = _allNavButtonsInfoDict.find(button);
    return it == _allNavButtonsInfoDict.end() ? nullptr : &_allNavButtonsInfo[it->second];
}

void XButtonToggleBarManager::Start() {
    rt::Transform* self = GetTransform();
    for (int k = 0; k < self->GetChildCount(); ++k) {
        rt::GameObject* child = self->GetChild(k)->GetGameObject();
        auto* button = child->GetComponent<XButton>();
        auto* image = child->GetComponentInChildren<rt::Image>(true);
        auto* label = child->GetComponentInChildren<rt::Text>(true);
        // Button, image and label are required, and a child lacking one of them takes no part in
        // the bar. The padding and the toggle item may be missing; their users test for that.
        if (!button || !image || !label) continue;
        NavButtonInfo info{button, image, label, child->GetComponentInChildren<ScaledStretchedRectTransform>(true),
                           child->GetComponent<XButtonToggleBarItem>()};
        rt::Ref<XButtonToggleBarManager> me(this);
        rt::Ref<XButton> which(button);
        // Holds Refs rather than raw pointers, so a click that arrives after the bar is gone does
        // nothing.
        button->onClick.AddListener(this, [me, which] {
            if (auto* bar = me.Get()) bar->BtnSelected(which.Get());
        });
        // The size before push_back is the index the new entry will get, so this line must stay
        // ahead of it.
        _allNavButtonsInfoDict[button] = _allNavButtonsInfo.size();
        _allNavButtonsInfo.push_back(info);
        // Needs the entry registered above, because RefreshButtonVisual finds the parts through
        // Info.
        RefreshButtonVisual(button, _normalVisual);
    }
    // The shares depend on the final count of registered buttons, so they are worked out after the
    // loop and before the first layout.
    const ToggleBarWidths widths = ToggleBarWidths::For(static_cast<int>(_allNavButtonsInfo.size()), _selectedBtnWidth);
    _emptySelectionBtnWidth = widths.emptySelection;
    _unSelectedBtnWidth = widths.unSelected;
    RefreshButtonsWidth();
    XButton* initial = _buttonPressedOnStart.Get();
    if (!initial || !Info(initial)) return;
    if (!_onStartOnlyRefreshButtonVisual) {
        // Goes through the listener added above, so the button is selected with its events, and
        // other onClick listeners run as well. The other branch sets looks and widths without
        // firing anything.
        initial->onClick.Invoke();
    } else {
        _currentSelectedButton = initial;
        RefreshButtonsAppearance();
    }
}

void XButtonToggleBarManager::BtnSelected(XButton* button) {
    // Clicking the selected button again changes nothing and fires no events.
    if (button != _currentSelectedButton.Get()) CurrentSelectedButton(button);
}

// Has no check for an unchanged selection, so calling it directly with the current button fires
// its events again. Null clears the selection and fires none.
void XButtonToggleBarManager::CurrentSelectedButton(XButton* button) {
    _currentSelectedButton = button;
    RefreshButtonsVisual();
    RefreshButtonsWidth();
    TriggerCurrentSelectedButtonEvents();
}

void XButtonToggleBarManager::RefreshButtonsAppearance() {
    RefreshButtonsVisual();
    RefreshButtonsWidth();
}

void XButtonToggleBarManager::RefreshButtonsVisual() {
    for (auto& info : _allNavButtonsInfo)
        RefreshButtonVisual(info.m_button.Get(), info.m_button.Get() == _currentSelectedButton.Get() ? _pressedVisual : _normalVisual);
}

void XButtonToggleBarManager::RefreshButtonVisual(XButton* button, const EditableButtonVisual& visual) {
    const NavButtonInfo* info = Info(button);
    if (!info) return;
    if (auto* bg = info->m_background.Get()) bg->SetColor(visual.m_backgroundColor);
    if (auto* label = info->m_label.Get()) {
        label->SetAlignment(visual.m_labelAlignment);
        label->SetColor(visual.m_labelColor);
        label->SetFontSize(visual.m_labelSize);
    }
    if (auto* padding = info->m_labelPadding.Get()) {
        padding->Left(visual.m_leftLabelPadding);
        padding->Right(visual.m_rightLabelPadding);
        padding->Top(visual.m_topLabelPadding);
        padding->Bottom(visual.m_bottomLabelPadding);
    }
}

// Lays the buttons out in registration order, with x as the running left edge. With four buttons,
// a selected width of 0.4 and the second one selected, the spans are 0 to 0.2, 0.2 to 0.6, 0.6 to
// 0.8 and 0.8 to 1.
void XButtonToggleBarManager::RefreshButtonsWidth() {
    float x = 0;
    XButton* selected = _currentSelectedButton.Get();
    for (auto& info : _allNavButtonsInfo) {
        // The empty selection is tested first, so a button that is gone, whose Ref also gives
        // null, can't pass for the selected one.
        ButtonsState state = !selected ? ButtonsState::NoButtonIsSelected
                             : info.m_button.Get() == selected ? ButtonsState::SelectedButton
                                                               : ButtonsState::UnSelectedButton;
        UpdateMinMaxAnchor(info.m_button.Get(), state, x);
    }
}

void XButtonToggleBarManager::UpdateMinMaxAnchor(XButton* button, ButtonsState buttonState, float& xAnchorMin) {
    float width = 0;
    switch (buttonState) {
        case ButtonsState::NoButtonIsSelected: width = _emptySelectionBtnWidth; break;
        case ButtonsState::UnSelectedButton: width = _unSelectedBtnWidth; break;
        case ButtonsState::SelectedButton: width = _selectedBtnWidth; break;
    }
    auto place = [&](rt::RectTransform* rect) {
        if (!rect) return;
        // Only the horizontal anchors move; the vertical ones are read back and kept.
        rect->SetAnchorMin(rt::Vector2(xAnchorMin, rect->GetAnchorMin().y));
        rect->SetAnchorMax(rt::Vector2(xAnchorMin + width, rect->GetAnchorMax().y));
    };
    if (button) place(rt::RectTransform::From(button->GetTransform()));
    if (buttonState == ButtonsState::SelectedButton) place(_followSelectedButtonPosition.Get());
    // Advances even when the button is gone, so its slot stays empty and the later buttons keep
    // their places.
    xAnchorMin += width;
}

void XButtonToggleBarManager::TriggerCurrentSelectedButtonEvents() {
    const NavButtonInfo* info = Info(_currentSelectedButton.Get());
    if (info)
        if (auto* item = info->m_toggleItem.Get()) item->TriggerEvents();
}

// Fires no events. The next click on any button, the last selected one included, counts as a new
// selection.
void XButtonToggleBarManager::UnSelectAll() {
    // Cleared first, so that the buttons take the equal widths of the no-selection state.
    _currentSelectedButton = nullptr;
    for (auto& info : _allNavButtonsInfo) RefreshButtonVisual(info.m_button.Get(), _normalVisual);
    RefreshButtonsWidth();
}

// Takes its buttons from _allButtons instead of the children and adds no click listener; a
// selection has to come in through BtnSelected or CurrentSelectedButton.
void XButtonToggleBarManagerAnimated::Awake() {
    for (auto& t : _allButtons) {
        rt::Transform* transform = t.Get();
        if (!transform) continue;
        rt::GameObject* go = transform->GetGameObject();
        auto* button = go->GetComponent<XButton>();
        auto* image = go->GetComponentInChildren<rt::Image>(true);
        auto* label = go->GetComponentInChildren<rt::RichText>(true);
        if (!button || !image || !label) continue;
        _allNavButtonsInfo.push_back({button, image, label, go->GetComponentInChildren<ScaledStretchedRectTransform>(true),
                                      go->GetComponent<XButtonToggleBarItem>()});
    }
}

void XButtonToggleBarManagerAnimated::BtnSelected(XButton* button) {
    if (button != _currentSelectedButton.Get()) CurrentSelectedButton(button);
}

void XButtonToggleBarManagerAnimated::CurrentSelectedButton(XButton* button) {
    _currentSelectedButton = button;
    RefreshButtonsVisual();
    TriggerCurrentSelectedButtonEvents();
}

void XButtonToggleBarManagerAnimated::RefreshButtonsVisual() {
    // A button without an animator is skipped here but can still be selected and fire its events.
    for (auto& info : _allNavButtonsInfo)
        if (auto* button = info.m_button.Get())
            if (auto* animator = button->GetGameObject()->GetComponent<rt::Animator>())
                animator->SetBool("Selected", button == _currentSelectedButton.Get());
}

void XButtonToggleBarManagerAnimated::TriggerCurrentSelectedButtonEvents() {
    // The second test keeps an empty selection from matching an entry whose button is gone, as
    // both give null.
    for (auto& info : _allNavButtonsInfo)
        if (info.m_button.Get() == _currentSelectedButton.Get() && _currentSelectedButton)
            if (auto* item = info.m_toggleItem.Get()) item->TriggerEvents();
}

void XButtonTab::Awake() {
    // A bar assigned in data wins; the parent search only fills an empty reference.
    if (!_bar) _bar = GetGameObject()->GetComponentInParent<XButtonTabsBar>();
}

void XButtonTab::SelectButton() {
    if (auto* bar = _bar.Get()) bar->Select(this);
}

void XButtonTab::TriggerEventsSelected() { FireConfigured(m_onSelectedEvents); }
void XButtonTab::TriggerEventsUnSelected() { FireConfigured(m_onUnSelectedEvents); }

// Fires on every call, even for the tab chosen last. A null or unlisted tab makes all listed tabs
// fire their unselected events.
void XButtonTabsBar::Select(XButtonTab* xButtonTab) {
    for (auto& t : _tabs) {
        XButtonTab* tab = t.Get();
        if (!tab) continue;
        if (tab == xButtonTab) {
            tab->TriggerEventsSelected();
            // The loop walks _tabs, not the children, so reordering siblings here does not disturb
            // it.
            if (_setSelectedLastOnHierarchy) tab->GetTransform()->SetAsLastSibling();
        } else {
            tab->TriggerEventsUnSelected();
        }
    }
}

// Fires only the default tab's selected events: the other tabs get no unselected events and the
// sibling order stays.
void XButtonTabsBar::Start() {
    if (_defaultTab >= 0 && _defaultTab < static_cast<int32_t>(_tabs.size()))
        if (auto* tab = _tabs[_defaultTab].Get()) tab->TriggerEventsSelected();
}

void DelayedUIEvents::TriggerEvents() {
    rt::Ref<DelayedUIEvents> self(this);
    CobbalEngine::Core::DelayedActionPool::AddFrames(
        [self] {
            // The event list is read when the action runs, not when it is queued, and a component
            // gone by then fires nothing.
            if (auto* d = self.Get()) FireConfigured(d->m_uiEventsToTriggerAfterDelay);
        },
        m_framesDelay);
}
