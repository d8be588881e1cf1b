// The tests that tell whether a point or a box lies in a tutorial trigger area. Each area is widened by
// 0.0001 on every side and its border counts as inside.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Vector2.h"
#include "match/level/LevelBuilder.h"

namespace ProjectVantor {

struct TutorialTriggerAreaGameUtils {
    using Area = Match::TutorialTriggerAreaGame;

    // The group id of the first area that contains the position, or -1.
    static int32_t GetTargetInTutorialTriggerAreaId(const std::vector<Area>& tutorialTriggerAreaGames,
                                                    rt::Vector2 position);
    // Calls action with the group id of every area, in list order, that overlaps the box of that centre and
    // full size.
    static void DOActionOnTutorialTriggerAreaIntersect(const std::vector<Area>& tutorialTriggerAreaGames,
                                                       rt::Vector2 rectCenter, rt::Vector2 rectSize,
                                                       const std::function<void(int32_t)>& action);
    static bool TargetInTutorialTriggerAreaId(const Area& tutorialTriggerAreaGame, rt::Vector2 position);
};

}  // namespace ProjectVantor
