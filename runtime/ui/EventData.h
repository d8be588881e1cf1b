// The records the event system hands to handlers: a pointer's state (PointerEventData), a navigation
// move (AxisEventData) and one raycast hit (RaycastResult). Passive records; objects are weak references.
#pragma once

#include <cstdint>
#include <vector>

#include "GameObject.h"
#include "Vector2.h"
#include "Vector3.h"

namespace rt {

class BaseRaycaster;
class BaseInputModule;
class Camera;
class EventSystem;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0;
    float index = 0;  // order in which the raycasters appended it
    int depth = 0;    // draw order in its canvas (higher draws on top)
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    bool IsValid() const { return gameObject && module; }
    void Clear() { *this = RaycastResult(); }
};

class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    // A handler that uses the event stops later handling where the sender checks it.
    void Use() { used_ = true; }
    bool IsUsed() const { return used_; }
    void Reset() { used_ = false; }
    EventSystem* GetEventSystem() const { return eventSystem_; }
    GameObject* GetSelectedObject() const;

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

enum class InputButton : int32_t { Left = 0, Right = 1, Middle = 2 };

class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = -1;  // mouse: -1 left, -2 right, -3 middle; touches: the finger id
    InputButton button = InputButton::Left;
    Vector2 position;       // screen pixels
    Vector2 delta;          // since the last frame
    Vector2 pressPosition;  // where the press began
    Vector2 scrollDelta;
    float clickTime = 0;  // unscaled time of the last press
    int clickCount = 0;   // presses on the same object less than 0.3 s apart
    bool useDragThreshold = true;
    bool dragging = false;
    bool eligibleForClick = false;

    Ref<GameObject> pointerEnter;     // the object under the pointer that received the enter
    Ref<GameObject> pointerPress;     // the object that received the press (or will receive the click)
    Ref<GameObject> lastPress;        // the previous pointerPress
    Ref<GameObject> rawPointerPress;  // the object under the pointer at the press
    Ref<GameObject> pointerDrag;      // the object receiving drag events
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;  // every object that received an enter and no exit yet

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
    // Keeps lastPress in step.
    void SetPointerPress(GameObject* press) {
        if (pointerPress.Get() == press) return;
        lastPress = pointerPress;
        pointerPress.Reset(press);
    }
    Camera* GetEnterEventCamera() const;
    Camera* GetPressEventCamera() const;
};

enum class MoveDirection : int32_t { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace rt
