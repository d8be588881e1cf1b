// The plain value records that flow along a card graph's knobs besides numbers, booleans, vectors and
// object configurations: areas, forces, target masks, paths and trajectories. They copy on assignment;
// a path's point list is shared between copies.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Object.h"
#include "cardmodel/CardVector.h"
#include "cardmodel/values/PathPoint.h"
#include "gamedata/Layers.h"

namespace ProjectVantor::CardModel {

using Pathfinding::PathPoint;

enum class AreaShape : int32_t { CIRCLE = 0, RECTANGLE = 1 };

// Flags of Area::m_areaConstraints (none is 0).
struct AreaConstraints {
    enum : int32_t { ABOVE = 1, BELOW = 2, LEFT = 4, RIGHT = 8 };
};

// A zone relative to a point: play areas, areas of effect, detection zones.
struct Area {
    AreaShape m_areaShape = AreaShape::CIRCLE;
    float m_radius = 0;
    bool m_insideOnly = false;
    Vector2 m_size{0, 0};  // full width and height of a rectangle
    int32_t m_areaConstraints = 0;
    Vector2 m_offset{0, 0};  // offset of the centre from the point the area belongs to

    Area() = default;
    Area(AreaShape areaShape, float radius, Vector2 size, Vector2 offset)
        : m_areaShape(areaShape), m_radius(radius), m_size(size), m_offset(offset) {}

    // A rectangle of (near) zero size or a circle of radius exactly 0; never for another shape value.
    bool IsNull() const;
    float HalfWidth() const;
    float HalfHeight() const;

    RT_FIELDS(m_areaShape, m_radius, m_insideOnly, m_size, m_areaConstraints, m_offset)
};

// A push given to objects; the client stores and copies it, the game server applies it.
struct Force {
    float m_intensity = 0;
    bool m_hpDependent = false;
    bool m_xAxisOnly = false;
    bool m_specifyDirection = false;
    Vector2 m_direction{0, 0};
    bool m_addForce = false;
    Vector2 m_additionalForce{0, 0};
    bool m_addRandomForce = false;
    Vector2 m_randomForce{0, 0};

    RT_FIELDS(m_intensity, m_hpDependent, m_xAxisOnly, m_specifyDirection, m_direction, m_addForce,
              m_additionalForce, m_addRandomForce, m_randomForce)
};

// Which objects an effect or a detection may hit.
struct TargetMask {
    bool ignoreSpawner = false;
    bool ignoreSelf = false;
    int32_t m_targetTeam = 0;  // Layers::TargetTeam flags
    int32_t m_layer = 0;       // Layers::LayerMask flags

    TargetMask() = default;
    // Both ignore flags set, the given team and every layer bit (0x7FFFFFFF).
    explicit TargetMask(int32_t targetTeam)
        : ignoreSpawner(true), ignoreSelf(true), m_targetTeam(targetTeam), m_layer(2147483647) {}
    explicit TargetMask(Layers::TargetTeam targetTeam) : TargetMask(static_cast<int32_t>(targetTeam)) {}

    RT_FIELDS(ignoreSpawner, ignoreSelf, m_targetTeam, m_layer)
};

// A route over the level's platforms. Copies share the point list.
struct Path {
    bool m_jumpsOnly = false;
    std::shared_ptr<std::vector<PathPoint>> m_pathPoints;

    Path() = default;
    Path(bool jumpsOnly, std::shared_ptr<std::vector<PathPoint>> pathPoints)
        : m_jumpsOnly(jumpsOnly), m_pathPoints(std::move(pathPoints)) {}
};

// A straight segment.
struct Trajectory {
    GameVector2 m_startPoint{0, 0};
    GameVector2 m_endPoint{0, 0};
    float _length = 0;  // cache; 0 means not yet computed

    // The segment's length, computed on first use and kept in this record (recomputed while it is 0).
    float Length();

    RT_FIELDS(m_startPoint, m_endPoint)
};

}  // namespace ProjectVantor::CardModel
