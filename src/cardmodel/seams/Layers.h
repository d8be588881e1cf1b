// Layer, layer-mask and team flags of simulation objects, as the card model's target masks carry them.
// The content subsystem owns these; until the card model is joined to it, these are the same values.
#pragma once

#include <cstdint>

namespace ProjectVantor::CardModel::Seams {

struct Layers {
    enum Layer : int32_t {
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
    enum LayerMask : int32_t {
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
    enum TargetTeam : int32_t { ALLIES = 1, ENEMIES = 2 };
};

}  // namespace ProjectVantor::CardModel::Seams
