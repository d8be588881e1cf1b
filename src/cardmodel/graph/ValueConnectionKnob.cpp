/*
 * Carries values from output knobs to their inputs and caches the lookups this needs. Typed and
 * untyped writes check the value's class against the connection type that styleID names, then meet
 * in Write, which stores the pointer here and, for an output, in the inputs that connections()
 * finds.
 */
#include "cardmodel/graph/ValueConnectionKnob.h"

#include <stdexcept>

#include "Log.h"
#include "cardmodel/graph/ConnectionPortManager.h"

namespace ProjectVantor::CardModel {

const std::vector<rt::Ref<ValueConnectionKnob>>& ValueConnectionKnob::connections() {
    const auto count = static_cast<int32_t>(_connections.size());
    // Compares the stored count, not the filtered one: with 3 connections of which 2 are value
    // knobs, 3 is remembered and the next call reuses the list. The initial -1 matches no count,
    // so the first call builds it.
    if (count != _valueConnectionsNumber) {
        _valueConnectionsAsList.clear();
        for (const auto& c : _connections)
            if (auto* knob = dynamic_cast<ValueConnectionKnob*>(c.Get()))
                _valueConnectionsAsList.emplace_back(knob);
        _valueConnectionsNumber = count;
    }
    return _valueConnectionsAsList;
}

ValueConnectionKnob* ValueConnectionKnob::connection(size_t index) {
    const auto& list = connections();
    // The index counts value knobs only, so it can differ from the position in _connections.
    if (index >= list.size())
        throw std::out_of_range("connections[" + std::to_string(index) + "] of '" + GetName() + "'");
    return list[index].Get();
}

const ValueConnectionType* ValueConnectionKnob::valueConnectionType() {
    // The flag marks a finished lookup even when it found nothing, as a null pointer alone could
    // not tell a miss from no lookup yet.
    if (!_typeCached || _typeLookedUp != styleID) {
        _valueConnectionType = ConnectionPortManager::GetValueConnectionType(styleID);
        _typeLookedUp = styleID;
        _typeCached = true;
    }
    return _valueConnectionType;
}

const ValueClass* ValueConnectionKnob::valueType() {
    const ValueConnectionType* type = valueConnectionType();
    return type ? &type->m_type() : nullptr;
}

void ValueConnectionKnob::SetValueUntyped(std::shared_ptr<ValueObject> value) {
    // Null skips the class check and clears the value, even when the knob has no known type.
    if (value) {
        const ValueClass* type = valueType();
        if (!type || !value->GetClass().IsA(*type)) {
            throw std::invalid_argument("Trying to SetValue of type " + std::string(value->GetClass().name) +
                                        " for Output Type: " + std::string(type ? type->name : ""));
        }
    }
    Write(std::move(value));
}

void ValueConnectionKnob::Write(std::shared_ptr<ValueObject> value) {
    // Copied, not moved, because the loop below still hands the same object to the inputs.
    _value = value;
    if (direction != Direction::Out) return;
    // Connections only ever join an output to inputs, so the write stops there.
    for (const auto& c : connections())
        if (ValueConnectionKnob* input = c.Get()) input->_value = value;
}

void ValueConnectionKnob::LogRefusal(std::string_view operation, std::string_view typeName) {
    const ValueClass* type = valueType();
    rt::Log::Error("Trying to " + std::string(operation) + "<" + std::string(typeName) +
                   "> for Output Type: " + std::string(type ? type->name : ""));
}

}  // namespace ProjectVantor::CardModel
