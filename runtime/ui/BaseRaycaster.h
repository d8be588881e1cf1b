// BaseRaycaster: something the event system asks which objects lie under a pointer. Enabled raycasters
// register themselves; the event system merges their hits and sorts them (EventSystem::RaycastAll).
#pragma once

#include <climits>
#include <vector>

#include "EventData.h"
#include "UIBehaviour.h"

namespace rt {

class Camera;

class BaseRaycaster : public UIBehaviour {
    RT_OBJECT(BaseRaycaster, UIBehaviour, "rt.BaseRaycaster")
public:
    // Appends the hits at the pointer's position.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    virtual Camera* GetEventCamera() const { return nullptr; }
    // Between raycasters, higher priorities come first.
    virtual int GetSortOrderPriority() const { return INT_MIN; }
    virtual int GetRenderOrderPriority() const { return INT_MIN; }

    // Enabled raycasters, in enabling order.
    static std::vector<BaseRaycaster*> GetRaycasters();
    // The same into a list the caller keeps (no allocation once it has grown).
    static void GetRaycasters(std::vector<BaseRaycaster*>& out);
    static void ClearRegistry();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace rt
