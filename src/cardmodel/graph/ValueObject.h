// ValueObject: the base of every value a knob can carry (the knob value classes and FlowValue), and
// ValueClass, the run-time description of such a class that the knobs' type tests use.
//
// Knobs share value objects: an output knob and every input knob connected to it hold the same object, and a
// node kind binds its output knobs to its own value fields. Value objects are therefore held by shared_ptr.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>

#include "Reflection.h"

namespace ProjectVantor::CardModel {

class ValueObject;

struct ValueClass {
    std::string_view name;                               // the class name as log lines print it
    const ValueClass* base = nullptr;                    // null for the root
    std::shared_ptr<ValueObject> (*create)() = nullptr;  // parameterless constructor; null when abstract

    bool IsA(const ValueClass& other) const {
        for (const ValueClass* c = this; c; c = c->base)
            if (c == &other) return true;
        return false;
    }
};

class ValueObject {
public:
    virtual ~ValueObject() = default;

    static const ValueClass& StaticClass() {
        static const ValueClass c{"Object", nullptr, nullptr};
        return c;
    }
    virtual const ValueClass& GetClass() const { return StaticClass(); }

    // A new value of the same class holding only the authored part (the constant); what a working copy keeps.
    virtual std::shared_ptr<ValueObject> CloneStored() const = 0;
    // The authored part as JSON. Read reports what it could not read in the context and keeps the default.
    virtual void ReadStored(const rt::Json& json, rt::JsonReadContext& context, std::string_view field) = 0;
    virtual rt::Json WriteStored(rt::JsonWriteContext& context) const = 0;
};

template <class T>
concept ValueObjectType = std::derived_from<T, ValueObject>;

namespace detail {
template <class T>
constexpr auto ValueFactory() -> std::shared_ptr<ValueObject> (*)() {
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>)
        return nullptr;
    else
        return [] { return std::shared_ptr<ValueObject>(std::make_shared<T>()); };
}
}  // namespace detail

}  // namespace ProjectVantor::CardModel

// Declares a value class: its ValueClass (name as given, base, factory) and the GetClass override.
#define CARDMODEL_VALUE_CLASS(Class, Base, Name)                                                    \
public:                                                                                             \
    static const ::ProjectVantor::CardModel::ValueClass& StaticClass() {                            \
        static const ::ProjectVantor::CardModel::ValueClass c{                                      \
            Name, &Base::StaticClass(), ::ProjectVantor::CardModel::detail::ValueFactory<Class>()}; \
        return c;                                                                                   \
    }                                                                                               \
    const ::ProjectVantor::CardModel::ValueClass& GetClass() const override {                       \
        return StaticClass();                                                                       \
    }
