// Button: a control that raises onClick when clicked with the primary button, or submitted from the
// keyboard (which also flashes the pressed look for the fade duration). Nothing happens while it is not
// interactable or not active.
#pragma once

#include "Selectable.h"
#include "SerializedEvent.h"

namespace rt {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    RT_OBJECT(Button, Selectable, "rt.Button")
public:
    SerializedEvent<> onClick;

    // Raises onClick when active and interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    template <class V>
    void Reflect(V& v) {
        Selectable::Reflect(v);
        v("m_OnClick", onClick);
    }

private:
    Routine FinishSubmit();
};

}  // namespace rt
