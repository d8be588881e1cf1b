/*
 * Each update turns the transform by speed times frame time and stores the result.
 */
#include "menus/collection/RotateObject.h"

#include "GameObject.h"
#include "Time.h"
#include "Transform.h"

void RotateObject::Awake() {
    LastRotation = GetTransform()->GetRotation();
}

void RotateObject::Update() {
    Spin(rt::Time::GetDeltaTime());
}

void RotateObject::Spin(float seconds) {
    // At 90 degrees per second, 0.5 seconds gives 45, or -45 with Clockwise set.
    const float degrees = degreesPerSecond * seconds * (Clockwise ? -1.f : 1.f);
    rt::Transform* t = GetTransform();
    t->SetRotation(t->GetRotation() * rt::Quaternion::AngleAxis(degrees, {0, 0, 1}));
    LastRotation = t->GetRotation();
}
