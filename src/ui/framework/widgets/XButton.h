// The extended controls: the toolkit's button, toggle, slider, scrollbar, drop-down and input field with
// an XSelectable companion (see XControl.h), and HoldButton, a button that also clicks when held down for
// _HoldTime seconds.
#pragma once

#include "XControl.h"
#include "ui/Button.h"
#include "ui/Dropdown.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Scrollbar.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"

class XButton : public XControl<rt::Button> {
    RT_OBJECT(XButton, rt::Button, "XButton")
public:
    void OnPointerClick(rt::PointerEventData& e) override {
        // The base handles the event first; PlaySubmit then runs whatever the base did with it.
        rt::Button::OnPointerClick(e);
        PlaySubmit();
    }
    void OnSubmit(rt::BaseEventData& e) override {
        rt::Button::OnSubmit(e);
        PlaySubmit();
    }
    template <class V>
    void Reflect(V& v) {
        rt::Button::Reflect(v);
        // _xSelectable comes with XControl, not with rt::Button, so it is visited here; the other
        // controls built directly on XControl do the same.
        v("_xSelectable", _xSelectable);
    }
};

// A completed hold clicks once; the release that ends that hold does not click again. A short tap clicks
// as a plain button does.
class HoldButton : public XButton {
    RT_OBJECT(HoldButton, XButton, "HoldButton")
public:
    // Seconds of unbroken press needed. At 0 or less the first Update after the press clicks, and
    // the fill is set to 0 instead of dividing.
    float _HoldTime = 1;
    // Optional. It shows _timer / _HoldTime, so 0.5 s into a 2 s hold the fill amount is 0.25.
    rt::Ref<rt::Image> _FillImage;

    void Respawn() override;
    void OnPointerDown(rt::PointerEventData& e) override;
    void OnPointerUp(rt::PointerEventData& e) override;
    // Leaving cancels the hold, and coming back with the button still pressed does not resume it,
    // since only OnPointerDown sets _pointerDown.
    void OnPointerExit(rt::PointerEventData& e) override;
    void OnPointerClick(rt::PointerEventData& e) override;
    float Timer() const { return _timer; }
    bool IsPointerDown() const { return _pointerDown; }

    template <class V>
    void Reflect(V& v) {
        // XButton::Reflect already visits _xSelectable; naming it here again would visit it twice.
        XButton::Reflect(v);
        v("_HoldTime", _HoldTime);
        v("_FillImage", _FillImage);
    }

protected:
    void Update() override;

private:
    // Ends the press and empties the fill but leaves _holdClicked as it is.
    void ResetHold();

    // True from a left press on an interactable button until the release, the exit or the
    // completed hold.
    bool _pointerDown = false;
    float _timer = 0;
    // Set when a hold has clicked; cleared by the click event it suppresses or by the next press.
    bool _holdClicked = false;
};

class XToggle : public XControl<rt::Toggle> {
    RT_OBJECT(XToggle, rt::Toggle, "XToggle")
public:
    void Respawn() override;
    void OnSubmit(rt::BaseEventData& e) override {
        rt::Toggle::OnSubmit(e);
        PlaySubmit();
    }
    template <class V>
    void Reflect(V& v) {
        rt::Toggle::Reflect(v);
        v("_xSelectable", _xSelectable);
    }
};

class XSlider : public XControl<rt::Slider> {
    RT_OBJECT(XSlider, rt::Slider, "XSlider")
public:
    void Respawn() override;
    void OnMove(rt::AxisEventData& e) override {
        rt::Slider::OnMove(e);
        PlaySubmit();
    }
    // Runs for each drag event, so one gesture can call PlaySubmit many times.
    void OnDrag(rt::PointerEventData& e) override {
        rt::Slider::OnDrag(e);
        PlaySubmit();
    }
    template <class V>
    void Reflect(V& v) {
        rt::Slider::Reflect(v);
        v("_xSelectable", _xSelectable);
    }
};

class XScrollbar : public XControl<rt::Scrollbar> {
    RT_OBJECT(XScrollbar, rt::Scrollbar, "XScrollbar")
public:
    // Relinks the handle only, where XSlider relinks a fill rectangle as well.
    void Respawn() override;
    void OnMove(rt::AxisEventData& e) override {
        rt::Scrollbar::OnMove(e);
        PlaySubmit();
    }
    void OnDrag(rt::PointerEventData& e) override {
        rt::Scrollbar::OnDrag(e);
        PlaySubmit();
    }
    template <class V>
    void Reflect(V& v) {
        rt::Scrollbar::Reflect(v);
        v("_xSelectable", _xSelectable);
    }
};

class XDropdown : public XControl<rt::Dropdown> {
    RT_OBJECT(XDropdown, rt::Dropdown, "XDropdown")
public:
    // Relinks five references: the template, and the text and image of both caption and item.
    void Respawn() override;
    void OnSubmit(rt::BaseEventData& e) override {
        rt::Dropdown::OnSubmit(e);
        PlaySubmit();
    }
    template <class V>
    void Reflect(V& v) {
        rt::Dropdown::Reflect(v);
        v("_xSelectable", _xSelectable);
    }
};

class XInputField : public XControl<rt::InputField> {
    RT_OBJECT(XInputField, rt::InputField, "XInputField")
public:
    void Respawn() override;
    void OnSubmit(rt::BaseEventData& e) override {
        rt::InputField::OnSubmit(e);
        PlaySubmit();
    }
    template <class V>
    void Reflect(V& v) {
        rt::InputField::Reflect(v);
        v("_xSelectable", _xSelectable);
    }
};
