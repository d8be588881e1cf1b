/*
 * Keeps a list of texts and a list of object references that together hold a waiter back. Creating
 * appends an entry, disabling erases the first match, and CanResume needs both lists empty.
 */
#include "BarrierObject.h"

#include <algorithm>

#include "engine/debugging/Debug.h"

namespace CobbalEngine::Core {

void BarrierObject::CreateBarrier(std::string_view barrier) {
    _strBarriers.emplace_back(barrier);
}

void BarrierObject::CreateBarrier(rt::Object* barrier) {
    // A null object is stored too but holds nothing back, as CanResume drops it.
    _objBarriers.emplace_back(barrier);
}

void BarrierObject::DisableBarrier(std::string_view barrier) {
    auto it = std::find(_strBarriers.begin(), _strBarriers.end(), barrier);
    if (it != _strBarriers.end()) _strBarriers.erase(it);
}

void BarrierObject::DisableBarrier(rt::Object* barrier) {
    if (!barrier) return;
    auto it = std::find_if(_objBarriers.begin(), _objBarriers.end(),
                           [&](const auto& r) { return r.Get() == barrier; });
    if (it != _objBarriers.end()) _objBarriers.erase(it);
}

bool BarrierObject::CanResume() {
    // Pruning comes first: the entry of a destroyed object would otherwise keep the list non-empty
    // and the waiter stuck.
    std::erase_if(_objBarriers, [](const auto& r) { return !r; });
    return _strBarriers.empty() && _objBarriers.empty();
}

void BarrierObject::LogBarriers() const {
    std::string text;
    for (const auto& s : _strBarriers) text += s + "\n";
    for (const auto& o : _objBarriers)
        if (o) text += o->GetName() + "\n";
    Debug::Log(text);
}

}  // namespace CobbalEngine::Core
