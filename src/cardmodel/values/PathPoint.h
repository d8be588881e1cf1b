// One point of a path over the level's platforms, as the pathfinding answers it and as path values of a
// card carry it. Only the position is stored with a value; the platform is the live one the point lies on.
#pragma once

#include "Object.h"
#include "Vector2.h"

namespace ProjectVantor::Pathfinding {

class IPlatform;

struct PathPoint {
    rt::Vector2 _position{0, 0};
    const IPlatform* _platform = nullptr;  // not owned; valid while the level that answered the path is

    RT_FIELDS(_position)
};

}  // namespace ProjectVantor::Pathfinding
