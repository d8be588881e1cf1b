/*
 * Invokes onClick for left clicks and submits, and shows a timed pressed look after a submit.
 */
#include "Button.h"

#include "Time.h"

namespace rt {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) {
    Press();
    // An onClick handler may have disabled the button.
    if (!IsActive() || !IsInteractable()) return;
    DoStateTransition(SelectionState::Pressed, false);
    StartCoroutine(FinishSubmit());
}

Routine Button::FinishSubmit() {
    float left = GetColors().fadeDuration;
    while (left > 0) {
        co_yield nullptr;
        left -= Time::GetUnscaledDeltaTime();
    }
    // The state is asked for again because it may have changed during the wait.
    DoStateTransition(GetCurrentSelectionState(), false);
}

}  // namespace rt
