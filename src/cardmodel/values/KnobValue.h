// KnobValue<T>: a node's typed setting. One authored constant plus two run-time tables, one keyed by card
// play and one by card play and object, because one card asset serves every play of the card and every
// object it spawns. Reads fall back from the object's value to the play's value to the constant.
//
// KnobValueWithGUI<T> adds what constant evaluation needs: fetching the constant from a connected input
// knob, and passing it on to an output knob.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>

#include "cardmodel/StoredValueJson.h"
#include "cardmodel/graph/ValueConnectionKnob.h"
#include "cardmodel/graph/ValueObject.h"
#include "net/simulation/ObjectHandle.h"

namespace ProjectVantor::CardModel {

using DataModel::ObjectHandle;

// Extra data that a node hands to PassConstantValue / FetchConstantValue (the nested input knobs of an
// area or a force).
class AdditionalPayload {
public:
    virtual ~AdditionalPayload() = default;
};

// How a constant of type T is stored in JSON and copied into a working copy. The default is the stored
// value form and plain assignment; shared containers are specialised.
template <class T>
struct ConstantTraits {
    static void Read(const rt::Json& j, T& out, rt::JsonReadContext& c, std::string_view field) {
        ReadStoredValue(j, out, c, field);
    }
    static rt::Json Write(const T& value, rt::JsonWriteContext& c) { return WriteStoredValue(value, c); }
    static T StoredCopy(const T& value) { return value; }
};

template <class T>
class KnobValue : public ValueObject {
    CARDMODEL_VALUE_CLASS(KnobValue, ValueObject, "KnobValue`1")
public:
    using ValueType = T;

    KnobValue() = default;
    explicit KnobValue(T constant) : _constantValue(std::move(constant)) {}

    T _constantValue{};
    std::unordered_map<int32_t, T> _cardPlayCountDependentValue;
    std::unordered_map<int32_t, std::unordered_map<uint32_t, T>> _cardPlayCountAndObjectDependentValue;

    void SetValue(T value) { _constantValue = std::move(value); }
    // Without a handle: the value of the play. With one: the value of the play and the handle's slot index.
    void SetValue(T value, int32_t cardPlayCount, std::optional<ObjectHandle> objectHandle) {
        if (!objectHandle) {
            _cardPlayCountDependentValue[cardPlayCount] = std::move(value);
            return;
        }
        _cardPlayCountAndObjectDependentValue[cardPlayCount][objectHandle->m_index] = std::move(value);
    }

    const T& GetValue() const { return _constantValue; }
    // The most specific value that exists: the play and object's, the play's, the constant.
    T GetValue(int32_t cardPlayCount, std::optional<ObjectHandle> objectHandle) const {
        if (objectHandle) {
            if (auto play = _cardPlayCountAndObjectDependentValue.find(cardPlayCount);
                play != _cardPlayCountAndObjectDependentValue.end()) {
                if (auto object = play->second.find(objectHandle->m_index); object != play->second.end())
                    return object->second;
            }
        }
        if (auto play = _cardPlayCountDependentValue.find(cardPlayCount);
            play != _cardPlayCountDependentValue.end())
            return play->second;
        return _constantValue;
    }

    // Removes the play and object's entry when there is one; otherwise the play's entry, if any.
    void Clear(int32_t cardPlayCount, std::optional<ObjectHandle> objectHandle) {
        if (objectHandle) {
            if (auto play = _cardPlayCountAndObjectDependentValue.find(cardPlayCount);
                play != _cardPlayCountAndObjectDependentValue.end() &&
                play->second.erase(objectHandle->m_index) > 0)
                return;
        }
        _cardPlayCountDependentValue.erase(cardPlayCount);
    }

    // A copy of a value of this type: the value itself, which shares what it points to.
    virtual T GetValueCopy(const T& value) const { return value; }

    void ReadStored(const rt::Json& json, rt::JsonReadContext& context, std::string_view field) override {
        ConstantTraits<T>::Read(json, _constantValue, context, field);
    }
    rt::Json WriteStored(rt::JsonWriteContext& context) const override {
        return ConstantTraits<T>::Write(_constantValue, context);
    }
};

template <class T>
class KnobValueWithGUI : public KnobValue<T> {
    CARDMODEL_VALUE_CLASS(KnobValueWithGUI, KnobValue<T>, "KnobValueWithGUI`1")
public:
    using KnobValue<T>::KnobValue;

    // A new value of the same class holding the constant alone.
    virtual std::shared_ptr<ValueObject> GetCopy() const = 0;
    virtual bool IsVerticalLayout() const = 0;

    // Fetches the constant from the input knob, then writes a copy of this value to the output knob,
    // whether or not anything was fetched.
    virtual void PassConstantValue(ValueConnectionKnob* inputKnob, ValueConnectionKnob* outputKnob,
                                   const AdditionalPayload* additionalPayload) {
        FetchConstantValue(inputKnob, nullptr);
        if (outputKnob) outputKnob->SetValue(std::static_pointer_cast<KnobValueWithGUI<T>>(GetCopy()));
    }

    // When the input knob is connected and its first connection carries a value, takes that value's
    // constant and returns true; otherwise changes nothing.
    virtual bool FetchConstantValue(ValueConnectionKnob* inputKnob,
                                    const AdditionalPayload* additionalPayload) {
        if (!inputKnob || inputKnob->connections().empty()) return false;
        ValueConnectionKnob* source = inputKnob->connection(0);
        if (!source || source->IsValueNull()) return false;
        auto carried = source->GetValue<KnobValue<T>>();
        if (!carried) return false;
        this->SetValue(carried->GetValue());
        return true;
    }

    // The constant of the first connection of the knob read through a new V, or none.
    template <class V>
    static std::optional<typename V::ValueType> FetchConstantValue(ValueConnectionKnob* knob) {
        V fetched;
        if (!fetched.FetchConstantValue(knob, nullptr)) return std::nullopt;
        return fetched.GetValue();
    }

    template <class U>
    static bool TryFetchNestedValue(const std::function<std::optional<U>()>& fetch, U& target) {
        std::optional<U> value = fetch();
        if (!value) return false;
        target = std::move(*value);
        return true;
    }
};

}  // namespace ProjectVantor::CardModel

// Declares a concrete knob value class: its value class, the three constructors (parameterless with the
// class's default constant; from a constant; from a value for a play and an optional object, leaving the
// constant at its default) and the working-copy clone.
#define CARDMODEL_KNOB_VALUE(Class, Base, DefaultConstant)                                                   \
    CARDMODEL_VALUE_CLASS(Class, Base, #Class)                                                               \
public:                                                                                                      \
    using ValueType = typename Base::ValueType;                                                              \
    Class() : Base(DefaultConstant) {}                                                                       \
    explicit Class(ValueType value) : Base(std::move(value)) {}                                              \
    Class(ValueType value, int32_t cardPlayCount, std::optional<::ProjectVantor::CardModel::ObjectHandle> h) \
        : Class() {                                                                                          \
        this->SetValue(std::move(value), cardPlayCount, h);                                                  \
    }                                                                                                        \
    std::shared_ptr<::ProjectVantor::CardModel::ValueObject> CloneStored() const override {                  \
        return std::make_shared<Class>(                                                                      \
            ::ProjectVantor::CardModel::ConstantTraits<ValueType>::StoredCopy(this->_constantValue));        \
    }

// The same for a class with an editor form: adds GetCopy and IsVerticalLayout.
#define CARDMODEL_KNOB_VALUE_WITH_GUI(Class, Base, DefaultConstant, VerticalLayout)     \
    CARDMODEL_KNOB_VALUE(Class, Base, DefaultConstant)                                  \
    std::shared_ptr<::ProjectVantor::CardModel::ValueObject> GetCopy() const override { \
        return std::make_shared<Class>(this->_constantValue);                           \
    }                                                                                   \
    bool IsVerticalLayout() const override {                                            \
        return VerticalLayout;                                                          \
    }
