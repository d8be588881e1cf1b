// ExecuteEvents: delivers an event to the handlers of an object, or of the nearest object up the hierarchy
// that has one. Handlers are taken at the start of the delivery, so one may add or destroy components; an
// exception escaping a handler is logged and delivery goes on.
#pragma once

#include <exception>
#include <vector>

#include "Behaviour.h"
#include "GameObject.h"
#include "Log.h"

namespace rt {

class ExecuteEvents {
public:
    // Every handler H on the object (enabled behaviours only) gets `method`; true when there was one.
    template <class H, class D>
    static bool Execute(GameObject* target, D& data, void (H::*method)(D&)) {
        if (!target || !IsAlive(target)) return false;
        std::vector<H*> handlers;
        Collect(target, handlers);
        std::vector<Ref<Component>> alive;
        for (H* h : handlers) alive.emplace_back(dynamic_cast<Component*>(h));
        for (size_t i = 0; i < handlers.size(); ++i) {
            if (!alive[i]) continue;
            try {
                (handlers[i]->*method)(data);
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        }
        return !handlers.empty();
    }

    // The object itself or its nearest ancestor with a handler H; null when none.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* go = root; go; go = detail::ParentOf(go))
            if (CanHandle<H>(go)) return go;
        return nullptr;
    }

    // Execute on GetEventHandler; returns the object that handled it, or null.
    template <class H, class D>
    static GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*method)(D&)) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler) Execute(handler, data, method);
        return handler;
    }

    template <class H>
    static bool CanHandle(GameObject* go) {
        std::vector<H*> handlers;
        Collect(go, handlers);
        return !handlers.empty();
    }

private:
    template <class H>
    static void Collect(GameObject* go, std::vector<H*>& out) {
        if (!go || !go->IsActiveInHierarchy()) return;
        for (size_t i = 0; i < go->GetComponentCount(); ++i) {
            Component* c = go->GetComponentAt(i);
            H* h = dynamic_cast<H*>(c);
            if (!h) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->IsActiveAndEnabled()) continue;
            out.push_back(h);
        }
    }
};

}  // namespace rt
