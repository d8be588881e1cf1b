/*
 * Turns polled touch, mouse and key state into events for UI objects, once per Process call. Each
 * finger and mouse button has a record in pointers_ that lasts between calls, so a press, its drag
 * and its release can be tied together. For each pointer, position comes first, then the raycast,
 * then press or release, hover and drag, since each step reads what the earlier ones stored. Key
 * events go to the selected object instead of the one under a pointer.
 */
#include "StandaloneInputModule.h"

#include "EventInterfaces.h"
#include "EventSystem.h"
#include "ExecuteEvents.h"
#include "Time.h"
#include "input/Input.h"

namespace rt {

// `created` tells the caller that the record has no earlier position, so the caller must seed it
// before computing a delta.
PointerEventData& StandaloneInputModule::GetData(int id, bool& created) {
    auto it = pointers_.find(id);
    created = it == pointers_.end();
    if (created) {
        it = pointers_.emplace(id, PointerEventData(GetEventSystem())).first;
        it->second.pointerId = id;
    }
    return it->second;
}

// Null for an id without a record, such as a finger that has been lifted.
const PointerEventData* StandaloneInputModule::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void StandaloneInputModule::Raycast(PointerEventData& data) {
    hits_.clear();
    if (EventSystem* es = GetEventSystem()) es->RaycastAll(data, hits_);
    data.pointerCurrentRaycast = FindFirstRaycast(hits_);
    hits_.clear();  // the hits hold references that should not outlive the raycast
}

void StandaloneInputModule::Process() {
    EventSystem* es = GetEventSystem();
    if (!es) return;
    bool used = SendUpdateToSelected();
    // Any touch suppresses the mouse for this call.
    if (!ProcessTouches()) ProcessMouse();
    if (es->GetSendNavigationEvents()) {
        // An update event the selected object marks as used blocks both move and submit or cancel;
        // a used move blocks submit or cancel as well.
        if (!used) used = SendMoveToSelected();
        if (!used) SendSubmitOrCancelToSelected();
    }
}

bool StandaloneInputModule::ProcessTouches() {
    int count = Input::GetTouchCount();
    for (int i = 0; i < count; ++i) {
        Touch touch = Input::GetTouch(i);
        bool created = false;
        PointerEventData& data = GetData(touch.fingerId, created);
        data.Reset();
        bool pressed = touch.phase == TouchPhase::Began;
        bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A finger's record is erased on release, so its last tap is restored from lastTaps_;
        // without this a second tap could not raise the click count. Seeding the position keeps
        // the first delta at zero even if the touch is first seen after Began.
        if (created) {
            data.position = touch.position;
            if (auto it = lastTaps_.find(touch.fingerId); it != lastTaps_.end()) {
                data.lastPress = it->second.press;
                data.clickTime = it->second.time;
                data.clickCount = it->second.count;
            }
        }
        data.delta = pressed ? Vector2() : touch.position - data.position;
        data.position = touch.position;
        data.button = InputButton::Left;
        Raycast(data);
        ProcessPress(data, pressed, released, true);
        // On release ProcessPress has already sent the exits, and ProcessMove would enter the
        // object again.
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        } else {
            // Saved before the erase, because `data` refers into the erased record.
            lastTaps_[touch.fingerId] = {data.lastPress, data.clickTime, data.clickCount};
            pointers_.erase(touch.fingerId);
        }
    }
    return count > 0;
}

void StandaloneInputModule::ProcessMouse() {
    Vector2 position = static_cast<Vector2>(Input::GetMousePosition());
    // One raycast serves all three buttons, so button 0 must be handled first.
    RaycastResult hit;
    for (int button = 0; button < 3; ++button) {
        bool created = false;
        // The buttons use ids -1, -2 and -3.
        PointerEventData& data = GetData(-1 - button, created);
        data.Reset();
        if (created) data.position = position;
        data.delta = position - data.position;
        data.position = position;
        data.scrollDelta = Vector2();
        data.button = static_cast<InputButton>(button);
        if (button == 0) {
            Raycast(data);
            hit = data.pointerCurrentRaycast;
        } else {
            data.pointerCurrentRaycast = hit;
        }
        ProcessPress(data, Input::GetMouseButtonDown(button), Input::GetMouseButtonUp(button), false);
        if (button == 0) ProcessMove(data);
        ProcessDrag(data);
    }
}

// Clears the selection when the press lands outside the selected object's handler. Empty space has
// no handler, so pressing there deselects too. Nothing new is selected here.
void StandaloneInputModule::DeselectIfSelectionChanged(GameObject* currentOver, BaseEventData& data) {
    EventSystem* es = GetEventSystem();
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
    if (es && selectable != es->GetCurrentSelectedGameObject()) es->SetSelectedGameObject(nullptr, data);
}

// Both flags may be set in one call; the press then runs before the release, so a very quick click
// is still complete.
void StandaloneInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2();
        data.dragging = false;
        // Reset on each press, before the drag handler is told of a potential drag below, so that
        // the handler can switch the threshold off, as Slider does.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Comes before the pointer-down event, so a selection made by that handler is not cleared
        // again.
        DeselectIfSelectionChanged(over, data);
        // A finger does not hover before it lands, so the enter events are sent just ahead of the
        // down event.
        if (touch && data.pointerEnter.Get() != over) HandlePointerExitAndEnter(data, over);
        GameObject* pressedObject =
            ExecuteEvents::ExecuteHierarchy(over, data, &IPointerDownHandler::OnPointerDown);
        // Lets an object that handles clicks but not pointer-down still be the pressed object.
        if (!pressedObject) pressedObject = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        float now = Time::GetUnscaledTime();
        // The gap is measured from the previous press, not the first. Presses on one object at
        // 1.0, 1.2 and 1.6 seconds count 1, 2 and then 1 again, as 0.4 exceeds the limit. Unscaled
        // time keeps this independent of the game's time scale.
        if (pressedObject && pressedObject == data.lastPress.Get())
            data.clickCount = now - data.clickTime < 0.3f ? data.clickCount + 1 : 1;
        else
            data.clickCount = 1;
        data.SetPointerPress(pressedObject);
        data.rawPointerPress.Reset(over);
        data.clickTime = now;
        data.pointerDrag.Reset(ExecuteEvents::GetEventHandler<IDragHandler>(over));
        if (GameObject* drag = data.pointerDrag.Get())
            ExecuteEvents::Execute(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (released) {
        ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // A click needs the release to resolve to the same handler as the press, with no other
        // object's drag having taken over. A drop is considered only when there is no click.
        if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick)
            ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerClickHandler::OnPointerClick);
        else if (data.pointerDrag && data.dragging)
            ExecuteEvents::ExecuteHierarchy(over, data, &IDropHandler::OnDrop);
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.rawPointerPress.Reset();
        // Sent after the drop, and before the drag fields are cleared, so both handlers still see
        // the drag in the event data.
        if (data.pointerDrag && data.dragging)
            ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
        data.dragging = false;
        data.pointerDrag.Reset();
        if (touch) {
            // A lifted finger is over nothing, so it leaves whatever it had entered.
            HandlePointerExitAndEnter(data, nullptr);
        } else if (over != data.pointerEnter.Get()) {
            HandlePointerExitAndEnter(data, nullptr);
            HandlePointerExitAndEnter(data, over);
        }
    }
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    EventSystem* es = GetEventSystem();
    float threshold = es ? static_cast<float>(es->GetPixelDragThreshold()) : 10;
    // Compares squared lengths to avoid a square root. With a threshold of 10, a move of (6, 8)
    // gives 100 >= 100 and starts the drag.
    if (!data.dragging && (!data.useDragThreshold ||
                           (data.pressPosition - data.position).SqrMagnitude() >= threshold * threshold)) {
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (!data.dragging) return;
    // When the drag belongs to another object than the press, such as a scrolling area around a
    // button, the pressed object gets its up event now and loses the click. If they are the same,
    // the press stays and may still end in a click.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

bool StandaloneInputModule::SendUpdateToSelected() {
    EventSystem* es = GetEventSystem();
    GameObject* selected = es ? es->GetCurrentSelectedGameObject() : nullptr;
    if (!selected) return false;
    BaseEventData data(es);
    ExecuteEvents::Execute(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
    return data.IsUsed();
}

bool StandaloneInputModule::SendMoveToSelected() {
    EventSystem* es = GetEventSystem();
    GameObject* selected = es ? es->GetCurrentSelectedGameObject() : nullptr;
    if (!selected) return false;
    AxisEventData data(es);
    // At most one direction is sent per call; Left wins over Right, then Up, then Down.
    if (Input::GetKeyDown(KeyCode::LeftArrow)) {
        data.moveDir = MoveDirection::Left;
        data.moveVector = {-1, 0};
    } else if (Input::GetKeyDown(KeyCode::RightArrow)) {
        data.moveDir = MoveDirection::Right;
        data.moveVector = {1, 0};
    } else if (Input::GetKeyDown(KeyCode::UpArrow)) {
        data.moveDir = MoveDirection::Up;
        data.moveVector = {0, 1};
    } else if (Input::GetKeyDown(KeyCode::DownArrow)) {
        data.moveDir = MoveDirection::Down;
        data.moveVector = {0, -1};
    } else {
        // Without an arrow key nothing is sent, and the caller goes on to submit and cancel.
        return false;
    }
    ExecuteEvents::Execute(selected, data, &IMoveHandler::OnMove);
    return data.IsUsed();
}

bool StandaloneInputModule::SendSubmitOrCancelToSelected() {
    EventSystem* es = GetEventSystem();
    GameObject* selected = es ? es->GetCurrentSelectedGameObject() : nullptr;
    if (!selected) return false;
    BaseEventData data(es);
    // Both keys share one event object, so use by either handler makes the result true.
    if (Input::GetKeyDown(KeyCode::Return)) ExecuteEvents::Execute(selected, data, &ISubmitHandler::OnSubmit);
    if (Input::GetKeyDown(KeyCode::Escape)) ExecuteEvents::Execute(selected, data, &ICancelHandler::OnCancel);
    return data.IsUsed();
}

void StandaloneInputModule::OnDisable() {
    // Pointers inside a control get their exits, so no control stays highlighted.
    for (auto& [id, data] : pointers_) HandlePointerExitAndEnter(data, nullptr);
    // Cleared only after the exits above, which need the records. Dropping the taps as well means
    // a click count cannot continue across a disable.
    pointers_.clear();
    lastTaps_.clear();
}

}  // namespace rt
