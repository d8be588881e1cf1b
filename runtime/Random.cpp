/*
 * Holds the program's single generator state and turns its raw 32-bit words into integers, floats,
 * points and rotations. NextUInt is the one step that advances the state and every draw goes
 * through it, so an extra draw anywhere shifts all later results. G seeds the state on first use.
 * The shapes retry until a point fits, so they use up a varying number of words.
 */
#include "Random.h"

#include <cmath>
#include <numbers>
#include <random>

namespace rt {
namespace {

struct Generator {
    Random::State state;
    int32_t seed = 0;
    bool seeded = false;
};

Generator& G() {
    static Generator g;
    if (!g.seeded) {
        // Set before InitState, which calls G again: with the flag still false the two would call
        // each other without end.
        g.seeded = true;
        Random::InitState(static_cast<int32_t>(std::random_device{}()));
    }
    return g;
}

}  // namespace

void Random::InitState(int32_t seed) {
    Generator& g = G();
    g.seed = seed;
    // Each word from the one before, as a linear congruential step, so that nearby seeds differ at once.
    uint32_t x = static_cast<uint32_t>(seed);
    g.state.s0 = x;
    g.state.s1 = x = x * 1812433253u + 1u;
    g.state.s2 = x = x * 1812433253u + 1u;
    g.state.s3 = x * 1812433253u + 1u;
    if (g.state == State{}) g.state.s3 = 1;
}

// SetState leaves the seed alone, so after a restore this still gives the seed of the last
// InitState.
int32_t Random::GetSeed() {
    return G().seed;
}

Random::State Random::GetState() {
    return G().state;
}

void Random::SetState(const State& state) {
    if (state == State{}) return;
    G().state = state;
}

uint32_t Random::NextUInt() {
    State& s = G().state;
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (min == max) return min;
    int64_t lo = min, hi = max;  // hi exclusive
    // Range(5, 2) gives lo 3 and hi 6, so the result is 3, 4 or 5. The bounds are 64-bit because
    // min + 1 at the largest int32_t, or a very wide span, would overflow 32 bits.
    if (max < min) lo = static_cast<int64_t>(max) + 1, hi = static_cast<int64_t>(min) + 1;
    const uint64_t span = static_cast<uint64_t>(hi - lo);
    // Unbiased: draws beyond the last whole multiple of the span are thrown away.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw;
    do {
        // With a span of 3 the limit is 4294967295, so just that top value is drawn again; kept,
        // it would make remainder 0 slightly likelier than 1 or 2.
        draw = NextUInt();
    } while (draw >= limit);
    return static_cast<int32_t>(lo + static_cast<int64_t>(draw % span));
}

float Random::Value() {
    // 23 random bits over 2^23 - 1 steps, so both 0 and 1 can come.
    return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

Vector2 Random::InsideUnitCircle() {
    // About 79% of the points in the square fall in the circle. The named locals fix the order of
    // the draws, which constructor arguments in parentheses would leave unspecified.
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const Vector2 p(x, y);
        if (p.x * p.x + p.y * p.y <= 1) return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        const float z = Range(-1.0f, 1.0f);
        const Vector3 p(x, y, z);
        if (p.SqrMagnitude() <= 1) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        Vector3 p = InsideUnitSphere();
        const float m = p.Magnitude();
        // Very short vectors are drawn again, since dividing by a length near zero would magnify
        // rounding errors, and a zero length has no direction.
        if (m > 1e-4f) return p * (1 / m);
    }
}

Quaternion Random::Rotation() {
    for (;;) {
        Quaternion q;
        q.x = Range(-1.0f, 1.0f);
        q.y = Range(-1.0f, 1.0f);
        q.z = Range(-1.0f, 1.0f);
        q.w = Range(-1.0f, 1.0f);
        const float m2 = Quaternion::Dot(q, q);
        if (m2 > 1e-8f && m2 <= 1) {
            const float inv = 1 / std::sqrt(m2);
            return {q.x * inv, q.y * inv, q.z * inv, q.w * inv};
        }
    }
}

Quaternion Random::RotationUniform() {
    // Shoemake: three uniform numbers to a uniform unit quaternion.
    const float u1 = Value();
    const float u2 = Value();
    const float u3 = Value();
    // The squares of a and b add up to 1, so the result has unit length without a normalizing
    // step.
    const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    constexpr float tau = 2 * std::numbers::pi_v<float>;
    return {a * std::sin(tau * u2), a * std::cos(tau * u2), b * std::sin(tau * u3), b * std::cos(tau * u3)};
}

}  // namespace rt
