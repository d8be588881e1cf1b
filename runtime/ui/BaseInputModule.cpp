/*
 * Finds common ancestors in the object hierarchy and uses them to send pointer exit and enter
 * events only to objects whose hover state changes.
 */
#include "BaseInputModule.h"

#include <algorithm>

#include "EventInterfaces.h"
#include "EventSystem.h"
#include "ExecuteEvents.h"

namespace rt {

EventSystem* BaseInputModule::GetEventSystem() const {
    return GetComponent<EventSystem>();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
    for (const RaycastResult& r : results)
        if (r.gameObject) return r;
    return RaycastResult();
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    // Climbing from a outwards makes the first match the deepest shared object.
    for (GameObject* x = a; x; x = detail::ParentOf(x))
        for (GameObject* y = b; y; y = detail::ParentOf(y))
            if (x == y) return x;
    return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // Handlers receive data and could change its hovered list, so the loop runs over a copy.
        auto hovered = data.hovered;
        for (auto& h : hovered)
            if (GameObject* go = h.Get())
                ExecuteEvents::Execute(go, data, &IPointerExitHandler::OnPointerExit);
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    // Moving from A/B/C to A/D gives A: C and B get exit, D gets enter, and A hears nothing. With
    // no previous object the result is null, so the enter loop climbs to the top.
    GameObject* common = FindCommonRoot(data.pointerEnter.Get(), newEnter);
    for (GameObject* go = data.pointerEnter.Get(); go && go != common; go = detail::ParentOf(go)) {
        ExecuteEvents::Execute(go, data, &IPointerExitHandler::OnPointerExit);
        std::erase_if(data.hovered, [go](const Ref<GameObject>& h) { return !h || h.Get() == go; });
    }
    // Stored before the enter events, so their handlers already see the new object.
    data.pointerEnter.Reset(newEnter);
    for (GameObject* go = newEnter; go && go != common; go = detail::ParentOf(go)) {
        ExecuteEvents::Execute(go, data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(go);
    }
}

}  // namespace rt
