// The match's collider areas as the play-area geometry reads them: a layer and an axis-aligned box in
// simulation units, as last computed by CalculateInfo.
#pragma once

#include "Vector2.h"
#include "gamedata/Layers.h"

class IColliderArea {
public:
    virtual ~IColliderArea() = default;
    virtual Layers::Layer GetLayer() const = 0;
    virtual rt::Vector2 GetCenter() const = 0;
    virtual rt::Vector2 GetHalfExtends() const = 0;
    virtual rt::Vector2 GetTopLeft() const = 0;
    virtual rt::Vector2 GetTopRight() const = 0;
    virtual rt::Vector2 GetBottomLeft() const = 0;
    // Recomputes the box from the area's collider description and position.
    virtual void CalculateInfo() = 0;
};
