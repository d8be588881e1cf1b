// ExecuteEvents: delivers an event to the handlers of an object, or of the nearest object up the hierarchy
// that has one. Handlers are taken at the start of the delivery, so one may add or destroy components; an
// exception escaping a handler is logged and delivery goes on.
#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <utility>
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
        Handlers<H> handlers;
        if (target->IsActiveInHierarchy())
            for (size_t i = 0; i < target->GetComponentCount(); ++i)
                if (H* h = Match<H>(target->GetComponentAt(i))) handlers.Add(h);
        for (size_t i = 0; i < handlers.Size(); ++i) {
            auto& entry = handlers[i];
            if (!entry.alive) continue;
            try {
                (entry.handler->*method)(data);
            } catch (const std::exception& e) {
                Log::Exception(e);
            }
        }
        return handlers.Size() != 0;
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
        if (!go || !go->IsActiveInHierarchy()) return false;
        for (size_t i = 0; i < go->GetComponentCount(); ++i)
            if (Match<H>(go->GetComponentAt(i))) return true;
        return false;
    }

private:
    // The component as a handler H, or null when it is none or a disabled behaviour.
    template <class H>
    static H* Match(Component* c) {
        H* h = dynamic_cast<H*>(c);
        if (!h) return nullptr;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->IsActiveAndEnabled()) return nullptr;
        return h;
    }

    // The handlers of one delivery, each with a handle that tells whether it is still alive. Events are
    // delivered every frame to objects with few handlers, so the first ones sit inline and a delivery does
    // not touch the heap; the rest spill to a vector. Deliveries nest (a handler may send another event),
    // which is why this lives on the stack of each one rather than in a shared buffer.
    template <class H>
    class Handlers {
    public:
        struct Entry {
            H* handler = nullptr;
            Ref<Component> alive;
        };
        void Add(H* h) {
            Entry entry{h, Ref<Component>(dynamic_cast<Component*>(h))};
            if (count_ < kInline)
                inline_[count_] = std::move(entry);
            else
                spill_.push_back(std::move(entry));
            ++count_;
        }
        size_t Size() const { return count_; }
        Entry& operator[](size_t i) { return i < kInline ? inline_[i] : spill_[i - kInline]; }

    private:
        static constexpr size_t kInline = 8;
        std::array<Entry, kInline> inline_;
        std::vector<Entry> spill_;
        size_t count_ = 0;
    };
};

}  // namespace rt
