// Shared enumerations of the card model's node kinds (also used by the game variables), and the editor
// colours of the node families.
#pragma once

#include <cstdint>

#include "cardmodel/graph/Rgba.h"

namespace ProjectVantor::CardModel {

struct NodeUtils {
    enum class NodesProcessingOrder : int32_t { HealthFirst = 0, ForceFirst = 1 };
    enum class BasicValueType : int32_t { Int = 0, Float = 1, Bool = 2 };
    enum class ValueType : int32_t { Int = 0, Float = 1, Bool = 2, Vec2 = 3 };
    enum class BoolComparison : int32_t { True = 0, False = 1 };
};

struct NodeColors {
    static constexpr Rgba CardInfoNodeColor{1, 0, 1, 1};
    static constexpr Rgba MovementNodeColor{1, 135 / 255.0f, 0.4f, 1};
    static constexpr Rgba EffectNodeColor{0.6f, 0.8f, 0, 1};
    static constexpr Rgba EnvironmentActionNodeColor{1, 1, 0.6f, 1};
    static constexpr Rgba InteractionNodeColor{1, 0.8f, 0.8f, 1};
    static constexpr Rgba ObjectNodeColor{0.8f, 238 / 255.0f, 1, 1};
    static constexpr Rgba TriggerNodeColor{0.8f, 1, 0.6f, 1};
    static constexpr Rgba LogicNodeColor{1, 249 / 255.0f, 175 / 255.0f, 1};
    static constexpr Rgba AINodeColor{100 / 255.0f, 15 / 255.0f, 175 / 255.0f, 1};
    static constexpr Rgba UtilsNodeColor{240 / 255.0f, 160 / 255.0f, 80 / 255.0f, 1};
};

}  // namespace ProjectVantor::CardModel
