/*
 * Turns a layer value into readable text, with digits as the fallback.
 */
#include "gamedata/Layers.h"

std::string Layers::Name(Layer layer) {
    // Indexed by the enum value, so the order must match Layers::Layer.
    static const char* const kNames[] = {"DEFAULT",      "PLATFORM",    "PLAYER",     "NPC",
                                         "TRAP",         "WALL",        "PROJECTILE", "COLLECTIBLE",
                                         "NOPLAYERAREA", "TRAPNOAGGRO", "SWITCH"};
    auto value = static_cast<int32_t>(layer);
    if (value >= 0 && value < static_cast<int32_t>(std::size(kNames))) return kNames[value];
    return std::to_string(value);
}
