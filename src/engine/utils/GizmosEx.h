// Editor drawing aids. Nothing is drawn in the application; the calls are kept so that code written against
// them builds.
#pragma once

#include "Color.h"
#include "Transform.h"
#include "Vector3.h"

class GizmosEx {
public:
    static void DrawWireCapsule(const rt::Vector3& position, float radius, float height,
                                const rt::Color& color) {}
    static void DrawWireCapsule(const rt::Transform* transform, float radius, float height,
                                const rt::Color& color) {}
};
