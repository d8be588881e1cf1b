// Layer tests on 32-bit layer masks.
#pragma once

#include <cstdint>

class LayerMaskExtension {
public:
    // Whether bit (layer mod 32) of the mask is set; a negative layer wraps the same way (-1 is bit 31).
    static constexpr bool Contains(int32_t mask, int32_t layer) {
        return (static_cast<uint32_t>(mask) >> (static_cast<uint32_t>(layer) & 31u)) & 1u;
    }
};
