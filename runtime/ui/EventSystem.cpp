/*
 * Keeps a list of the enabled event systems and lets only its front entry drive input, through the
 * first active input module on its object. Enabling appends to the list, disabling removes from
 * it, and SetCurrent moves an entry to the front. Pointer queries gather hits from the active
 * raycasters and order them best first. Selection changes run under a flag, so the deselect and
 * select callbacks cannot start another change.
 */
#include "EventSystem.h"

#include <algorithm>

#include <fmt/format.h>

#include "BaseRaycaster.h"
#include "EventInterfaces.h"
#include "ExecuteEvents.h"
#include "InterfaceCast.h"
#include "Log.h"
#include "ScratchList.h"
#include "StandaloneInputModule.h"
#include "rendering/Camera.h"
#include "rendering/SortingLayer.h"

namespace rt {
namespace {

// Allocated once and never freed, so an event system disabled during program exit still finds a
// live list. Order matters: the front entry is the current system.
std::vector<Ref<EventSystem>>& Systems() {
    static auto* list = new std::vector<Ref<EventSystem>>();
    return *list;
}

}  // namespace

GameObject* BaseEventData::GetSelectedObject() const {
    return eventSystem_ ? eventSystem_->GetCurrentSelectedGameObject() : nullptr;
}

Camera* PointerEventData::GetEnterEventCamera() const {
    BaseRaycaster* m = pointerCurrentRaycast.module.Get();
    return m ? m->GetEventCamera() : nullptr;
}

Camera* PointerEventData::GetPressEventCamera() const {
    BaseRaycaster* m = pointerPressRaycast.module.Get();
    return m ? m->GetEventCamera() : nullptr;
}

// Copies the settings only. The selection and the selecting flag start fresh, so a copy made
// inside a selection callback is not stuck refusing selections.
EventSystem::EventSystem(const EventSystem& other)
    : UIBehaviour(other),
      firstSelected_(other.firstSelected_),
      dragThreshold_(other.dragThreshold_),
      sendNavigation_(other.sendNavigation_) {}

EventSystem* EventSystem::GetCurrent() {
    auto& systems = Systems();
    // Destroyed systems read as null and must go first, or a dead front entry would hide a live
    // one behind it.
    std::erase_if(systems, [](const Ref<EventSystem>& r) { return !r; });
    return systems.empty() ? nullptr : systems.front().Get();
}

void EventSystem::SetCurrent(EventSystem* system) {
    auto& systems = Systems();
    auto it = std::find_if(systems.begin(), systems.end(),
                           [system](const Ref<EventSystem>& r) { return r.Get() == system; });
    if (it == systems.end()) return;
    // Moves one entry and keeps the order of the rest: [A, B, C] with C chosen becomes [C, A, B].
    std::rotate(systems.begin(), it, it + 1);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
    if (selecting_) {
        Log::Error(fmt::format("Attempting to select {} while already selecting an object.",
                               selected ? selected->GetName() : std::string("nothing")));
        return;
    }
    selecting_ = true;
    // Selecting the same object again sends no events. A destroyed selection reads as null, so
    // clearing it also ends here.
    if (selected == selected_.Get()) {
        selecting_ = false;
        return;
    }
    // The old object is still the current selection while OnDeselect runs; OnSelect already sees
    // the new one. Either may be null, which Execute ignores.
    ExecuteEvents::Execute(selected_.Get(), eventData, &IDeselectHandler::OnDeselect);
    selected_.Reset(selected);
    ExecuteEvents::Execute(selected, eventData, &ISelectHandler::OnSelect);
    selecting_ = false;
}

bool EventSystem::RaycastComparer(const RaycastResult& a, const RaycastResult& b) {
    BaseRaycaster* ma = a.module.Get();
    BaseRaycaster* mb = b.module.Get();
    if (ma != mb && ma && mb) {
        Camera* ca = ma->GetEventCamera();
        Camera* cb = mb->GetEventCamera();
        // Camera depth decides only when both raycasters have a camera; otherwise the priorities
        // below are compared.
        if (ca && cb && ca->GetDepth() != cb->GetDepth()) return ca->GetDepth() > cb->GetDepth();
        if (ma->GetSortOrderPriority() != mb->GetSortOrderPriority())
            return ma->GetSortOrderPriority() > mb->GetSortOrderPriority();
        if (ma->GetRenderOrderPriority() != mb->GetRenderOrderPriority())
            return ma->GetRenderOrderPriority() > mb->GetRenderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth is a draw order inside one canvas, so it is compared only between hits of the same
    // raycaster.
    if (a.depth != b.depth && ma == mb) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    static ScratchList<BaseRaycaster*> scratch;  // the pointer raycasts every frame
    auto raycasters = scratch.Take();
    BaseRaycaster::GetRaycasters(*raycasters);
    for (BaseRaycaster* raycaster : *raycasters)
        if (raycaster->IsActive()) raycaster->Raycast(eventData, results);
    // Stable and in place: std::stable_sort takes a buffer from the heap, and the pointer sorts every frame
    // (a few dozen hits at most, each moved once into its place among those before it).
    for (auto it = results.begin(); it != results.end(); ++it)
        std::rotate(std::upper_bound(results.begin(), it, *it, RaycastComparer), it, it + 1);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    BaseInputModule* module = GetCurrentInputModule();
    const PointerEventData* data = module ? module->GetPointerData(pointerId) : nullptr;
    return data && data->pointerEnter;
}

BaseInputModule* EventSystem::GetCurrentInputModule() const {
    GameObject* go = GetGameObject();
    // Looked up on each call, so enabling or disabling a module takes effect at the next Update.
    for (size_t i = 0; go && i < go->GetComponentCount(); ++i)
        if (auto* m = InterfaceCast<BaseInputModule>(go->GetComponentAt(i)); m && m->IsActive()) return m;
    return nullptr;
}

void EventSystem::Awake() {
    UIBehaviour::Awake();
    if (!GetComponent<BaseInputModule>()) GetGameObject()->AddComponent<StandaloneInputModule>();
}

void EventSystem::Start() {
    // A selection made before Start is kept.
    if (firstSelected_ && !selected_) SetSelectedGameObject(firstSelected_.Get());
}

void EventSystem::OnEnable() {
    // Joins at the back, so a newly enabled system does not take over from the current one; one
    // that is disabled and enabled again loses its place.
    Systems().emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(Systems(), [this](const Ref<EventSystem>& r) { return !r || r.Get() == this; });
}

void EventSystem::Update() {
    if (GetCurrent() != this) return;
    if (BaseInputModule* module = GetCurrentInputModule()) module->Process();
}

}  // namespace rt
