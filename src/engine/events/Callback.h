// Callback<Args...>: a callable with an identity, so that a subscriber list can remove exactly the callback
// it was given. Two callbacks are equal when they call the same function on the same target: the same free
// function, the same member function bound to the same object, or copies of one callable object.
#pragma once

#include <memory>
#include <utility>

namespace CobbalEngine::Core::Events {

template <class... Args>
class Callback {
public:
    Callback() = default;

    // A free function (or a lambda without captures converted to one).
    // A null function gives an empty callback, never one that would call through null.
    Callback(void (*function)(Args...))
        : invoke_(function ? &CallFunction : nullptr), target_(reinterpret_cast<const void*>(function)) {}

    // A member function of a target the caller keeps alive while the callback is subscribed. A null target
    // gives an empty callback, as a null function does.
    template <auto Method, class Target>
    static Callback Bind(Target* target) {
        Callback c;
        if (!target) return c;
        c.invoke_ = &CallMember<Method, Target>;
        c.target_ = target;
        return c;
    }

    // A callable object; equal only to copies of the callback made here.
    template <class F>
    static Callback From(F callable) {
        Callback c;
        auto held = std::make_shared<F>(std::move(callable));
        c.invoke_ = &CallObject<F>;
        c.target_ = held.get();
        c.keep_ = std::move(held);
        return c;
    }

    explicit operator bool() const { return invoke_ != nullptr; }
    void operator()(Args... args) const { invoke_(target_, args...); }
    bool operator==(const Callback& other) const {
        return invoke_ == other.invoke_ && target_ == other.target_;
    }

private:
    using Invoker = void (*)(const void*, Args...);

    static void CallFunction(const void* target, Args... args) {
        reinterpret_cast<void (*)(Args...)>(const_cast<void*>(target))(args...);
    }
    template <auto Method, class Target>
    static void CallMember(const void* target, Args... args) {
        (static_cast<Target*>(const_cast<void*>(target))->*Method)(args...);
    }
    template <class F>
    static void CallObject(const void* target, Args... args) {
        (*static_cast<F*>(const_cast<void*>(target)))(args...);
    }

    Invoker invoke_ = nullptr;
    const void* target_ = nullptr;
    std::shared_ptr<void> keep_;
};

}  // namespace CobbalEngine::Core::Events
