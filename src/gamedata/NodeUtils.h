// Shared enumerations of the card model's node kinds (also used by the game variables), and the editor
// colours of the node families.
#pragma once

#include <cstdint>

#include "Color.h"

namespace ProjectVantor::CardModel {

struct NodeUtils {
    // The enumerators carry explicit numbers, so reordering them leaves their values unchanged.
    enum class NodesProcessingOrder : int32_t { HealthFirst = 0, ForceFirst = 1 };
    enum class BasicValueType : int32_t { Int = 0, Float = 1, Bool = 2 };
    // The first three values equal those of BasicValueType; Vec2 has no counterpart there.
    enum class ValueType : int32_t { Int = 0, Float = 1, Bool = 2, Vec2 = 3 };
    // The reverse of a bool's numbers: casting true gives 1, which is False, so compare by name
    // instead of casting.
    enum class BoolComparison : int32_t { True = 0, False = 1 };
};

// Channels run from 0 to 1; those written as n / 255.0f need the float divisor, as 135 / 255 in
// integers is 0.
struct NodeColors {
    static constexpr rt::Color CardInfoNodeColor{1, 0, 1, 1};
    static constexpr rt::Color MovementNodeColor{1, 135 / 255.0f, 0.4f, 1};
    static constexpr rt::Color EffectNodeColor{0.6f, 0.8f, 0, 1};
    static constexpr rt::Color EnvironmentActionNodeColor{1, 1, 0.6f, 1};
    static constexpr rt::Color InteractionNodeColor{1, 0.8f, 0.8f, 1};
    static constexpr rt::Color ObjectNodeColor{0.8f, 238 / 255.0f, 1, 1};
    static constexpr rt::Color TriggerNodeColor{0.8f, 1, 0.6f, 1};
    static constexpr rt::Color LogicNodeColor{1, 249 / 255.0f, 175 / 255.0f, 1};
    static constexpr rt::Color AINodeColor{100 / 255.0f, 15 / 255.0f, 175 / 255.0f, 1};
    static constexpr rt::Color UtilsNodeColor{240 / 255.0f, 160 / 255.0f, 80 / 255.0f, 1};
};

}  // namespace ProjectVantor::CardModel
