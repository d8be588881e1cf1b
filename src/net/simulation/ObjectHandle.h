// The game server's name for one simulated object of a match: a slot index in the low 12 bits and the slot's
// generation in the high 20 bits, so a handle to a removed object no longer matches once its slot is reused.
#pragma once

#include <cstdint>

namespace ProjectVantor::DataModel {

struct ObjectHandle {
    static constexpr int32_t INDEX_SIZE = 12;
    static constexpr uint32_t INDEX_MASK = 0xFFFu;
    static constexpr uint32_t GENERATION_MASK = 0xFFFFF000u;

    uint32_t m_handle = 0;      // packed, as the server sends it
    uint32_t m_index = 0;       // 0 .. 4095: the slot in the match controller's object tables
    uint32_t m_generation = 0;  // the slot's generation

    constexpr ObjectHandle() = default;
    constexpr explicit ObjectHandle(uint32_t handle)
        : m_handle(handle), m_index(handle & INDEX_MASK), m_generation(handle >> INDEX_SIZE) {}
    // Packs with wrapping arithmetic: an index above 4095 carries into the generation.
    constexpr ObjectHandle(uint32_t index, uint32_t generation)
        : ObjectHandle(index + generation * (INDEX_MASK + 1)) {}

    constexpr bool operator==(const ObjectHandle& other) const { return m_handle == other.m_handle; }
};

}  // namespace ProjectVantor::DataModel
