// The packed handle by which the game server names a simulated object of a match.
// The card model keys per-object knob values by its slot index. The wire protocol owns this type; the card
// model reaches it through the alias in CardModel (see SeamTypes.h) so that switching to that type is one
// line.
#pragma once

#include <cstdint>

namespace ProjectVantor::CardModel::Seams {

struct ObjectHandle {
    static constexpr int32_t INDEX_SIZE = 12;
    static constexpr uint32_t INDEX_MASK = 4095u;
    static constexpr uint32_t GENERATION_MASK = 4294963200u;

    uint32_t m_handle = 0;
    uint32_t m_index = 0;       // slot of the object in the match's object tables (0 to 4095)
    uint32_t m_generation = 0;  // generation of that slot

    ObjectHandle() = default;
    explicit ObjectHandle(uint32_t handle)
        : m_handle(handle), m_index(handle & INDEX_MASK), m_generation(handle >> INDEX_SIZE) {}
    // Wrapping arithmetic: an index above 4095 carries into the generation.
    ObjectHandle(uint32_t index, uint32_t generation) : ObjectHandle(index + generation * 4096u) {}

    bool operator==(const ObjectHandle& other) const { return m_handle == other.m_handle; }
};

}  // namespace ProjectVantor::CardModel::Seams
