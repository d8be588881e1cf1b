// The geometry the targeting kinds share. Positions are world units, y up.
#pragma once

#include "cardmodel/CardVector.h"

namespace ProjectVantor::CardModel::Targeting {

inline constexpr Vector2 kUp{0, 1};
// How far beyond its range a position may lie and still count as in range.
inline constexpr float kRangeTolerance = 1e-5f;

inline Vector2 GetStartPosition(Vector2 playerCenter, float startYOffset) {
    return playerCenter + kUp * startYOffset;
}

// Divides by the length, or gives (0, 0) for a vector too short to have a direction.
inline Vector2 Normalize(Vector2 v) {
    float length = v.Magnitude();
    return length > 1e-5f ? v / length : Vector2{0, 0};
}

inline Vector2 GetNormalizedDirection(Vector2 playPosition, Vector2 startPosition) {
    return Normalize(playPosition - startPosition);
}

inline Vector2 GetStartPositionAdjusted(Vector2 startPosition, Vector2 direction, float distanceOffset) {
    return startPosition + direction * distanceOffset;
}

// A range of 0 is unlimited.
inline bool IsInRange(float range, Vector2 from, Vector2 to) {
    if (range == 0) return true;
    return (to - from).Magnitude() <= range + kRangeTolerance;
}

}  // namespace ProjectVantor::CardModel::Targeting
