// Rows of extended buttons that act as one choice. XButtonToggleBarManager: the selected button widens and
// takes the pressed look; the buttons tile the bar from left to right. XButtonToggleBarManagerAnimated:
// the same choice shown through each button's animator. XButtonToggleBarItem: the events of one button.
#pragma once

#include <map>
#include <vector>

#include "Color.h"
#include "MonoBehaviour.h"
#include "RectTransform.h"
#include "ui/Image.h"
#include "ui/RichText.h"
#include "ui/SerializedEvent.h"
#include "ui/Text.h"
#include "ui/TextAnchor.h"
#include "ui/framework/layout/ScaledStretchedRectTransform.h"
#include "ui/framework/widgets/XButton.h"

// Optional companion on a bar button; both bar managers pick it up while registering and fire it
// when that button becomes selected.
class XButtonToggleBarItem : public rt::MonoBehaviour {
    RT_OBJECT(XButtonToggleBarItem, rt::MonoBehaviour, "XButtonToggleBarItem")
public:
    std::vector<rt::SerializedEvent<>> m_onSelectedEvents;
    // Invokes, in order, each event that has a listener configured in data.
    void TriggerEvents();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_onSelectedEvents", m_onSelectedEvents);
    }
};

// One complete look that RefreshButtonVisual writes to a button. The normal and the pressed look
// start from the same defaults, so they differ only where data or code sets them apart.
struct EditableButtonVisual {
    rt::Color m_backgroundColor = rt::Color(1, 1, 1, 1);
    rt::Color m_labelColor = rt::Color(0, 0, 0, 1);
    rt::TextAnchor m_labelAlignment = rt::TextAnchor::MiddleCenter;
    int32_t m_labelSize = 14;
    // The four paddings take effect only on a button that has a ScaledStretchedRectTransform.
    float m_leftLabelPadding = 0;
    float m_rightLabelPadding = 0;
    float m_topLabelPadding = 0;
    float m_bottomLabelPadding = 0;
    RT_FIELDS(m_backgroundColor, m_labelColor, m_labelAlignment, m_labelSize, m_leftLabelPadding, m_rightLabelPadding,
              m_topLabelPadding, m_bottomLabelPadding)
};

// The widths of a bar's buttons, as fractions of the bar. A bar of no button or of one button has no other
// button to share the rest with: those widths are 0 rather than a division by zero.
struct ToggleBarWidths {
    float emptySelection = 0;
    float unSelected = 0;
    // Five buttons and a selected width of 0.4 give emptySelection 1 / 5 = 0.2 and unSelected 0.6
    // / 4 = 0.15, so 0.4 + 4 * 0.15 fills the bar. A selectedWidth above 1 would make unSelected
    // negative.
    static ToggleBarWidths For(int buttons, float selectedWidth) {
        ToggleBarWidths w;
        // A single button gets emptySelection 1, the whole bar; only unSelected stays 0 then.
        if (buttons > 0) w.emptySelection = 1.0f / buttons;
        if (buttons > 1) w.unSelected = (1 - selectedWidth) / (buttons - 1);
        return w;
    }
};

class XButtonToggleBarManager : public rt::MonoBehaviour {
    RT_OBJECT(XButtonToggleBarManager, rt::MonoBehaviour, "XButtonToggleBarManager")
public:
    // Picks which of the three widths UpdateMinMaxAnchor gives a button.
    enum class ButtonsState : int32_t { SelectedButton = 0, UnSelectedButton = 1, NoButtonIsSelected = 2 };
    // The parts of one button, looked up once in Start. Each is a Ref and is tested at use, since
    // it may go away later.
    struct NavButtonInfo {
        rt::Ref<XButton> m_button;
        rt::Ref<rt::Image> m_background;
        rt::Ref<rt::Text> m_label;
        rt::Ref<ScaledStretchedRectTransform> m_labelPadding;
        rt::Ref<XButtonToggleBarItem> m_toggleItem;
    };

    // Ignored when empty or when it is not one of the buttons Start registered.
    rt::Ref<XButton> _buttonPressedOnStart;
    bool _onStartOnlyRefreshButtonVisual = false;
    // Optional rectangle that takes the horizontal anchors of the selected button. With nothing
    // selected it stays where it was last placed.
    rt::Ref<rt::RectTransform> _followSelectedButtonPosition;
    // Fraction of the bar. Start derives the other widths from it once, so a later change alters
    // the selected button but not the share of the rest.
    float _selectedBtnWidth = 0.4f;
    EditableButtonVisual _normalVisual;
    EditableButtonVisual _pressedVisual;

    XButton* CurrentSelectedButton() const { return _currentSelectedButton.Get(); }
    // Selects without comparing to the current button; BtnSelected is the variant that ignores a
    // repeat.
    void CurrentSelectedButton(XButton* button);
    void BtnSelected(XButton* button);
    // Brings looks and widths in line with the selection without firing events.
    void RefreshButtonsAppearance();
    void RefreshButtonsVisual();
    void RefreshButtonsWidth();
    void RefreshButtonVisual(XButton* button, const EditableButtonVisual& visual);
    // xAnchorMin is the left edge on entry and is moved to the right edge, ready for the next
    // button.
    void UpdateMinMaxAnchor(XButton* button, ButtonsState buttonState, float& xAnchorMin);
    void TriggerCurrentSelectedButtonEvents();
    void UnSelectAll();
    const std::vector<NavButtonInfo>& Buttons() const { return _allNavButtonsInfo; }
    // This width and the one below are 0 until Start has counted the buttons.
    float UnSelectedBtnWidth() const { return _unSelectedBtnWidth; }
    float EmptySelectionBtnWidth() const { return _emptySelectionBtnWidth; }

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_buttonPressedOnStart", _buttonPressedOnStart);
        v("_onStartOnlyRefreshButtonVisual", _onStartOnlyRefreshButtonVisual);
        v("_followSelectedButtonPosition", _followSelectedButtonPosition);
        v("_selectedBtnWidth", _selectedBtnWidth);
        v("_normalVisual", _normalVisual);
        v("_pressedVisual", _pressedVisual);
    }

protected:
    void Start() override;

private:
    const NavButtonInfo* Info(XButton* button) const;

    float _unSelectedBtnWidth = 0;
    float _emptySelectionBtnWidth = 0;
    std::vector<NavButtonInfo> _allNavButtonsInfo;
    // Maps a button to its index in _allNavButtonsInfo; an index stays valid when the vector
    // grows. The pointer serves only as a key and is not dereferenced.
    std::map<const XButton*, size_t> _allNavButtonsInfoDict;
    rt::Ref<XButton> _currentSelectedButton;
};

class XButtonToggleBarManagerAnimated : public rt::MonoBehaviour {
    RT_OBJECT(XButtonToggleBarManagerAnimated, rt::MonoBehaviour, "XButtonToggleBarManagerAnimated")
public:
    // Differs from the other bar's entry in the label, which has to be an rt::RichText.
    struct NavButtonInfo {
        rt::Ref<XButton> m_button;
        rt::Ref<rt::Image> m_background;
        rt::Ref<rt::RichText> m_label;
        rt::Ref<ScaledStretchedRectTransform> m_labelPadding;
        rt::Ref<XButtonToggleBarItem> m_toggleItem;
    };

    // The buttons in the order they are registered; empty entries and objects lacking a button,
    // image or rich text are passed over.
    std::vector<rt::Ref<rt::Transform>> _allButtons;

    XButton* CurrentSelectedButton() const { return _currentSelectedButton.Get(); }
    void CurrentSelectedButton(XButton* button);
    void BtnSelected(XButton* button);
    // Widths are not managed in this bar, so the look is all there is to refresh.
    void RefreshButtonsAppearance() { RefreshButtonsVisual(); }
    void RefreshButtonsVisual();
    void TriggerCurrentSelectedButtonEvents();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_allButtons", _allButtons);
    }

protected:
    void Awake() override;

private:
    std::vector<NavButtonInfo> _allNavButtonsInfo;
    rt::Ref<XButton> _currentSelectedButton;
};

// Tabs: each fires its selected events when chosen and its unselected events when another is.
class XButtonTabsBar;
class XButtonTab : public rt::MonoBehaviour {
    RT_OBJECT(XButtonTab, rt::MonoBehaviour, "XButtonTab")
public:
    std::vector<rt::SerializedEvent<>> m_onSelectedEvents;
    std::vector<rt::SerializedEvent<>> m_onUnSelectedEvents;
    // May be left empty in data when the bar sits on a parent object. Without any bar,
    // SelectButton does nothing.
    rt::Ref<XButtonTabsBar> _bar;

    void SelectButton();
    void TriggerEventsSelected();
    void TriggerEventsUnSelected();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_onSelectedEvents", m_onSelectedEvents);
        v("m_onUnSelectedEvents", m_onUnSelectedEvents);
        v("_bar", _bar);
    }

protected:
    void Awake() override;
};

// Holds no record of the chosen tab, so it cannot tell a repeated choice from a new one.
class XButtonTabsBar : public rt::MonoBehaviour {
    RT_OBJECT(XButtonTabsBar, rt::MonoBehaviour, "XButtonTabsBar")
public:
    // Index into _tabs; a value outside the list, such as -1, starts with no tab's events fired.
    int32_t _defaultTab = 0;
    std::vector<rt::Ref<XButtonTab>> _tabs;
    // When set, Select moves the chosen tab behind its siblings in child order; Start does not.
    bool _setSelectedLastOnHierarchy = false;

    void Select(XButtonTab* xButtonTab);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_defaultTab", _defaultTab);
        v("_tabs", _tabs);
        v("_setSelectedLastOnHierarchy", _setSelectedLastOnHierarchy);
    }

protected:
    void Start() override;
};

// DelayedUIEvents: fires its configured events m_framesDelay frames after TriggerEvents.
class DelayedUIEvents : public rt::MonoBehaviour {
    RT_OBJECT(DelayedUIEvents, rt::MonoBehaviour, "DelayedUIEvents")
public:
    std::vector<rt::SerializedEvent<>> m_uiEventsToTriggerAfterDelay;
    // Handed to the action pool as the delay each time TriggerEvents is called.
    int32_t m_framesDelay = 1;

    void TriggerEvents();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("m_uiEventsToTriggerAfterDelay", m_uiEventsToTriggerAfterDelay);
        v("m_framesDelay", m_framesDelay);
    }
};
