/*
 * Keeps the views, generations and owners of the objects in parallel arrays under one slot index.
 * Place stores the view, owner and alive entry but not the generation, so SetGeneration has to be
 * called for the slot as well. Take empties the slot but leaves its alive entry, which RemoveAlive
 * erases.
 */
#include "match/objects/ObjectTable.h"

#include <algorithm>

namespace ProjectVantor::Match {

const std::shared_ptr<IObjectView>& ObjectTable::SharedViewAt(uint32_t index) const {
    // The result is a reference, so the empty fallback must outlive the call.
    static const std::shared_ptr<IObjectView> none;
    return index < kObjectCount ? _objects[index] : none;
}

bool ObjectTable::IsLive(DataModel::ObjectHandle handle) const {
    return handle.m_index < kObjectCount && _objects[handle.m_index] &&
           _generations[handle.m_index] == handle.m_generation;
}

bool ObjectTable::IsNewObject(uint32_t index, uint32_t generation, bool hero) const {
    if (index >= kObjectCount) return false;
    // With generation 3 in the slot, 4 is new and 3 is not, unless it is a hero and the slot has
    // no view.
    return _generations[index] < generation || (hero && !_objects[index]);
}

void ObjectTable::Reset() {
    for (auto& view : _objects) view.reset();
    _generations.fill(0);
}

void ObjectTable::SetGeneration(uint32_t index, uint32_t generation) {
    if (index < kObjectCount) _generations[index] = generation;
}

void ObjectTable::Place(uint32_t index, std::shared_ptr<IObjectView> view, uint8_t owner) {
    if (index >= kObjectCount) return;
    _objects[index] = std::move(view);
    _owners[index] = owner;
    _aliveObjectsIndexes.push_back(index);
}

std::shared_ptr<IObjectView> ObjectTable::Take(uint32_t index) {
    if (index >= kObjectCount) return nullptr;
    return std::move(_objects[index]);
}

void ObjectTable::RemoveAlive(uint32_t index) {
    std::erase(_aliveObjectsIndexes, index);
}

void ObjectTable::QueueForDestructionIfStill(uint32_t index, uint32_t generation) {
    if (index < kObjectCount && _generations[index] == generation) QueueForDestruction(index);
}

}  // namespace ProjectVantor::Match
