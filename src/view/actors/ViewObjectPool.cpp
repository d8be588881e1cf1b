/*
 * Keeps each object it builds in a growing entry list, and the indices of idle ones in a stack, so
 * the object returned last is taken first. Entries are never erased, which keeps those indices
 * valid. Take hands out an object with its entry's generation, and Return accepts the pair only
 * while Current confirms it.
 */
#include "view/actors/ViewObjectPool.h"

#include "Quaternion.h"
#include "Transform.h"

namespace ProjectVantor::View {

ViewObjectPool::ViewObjectPool(Builder builder, int initialSize, Reset reset)
    : _builder(std::move(builder)), _reset(std::move(reset)) {
    for (int i = 0; i < initialSize; ++i) {
        rt::GameObject* object = _builder ? _builder() : nullptr;
        // A builder that yields null ends the prefill early; Take asks it again once no idle
        // object is left.
        if (!object) break;
        _entries.push_back({rt::Ref<rt::GameObject>(object), 0, false});
        _free.push_back(_entries.size() - 1);
    }
}

ViewObjectPool::~ViewObjectPool() {
    for (Entry& entry : _entries)
        if (entry.object) rt::Destroy(entry.object.Get());
}

const ViewObjectPool::Entry* ViewObjectPool::Find(const rt::GameObject* object) const {
    for (const Entry& entry : _entries)
        if (entry.object.Get() == object) return &entry;
    return nullptr;
}

bool ViewObjectPool::Current(const rt::GameObject* object, uint32_t generation) const {
    const Entry* entry = Find(object);
    return entry && entry->inUse && entry->generation == generation && entry->object;
}

ViewObjectPool::Lease ViewObjectPool::Take() {
    // Objects destroyed behind the pool's back are dropped from the free list.
    while (!_free.empty() && !_entries[_free.back()].object) _free.pop_back();
    size_t index;
    if (_free.empty()) {
        rt::GameObject* object = _builder ? _builder() : nullptr;
        if (!object) return {};
        _entries.push_back({rt::Ref<rt::GameObject>(object), 0, false});
        index = _entries.size() - 1;
    } else {
        index = _free.back();
        _free.pop_back();
    }
    Entry& entry = _entries[index];
    entry.inUse = true;
    entry.object->SetActive(true);
    return {entry.object.Get(), entry.generation};
}

void ViewObjectPool::Return(rt::GameObject* object, uint32_t generation) {
    if (!Current(object, generation)) return;
    // Find gives a const pointer into _entries, so subtracting the start yields the index for a
    // writable entry.
    Entry& entry = _entries[static_cast<size_t>(Find(object) - _entries.data())];
    entry.inUse = false;
    // A lease taken at generation 0 is stale once this makes it 1, so returning it twice cannot
    // put the index on the free stack twice.
    ++entry.generation;
    if (_reset) _reset(*object);
    object->SetActive(false);
    object->GetTransform()->SetPositionAndRotation({0, 0, 0}, rt::Quaternion::Identity());
    _free.push_back(static_cast<size_t>(&entry - _entries.data()));
}

}  // namespace ProjectVantor::View
