// The card model's twelve connection types. Each identifier (its ID) is what ports store as styleID.
#pragma once

#include <string>

#include "cardmodel/graph/ConnectionPortStyle.h"
#include "cardmodel/values/AreaValue.h"
#include "cardmodel/values/ForceValue.h"
#include "cardmodel/values/KnobValues.h"

// Each use of this macro generates one final class that ties together an identifier, the value
// class its knobs carry and an opaque colour (alpha 1). Validity comes from
// ValidValueConnectionType, so every class made here reports itself valid. The identifier is
// returned by reference, which is why it lives in a function-local static built from ID on the
// first call. The macro is undefined at the end of the header, so includers never see it.
#define CARDMODEL_CONNECTION_TYPE(Class, Identifier, Value, R, G, B)               \
    class Class final : public ValidValueConnectionType {                          \
    public:                                                                        \
        static constexpr const char* ID = Identifier;                              \
        const std::string& m_identifier() const override {                         \
            static const std::string id = ID;                                      \
            return id;                                                             \
        }                                                                          \
        rt::Color m_color() const override { return {R, G, B, 1}; }                \
        const ValueClass& m_type() const override { return Value::StaticClass(); } \
    };

namespace ProjectVantor::CardModel {

// Ports store the identifier string and not the class name, so changing one cuts off stored ports:
// "Object(s)" has to keep its parentheses. Flow names a value class too;
// Node::IsInvalidKnobTypeForValueCalculation keeps evaluation from following it.
CARDMODEL_CONNECTION_TYPE(IntConnectionType, "Int", IntValue, 0.8f, 1, 1)
CARDMODEL_CONNECTION_TYPE(FloatConnectionType, "Float", FloatValue, 1, 1, 1)
CARDMODEL_CONNECTION_TYPE(BooleanConnectionType, "Bool", BoolValue, 0.8f, 0.2f, 1)
CARDMODEL_CONNECTION_TYPE(Vector2ConnectionType, "Vector2", Vector2Value, 1, 163 / 255.0f, 0)
CARDMODEL_CONNECTION_TYPE(AreaConnectionType, "Area", AreaValue, 1, 0, 1)
CARDMODEL_CONNECTION_TYPE(TargetMaskConnectionType, "TargetMask", TargetMaskValue, 1, 0.92156863f,
                          0.015686275f)
CARDMODEL_CONNECTION_TYPE(ObjectConfigConnectionType, "ObjectConfig", ObjectConfigValue, 1, 0, 0)
CARDMODEL_CONNECTION_TYPE(ForceConnectionType, "Force", ForceValue, 0.8f, 1, 0.4f)
CARDMODEL_CONNECTION_TYPE(ObjectConnectionType, "Object(s)", ObjectHandlesValue, 0.2f, 0.8f, 1)
CARDMODEL_CONNECTION_TYPE(PathConnectionType, "Path", PathValue, 0.5f, 0.5f, 0.5f)
CARDMODEL_CONNECTION_TYPE(TrajectoryConnectionType, "Trajectory", TrajectoryValue, 0.4f, 0.4f, 0.6f)
CARDMODEL_CONNECTION_TYPE(FlowConnectionType, "Flow", FlowValue, 0, 1, 0)

}  // namespace ProjectVantor::CardModel

#undef CARDMODEL_CONNECTION_TYPE
