/*
 * Times the press-and-hold click and restores the part references of the extended controls after a
 * respawn. A left press on an interactable HoldButton starts a timer that Update advances;
 * reaching _HoldTime invokes onClick, while a release or an exit before that resets timer and
 * fill. _holdClicked carries a completed hold over to OnPointerClick, which then swallows the
 * click of the same press. The Respawn methods share one pattern: pair each referenced part with
 * its setter, then call the base Respawn.
 */
#include "XButton.h"

#include "Time.h"
#include "ui/Text.h"

void HoldButton::Respawn() {
    rt::Ref<HoldButton> self(this);
    // The callback reaches the button through a Ref and tests it, so it does nothing if the button
    // is gone when it runs.
    RelinkAfterRespawn<rt::Image>(_FillImage.Get(), [self](rt::Image* image) {
        if (auto* b = self.Get()) b->_FillImage = image;
    });
    XButton::Respawn();
}

void HoldButton::OnPointerDown(rt::PointerEventData& e) {
    XButton::OnPointerDown(e);
    // A hold that clicked may end without a click event, for instance after the pointer has left,
    // so each press clears the flag; a stale one would swallow the next tap.
    _holdClicked = false;
    if (e.button == rt::InputButton::Left && IsInteractable()) _pointerDown = true;
}

void HoldButton::OnPointerUp(rt::PointerEventData& e) {
    XButton::OnPointerUp(e);
    if (_pointerDown) ResetHold();
}

void HoldButton::OnPointerExit(rt::PointerEventData& e) {
    XButton::OnPointerExit(e);
    if (_pointerDown) ResetHold();
}

void HoldButton::OnPointerClick(rt::PointerEventData& e) {
    // The hold already clicked for this press.
    if (_holdClicked) {
        _holdClicked = false;
        return;
    }
    XButton::OnPointerClick(e);
}

void HoldButton::Update() {
    if (!_pointerDown) return;
    _timer += rt::Time::GetDeltaTime();
    // With _HoldTime 1 and frames of 0.4 s the timer reads 0.4, 0.8, 1.2, and the third update
    // clicks.
    if (_timer >= _HoldTime) {
        onClick.Invoke();
        // Clearing _pointerDown keeps the hold from clicking again before a new press; the zeroed
        // timer makes the fill below 0.
        ResetHold();
        _holdClicked = true;
    }
    if (auto* fill = _FillImage.Get()) fill->SetFillAmount(_HoldTime > 0 ? _timer / _HoldTime : 0);
}

void HoldButton::ResetHold() {
    _pointerDown = false;
    _timer = 0;
    if (auto* fill = _FillImage.Get()) fill->SetFillAmount(0);
}

void XToggle::Respawn() {
    rt::Ref<XToggle> self(this);
    RelinkAfterRespawn<rt::Graphic>(GetGraphic(), [self](rt::Graphic* g) {
        if (auto* t = self.Get()) t->SetGraphic(g);
    });
    XControl::Respawn();
}

void XSlider::Respawn() {
    rt::Ref<XSlider> self(this);
    RelinkAfterRespawn<rt::RectTransform>(GetFillRect(), [self](rt::RectTransform* r) {
        if (auto* s = self.Get()) s->SetFillRect(r);
    });
    RelinkAfterRespawn<rt::RectTransform>(GetHandleRect(), [self](rt::RectTransform* r) {
        if (auto* s = self.Get()) s->SetHandleRect(r);
    });
    XControl::Respawn();
}

void XScrollbar::Respawn() {
    rt::Ref<XScrollbar> self(this);
    RelinkAfterRespawn<rt::RectTransform>(GetHandleRect(), [self](rt::RectTransform* r) {
        if (auto* s = self.Get()) s->SetHandleRect(r);
    });
    XControl::Respawn();
}

void XDropdown::Respawn() {
    rt::Ref<XDropdown> self(this);
    RelinkAfterRespawn<rt::RectTransform>(GetTemplate(), [self](rt::RectTransform* r) {
        if (auto* d = self.Get()) d->SetTemplate(r);
    });
    RelinkAfterRespawn<rt::Text>(GetCaptionText(), [self](rt::Text* t) {
        if (auto* d = self.Get()) d->SetCaptionText(t);
    });
    RelinkAfterRespawn<rt::Image>(GetCaptionImage(), [self](rt::Image* i) {
        if (auto* d = self.Get()) d->SetCaptionImage(i);
    });
    RelinkAfterRespawn<rt::Text>(GetItemText(), [self](rt::Text* t) {
        if (auto* d = self.Get()) d->SetItemText(t);
    });
    RelinkAfterRespawn<rt::Image>(GetItemImage(), [self](rt::Image* i) {
        if (auto* d = self.Get()) d->SetItemImage(i);
    });
    XControl::Respawn();
}

void XInputField::Respawn() {
    rt::Ref<XInputField> self(this);
    RelinkAfterRespawn<rt::Text>(GetTextComponent(), [self](rt::Text* t) {
        if (auto* f = self.Get()) f->SetTextComponent(t);
    });
    RelinkAfterRespawn<rt::Graphic>(GetPlaceholder(), [self](rt::Graphic* g) {
        if (auto* f = self.Get()) f->SetPlaceholder(g);
    });
    XControl::Respawn();
}
