// BaseInputModule: turns device input into UI events for its event system (the component on the same
// object). Holds the pointer bookkeeping every module shares: enter and exit along the hierarchy.
#pragma once

#include <vector>

#include "EventData.h"
#include "UIBehaviour.h"

namespace rt {

class EventSystem;

class BaseInputModule : public UIBehaviour {
    RT_OBJECT(BaseInputModule, UIBehaviour, "rt.BaseInputModule")
public:
    // One frame of input.
    virtual void Process() = 0;
    // The pointer's data, or null when that pointer is not known.
    virtual const PointerEventData* GetPointerData(int pointerId) const { return nullptr; }

    EventSystem* GetEventSystem() const;
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);
    // The nearest object that is both, or one of, their ancestors (themselves included); null when none.
    static GameObject* FindCommonRoot(GameObject* a, GameObject* b);

protected:
    bool RequiresRectTransform() const override { return false; }
    // Sends exit to what the pointer left and enter to what it reached, up to their common root.
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
};

}  // namespace rt
