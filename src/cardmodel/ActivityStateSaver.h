// ActivityStateSaver: snapshots of chosen knob values of an activity, per card play and per object, so
// that the activity can be put back into the state it had when the snapshot was taken. Shared with the
// game server's card model; the client itself never runs activities.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "cardmodel/values/AreaValue.h"
#include "cardmodel/values/KnobValues.h"

namespace ProjectVantor::CardModel {

// One saver per knob value class T.
template <class T>
class TypedActivityStateSaver {
public:
    struct RegisteredValue {
        bool m_canBeCleared = false;
        ValueField<BoolValue> m_isValueSaved =
            MakeValue<BoolValue>();    // per play and object: a snapshot exists
        ValueField<T> m_currentValue;  // shared with the node that owns it
        ValueField<T> m_savedValue = MakeValue<T>();
        std::string m_name;
    };

    std::vector<RegisteredValue> registeredValues;

    // Ignores a value already registered (the same object) or none.
    void RegisterValue(const ValueField<T>& value, bool canBeCleared, std::string name) {
        if (!value) return;
        if (std::any_of(registeredValues.begin(), registeredValues.end(),
                        [&](const RegisteredValue& r) { return r.m_currentValue == value; }))
            return;
        RegisteredValue record;
        record.m_canBeCleared = canBeCleared;
        record.m_currentValue = value;
        record.m_name = std::move(name);
        registeredValues.push_back(std::move(record));
    }

    // Takes the snapshot for the play and object, and the one for the play alone.
    void SaveState(int32_t cardPlayCount, std::optional<ObjectHandle> objectHandle) {
        for (RegisteredValue& r : registeredValues) {
            r.m_isValueSaved->SetValue(true, cardPlayCount, objectHandle);
            const T& current = *r.m_currentValue;
            r.m_savedValue->SetValue(current.GetValueCopy(current.GetValue(cardPlayCount, objectHandle)),
                                     cardPlayCount, objectHandle);
            r.m_savedValue->SetValue(current.GetValueCopy(current.GetValue(cardPlayCount, std::nullopt)),
                                     cardPlayCount, std::nullopt);
        }
    }

    // Puts the snapshots back; a record without a snapshot for the play and object is dropped.
    void RestoreState(int32_t cardPlayCount, std::optional<ObjectHandle> objectHandle) {
        std::erase_if(registeredValues, [&](RegisteredValue& r) {
            if (!r.m_isValueSaved->GetValue(cardPlayCount, objectHandle)) return true;
            T& current = *r.m_currentValue;
            const T& saved = *r.m_savedValue;
            current.SetValue(saved.GetValueCopy(saved.GetValue(cardPlayCount, objectHandle)), cardPlayCount,
                             objectHandle);
            current.SetValue(saved.GetValueCopy(saved.GetValue(cardPlayCount, std::nullopt)), cardPlayCount,
                             std::nullopt);
            return false;
        });
    }

    // Clears the play and object's entry of every value that may be cleared.
    void Clear(int32_t cardPlayCount, std::optional<ObjectHandle> objectHandle) {
        for (RegisteredValue& r : registeredValues)
            if (r.m_canBeCleared) r.m_currentValue->Clear(cardPlayCount, objectHandle);
    }
};

class ActivityStateSaver {
public:
    void RegisterValue(const ValueField<BoolValue>& v, bool canBeCleared, std::string name) {
        bools.RegisterValue(v, canBeCleared, std::move(name));
    }
    void RegisterValue(const ValueField<FloatValue>& v, bool canBeCleared, std::string name) {
        floats.RegisterValue(v, canBeCleared, std::move(name));
    }
    void RegisterValue(const ValueField<IntValue>& v, bool canBeCleared, std::string name) {
        ints.RegisterValue(v, canBeCleared, std::move(name));
    }
    void RegisterValue(const ValueField<AreaValue>& v, bool canBeCleared, std::string name) {
        areas.RegisterValue(v, canBeCleared, std::move(name));
    }
    void RegisterValue(const ValueField<ObjectHandlesValue>& v, bool canBeCleared, std::string name) {
        objectHandles.RegisterValue(v, canBeCleared, std::move(name));
    }
    void RegisterValue(const ValueField<Vector2Value>& v, bool canBeCleared, std::string name) {
        vectors.RegisterValue(v, canBeCleared, std::move(name));
    }
    void RegisterValue(const ValueField<ObjectFloatValues>& v, bool canBeCleared, std::string name) {
        objectFloats.RegisterValue(v, canBeCleared, std::move(name));
    }

    void SaveState(int32_t cardPlayCount, std::optional<ObjectHandle> objectHandle) {
        ForEach([&](auto& saver) { saver.SaveState(cardPlayCount, objectHandle); });
    }
    void RestoreState(int32_t cardPlayCount, std::optional<ObjectHandle> objectHandle) {
        ForEach([&](auto& saver) { saver.RestoreState(cardPlayCount, objectHandle); });
    }
    void Clear(int32_t cardPlayCount, std::optional<ObjectHandle> objectHandle) {
        ForEach([&](auto& saver) { saver.Clear(cardPlayCount, objectHandle); });
    }

    TypedActivityStateSaver<BoolValue> bools;
    TypedActivityStateSaver<FloatValue> floats;
    TypedActivityStateSaver<IntValue> ints;
    TypedActivityStateSaver<AreaValue> areas;
    TypedActivityStateSaver<ObjectHandlesValue> objectHandles;
    TypedActivityStateSaver<Vector2Value> vectors;
    TypedActivityStateSaver<ObjectFloatValues> objectFloats;

private:
    template <class F>
    void ForEach(F f) {
        f(bools);
        f(floats);
        f(ints);
        f(areas);
        f(objectHandles);
        f(vectors);
        f(objectFloats);
    }
};

}  // namespace ProjectVantor::CardModel
