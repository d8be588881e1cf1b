/*
 * Keeps a process-wide list of raycasters that OnEnable appends to and OnDisable removes from.
 */
#include "BaseRaycaster.h"

#include <algorithm>

namespace rt {
namespace {

std::vector<Ref<BaseRaycaster>>& Registry() {
    // Never deleted, so the list outlives static destruction and a late OnDisable can still use
    // it.
    static auto* list = new std::vector<Ref<BaseRaycaster>>();
    return *list;
}

}  // namespace

std::vector<BaseRaycaster*> BaseRaycaster::GetRaycasters() {
    std::vector<BaseRaycaster*> out;
    GetRaycasters(out);
    return out;
}

void BaseRaycaster::GetRaycasters(std::vector<BaseRaycaster*>& out) {
    out.clear();
    for (auto& r : Registry())
        if (BaseRaycaster* raycaster = r.Get()) out.push_back(raycaster);
}

void BaseRaycaster::ClearRegistry() {
    Registry().clear();
}

void BaseRaycaster::OnEnable() {
    Registry().emplace_back(this);
}

void BaseRaycaster::OnDisable() {
    // Entries whose object is gone are dropped too.
    std::erase_if(Registry(), [this](const Ref<BaseRaycaster>& r) { return !r || r.Get() == this; });
}

}  // namespace rt
