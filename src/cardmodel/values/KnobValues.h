// The knob value classes: one per kind of value a node setting or a knob holds. AreaValue and ForceValue,
// which also read their parts from nested input knobs, have their own headers. FlowValue is what Flow
// knobs carry: nothing; flow only matters while a match runs on the game server.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Object.h"
#include "cardmodel/AssetReference.h"
#include "cardmodel/CardVector.h"
#include "cardmodel/values/KnobValue.h"
#include "cardmodel/values/ValueRecords.h"
#include "gamedata/ObjectConfigKinds.h"

namespace ProjectVantor::CardModel {

// A node's value field: value objects are shared between a node and the knobs that carry them.
template <ValueObjectType V>
using ValueField = std::shared_ptr<V>;

template <ValueObjectType V, class... Args>
ValueField<V> MakeValue(Args&&... args) {
    return std::make_shared<V>(std::forward<Args>(args)...);
}

using ObjectHandleList = std::shared_ptr<std::vector<ObjectHandle>>;
using ObjectFloatMap = std::shared_ptr<std::unordered_map<uint32_t, float>>;

// Handles travel as their packed value.
template <>
struct ConstantTraits<ObjectHandleList> {
    static void Read(const rt::Json& j, ObjectHandleList& out, rt::JsonReadContext& c,
                     std::string_view field);
    static rt::Json Write(const ObjectHandleList& value, rt::JsonWriteContext& c);
    static ObjectHandleList StoredCopy(const ObjectHandleList& value);
};

// Keys travel as decimal texts.
template <>
struct ConstantTraits<ObjectFloatMap> {
    static void Read(const rt::Json& j, ObjectFloatMap& out, rt::JsonReadContext& c, std::string_view field);
    static rt::Json Write(const ObjectFloatMap& value, rt::JsonWriteContext& c);
    static ObjectFloatMap StoredCopy(const ObjectFloatMap& value);
};

template <>
struct ConstantTraits<Path> {
    static void Read(const rt::Json& j, Path& out, rt::JsonReadContext& c, std::string_view field);
    static rt::Json Write(const Path& value, rt::JsonWriteContext& c);
    static Path StoredCopy(const Path& value);
};

class FlowValue final : public ValueObject {
    CARDMODEL_VALUE_CLASS(FlowValue, ValueObject, "FlowValue")
public:
    std::shared_ptr<ValueObject> CloneStored() const override { return std::make_shared<FlowValue>(); }
    void ReadStored(const rt::Json&, rt::JsonReadContext&, std::string_view) override {}
    rt::Json WriteStored(rt::JsonWriteContext&) const override { return rt::Json::object(); }
};

class IntValue final : public KnobValueWithGUI<int32_t> {
    CARDMODEL_KNOB_VALUE_WITH_GUI(IntValue, KnobValueWithGUI<int32_t>, 0, false)
};

class FloatValue final : public KnobValueWithGUI<float> {
    CARDMODEL_KNOB_VALUE_WITH_GUI(FloatValue, KnobValueWithGUI<float>, 0.0f, false)
};

class BoolValue final : public KnobValueWithGUI<bool> {
    CARDMODEL_KNOB_VALUE_WITH_GUI(BoolValue, KnobValueWithGUI<bool>, false, false)
};

class Vector2Value final : public KnobValueWithGUI<Vector2> {
    CARDMODEL_KNOB_VALUE_WITH_GUI(Vector2Value, KnobValueWithGUI<Vector2>, Vector2(0, 0), false)
};

// A reference to an object configuration, never a copy of it.
class ObjectConfigValue final : public KnobValueWithGUI<rt::Ref<ObjectConfig>> {
    CARDMODEL_KNOB_VALUE_WITH_GUI(ObjectConfigValue, KnobValueWithGUI<rt::Ref<ObjectConfig>>, nullptr, false)
};

class TargetMaskValue final : public KnobValueWithGUI<TargetMask> {
    CARDMODEL_KNOB_VALUE_WITH_GUI(TargetMaskValue, KnobValueWithGUI<TargetMask>, TargetMask(), true)
};

class ObjectHandlesValue final : public KnobValue<ObjectHandleList> {
    CARDMODEL_KNOB_VALUE(ObjectHandlesValue, KnobValue<ObjectHandleList>,
                         std::make_shared<std::vector<ObjectHandle>>())
public:
    // A new list with the same handles; none stays none.
    ObjectHandleList GetValueCopy(const ObjectHandleList& value) const override {
        return ConstantTraits<ObjectHandleList>::StoredCopy(value);
    }
};

// Per-object floats keyed by an object key.
class ObjectFloatValues final : public KnobValue<ObjectFloatMap> {
    CARDMODEL_KNOB_VALUE(ObjectFloatValues, KnobValue<ObjectFloatMap>,
                         (std::make_shared<std::unordered_map<uint32_t, float>>()))
public:
    // A new map with the same entries; none stays none.
    ObjectFloatMap GetValueCopy(const ObjectFloatMap& value) const override {
        return ConstantTraits<ObjectFloatMap>::StoredCopy(value);
    }
};

// Copies of a path value share its point list (GetValueCopy is the base's); a working copy does not.
class PathValue final : public KnobValue<Path> {
    CARDMODEL_KNOB_VALUE(PathValue, KnobValue<Path>, Path(false, std::make_shared<std::vector<PathPoint>>()))
};

class TrajectoryValue final : public KnobValue<Trajectory> {
    CARDMODEL_KNOB_VALUE(TrajectoryValue, KnobValue<Trajectory>, Trajectory())
};

}  // namespace ProjectVantor::CardModel
