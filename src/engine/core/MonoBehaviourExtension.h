// Helpers over behaviours: a per-frame action for a while, enabling components over a hierarchy or a
// list, and searching the siblings of an object. The routines started here run on the pooled routine
// runner (CoroutineManager), not on the component passed in, so they outlive it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Behaviour.h"
#include "Component.h"
#include "GameObject.h"
#include "Transform.h"
#include "engine/debugging/Debug.h"

class MonoBehaviourExtension {
public:
    // From the runner's next pass on, calls `action` once per frame for `time` seconds of game time, then
    // `onCompleteAction` (if given) in the first frame past that time. `mono` is not used;
    // waitForPhysicsUpdate steps the same way. Nothing runs when the runner is full (its error line says so).
    static void ActionOnTime(rt::Component* mono, std::function<void()> action, float time,
                             std::function<void()> onCompleteAction = nullptr,
                             bool waitForPhysicsUpdate = false);

    // Logs ">>> <object name> True|False" for every T on the object and its descendants, inactive ones
    // included, and switches it when it is a behaviour (renderers included).
    template <class T>
    static void EnableChildrenComponents(rt::Component* monoBehaviour, bool enable) {
        if (!monoBehaviour) return;
        std::vector<T*> found;
        monoBehaviour->GetComponentsInChildren(found, true);
        for (T* component : found) {
            auto* asComponent = dynamic_cast<rt::Component*>(component);
            CobbalEngine::Debug::Log(">>> " +
                                     (asComponent ? asComponent->GetGameObject()->GetName() : std::string()) +
                                     (enable ? " True" : " False"));
            if (auto* behaviour = dynamic_cast<rt::Behaviour*>(component)) behaviour->SetEnabled(enable);
        }
    }

    // Switches every non-null element; `monobehaviour` is not used.
    template <class T>
    static void EnableMonoBehaviours(rt::Component* monobehaviour, const std::vector<T*>& monos,
                                     bool active) {
        for (T* mono : monos)
            if (auto* behaviour = dynamic_cast<rt::Behaviour*>(mono)) behaviour->SetEnabled(active);
    }

    // The first T in the other children of the object's parent, sibling by sibling (each sibling and its
    // active descendants); null without a parent or a match.
    template <class T>
    static T* GetComponentInSiblings(const rt::Transform* self) {
        T* found = nullptr;
        ForEachSibling(self, [&](rt::GameObject* sibling) {
            found = sibling->GetComponentInChildren<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    static T* GetComponentInSiblings(const rt::Component* self) {
        return self ? GetComponentInSiblings<T>(self->GetTransform()) : nullptr;
    }

    // All T in the other children of the parent and their active descendants; absent (not empty) when
    // there are none.
    template <class T>
    static std::optional<std::vector<T*>> GetComponentsInSiblings(const rt::Transform* self) {
        std::vector<T*> found;
        ForEachSibling(self, [&](rt::GameObject* sibling) {
            sibling->GetComponentsInChildren(found);
            return true;
        });
        if (found.empty()) return std::nullopt;
        return found;
    }
    template <class T>
    static std::optional<std::vector<T*>> GetComponentsInSiblings(const rt::Component* self) {
        return self ? GetComponentsInSiblings<T>(self->GetTransform()) : std::nullopt;
    }

private:
    // Visits the other children of self's parent in sibling order; the visitor returns false to stop.
    template <class F>
    static void ForEachSibling(const rt::Transform* self, F&& visit) {
        const rt::Transform* parent = self ? self->GetParent() : nullptr;
        if (!parent) return;
        for (int i = 0; i < parent->GetChildCount(); ++i) {
            rt::Transform* sibling = parent->GetChild(i);
            if (sibling == self) continue;
            if (!visit(sibling->GetGameObject())) return;
        }
    }
};
