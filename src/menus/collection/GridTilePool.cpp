/*
 * Keeps released grid tiles for reuse, in one static pool of shelves keyed by template address and
 * kind. Keep parks a tile under an inactive holder object and Take pops the last one kept, so a
 * shelf works as a stack. Both first check the holder: once it is gone, every shelf is dropped,
 * and only Keep makes a new one.
 */
#include "menus/collection/GridTilePool.h"

#include <vector>

namespace Collection {
namespace {

struct Shelf {
    rt::Ref<rt::GameObject> prefab;  // the template's key is its address: a dead one empties the shelf
    const rt::GameObject* address = nullptr;
    int kind = 0;
    std::vector<rt::Ref<rt::GameObject>> tiles;
};

struct Pool {
    rt::Ref<rt::GameObject> holder;
    std::vector<Shelf> shelves;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

// The holder went with its scene, and the kept tiles with it.
bool HolderGone(Pool& pool) {
    if (pool.holder) return false;
    pool.shelves.clear();
    return true;
}

Shelf* Find(Pool& pool, const rt::GameObject* prefab, int kind) {
    for (Shelf& shelf : pool.shelves) {
        if (shelf.address != prefab || shelf.kind != kind) continue;
        // A new object can get the address of a destroyed template. The dead reference tells them
        // apart: the old tiles are dropped and the shelf is bound to the template asked for now.
        if (!shelf.prefab) {
            shelf.tiles.clear();
            shelf.prefab = rt::Ref<rt::GameObject>(const_cast<rt::GameObject*>(prefab));
        }
        return &shelf;
    }
    return nullptr;
}

}  // namespace

rt::GameObject* GridTilePool::Take(const rt::GameObject* prefab, int kind, rt::Transform* parent) {
    Pool& pool = ThePool();
    if (!prefab || HolderGone(pool)) return nullptr;
    Shelf* shelf = Find(pool, prefab, kind);
    while (shelf && !shelf->tiles.empty()) {
        rt::GameObject* tile = shelf->tiles.back().Get();
        shelf->tiles.pop_back();
        // A tile destroyed meanwhile, or moved out from under the holder by other code, is dropped
        // from the shelf and the next one is tried.
        if (!tile || tile->GetTransform()->GetParent() != pool.holder->GetTransform()) continue;
        tile->GetTransform()->SetParent(parent, false);
        return tile;
    }
    return nullptr;
}

void GridTilePool::Keep(const rt::GameObject* prefab, int kind, rt::GameObject* tile) {
    if (!prefab || !tile) return;
    Pool& pool = ThePool();
    if (HolderGone(pool)) {
        pool.holder = rt::GameObject::Create("GridTilePool");
        pool.holder->SetActive(false);
    }
    Shelf* shelf = Find(pool, prefab, kind);
    if (!shelf) {
        pool.shelves.push_back({rt::Ref<rt::GameObject>(const_cast<rt::GameObject*>(prefab)), prefab, kind, {}});
        // Taken after push_back, which may move the shelves and leave older pointers dangling.
        shelf = &pool.shelves.back();
    }
    if (shelf->tiles.size() >= kMaxKept) {
        rt::Destroy(tile);
        return;
    }
    tile->GetTransform()->SetParent(pool.holder->GetTransform(), false);
    shelf->tiles.emplace_back(tile);
}

}  // namespace Collection
