// RandomState: the complete state of a generator object, as bytes produced by SystemRandomExtensions::Save
// and read back only by SystemRandomExtensions::Restore (never stored or sent anywhere).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace CobbalEngine {

struct RandomState {
    explicit RandomState(std::vector<uint8_t> state) : m_state(std::move(state)) {}

    std::vector<uint8_t> m_state;
};

}  // namespace CobbalEngine
