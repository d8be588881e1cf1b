// Object layers of the match simulation, their collision masks and the team targets.
#pragma once

#include <cstdint>
#include <string>

struct Layers {
    enum class Layer : int32_t {
        DEFAULT = 0,
        PLATFORM = 1,
        PLAYER = 2,
        NPC = 3,
        TRAP = 4,
        WALL = 5,
        PROJECTILE = 6,
        COLLECTIBLE = 7,
        NOPLAYERAREA = 8,
        TRAPNOAGGRO = 9,
        SWITCH = 10,
    };

    // Bit flags: each mask is 1 shifted left by its layer's value; masks combine.
    enum class LayerMask : int32_t {
        DEFAULT_MASK = 1,
        PLATFORM_MASK = 2,
        PLAYER_MASK = 4,
        NPC_MASK = 8,
        TRAP_MASK = 16,
        WALL_MASK = 32,
        PROJECTILE_MASK = 64,
        COLLECTIBLE_MASK = 128,
        NOPLAYERAREA_MASK = 256,
        TRAPNOAGGRO_MASK = 512,
        SWITCH_MASK = 1024,
    };

    enum class TargetTeam : int32_t { ALLIES = 1, ENEMIES = 2 };

    // The layer's bit; no bit for a value outside 0 to 31.
    static constexpr LayerMask MaskOf(Layer layer) {
        auto bit = static_cast<uint32_t>(layer);
        return static_cast<LayerMask>(bit < 32 ? static_cast<int32_t>(1u << bit) : 0);
    }
    // True when the mask holds the layer's bit; layers outside 0 to 31 are in no mask.
    static constexpr bool Contains(LayerMask mask, Layer layer) {
        auto bit = static_cast<uint32_t>(layer);
        return bit < 32 && (static_cast<uint32_t>(mask) & (1u << bit)) != 0;
    }
    // The member name ("PLATFORM"), or the value in decimal digits for a value that names no layer.
    static std::string Name(Layer layer);
};

constexpr Layers::LayerMask operator|(Layers::LayerMask a, Layers::LayerMask b) {
    return static_cast<Layers::LayerMask>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

enum class ColliderShape : int32_t { Box = 0, Circle = 1 };
