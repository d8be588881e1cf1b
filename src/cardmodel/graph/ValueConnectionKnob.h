// ValueConnectionKnob: a knob that carries a value object of its connection type's value class.
//
// Writing a value to an output knob writes the same object to every connected input knob, so an output
// and its inputs share one value. Typed reads and writes check the knob's value class and are refused
// with a logged error; the untyped write throws, since a wrong value there is a programming error.
#pragma once

#include <memory>
#include <string_view>

#include "cardmodel/graph/ConnectionKnob.h"

namespace ProjectVantor::CardModel {

class ValueConnectionType;

class ValueConnectionKnob : public ConnectionKnob {
    RT_OBJECT(ValueConnectionKnob, ConnectionKnob, "ProjectVantor.CardModel.ValueConnectionKnob")
public:
    ValueConnectionKnob() = default;
    // A copy carries no value and rebuilds its caches.
    ValueConnectionKnob(const ValueConnectionKnob& other) : ConnectionKnob(other) {}

    // The connected value knobs, in stored order; rebuilt whenever the count of stored connections changes.
    const std::vector<rt::Ref<ValueConnectionKnob>>& connections();
    // The value knob at index of connections(). Throws std::out_of_range past the end.
    ValueConnectionKnob* connection(size_t index);

    // The value class of the knob's connection type; none when styleID names no value connection type.
    const ValueClass* valueType();

    bool IsValueNull() const { return !_value; }
    const std::shared_ptr<ValueObject>& GetValue() const { return _value; }

    // The carried value as T when T is the knob's value class or one of its bases; a knob that carries
    // nothing first gets a new default value. Otherwise logs the refusal and returns a fresh default T
    // (none when T is abstract).
    template <ValueObjectType T>
    std::shared_ptr<T> GetValue();

    // Writes the value when its class is the knob's value class or derives from it; otherwise logs the
    // refusal and changes nothing. The value must not be absent.
    template <ValueObjectType T>
    bool SetValue(const std::shared_ptr<T>& value);

    // Writes any value of a fitting class, or none. Throws std::invalid_argument for a value that does not
    // fit.
    void SetValueUntyped(std::shared_ptr<ValueObject> value);

    // Clears the carried value here and on the connected inputs of an output knob.
    void ResetValue() { Write(nullptr); }

private:
    void Write(std::shared_ptr<ValueObject> value);
    void LogRefusal(std::string_view operation, std::string_view typeName);
    const ValueConnectionType* valueConnectionType();

    std::shared_ptr<ValueObject> _value;
    int32_t _valueConnectionsNumber = -1;
    std::vector<rt::Ref<ValueConnectionKnob>> _valueConnectionsAsList;
    std::string _typeLookedUp;
    const ValueConnectionType* _valueConnectionType = nullptr;
    bool _typeCached = false;
};

template <ValueObjectType T>
std::shared_ptr<T> ValueConnectionKnob::GetValue() {
    const ValueClass* type = valueType();
    if (type && type->IsA(T::StaticClass())) {
        if (!_value) {
            std::shared_ptr<ValueObject> made;
            if constexpr (!std::is_abstract_v<T>)
                made = std::make_shared<T>();
            else if (type->create)
                made = type->create();
            if (made) Write(std::move(made));
        }
        if (auto typed = std::dynamic_pointer_cast<T>(_value)) return typed;
    }
    LogRefusal("GetValue", T::StaticClass().name);
    if constexpr (!std::is_abstract_v<T>)
        return std::make_shared<T>();
    else
        return nullptr;
}

template <ValueObjectType T>
bool ValueConnectionKnob::SetValue(const std::shared_ptr<T>& value) {
    const ValueClass* type = valueType();
    if (value && type && value->GetClass().IsA(*type)) {
        Write(value);
        return true;
    }
    LogRefusal("SetValue", T::StaticClass().name);
    return false;
}

}  // namespace ProjectVantor::CardModel
