// Random: the engine's global pseudo-random generator, one for the whole application (main thread only).
// The generator is xorshift128; its state is four 32-bit words, read and written whole, so a caller can
// save a moment and replay the same draws from it. It starts from a seed taken from the device; InitState
// gives a fixed sequence. Every draw below takes its numbers in the order its result lists them (x, y, z, w).
#pragma once

#include <cstdint>

#include "Quaternion.h"
#include "Vector2.h"
#include "Vector3.h"

namespace rt {

class Random {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };

    // Restarts the sequence from the seed (the same seed gives the same draws).
    static void InitState(int32_t seed);
    // The seed last given to InitState (or drawn at start-up).
    static int32_t GetSeed();
    static void SetSeed(int32_t seed) { InitState(seed); }
    static State GetState();
    // An all-zero state would draw zeros for ever; it is refused (the state is left as it was).
    static void SetState(const State& state);

    // min inclusive, max exclusive; min when the range is empty; the bounds may come in either order
    // (max < min draws from max + 1 to min, both inclusive).
    static int32_t Range(int32_t min, int32_t max);
    // Between min and max, both inclusive.
    static float Range(float min, float max);
    // 0 to 1, both inclusive.
    static float Value();

    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static Vector3 OnUnitSphere();
    // A unit quaternion from a random point in the four-dimensional ball (not uniform over rotations).
    static Quaternion Rotation();
    // A unit quaternion uniform over all rotations.
    static Quaternion RotationUniform();

    // The next 32 random bits.
    static uint32_t NextUInt();
};

}  // namespace rt
