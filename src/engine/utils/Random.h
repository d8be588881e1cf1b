// Random: the game's random numbers, drawn from the engine's one global generator (rt::Random): dice,
// ranges, vectors and shorthands. Main thread only. Code that owns a generator of its own uses
// SystemRandomExtensions instead.
#pragma once

#include <cstdint>

#include <Random.h>
#include "Quaternion.h"
#include "Vector2.h"
#include "Vector3.h"

namespace CobbalEngine {

class Random {
public:
    // min inclusive, max exclusive.
    static int32_t Range(int32_t min, int32_t max) { return rt::Random::Range(min, max); }
    // Both inclusive.
    static float Range(float min, float max) { return rt::Random::Range(min, max); }
    // 1 to faces.
    static int32_t Dice(int32_t faces) { return rt::Random::Range(1, faces + 1); }
    // The sum of nbDices separate Dice(faces) draws; 0 when nbDices <= 0.
    static int32_t Dices(int32_t nbDices, int32_t faces);
    // x drawn first, then y (then z).
    static rt::Vector2 Vector2Range(float minValue, float maxValue);
    static rt::Vector3 Vector3Range(float minValue, float maxValue);

    static bool boolean() { return rt::Random::Range(0, 2) == 0; }
    static float value() { return rt::Random::Value(); }
    static float clampedFloat() { return rt::Random::Range(-1.0f, 1.0f); }
    // -1, 0 or 1.
    static int32_t clampedInt() { return rt::Random::Range(-1, 2); }
    // 0 or 1.
    static int32_t clampedUInt() { return rt::Random::Range(0, 2); }

    static int32_t seed() { return rt::Random::GetSeed(); }
    static void seed(int32_t value) { rt::Random::SetSeed(value); }
    static rt::Random::State state() { return rt::Random::GetState(); }
    static void state(const rt::Random::State& value) { rt::Random::SetState(value); }
    static void InitState(int32_t seed) { rt::Random::InitState(seed); }

    static rt::Vector2 insideUnitCircle() { return rt::Random::InsideUnitCircle(); }
    static rt::Vector3 insideUnitSphere() { return rt::Random::InsideUnitSphere(); }
    static rt::Vector3 onUnitSphere() { return rt::Random::OnUnitSphere(); }
    static rt::Quaternion rotation() { return rt::Random::Rotation(); }
    static rt::Quaternion rotationUniform() { return rt::Random::RotationUniform(); }

    // The engine generator as the `draw(min, max)` that the random list helpers take.
    static int32_t Draw(int32_t min, int32_t max) { return rt::Random::Range(min, max); }
};

}  // namespace CobbalEngine
