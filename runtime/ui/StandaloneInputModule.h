// StandaloneInputModule: the input module for touches, the mouse and keys.
//
// Each frame: OnUpdateSelected to the selection; then touches when there are any (each finger a pointer),
// else the mouse (buttons 0, 1 and 2, pointers -1, -2, -3); then, when navigation events are on and the
// update was not used, a move (arrow key pressed this frame) or else a submit (Return) or cancel (Escape) to
// the selection. A press sends OnPointerDown to the nearest handler up from the object hit (that object, or
// else the nearest click handler, is the press), selects what it pressed (clearing the selection when the
// press is elsewhere), and OnInitializePotentialDrag to the nearest drag handler. Moving that far from the
// press (the event system's pixel threshold, unless a handler cleared useDragThreshold) begins a drag:
// OnBeginDrag, then OnDrag on each move; when the drag handler is not the pressed object, the press ends
// there (OnPointerUp, no click). A release sends OnPointerUp to the press, then OnPointerClick when the
// release is over the same click handler and no drag began, else OnDrop to what is under it, then OnEndDrag.
// A finger also enters what it touches and exits when lifted; the mouse enters and exits as it moves.
// Presses on the same object less than 0.3 s apart count up clickCount (also for taps of one finger).
#pragma once

#include <map>
#include <vector>

#include "BaseInputModule.h"

namespace rt {

class StandaloneInputModule : public BaseInputModule {
    RT_OBJECT(StandaloneInputModule, BaseInputModule, "rt.StandaloneInputModule")
public:
    void Process() override;
    const PointerEventData* GetPointerData(int pointerId) const override;

    template <class V>
    void Reflect(V& v) {
        BaseInputModule::Reflect(v);
    }

protected:
    void OnDisable() override;

private:
    PointerEventData& GetData(int id, bool& created);
    void Raycast(PointerEventData& data);
    bool ProcessTouches();
    void ProcessMouse();
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void DeselectIfSelectionChanged(GameObject* currentOver, BaseEventData& data);
    bool SendUpdateToSelected();
    bool SendMoveToSelected();
    bool SendSubmitOrCancelToSelected();

    std::map<int, PointerEventData> pointers_;
    // What a lifted finger had pressed, so the next tap of that finger can count as a double tap.
    struct LastTap {
        Ref<GameObject> press;
        float time = 0;
        int count = 0;
    };
    std::map<int, LastTap> lastTaps_;
    std::vector<RaycastResult> hits_;  // reused by every raycast: one a frame per pointer
};

}  // namespace rt
