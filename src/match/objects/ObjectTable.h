// ObjectTable: the simulation objects of one match, by slot. A handle's 12-bit index names its slot; the slot
// keeps the generation of the handle that owns it, so a stale handle (an earlier object of the same slot)
// never reaches the view a later object put there. It also keeps the alive list (one entry per slot, in the
// order objects appeared), the owner of each slot, and the slots queued for destruction, whose views go back
// to their pools when the queue is drained at the end of the frame. Out-of-range indices are ignored.
// Main thread only.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "net/simulation/ObjectHandle.h"

namespace ProjectVantor::Match {

class IObjectView;

class ObjectTable {
public:
    static constexpr uint32_t kObjectCount = 4096;
    using SlotSet = std::bitset<kObjectCount>;

    IObjectView* ViewAt(uint32_t index) const {
        return index < kObjectCount ? _objects[index].get() : nullptr;
    }
    const std::shared_ptr<IObjectView>& SharedViewAt(uint32_t index) const;
    uint32_t GenerationAt(uint32_t index) const { return index < kObjectCount ? _generations[index] : 0; }
    uint8_t OwnerAt(uint32_t index) const { return index < kObjectCount ? _owners[index] : 0; }
    // The handle's slot holds a view and the handle's generation.
    bool IsLive(DataModel::ObjectHandle handle) const;
    // A lifetime of that generation makes a new object in the slot: a later generation than the slot's, or a
    // hero for a slot without a view.
    bool IsNewObject(uint32_t index, uint32_t generation, bool hero) const;
    const std::vector<uint32_t>& AliveObjectsIndexes() const { return _aliveObjectsIndexes; }

    // Every slot empty and of generation 0 (the alive list is left to the prediction that follows).
    void Reset();
    // The slot belongs to that generation from now on; its earlier view and alive entry must be gone.
    void SetGeneration(uint32_t index, uint32_t generation);
    // The slot's new object: its view, its owner, and its entry at the end of the alive list.
    void Place(uint32_t index, std::shared_ptr<IObjectView> view, uint8_t owner);
    // Takes the view out of its slot (empty when there is none); the generation stays.
    std::shared_ptr<IObjectView> Take(uint32_t index);
    void RemoveAlive(uint32_t index);
    // Drops from the alive list, latest first, every slot the set does not hold, calling onDropped(index)
    // after each is removed.
    template <class F>
    void KeepAliveOnly(const SlotSet& kept, F&& onDropped) {
        for (size_t k = _aliveObjectsIndexes.size(); k-- > 0;) {
            const uint32_t index = _aliveObjectsIndexes[k];
            if (index < kObjectCount && kept.test(index)) continue;
            _aliveObjectsIndexes.erase(_aliveObjectsIndexes.begin() + static_cast<long>(k));
            onDropped(index);
        }
    }

    void QueueForDestruction(uint32_t index) { _queuedForDestruction.push_back(index); }
    // A queueing delayed since the slot had that generation: only while the slot still has it, so a delay
    // never removes a later object of the same slot.
    void QueueForDestructionIfStill(uint32_t index, uint32_t generation);
    size_t QueuedForDestructionCount() const { return _queuedForDestruction.size(); }
    // Calls returnToPool(index) for each queued slot, latest first, then empties the queue.
    template <class F>
    void DrainDestructionQueue(F&& returnToPool) {
        for (size_t k = _queuedForDestruction.size(); k-- > 0;) returnToPool(_queuedForDestruction[k]);
        _queuedForDestruction.clear();
    }

private:
    std::array<std::shared_ptr<IObjectView>, kObjectCount> _objects{};
    std::array<uint32_t, kObjectCount> _generations{};
    std::array<uint8_t, kObjectCount> _owners{};
    std::vector<uint32_t> _aliveObjectsIndexes;
    std::vector<uint32_t> _queuedForDestruction;
};

}  // namespace ProjectVantor::Match
