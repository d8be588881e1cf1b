// ColliderInfo: the description of a collider or hit box (shape, size, radius, offset), read by the match
// controller's collider areas.
#pragma once

#include "Object.h"
#include "Vector2.h"
#include "gamedata/Layers.h"
#include "engine/maths/Vector2.h"

class ColliderInfo {
public:
    ColliderInfo() = default;
    ColliderInfo(ColliderShape shape, rt::Vector2 size, float radius, rt::Vector2 offset)
        : _shape(shape), _size(size), _radius(radius), _offset(offset) {}

    ColliderShape Shape() const { return _shape; }
    ProjectVantor::Mathematics::Vector2 Size() const { return {_size.x, _size.y}; }
    float Radius() const { return _radius; }
    ProjectVantor::Mathematics::Vector2 Offset() const { return {_offset.x, _offset.y}; }

    RT_FIELDS(_shape, _size, _radius, _offset)

private:
    ColliderShape _shape = ColliderShape::Box;
    rt::Vector2 _size;
    float _radius = 0;
    rt::Vector2 _offset;
};
