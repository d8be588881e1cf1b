// ListenerDelegate<Args...>: a callback that knows what it is, so that it can be registered once and removed
// again by an equal value (the event buses' listeners). Two delegates are equal when they call the same
// member function on the same object, or the same free function, or when they were made with the same key. A
// delegate bound to an engine object goes absent once that object is destroyed: the buses then drop it
// instead of calling into a dead object. Other targets must unregister before they go.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "Object.h"

namespace CobbalEngine::Core {

template <class... Args>
class ListenerDelegate {
public:
    using Function = std::function<void(Args...)>;

    ListenerDelegate() = default;
    ListenerDelegate(std::nullptr_t) {}

    // `method` of `target`.
    template <class T>
    ListenerDelegate(T* target, void (T::*method)(Args...)) {
        if (!target || !method) return;
        static_assert(sizeof(method) <= kMethodBytes, "member function pointer larger than expected");
        std::memcpy(method_.data(), &method, sizeof(method));
        target_ = target;
        kind_ = &KindTag<T>::tag;
        Track(target);
        function_ = [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); };
    }

    // A free (or static member) function.
    ListenerDelegate(void (*function)(Args...)) {
        if (!function) return;
        target_ = reinterpret_cast<const void*>(function);
        kind_ = &kFreeFunction;
        function_ = function;
    }

    // Any callable, identified by `key` (for example the address of the object that owns it). With an engine
    // object as `life`, the delegate goes absent once that object is destroyed.
    static ListenerDelegate Keyed(const void* key, Function function, const rt::Object* life = nullptr) {
        ListenerDelegate d;
        if (!key || !function) return d;
        d.target_ = key;
        d.kind_ = &kKeyed;
        d.function_ = std::move(function);
        if (life) d.Track(life);
        return d;
    }

    // Not empty and, when bound to an engine object, that object still exists.
    bool IsAlive() const { return function_ && (!tracksLife_ || life_); }
    explicit operator bool() const { return IsAlive(); }

    void operator()(Args... args) const {
        if (IsAlive()) function_(std::forward<Args>(args)...);
    }

    bool operator==(const ListenerDelegate& other) const {
        return kind_ == other.kind_ && target_ == other.target_ && method_ == other.method_;
    }

private:
    static constexpr size_t kMethodBytes = 2 * sizeof(void*);
    template <class T>
    struct KindTag {
        static constexpr char tag = 0;
    };
    static constexpr char kFreeFunction = 0;
    static constexpr char kKeyed = 0;

    template <class T>
    void Track(const T* target) {
        if constexpr (std::is_base_of_v<rt::Object, T>) {
            life_.Reset(const_cast<rt::Object*>(static_cast<const rt::Object*>(target)));
            tracksLife_ = true;
        }
    }

    Function function_;
    const void* target_ = nullptr;
    const char* kind_ = nullptr;
    std::array<unsigned char, kMethodBytes> method_{};
    rt::Ref<rt::Object> life_;
    bool tracksLife_ = false;
};

}  // namespace CobbalEngine::Core
