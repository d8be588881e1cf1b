// StoreTilePool<T>: the store screen's pool of tile copies of one template. A taken tile is active under the
// asked parent; a returned one is deactivated and kept for the next take. Handles are weak references, so
// a tile destroyed with its screen is simply absent. Main thread only.
#pragma once

#include <vector>

#include "GameObject.h"
#include "Object.h"
#include "Transform.h"

template <class T>
class StoreTilePool {
public:
    // A tile under `parent`, reused or copied from `prefab`; null when there is no template.
    T* Take(const rt::GameObject* prefab, rt::Transform* parent) {
        while (!_free.empty()) {
            T* tile = _free.back().Get();
            _free.pop_back();
            if (!tile) continue;
            tile->GetTransform()->SetParent(parent, false);
            tile->GetGameObject()->SetActive(true);
            return tile;
        }
        if (!prefab) return nullptr;
        rt::GameObject* copy = rt::Instantiate(prefab, parent);
        if (!copy) return nullptr;
        copy->SetActive(true);
        return copy->GetComponent<T>();
    }
    void Return(T* tile) {
        if (!tile) return;
        tile->GetGameObject()->SetActive(false);
        _free.emplace_back(tile);
    }
    size_t FreeCount() const { return _free.size(); }

private:
    std::vector<rt::Ref<T>> _free;
};
