/*
 * Tests points and boxes against axis-aligned trigger areas through one shared overlap check, in
 * which a point is a box of zero size. An area is held as a centre and half extents, while callers
 * pass a box's full size.
 */
#include "TutorialTriggerAreaGameUtils.h"

namespace ProjectVantor {

namespace {
constexpr float kWiden = 0.0001f;

bool Overlaps(const Match::TutorialTriggerAreaGame& area, rt::Vector2 center, rt::Vector2 half) {
    const float bhx = area._halfExtends.x + kWiden, bhy = area._halfExtends.y + kWiden;
    const float bx = area._center.x, by = area._center.y;
    // The boxes overlap when they meet on both axes. For an area centred on 0 with half extent 1,
    // a point at 1.00005 is in and one at 1.001 is out.
    return center.x + half.x >= bx - bhx && center.x - half.x <= bx + bhx && center.y - half.y <= by + bhy &&
           center.y + half.y >= by - bhy;
}
}  // namespace

bool TutorialTriggerAreaGameUtils::TargetInTutorialTriggerAreaId(const Area& area, rt::Vector2 position) {
    return Overlaps(area, position, rt::Vector2(0, 0));
}

int32_t TutorialTriggerAreaGameUtils::GetTargetInTutorialTriggerAreaId(const std::vector<Area>& areas,
                                                                       rt::Vector2 position) {
    for (const Area& area : areas)
        if (TargetInTutorialTriggerAreaId(area, position)) return area._groupId;
    // Also the answer for an empty list.
    return -1;
}

void TutorialTriggerAreaGameUtils::DOActionOnTutorialTriggerAreaIntersect(
    const std::vector<Area>& areas, rt::Vector2 rectCenter, rt::Vector2 rectSize,
    const std::function<void(int32_t)>& action) {
    const rt::Vector2 half(rectSize.x / 2, rectSize.y / 2);
    for (const Area& area : areas)
        if (Overlaps(area, rectCenter, half) && action) action(area._groupId);
}

}  // namespace ProjectVantor
