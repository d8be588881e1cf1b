// Vector2Helper: conversions between the game's Vector2, the engine's 2D vector and the wire protocol's
// Vector record. Every conversion copies x and y unchanged.
#pragma once

#include <Vector2.h>

#include "engine/maths/Vector2.h"
#include "net/shared/UlmMessageStructs.h"

namespace ProjectVantor {

class Vector2Helper {
public:
    using MsgVector = Kyr::Ulm::Messaging::UlmMessageStructs::Vector;

    static rt::Vector2 Convert(Mathematics::Vector2 v) { return {v.x, v.y}; }
    static Mathematics::Vector2 Convert(rt::Vector2 v) { return {v.x, v.y}; }
    static Mathematics::Vector2 Convert(const MsgVector& v) { return {v.x, v.y}; }
    static MsgVector ConvertToKyMsgVector(Mathematics::Vector2 v) { return MsgVector{v.x, v.y}; }
    static MsgVector ConvertToKyMsgVector(rt::Vector2 v) { return MsgVector{v.x, v.y}; }
};

}  // namespace ProjectVantor
