// EventSystem: the current UI selection and the per-frame dispatch of input to the UI.
//
// The current event system is the first enabled one; only it processes, in its Update (execution order
// -1000, before other behaviours), through the input module on its object (a StandaloneInputModule is added
// when it wakes without one). Disabling it stops all UI input. Selection: SetSelectedGameObject sends
// OnDeselect to the old selection and OnSelect to the new one; selecting from inside a selection callback
// is refused with an error line. A selected object that is destroyed reads as none.
//
// RaycastAll merges the hits of every enabled raycaster, sorted: between raycasters, the higher event
// camera depth, then the higher sort order priority, then render order priority; then the higher sorting
// layer, the higher sorting order, the higher depth (drawn later), the nearer distance, the earlier index.
#pragma once

#include <vector>

#include "EventData.h"
#include "UIBehaviour.h"

namespace rt {

class BaseInputModule;

class EventSystem : public UIBehaviour {
    RT_OBJECT(EventSystem, UIBehaviour, "rt.EventSystem")
public:
    EventSystem() = default;
    EventSystem(const EventSystem& other);

    static EventSystem* GetCurrent();
    // Makes an enabled event system the current one.
    static void SetCurrent(EventSystem* system);

    GameObject* GetCurrentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* selected);
    void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);
    GameObject* GetFirstSelectedGameObject() const { return firstSelected_.Get(); }
    void SetFirstSelectedGameObject(GameObject* go) { firstSelected_.Reset(go); }
    bool IsAlreadySelecting() const { return selecting_; }

    // Pixels a press must travel before it becomes a drag.
    int GetPixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
    bool GetSendNavigationEvents() const { return sendNavigation_; }
    void SetSendNavigationEvents(bool send) { sendNavigation_ = send; }

    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    static bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);
    // True when the pointer (mouse -1 by default, or a finger id) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    BaseInputModule* GetCurrentInputModule() const;

    template <class V>
    void Reflect(V& v) {
        UIBehaviour::Reflect(v);
        v("m_FirstSelected", firstSelected_);
        v("m_sendNavigationEvents", sendNavigation_);
        v("m_DragThreshold", dragThreshold_);
    }

protected:
    bool RequiresRectTransform() const override { return false; }
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Ref<GameObject> selected_;
    Ref<GameObject> firstSelected_;
    int dragThreshold_ = 10;
    bool sendNavigation_ = true;
    bool selecting_ = false;
};

}  // namespace rt
