// A container's child reuse: children with the wanted component are filled in order with the items and the
// extra ones hidden; missing ones are created from the template. The item index counts only children with
// the component, so other children (titles, spacers) never make items skip. Children are never destroyed.
#pragma once

#include <functional>

#include "GameObject.h"
#include "Transform.h"

namespace Collection {

// `make` creates the missing children (null when it cannot).
template <class T>
int ReuseChildren(rt::Transform* parent, int count, const std::function<T*()>& make,
                  const std::function<void(T*, int)>& fill) {
    int filled = 0;
    for (int c = 0; c < parent->GetChildCount(); ++c) {
        rt::GameObject* child = parent->GetChild(c)->GetGameObject();
        T* component = child->GetComponent<T>();
        if (!component) continue;
        if (filled < count) {
            child->SetActive(true);
            fill(component, filled);
            ++filled;
        } else {
            child->SetActive(false);
        }
    }
    for (; filled < count; ++filled) {
        T* component = make();
        if (!component) break;
        component->GetGameObject()->SetActive(true);
        fill(component, filled);
    }
    return filled;
}

// The missing children are copies of `prefab` under the parent (none without a prefab).
template <class T>
int ReuseChildren(rt::Transform* parent, const rt::GameObject* prefab, int count,
                  const std::function<void(T*, int)>& fill) {
    const std::function<T*()> make = [parent, prefab]() -> T* {
        rt::GameObject* child = prefab ? rt::Instantiate(prefab, parent) : nullptr;
        return child ? child->GetComponent<T>() : nullptr;
    };
    return ReuseChildren<T>(parent, count, make, fill);
}

inline int ActiveChildren(rt::Transform* parent) {
    int n = 0;
    for (int c = 0; c < parent->GetChildCount(); ++c)
        n += parent->GetChild(c)->GetGameObject()->IsActiveSelf() ? 1 : 0;
    return n;
}

}  // namespace Collection
