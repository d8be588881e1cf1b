// The tiles of a closed card grid, kept for the next grid of the same kind. The deck screen is built anew
// each time it opens, and making its few hundred tiles from their template was most of what opening it
// cost; a kept tile only needs its refill. Kept tiles wait, inactive, under one holder object of the scene
// they were released in, and go with that scene.
#pragma once

#include <cstddef>

#include "GameObject.h"
#include "Transform.h"

namespace Collection {

class GridTilePool {
public:
    // At most this many tiles are kept per template and kind; more are destroyed.
    static constexpr size_t kMaxKept = 512;

    // A kept copy of `prefab` released by a grid of `kind`, moved under `parent`; null when none is kept.
    static rt::GameObject* Take(const rt::GameObject* prefab, int kind, rt::Transform* parent);
    // Keeps `tile`, a copy of `prefab` shown by a grid of `kind`, for a later Take.
    static void Keep(const rt::GameObject* prefab, int kind, rt::GameObject* tile);
};

}  // namespace Collection
