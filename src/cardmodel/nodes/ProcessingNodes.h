// The processing kinds: value sources, vector splitting and joining, trajectories, paths, comparisons and
// arithmetic. Trajectories, paths, random values, comparisons and arithmetic are computed by the game
// server; on the client the sources publish their constants on their outputs, and the arithmetic kinds
// block calculation (evaluation stops at them).
#pragma once

#include <string>
#include <vector>

#include "cardmodel/CalculateOutputNode.h"
#include "cardmodel/values/KnobValues.h"

namespace ProjectVantor::CardModel {

// Describes a trajectory from a start position to an aim position, each with its own offset. The
// class holds only data and its field list: no method here works out m_trajectory, and since
// InitValueConnectionKnobs is not overridden, this class does not hand that field to the output
// knob itself.
class AimTrajectoryNode : public CalculateOutputNode {
    CARDMODEL_NODE(AimTrajectoryNode, CalculateOutputNode, .title = "Aim trajectory",
                   .menuPath = "Processing/Aim trajectory", .minSize = {150, 10}, .autoLayout = true)
public:
    // The two offsets are authored on the node. They have no knob of their own, so unlike the
    // positions below they cannot be fed from another node through this class.
    ValueField<Vector2Value> m_startOffset = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueField<Vector2Value> m_aimOffset = MakeValue<Vector2Value>(Vector2{0, 0});
    // Knobs are raw pointers that start null, while the value beside each one is built with the
    // node. Code may therefore use m_startPosition on a new node, but must not go through the knob
    // until something has set it. Destroying the node does not by itself free a knob held this
    // way.
    ValueConnectionKnob* m_startPositionInputKnob = nullptr;
    ValueField<Vector2Value> m_startPosition = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_aimPositionInputKnob = nullptr;
    ValueField<Vector2Value> m_aimPosition = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_trajectoryOutputKnob = nullptr;
    ValueField<TrajectoryValue> m_trajectory = MakeValue<TrajectoryValue>();

    // Lists the fields for a visitor, which receives the name, the member itself and, for knobs, a
    // descriptor. A member template cannot be virtual, so the call has to be made on the concrete
    // node type; through a base reference only the base fields would be visited.
    template <class V>
    void Reflect(V& v) {
        // The base fields go first. The class qualifier matters: a plain Reflect(v) would call
        // this same function again without end. Leaving the line out would silently drop the base
        // fields from the visit.
        CalculateOutputNode::Reflect(v);
        v("m_startOffset", m_startOffset);
        v("m_aimOffset", m_aimOffset);
        // The first argument of In and Out names the value type, and it has to agree with the
        // value field listed next, here a Vector2Value. The second is the text that tells this
        // input from others of the same type.
        v("m_startPositionInputKnob", m_startPositionInputKnob, In("Vector2", "Start position"));
        v("m_startPosition", m_startPosition);
        v("m_aimPositionInputKnob", m_aimPositionInputKnob, In("Vector2", "Aim position"));
        v("m_aimPosition", m_aimPosition);
        v("m_trajectoryOutputKnob", m_trajectoryOutputKnob, Out("Trajectory", "Trajectory"));
        v("m_trajectory", m_trajectory);
    }
};

// Authored constants of each type, each published on its output. Card reads m_objectConfig by name.
class CustomValueNode : public CalculateOutputNode {
    CARDMODEL_NODE(CustomValueNode, CalculateOutputNode, .title = "Custom value",
                   .menuPath = "Processing/Custom value", .minSize = {150, 10}, .autoLayout = true)
public:
    // Knob and constant are declared in pairs, and the pairing exists only by convention:
    // InitValueConnectionKnobs and Reflect each spell it out again. A new constant type needs its
    // pair here, a SetValue call there and two entries in Reflect.
    ValueConnectionKnob* m_intValueOutputKnob = nullptr;
    ValueField<IntValue> m_int = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_floatValueOutputKnob = nullptr;
    ValueField<FloatValue> m_float = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_boolValueOutputKnob = nullptr;
    ValueField<BoolValue> m_bool = MakeValue<BoolValue>(false);
    ValueConnectionKnob* m_vector2ValueOutputKnob = nullptr;
    ValueField<Vector2Value> m_vector2 = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_objectConfigOutputKnob = nullptr;
    // The only constant built without an explicit starting value; the other four start at zero or
    // false.
    ValueField<ObjectConfigValue> m_objectConfig = MakeValue<ObjectConfigValue>();

    // Goes through all five knobs without a null check, so it may run only once every one of them
    // is set. All constants are handed over whether or not an output is in use, since the node has
    // no selector for a single type.
    void InitValueConnectionKnobs() override;

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_intValueOutputKnob", m_intValueOutputKnob, Out("Int"));
        v("m_int", m_int);
        v("m_floatValueOutputKnob", m_floatValueOutputKnob, Out("Float"));
        v("m_float", m_float);
        v("m_boolValueOutputKnob", m_boolValueOutputKnob, Out("Bool"));
        v("m_bool", m_bool);
        v("m_vector2ValueOutputKnob", m_vector2ValueOutputKnob, Out("Vector2"));
        v("m_vector2", m_vector2);
        v("m_objectConfigOutputKnob", m_objectConfigOutputKnob, Out("ObjectConfig"));
        // The string is the lookup name that Card depends on, and the compiler does not tie it to
        // the member. If the member is renamed, this text must stay the same or change together
        // with the reader.
        v("m_objectConfig", m_objectConfig);
    }
};

// Differs from the aim trajectory in taking a direction as well as an aim position, and in turning
// by an angle offset where the other shifts the aim point. As there, the class only carries the
// inputs and the result field.
class DirectionalTrajectoryNode : public CalculateOutputNode {
    CARDMODEL_NODE(DirectionalTrajectoryNode, CalculateOutputNode, .title = "Directional trajectory",
                   .menuPath = "Processing/Directional trajectory", .minSize = {150, 10}, .autoLayout = true)
public:
    ValueField<Vector2Value> m_startOffset = MakeValue<Vector2Value>(Vector2{0, 0});
    // A single float, not a vector like the start offset above it, so the two cannot be swapped or
    // handled by one Vector2 code path.
    ValueField<FloatValue> m_angleOffset = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_startPositionInputKnob = nullptr;
    ValueField<Vector2Value> m_startPosition = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_directionInputKnob = nullptr;
    // Starts as (0, 0), which has no direction. Code that reads this field must be ready for a
    // zero vector and not assume unit length, as nothing in this class normalizes it.
    ValueField<Vector2Value> m_direction = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_aimPositionInputKnob = nullptr;
    ValueField<Vector2Value> m_aimPosition = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_trajectoryOutputKnob = nullptr;
    ValueField<TrajectoryValue> m_trajectory = MakeValue<TrajectoryValue>();

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_startOffset", m_startOffset);
        v("m_angleOffset", m_angleOffset);
        v("m_startPositionInputKnob", m_startPositionInputKnob, In("Vector2", "Start position"));
        v("m_startPosition", m_startPosition);
        // Three inputs of this node share the type Vector2, so only the field name and the label
        // tell them apart. A mix-up between direction and position would still match by type.
        v("m_directionInputKnob", m_directionInputKnob, In("Vector2", "Direction"));
        v("m_direction", m_direction);
        v("m_aimPositionInputKnob", m_aimPositionInputKnob, In("Vector2", "Aim position"));
        v("m_aimPosition", m_aimPosition);
        v("m_trajectoryOutputKnob", m_trajectoryOutputKnob, Out("Trajectory", "Trajectory"));
        v("m_trajectory", m_trajectory);
    }
};

// Holds the settings, the destination and the result of a path computation. The destination is the
// sole input with a knob; no start position is listed among the node's own fields.
class PathComputingNode : public CalculateOutputNode {
    CARDMODEL_NODE(PathComputingNode, CalculateOutputNode, .title = "Path computing",
                   .menuPath = "Processing/Path computing", .minSize = {150, 10}, .autoLayout = true)
public:
    // The jump limit and both deltas start at 2, not at zero like most numeric fields in these
    // nodes. A reader that treats a missing value as 0 would therefore differ from a newly built
    // node.
    ValueField<FloatValue> m_maxJumpValue = MakeValue<FloatValue>(2.0f);
    ValueField<BoolValue> m_jumpsOnly = MakeValue<BoolValue>(false);
    ValueField<FloatValue> m_deltaXValue = MakeValue<FloatValue>(2.0f);
    ValueField<FloatValue> m_deltaYValue = MakeValue<FloatValue>(2.0f);
    ValueConnectionKnob* m_destinationPositionInputKnob = nullptr;
    ValueField<Vector2Value> m_destination = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_pathOutputKnob = nullptr;
    // Built together with the node, so the field exists before any path has been computed. Its
    // presence does not mean that a result is available.
    ValueField<PathValue> m_path = MakeValue<PathValue>();

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_maxJumpValue", m_maxJumpValue);
        v("m_jumpsOnly", m_jumpsOnly);
        v("m_deltaXValue", m_deltaXValue);
        v("m_deltaYValue", m_deltaYValue);
        v("m_destinationPositionInputKnob", m_destinationPositionInputKnob, In("Vector2", "Destination"));
        v("m_destination", m_destination);
        v("m_pathOutputKnob", m_pathOutputKnob, Out("Path", "Path"));
        v("m_path", m_path);
    }
};

// Compares two positions and gives the answer as two separate flags, one per axis. Both flags are
// about the second position relative to the first, so swapping the inputs changes what the outputs
// mean.
class PositionComparisonNode : public CalculateOutputNode {
    CARDMODEL_NODE(PositionComparisonNode, CalculateOutputNode, .title = "Position comparison",
                   .menuPath = "Processing/Position comparison", .minSize = {150, 10}, .autoLayout = true)
public:
    ValueConnectionKnob* m_position1InputKnob = nullptr;
    ValueField<Vector2Value> m_position1 = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_position2InputKnob = nullptr;
    ValueField<Vector2Value> m_position2 = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_position2AboveOutputKnob = nullptr;
    // Both flags start false, the same value as a negative answer. False alone therefore does not
    // show whether a comparison has taken place. There are no outputs for below or left.
    ValueField<BoolValue> m_position2Above = MakeValue<BoolValue>(false);
    ValueConnectionKnob* m_position2RightOutputKnob = nullptr;
    ValueField<BoolValue> m_position2Right = MakeValue<BoolValue>(false);

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_position1InputKnob", m_position1InputKnob, In("Vector2", "Pos1"));
        v("m_position1", m_position1);
        v("m_position2InputKnob", m_position2InputKnob, In("Vector2", "Pos2"));
        v("m_position2", m_position2);
        v("m_position2AboveOutputKnob", m_position2AboveOutputKnob, Out("Bool", "Pos2 above"));
        v("m_position2Above", m_position2Above);
        v("m_position2RightOutputKnob", m_position2RightOutputKnob, Out("Bool", "Pos2 right"));
        v("m_position2Right", m_position2Right);
    }
};

// Keeps a range and a result for each of three value types side by side, with m_valueType as the
// selector. Changing the selector does not clear the other two sets, so their limits remain on the
// node.
class RandomValueNode : public CalculateOutputNode {
    CARDMODEL_NODE(RandomValueNode, CalculateOutputNode, .title = "Random value",
                   .menuPath = "Processing/Random value", .minSize = {150, 10}, .autoLayout = true)
public:
    // The numbers are written out so that reordering the names cannot change them. Add new types
    // with a new number: any data that holds the old numbers would otherwise select another type.
    enum class ValueType : int32_t { Int = 0, Float = 1, V2 = 2 };

    ValueType m_valueType = ValueType::Int;
    // Each minimum and maximum starts at zero, which leaves a range of a single value until both
    // ends are authored. The class does not check that the minimum is at or below the maximum, so
    // code that uses the pair cannot take that order for granted.
    ValueField<IntValue> m_randomIntMinValue = MakeValue<IntValue>(0);
    ValueField<IntValue> m_randomIntMaxValue = MakeValue<IntValue>(0);
    ValueField<FloatValue> m_randomFloatMinValue = MakeValue<FloatValue>(0.0f);
    ValueField<FloatValue> m_randomFloatMaxValue = MakeValue<FloatValue>(0.0f);
    ValueField<Vector2Value> m_randomVector2MinValue = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueField<Vector2Value> m_randomVector2MaxValue = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_randomIntOutputKnob = nullptr;
    ValueField<IntValue> m_randomInt = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_randomFloatOutputKnob = nullptr;
    ValueField<FloatValue> m_randomFloat = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_randomVector2OutputKnob = nullptr;
    ValueField<Vector2Value> m_randomVector2 = MakeValue<Vector2Value>(Vector2{0, 0});

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        // All three sets are visited whatever the selector says. A visitor that wants only the
        // active type has to read m_valueType and filter for itself.
        v("m_valueType", m_valueType);
        v("m_randomIntMinValue", m_randomIntMinValue);
        v("m_randomIntMaxValue", m_randomIntMaxValue);
        v("m_randomFloatMinValue", m_randomFloatMinValue);
        v("m_randomFloatMaxValue", m_randomFloatMaxValue);
        v("m_randomVector2MinValue", m_randomVector2MinValue);
        v("m_randomVector2MaxValue", m_randomVector2MaxValue);
        // The three outputs carry the same label, "Value". Code that needs one particular output
        // should go by field name or type, because a search by label is ambiguous.
        v("m_randomIntOutputKnob", m_randomIntOutputKnob, Out("Int", "Value"));
        v("m_randomInt", m_randomInt);
        v("m_randomFloatOutputKnob", m_randomFloatOutputKnob, Out("Float", "Value"));
        v("m_randomFloat", m_randomFloat);
        v("m_randomVector2OutputKnob", m_randomVector2OutputKnob, Out("Vector2", "Value"));
        v("m_randomVector2", m_randomVector2);
    }
};

// Turns one vector input into two float outputs, the reverse of Vector2UnifierNode. Title and menu
// path are worded differently, so neither text can stand in for the other in a lookup.
class Vector2SplitterNode : public CalculateOutputNode {
    CARDMODEL_NODE(Vector2SplitterNode, CalculateOutputNode, .title = "V2 splitter",
                   .menuPath = "Processing/Vector2 Splitter", .minSize = {80, 10}, .autoLayout = true)
public:
    ValueConnectionKnob* m_vector2InputKnob = nullptr;
    ValueField<Vector2Value> m_vector2InputValue = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_vectorXOutputKnob = nullptr;
    ValueField<FloatValue> m_vectorXValue = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_vectorYOutputKnob = nullptr;
    ValueField<FloatValue> m_vectorYValue = MakeValue<FloatValue>(0.0f);

    // Hands over the X and Y fields, and does not look at m_vector2InputValue. With X at 3 and Y
    // at 4 the knobs get 3 and 4, whatever the input vector holds at that moment. Both knobs must
    // be set before the call.
    void InitValueConnectionKnobs() override {
        m_vectorXOutputKnob->SetValue(m_vectorXValue);
        m_vectorYOutputKnob->SetValue(m_vectorYValue);
    }

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_vector2InputKnob", m_vector2InputKnob, In("Vector2"));
        v("m_vector2InputValue", m_vector2InputValue);
        v("m_vectorXOutputKnob", m_vectorXOutputKnob, Out("Float", "X"));
        v("m_vectorXValue", m_vectorXValue);
        v("m_vectorYOutputKnob", m_vectorYOutputKnob, Out("Float", "Y"));
        v("m_vectorYValue", m_vectorYValue);
    }
};

// Joins two floats into one vector. The numbered members follow the axes: input 1 is labelled X
// and input 2 is labelled Y in Reflect, so the order matters although both have the same type.
class Vector2UnifierNode : public CalculateOutputNode {
    CARDMODEL_NODE(Vector2UnifierNode, CalculateOutputNode, .title = "V2 unifier",
                   .menuPath = "Processing/Vector2 Unifier", .minSize = {80, 10}, .autoLayout = true)
public:
    ValueConnectionKnob* m_floatInput1Knob = nullptr;
    ValueField<FloatValue> m_floatInput1Value = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_floatInput2Knob = nullptr;
    ValueField<FloatValue> m_floatInput2Value = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_vector2OutputKnob = nullptr;
    ValueField<Vector2Value> m_vector2Value = MakeValue<Vector2Value>(Vector2{0, 0});

    // Passes on the joined vector field, not the two floats. A new node thus hands over (0, 0),
    // and the output knob must be set first.
    void InitValueConnectionKnobs() override { m_vector2OutputKnob->SetValue(m_vector2Value); }

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_floatInput1Knob", m_floatInput1Knob, In("Float", "X"));
        v("m_floatInput1Value", m_floatInput1Value);
        v("m_floatInput2Knob", m_floatInput2Knob, In("Float", "Y"));
        v("m_floatInput2Value", m_floatInput2Value);
        v("m_vector2OutputKnob", m_vector2OutputKnob, Out("Vector2"));
        v("m_vector2Value", m_vector2Value);
    }
};

// One class serves both addition and subtraction, for vectors, floats and integers. Each type has
// its own two inputs, result and output, and there is no selector for the type, only for the
// operation. The node declaration gives no fixed title because m_Title derives it from the
// operation.
class AdditionSubtractionNode : public CalculateOutputNode {
    CARDMODEL_NODE(AdditionSubtractionNode, CalculateOutputNode, .menuPath = "Processing/Add|Sub",
                   .hidden = true, .minSize = {80, 10}, .autoLayout = true, .blockCalculation = true)
public:
    enum class CalculationType : int32_t { Add = 0, Sub = 1 };

    // The results stand apart from their output knobs, which are declared at the end. Match them
    // by type: m_intResult belongs with m_integerResultOutputKnob, whose name spells the type
    // differently.
    ValueField<IntValue> m_intResult = MakeValue<IntValue>(0);
    ValueField<FloatValue> m_floatResult = MakeValue<FloatValue>(0.0f);
    ValueField<Vector2Value> m_vector2Result = MakeValue<Vector2Value>(Vector2{0, 0});
    CalculationType m_calculationType = CalculationType::Add;
    // For subtraction the order of the two inputs counts, and the input knobs carry no label to
    // show it. Keep 1 and 2 in their places when editing this list or the entries in Reflect.
    ValueConnectionKnob* m_vector2Input1Knob = nullptr;
    ValueField<Vector2Value> m_vector2Input1 = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_vector2Input2Knob = nullptr;
    ValueField<Vector2Value> m_vector2Input2 = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_floatInput1Knob = nullptr;
    ValueField<FloatValue> m_floatInput1 = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_floatInput2Knob = nullptr;
    ValueField<FloatValue> m_floatInput2 = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_intInput1Knob = nullptr;
    ValueField<IntValue> m_intInput1 = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_intInput2Knob = nullptr;
    ValueField<IntValue> m_intInput2 = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_vector2ResultOutputKnob = nullptr;
    ValueConnectionKnob* m_floatResultOutputKnob = nullptr;
    ValueConnectionKnob* m_integerResultOutputKnob = nullptr;

    // Computed on each call, so the title follows a change of m_calculationType with nothing to
    // refresh.
    std::string m_Title() const override {
        // Only Add is tested and everything else counts as subtraction: 0 gives "Addition", 1
        // gives "Subtraction", and so would an unexpected 2. A third operation needs its own case
        // here.
        return m_calculationType == CalculationType::Add ? "Addition" : "Subtraction";
    }

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_intResult", m_intResult);
        v("m_floatResult", m_floatResult);
        v("m_vector2Result", m_vector2Result);
        // The operation has to be visited with the other fields, because the title and the meaning
        // of all three results depend on it.
        v("m_calculationType", m_calculationType);
        v("m_vector2Input1Knob", m_vector2Input1Knob, In("Vector2"));
        v("m_vector2Input1", m_vector2Input1);
        v("m_vector2Input2Knob", m_vector2Input2Knob, In("Vector2"));
        v("m_vector2Input2", m_vector2Input2);
        v("m_floatInput1Knob", m_floatInput1Knob, In("Float"));
        v("m_floatInput1", m_floatInput1);
        v("m_floatInput2Knob", m_floatInput2Knob, In("Float"));
        v("m_floatInput2", m_floatInput2);
        v("m_intInput1Knob", m_intInput1Knob, In("Int"));
        v("m_intInput1", m_intInput1);
        v("m_intInput2Knob", m_intInput2Knob, In("Int"));
        v("m_intInput2", m_intInput2);
        v("m_vector2ResultOutputKnob", m_vector2ResultOutputKnob, Out("Vector2"));
        v("m_floatResultOutputKnob", m_floatResultOutputKnob, Out("Float"));
        v("m_integerResultOutputKnob", m_integerResultOutputKnob, Out("Int"));
    }
};

// Picks one of several values by index (on the game server). Card reads m_valueType and
// m_customObjectConfigValues by name.
class IndexValueChooserNode : public CalculateOutputNode {
    CARDMODEL_NODE(IndexValueChooserNode, CalculateOutputNode, .title = "Index Value Chooser",
                   .menuPath = "Processing/Index Value Chooser", .hidden = true, .minSize = {175, 30},
                   .autoLayout = true, .blockCalculation = true)
public:
    // Lists the kinds of value the node can choose between. The explicit numbers fix each kind
    // independently of its place in the list, so a new kind should take an unused number and leave
    // the existing ones alone.
    enum class ValueType : int32_t {
        Area = 0,
        Bool = 1,
        Float = 2,
        Int = 3,
        Objects = 4,
        ObjectConfig = 5,
        Path = 6,
        TargetMask = 7,
        Trajectory = 8,
        Vector2 = 9,
    };

    ValueType m_valueType = ValueType::Area;
    // Starts equal to m_valueType, as m_previousUseCustomValues does to its setting, so comparing
    // the pairs on a new node shows no change. Anyone who alters one default must alter its
    // partner too.
    ValueType m_previousValueType = ValueType::Area;
    // The count starts at 2 while every list below starts empty. It is therefore no bound for
    // those lists: on a new node, index 1 is below the count but outside m_customIntValues. Check
    // the size of the list itself.
    ValueField<IntValue> m_valuesNumber = MakeValue<IntValue>(2);
    std::vector<int32_t> m_inputConnectionPortsIndexes;  // port index of each value input
    int32_t m_outputPortIndex = -1;                      // port index of the output; -1: none
    ValueField<BoolValue> m_useCustomValues = MakeValue<BoolValue>(false);
    bool m_previousUseCustomValues = false;
    // Custom values exist for six of the ten kinds. Area, Objects, Path and Trajectory have no
    // list, so code that switches on the kind must handle those four without one. Each list is
    // separate, and changing the kind does not move or clear entries.
    std::vector<ValueField<BoolValue>> m_customBoolValues;
    std::vector<ValueField<FloatValue>> m_customFloatValues;
    std::vector<ValueField<IntValue>> m_customIntValues;
    std::vector<ValueField<ObjectConfigValue>> m_customObjectConfigValues;
    std::vector<ValueField<TargetMaskValue>> m_customTargetMaskValues;
    std::vector<ValueField<Vector2Value>> m_customVector2Values;
    ValueConnectionKnob* m_indexInputKnob = nullptr;
    // Starts at 0, the first position in a zero-based list. Nothing in the class limits it to the
    // number of values, so a negative or too large index has to be handled where it is used.
    ValueField<IntValue> m_index = MakeValue<IntValue>(0);

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        // One of the two names Card looks up here, the other being m_customObjectConfigValues
        // below. Both strings must match what the reader asks for, and the numbers in ValueType
        // are part of that agreement.
        v("m_valueType", m_valueType);
        v("m_previousValueType", m_previousValueType);
        v("m_valuesNumber", m_valuesNumber);
        // Value inputs and the output are visited as port indexes, not as knob members with a type
        // descriptor. Only the index input has a fixed knob, because the type and number of the
        // others depend on the settings above.
        v("m_inputConnectionPortsIndexes", m_inputConnectionPortsIndexes);
        v("m_outputPortIndex", m_outputPortIndex);
        v("m_useCustomValues", m_useCustomValues);
        v("m_previousUseCustomValues", m_previousUseCustomValues);
        v("m_customBoolValues", m_customBoolValues);
        v("m_customFloatValues", m_customFloatValues);
        v("m_customIntValues", m_customIntValues);
        v("m_customObjectConfigValues", m_customObjectConfigValues);
        v("m_customTargetMaskValues", m_customTargetMaskValues);
        v("m_customVector2Values", m_customVector2Values);
        v("m_indexInputKnob", m_indexInputKnob, In("Int", "Index"));
        v("m_index", m_index);
    }
};

// Takes two vectors and yields one float. The output is labelled "Distance", so the result
// concerns A and B together, not the length of a single input.
class MagnitudeNode : public CalculateOutputNode {
    CARDMODEL_NODE(MagnitudeNode, CalculateOutputNode, .title = "Magnitude",
                   .menuPath = "Processing/Magnitude", .hidden = true, .minSize = {90, 10},
                   .autoLayout = true, .blockCalculation = true)
public:
    ValueConnectionKnob* m_vector2Input1Knob = nullptr;
    ValueField<Vector2Value> m_vector2Input1 = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_vector2Input2Knob = nullptr;
    ValueField<Vector2Value> m_vector2Input2 = MakeValue<Vector2Value>(Vector2{0, 0});
    // Despite the 2 in its name this knob carries a plain float, as its descriptor in Reflect
    // says, and it pairs with m_floatResult.
    ValueConnectionKnob* m_float2ResultOutputKnob = nullptr;
    ValueField<FloatValue> m_floatResult = MakeValue<FloatValue>(0.0f);

    // Hands over the result field and computes nothing, so a new node gives 0. That 0 cannot be
    // told from a real distance between two equal points.
    void InitValueConnectionKnobs() override { m_float2ResultOutputKnob->SetValue(m_floatResult); }

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_vector2Input1Knob", m_vector2Input1Knob, In("Vector2", "A"));
        v("m_vector2Input1", m_vector2Input1);
        v("m_vector2Input2Knob", m_vector2Input2Knob, In("Vector2", "B"));
        v("m_vector2Input2", m_vector2Input2);
        v("m_float2ResultOutputKnob", m_float2ResultOutputKnob, Out("Float", "Distance"));
        v("m_floatResult", m_floatResult);
    }
};

// Has the same three sets of inputs and results as AdditionSubtractionNode, but a fixed title and
// no operation selector. Each type is multiplied within its own set; no input pair mixes a vector
// with a float.
class MultiplyNode : public CalculateOutputNode {
    CARDMODEL_NODE(MultiplyNode, CalculateOutputNode, .title = "Multiplier",
                   .menuPath = "Processing/Multiply", .hidden = true, .minSize = {80, 10}, .autoLayout = true,
                   .blockCalculation = true)
public:
    ValueField<IntValue> m_intResult = MakeValue<IntValue>(0);
    ValueField<FloatValue> m_floatResult = MakeValue<FloatValue>(0.0f);
    // The product of two vectors is itself held as a Vector2, not as a single number, so readers
    // of this result must expect two components.
    ValueField<Vector2Value> m_vector2Result = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_vector2Input1Knob = nullptr;
    ValueField<Vector2Value> m_vector2Input1 = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_vector2Input2Knob = nullptr;
    ValueField<Vector2Value> m_vector2Input2 = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_floatInput1Knob = nullptr;
    ValueField<FloatValue> m_floatInput1 = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_floatInput2Knob = nullptr;
    ValueField<FloatValue> m_floatInput2 = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_intInput1Knob = nullptr;
    ValueField<IntValue> m_intInput1 = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_intInput2Knob = nullptr;
    ValueField<IntValue> m_intInput2 = MakeValue<IntValue>(0);
    ValueConnectionKnob* m_vector2ResultOutputKnob = nullptr;
    ValueConnectionKnob* m_floatResultOutputKnob = nullptr;
    // Pairs with m_intResult despite the different spelling. All three result fields are reflected
    // first and their knobs last, so position in the list does not link them.
    ValueConnectionKnob* m_integerResultOutputKnob = nullptr;

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_intResult", m_intResult);
        v("m_floatResult", m_floatResult);
        v("m_vector2Result", m_vector2Result);
        v("m_vector2Input1Knob", m_vector2Input1Knob, In("Vector2"));
        v("m_vector2Input1", m_vector2Input1);
        v("m_vector2Input2Knob", m_vector2Input2Knob, In("Vector2"));
        v("m_vector2Input2", m_vector2Input2);
        v("m_floatInput1Knob", m_floatInput1Knob, In("Float"));
        v("m_floatInput1", m_floatInput1);
        v("m_floatInput2Knob", m_floatInput2Knob, In("Float"));
        v("m_floatInput2", m_floatInput2);
        v("m_intInput1Knob", m_intInput1Knob, In("Int"));
        v("m_intInput1", m_intInput1);
        v("m_intInput2Knob", m_intInput2Knob, In("Int"));
        v("m_intInput2", m_intInput2);
        // All three outputs share the label "A*B", and only the type and field name separate them.
        // The inputs have no labels to match the A and B.
        v("m_vector2ResultOutputKnob", m_vector2ResultOutputKnob, Out("Vector2", "A*B"));
        v("m_floatResultOutputKnob", m_floatResultOutputKnob, Out("Float", "A*B"));
        v("m_integerResultOutputKnob", m_integerResultOutputKnob, Out("Int", "A*B"));
    }
};

// Takes one vector and gives its normalized form through a separate result field, which leaves the
// input value unchanged for other readers.
class NormalizeNode : public CalculateOutputNode {
    CARDMODEL_NODE(NormalizeNode, CalculateOutputNode, .title = "Normalize",
                   .menuPath = "Processing/Normalize", .hidden = true, .minSize = {90, 10},
                   .autoLayout = true, .blockCalculation = true)
public:
    ValueConnectionKnob* m_vector2Knob = nullptr;
    ValueField<Vector2Value> m_vector2 = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_vector2ResultOutputKnob = nullptr;
    // Starts at (0, 0), which has length 0 and not 1. Code that relies on a unit vector must allow
    // for this starting value, and for an input of zero length, which has no direction.
    ValueField<Vector2Value> m_vector2Result = MakeValue<Vector2Value>(Vector2{0, 0});

    // Hands over the result field, never the raw input, and needs the output knob to be set
    // beforehand.
    void InitValueConnectionKnobs() override { m_vector2ResultOutputKnob->SetValue(m_vector2Result); }

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_vector2Knob", m_vector2Knob, In("Vector2"));
        v("m_vector2", m_vector2);
        v("m_vector2ResultOutputKnob", m_vector2ResultOutputKnob, Out("Vector2", "Normalized"));
        v("m_vector2Result", m_vector2Result);
    }
};

// Projects with two vector inputs and gives a vector. Projection is not symmetric: (2, 0) onto (1,
// 1) is (1, 1), while (1, 1) onto (2, 0) is (1, 0). The inputs are unlabelled, so their numbering
// must be kept.
class ProjectNode : public CalculateOutputNode {
    CARDMODEL_NODE(ProjectNode, CalculateOutputNode, .title = "Projection", .menuPath = "Processing/Project",
                   .hidden = true, .minSize = {80, 10}, .autoLayout = true, .blockCalculation = true)
public:
    ValueConnectionKnob* m_vector2Input1Knob = nullptr;
    ValueField<Vector2Value> m_vector2Input1 = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_vector2Input2Knob = nullptr;
    ValueField<Vector2Value> m_vector2Input2 = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_vector2ResultOutputKnob = nullptr;
    ValueField<Vector2Value> m_vector2Result = MakeValue<Vector2Value>(Vector2{0, 0});

    // The result is passed as it stands, (0, 0) on a new node, which is also the true projection
    // of two perpendicular vectors.
    void InitValueConnectionKnobs() override { m_vector2ResultOutputKnob->SetValue(m_vector2Result); }

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_vector2Input1Knob", m_vector2Input1Knob, In("Vector2"));
        v("m_vector2Input1", m_vector2Input1);
        v("m_vector2Input2Knob", m_vector2Input2Knob, In("Vector2"));
        v("m_vector2Input2", m_vector2Input2);
        v("m_vector2ResultOutputKnob", m_vector2ResultOutputKnob, Out("Vector2"));
        v("m_vector2Result", m_vector2Result);
    }
};

// Takes the position, size, direction and curvature factor of a stream and yields two control
// points of its curve. The outputs are numbered 2 and 3, and the node offers no output for any
// other point.
class StreamCurvePointsGeneratorNode : public CalculateOutputNode {
    CARDMODEL_NODE(StreamCurvePointsGeneratorNode, CalculateOutputNode, .title = "Stream curve generator",
                   .menuPath = "Processing/Stream curve generator", .hidden = true, .minSize = {170, 10},
                   .autoLayout = true, .blockCalculation = true)
public:
    ValueConnectionKnob* m_streamPositionInputKnob = nullptr;
    ValueField<Vector2Value> m_streamPosition = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_streamSizeInputKnob = nullptr;
    ValueField<Vector2Value> m_streamSize = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_streamDirectionInputKnob = nullptr;
    ValueField<Vector2Value> m_streamDirection = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_streamCurvatureControlFactorInputKnob = nullptr;
    // The only float among the four inputs. It starts at 0, as do all components of the vector
    // inputs.
    ValueField<FloatValue> m_streamCurvatureControlFactor = MakeValue<FloatValue>(0.0f);
    ValueConnectionKnob* m_streamCurveControlPoint2OutputKnob = nullptr;
    ValueField<Vector2Value> m_streamCurveControlPoint2 = MakeValue<Vector2Value>(Vector2{0, 0});
    ValueConnectionKnob* m_streamCurveControlPoint3OutputKnob = nullptr;
    ValueField<Vector2Value> m_streamCurveControlPoint3 = MakeValue<Vector2Value>(Vector2{0, 0});

    // Both points are handed over together, so both knobs must be set before this runs. Keep each
    // number with its own knob: the types are equal, and a swap would compile and exchange the
    // points unnoticed.
    void InitValueConnectionKnobs() override {
        m_streamCurveControlPoint2OutputKnob->SetValue(m_streamCurveControlPoint2);
        m_streamCurveControlPoint3OutputKnob->SetValue(m_streamCurveControlPoint3);
    }

    template <class V>
    void Reflect(V& v) {
        CalculateOutputNode::Reflect(v);
        v("m_streamPositionInputKnob", m_streamPositionInputKnob, In("Vector2", "Stream position"));
        v("m_streamPosition", m_streamPosition);
        v("m_streamSizeInputKnob", m_streamSizeInputKnob, In("Vector2", "Stream size"));
        v("m_streamSize", m_streamSize);
        v("m_streamDirectionInputKnob", m_streamDirectionInputKnob, In("Vector2", "Stream direction"));
        v("m_streamDirection", m_streamDirection);
        v("m_streamCurvatureControlFactorInputKnob", m_streamCurvatureControlFactorInputKnob,
          In("Float", "Stream curvature control"));
        v("m_streamCurvatureControlFactor", m_streamCurvatureControlFactor);
        v("m_streamCurveControlPoint2OutputKnob", m_streamCurveControlPoint2OutputKnob,
          Out("Vector2", "Curve control point 2"));
        v("m_streamCurveControlPoint2", m_streamCurveControlPoint2);
        // The labels repeat the numbers from the member names. If the points are ever renumbered,
        // the member, its string, the label and the SetValue call all have to change together.
        v("m_streamCurveControlPoint3OutputKnob", m_streamCurveControlPoint3OutputKnob,
          Out("Vector2", "Curve control point 3"));
        v("m_streamCurveControlPoint3", m_streamCurveControlPoint3);
    }
};

}  // namespace ProjectVantor::CardModel
