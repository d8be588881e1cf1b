/*
 * Keeps a preview position inside a circular or rectangular area and reads the local hero's state
 * for the previews. ClampInArea picks the clamp by the area's shape and returns the point
 * unchanged for other shapes. Without a hero, the start position is the zero vector and the hero
 * counts as not moved.
 */
#include "view/input/CardInteractionFeedbacks.h"

#include <algorithm>

#include "cardmodel/targeting/TargetingMath.h"

namespace ProjectVantor::View {

// A point outside lands at centre + direction * radius, so direction must have unit length and
// point from centre towards p. With centre (0,0), radius 3, p (6,8) and direction (0.6,0.8) the
// result is (1.8,2.4). A radius of zero or less means no limit.
rt::Vector2 CardInteractionFeedbacks::ClampInCircle(rt::Vector2 p, rt::Vector2 centre, rt::Vector2 direction,
                                                    float radius) {
    if (radius <= 0 || (p - centre).SqrMagnitude() <= radius * radius) return p;
    return centre + direction * radius;
}

// Only a size of zero on both axes means no limit; one zero axis pins p to the centre on that
// axis. Centre x 2 and width 4 allow 0 to 4, so x 7 becomes 4. Sizes must not be negative, because
// std::clamp needs its low bound no higher than its high one.
rt::Vector2 CardInteractionFeedbacks::ClampInRectangle(rt::Vector2 p, rt::Vector2 centre, rt::Vector2 size) {
    if (size.x == 0 && size.y == 0) return p;
    const rt::Vector2 half = size * 0.5f;
    p.x = std::clamp(p.x, centre.x - half.x, centre.x + half.x);
    p.y = std::clamp(p.y, centre.y - half.y, centre.y + half.y);
    return p;
}

rt::Vector2 CardInteractionFeedbacks::ClampInArea(rt::Vector2 p, rt::Vector2 centre, rt::Vector2 direction,
                                                  const Area& area) {
    switch (area.m_areaShape) {
        case CardModel::AreaShape::CIRCLE: return ClampInCircle(p, centre, direction, area.m_radius);
        case CardModel::AreaShape::RECTANGLE: return ClampInRectangle(p, centre, area.m_size);
        default: return p;
    }
}

rt::Vector2 CardInteractionFeedbacks::StartPosition(float startYOffset) const {
    const std::optional<FeedbackHero> hero = _context.Hero();
    return hero ? CardModel::Targeting::GetStartPosition(hero->center, startYOffset) : rt::Vector2{};
}

bool CardInteractionFeedbacks::HeroHasMoved() const {
    const std::optional<FeedbackHero> hero = _context.Hero();
    return hero && hero->hasMovedDuringLastUpdate;
}

}  // namespace ProjectVantor::View
