// SerializedEvent<Args...>: an event configured in data (persistent calls: a target object, a method name
// and an argument) that code can also listen to at run time.
//
// Invoke runs the persistent calls in order, then the run-time listeners in the order they were added.
// A persistent call names a method registered with MethodRegistry; its argument is the event's own
// arguments (EventDefined), none (Void) or the fixed value stored with the call. A call whose target is gone
// or off does nothing; one whose method is not registered logs a warning. RemoveAllListeners removes only
// run-time listeners. A listener added with an owner is dropped once the owner is destroyed, so it never
// runs on a dead object. Adding or removing during Invoke is safe: a removed listener is not called
// afterwards, an added one first runs at the next Invoke. A copy keeps the persistent calls only.
//
// JSON: {"m_PersistentCalls": [{"m_Target": {"$ref": 3}, "m_MethodName": "Open", "m_Mode": 1,
//        "m_Arguments": {"m_IntArgument": 0, ...}, "m_CallState": 2}]}
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Log.h"
#include "MethodRegistry.h"
#include "Object.h"

namespace rt {

enum class PersistentListenerMode : int32_t {
    EventDefined = 0,
    Void = 1,
    Object = 2,
    Int = 3,
    Float = 4,
    String = 5,
    Bool = 6
};
enum class EventCallState : int32_t { Off = 0, EditorAndRuntime = 1, RuntimeOnly = 2 };

struct EventArguments {
    Ref<Object> objectArgument;
    int32_t intArgument = 0;
    float floatArgument = 0;
    std::string stringArgument;
    bool boolArgument = false;

    template <class V>
    void Reflect(V& v) {
        v("m_ObjectArgument", objectArgument);
        v("m_IntArgument", intArgument);
        v("m_FloatArgument", floatArgument);
        v("m_StringArgument", stringArgument);
        v("m_BoolArgument", boolArgument);
    }
};

struct PersistentCall {
    Ref<Object> target;
    std::string methodName;
    PersistentListenerMode mode = PersistentListenerMode::EventDefined;
    EventArguments arguments;
    EventCallState callState = EventCallState::RuntimeOnly;

    template <class V>
    void Reflect(V& v) {
        v("m_Target", target);
        v("m_MethodName", methodName);
        v("m_Mode", mode);
        v("m_Arguments", arguments);
        v("m_CallState", callState);
    }
};

template <class... Args>
class SerializedEvent {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = uint64_t;

    SerializedEvent() = default;
    SerializedEvent(const SerializedEvent& other) : calls_(other.calls_) {}
    SerializedEvent& operator=(const SerializedEvent& other) {
        calls_ = other.calls_;
        return *this;
    }

    ListenerId AddListener(Listener listener) { return Add(nullptr, std::move(listener)); }
    // The listener is dropped once `owner` is destroyed.
    ListenerId AddListener(const Object* owner, Listener listener) { return Add(owner, std::move(listener)); }
    void RemoveListener(ListenerId id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(calls_.size()); }
    int GetRuntimeListenerCount() const { return static_cast<int>(listeners_.size()); }

    // Persistent calls (configured in data).
    std::vector<PersistentCall>& PersistentCalls() { return calls_; }
    const std::vector<PersistentCall>& PersistentCalls() const { return calls_; }
    void AddPersistentCall(PersistentCall call) { calls_.push_back(std::move(call)); }

    void Invoke(Args... args) {
        for (const PersistentCall& call : std::vector<PersistentCall>(calls_)) Call(call, args...);
        auto snapshot = listeners_;
        for (const Entry& e : snapshot) {
            if (!Contains(e.id)) continue;
            if (e.hasOwner && !IsAlive(e.owner.Get())) {
                RemoveListener(e.id);
                continue;
            }
            e.listener(args...);
        }
    }

    template <class V>
    void Reflect(V& v) {
        v("m_PersistentCalls", calls_);
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        Ref<Object> owner;
        bool hasOwner;
    };

    ListenerId Add(const Object* owner, Listener listener) {
        ListenerId id = ++nextId_;
        listeners_.push_back(
            {id, std::move(listener), Ref<Object>(const_cast<Object*>(owner)), owner != nullptr});
        return id;
    }
    bool Contains(ListenerId id) const {
        for (const Entry& e : listeners_)
            if (e.id == id) return true;
        return false;
    }
    static void Call(const PersistentCall& call, const Args&... args) {
        Object* target = call.target.Get();
        if (!target || call.callState == EventCallState::Off || call.methodName.empty()) return;
        bool found = false;
        const EventArguments& a = call.arguments;
        switch (call.mode) {
            case PersistentListenerMode::EventDefined:
                found = MethodRegistry::Invoke<std::decay_t<Args>...>(target, call.methodName, args...);
                break;
            case PersistentListenerMode::Void:
                found = MethodRegistry::Invoke<>(target, call.methodName);
                break;
            case PersistentListenerMode::Object:
                found = MethodRegistry::Invoke<Object*>(target, call.methodName, a.objectArgument.Get());
                break;
            case PersistentListenerMode::Int:
                found = MethodRegistry::Invoke<int>(target, call.methodName, a.intArgument);
                break;
            case PersistentListenerMode::Float:
                found = MethodRegistry::Invoke<float>(target, call.methodName, a.floatArgument);
                break;
            case PersistentListenerMode::String:
                found = MethodRegistry::Invoke<std::string>(target, call.methodName, a.stringArgument);
                break;
            case PersistentListenerMode::Bool:
                found = MethodRegistry::Invoke<bool>(target, call.methodName, a.boolArgument);
                break;
        }
        if (!found)
            Log::Warning(fmt::format("Event: {} '{}' has no method '{}' for this call",
                                     target->GetType().fullName, target->GetName(), call.methodName));
    }

    std::vector<PersistentCall> calls_;
    std::vector<Entry> listeners_;
    ListenerId nextId_ = 0;
};

}  // namespace rt
