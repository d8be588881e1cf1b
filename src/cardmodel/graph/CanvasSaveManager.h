// Working copies: an independent deep copy of a canvas, its nodes, ports and connections, sharing only
// the assets outside the graph (object configurations, cards, sprites ...) with its source. No run-time
// state is carried over: carried knob values, evaluation flags, caches, the traversal and the per-play
// tables of the knob values start at their constructor values in the copy.
#pragma once

#include <memory>

#include "cardmodel/graph/NodeCanvas.h"

namespace ProjectVantor::CardModel {

class CanvasSaveManager {
public:
    // The copy of the canvas, owned by the caller; none for none. The editor's view states are never copied.
    // The source's port lists are rebuilt on the way (as validation would).
    static std::unique_ptr<NodeCanvas> CreateWorkingCopy(const NodeCanvas* canvas, bool editorStates);
};

// Copies the stored fields of one object into another of exactly the same type through their field lists:
// plain fields by assignment, value objects duplicated, knob fields mapped through mapPort.
template <class Owner, class MapPort>
void CopyStoredFields(Owner& source, Owner& destination, MapPort mapPort) {
    struct Collector final : FieldVisitor {
        std::vector<void*> addresses;
        void Field(const FieldSlot& slot) override { addresses.push_back(slot.address); }
        void Knob(const KnobSlot& slot) override { addresses.push_back(slot.address); }
    } collector;
    destination.AcceptFields(collector);

    struct Copier final : FieldVisitor {
        std::vector<void*>* destinations;
        MapPort* map;
        size_t next = 0;
        void Field(const FieldSlot& slot) override {
            if (next < destinations->size()) slot.ops->copy((*destinations)[next], slot.address);
            ++next;
        }
        void Knob(const KnobSlot& slot) override {
            if (next < destinations->size()) {
                ConnectionPort* port = slot.ops->get(slot.address);
                ConnectionPort* mapped = port ? (*map)(port) : nullptr;
                slot.ops->set((*destinations)[next], mapped && slot.ops->accepts(mapped) ? mapped : nullptr);
            }
            ++next;
        }
    } copier;
    copier.destinations = &collector.addresses;
    copier.map = &mapPort;
    source.AcceptFields(copier);
}

}  // namespace ProjectVantor::CardModel
