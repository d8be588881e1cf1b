// RespawnableReference<T>: a component of a visual hierarchy remembered as the path of sibling indices from
// a root, so that it can be found again after everything under the root was destroyed and rebuilt.
//
// While the component lives it is returned as it is; once it is gone the path is walked from the root and
// the T on the transform reached is returned. A component that does not sit under the root, a path the
// rebuilt hierarchy no longer has, or a root that is gone give null, with a warning. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameObject.h"
#include "Object.h"
#include "Transform.h"
#include "engine/debugging/Debug.h"

namespace CobbalEngine::Core {

template <class T>
class RespawnableReference {
public:
    RespawnableReference() = default;
    RespawnableReference(T* reference, rt::Transform* rootObject)
        : _reference(reference), _rootObject(rootObject) {
        if (!reference) return;
        _children.emplace();
        for (rt::Transform* t = reference->GetTransform(); t != rootObject; t = t->GetParent()) {
            if (!t) {
                _outsideRoot = true;
                Debug::LogWarning("[RespawnableReference] " + reference->GetGameObject()->GetName() +
                                  " is not under " +
                                  (rootObject ? rootObject->GetGameObject()->GetName() : "no root") +
                                  ": it cannot be found again once it is destroyed.");
                return;
            }
            _children->insert(_children->begin(), t->GetSiblingIndex());
        }
    }

    // The component: the one given while it lives, else the one at the recorded path; null when there is
    // none.
    T* Get() const {
        if (!_children) return nullptr;
        if (T* alive = _reference.Get()) return alive;
        if (_outsideRoot) return nullptr;
        rt::Transform* t = _rootObject.Get();
        if (!t) {
            Debug::LogWarning("[RespawnableReference] The root of the reference was destroyed.");
            return nullptr;
        }
        for (int32_t index : *_children) {
            rt::Transform* child = t->GetChild(index);
            if (!child) {
                Debug::LogWarning("[RespawnableReference] " + t->GetGameObject()->GetName() +
                                  " has no child " + std::to_string(index) + " any more.");
                return nullptr;
            }
            t = child;
        }
        return t->GetComponent<T>();
    }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }

    // Sibling indices from the root down, outermost first; absent when made without a component.
    const std::optional<std::vector<int32_t>>& Path() const { return _children; }

private:
    rt::Ref<T> _reference;
    rt::Ref<rt::Transform> _rootObject;
    std::optional<std::vector<int32_t>> _children;
    bool _outsideRoot = false;
};

}  // namespace CobbalEngine::Core
