// MethodRegistry: methods that data can call by name (the persistent calls of a SerializedEvent).
//
// A type registers the methods it offers once at start-up:  MethodRegistry::Register("Open", &Menu::Open);
// A call looks the name up on the target's type and then on its bases, for the exact argument types given
// (a method taking a pointer to an engine object is also found for an Object* argument, which it receives
// cast, null when of another type). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>

#include "Object.h"

namespace rt {

class MethodRegistry {
public:
    template <class T, class... A>
    static void Register(std::string_view name, void (T::*method)(A...)) {
        using Fn = std::function<void(Object*, std::decay_t<A>...)>;
        auto fn = std::make_shared<Fn>([method](Object* target, std::decay_t<A>... args) {
            if (T* t = dynamic_cast<T*>(target)) (t->*method)(args...);
        });
        Add(T::StaticType(), name, typeid(Fn), fn);
        if constexpr (sizeof...(A) == 1) {
            using P = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
            if constexpr (std::is_pointer_v<P> && std::is_base_of_v<Object, std::remove_pointer_t<P>> &&
                          !std::is_same_v<P, Object*>) {
                using Adapter = std::function<void(Object*, Object*)>;
                auto adapter = std::make_shared<Adapter>([method](Object* target, Object* arg) {
                    if (T* t = dynamic_cast<T*>(target)) (t->*method)(dynamic_cast<P>(arg));
                });
                Add(T::StaticType(), name, typeid(Adapter), adapter);
            }
        }
    }

    // Calls target's method `name` taking exactly these argument types; false when there is none.
    template <class... A>
    static bool Invoke(Object* target, std::string_view name, const A&... args) {
        if (!target) return false;
        using Fn = std::function<void(Object*, A...)>;
        for (const TypeInfo* type = &target->GetType(); type; type = type->base) {
            if (const void* fn = Find(*type, name, typeid(Fn))) {
                (*static_cast<const Fn*>(fn))(target, args...);
                return true;
            }
        }
        return false;
    }

private:
    static void Add(const TypeInfo& type, std::string_view name, std::type_index signature,
                    std::shared_ptr<void> fn);
    static const void* Find(const TypeInfo& type, std::string_view name, std::type_index signature);
};

}  // namespace rt
