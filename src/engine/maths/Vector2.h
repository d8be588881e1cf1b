// Vector2: the game's own 2D vector of two single-precision floats (positions, sizes, offsets and velocities
// of the simulation). All arithmetic stays in float; sine, cosine and arc cosine are computed in double and
// rounded to float. == and != compare per component against 1e-5: a difference of exactly 1e-5 makes both
// false, and the hash is exact, so vectors equal within the tolerance may hash differently.
// Degenerate inputs follow the IEEE rules (normalizing the zero vector gives not-a-number components).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace ProjectVantor::Mathematics {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 right;
    static const Vector2 left;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const;
    Vector2 normalized() const;  // no zero-vector case: (0, 0) gives not-a-number components
    void Normalize();

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // Radians between the vectors; not-a-number when one of them is zero.
    static float Angle(Vector2 from, Vector2 to);
    // (a.y * s, -(a.x * s)) for either argument order.
    static constexpr Vector2 Cross(float s, Vector2 a) { return {a.y * s, -(a.x * s)}; }
    static constexpr Vector2 Cross(Vector2 a, float s) { return {a.y * s, -(a.x * s)}; }
    // The z component of the 3D cross product, a.x * b.y - a.y * b.x.
    static constexpr float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

    static Vector2 Lerp(Vector2 a, Vector2 b, float t);  // t clamped to 0 .. 1
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Moves at most maxDistanceDelta towards target (a negative delta moves away); within the delta, or
    // closer than 1e-5, the result is target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Counter-clockwise turn of `current` about `center` for a positive angle.
    static Vector2 RotateAround(Vector2 current, Vector2 center, float radians);
    // The whole vector with the larger component sum (b on a tie); not a per-component maximum.
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return a.x + a.y > b.x + b.y ? a : b; }
    // The whole vector with the smaller component sum (a on a tie).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return b.x + b.y < a.x + a.y ? b : a; }

    bool Equals(Vector2 other) const;  // same test as ==
    // Sum of the components' IEEE bit patterns as signed integers, wrapping; both zeros hash to 0.
    int32_t GetHashCode() const;
    // "(x, y)" with each float in the general format, 7 significant digits, a point as decimal separator.
    std::string ToString() const;
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::positiveInfinity{__builtin_huge_valf(), __builtin_huge_valf()};
inline constexpr Vector2 Vector2::negativeInfinity{-__builtin_huge_valf(), -__builtin_huge_valf()};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(Vector2 a, float d) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator*(float d, Vector2 a) {
    return {a.x * d, a.y * d};
}
constexpr Vector2 operator*(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}  // per component
constexpr Vector2 operator/(Vector2 a, float d) {
    return {a.x / d, a.y / d};
}
constexpr Vector2 operator/(Vector2 a, Vector2 b) {
    return {a.x / b.x, a.y / b.y};
}  // per component

// Both components within (strictly below) 1e-5.
bool operator==(Vector2 a, Vector2 b);
// One component off by strictly more than 1e-5; not the negation of ==.
bool operator!=(Vector2 a, Vector2 b);

}  // namespace ProjectVantor::Mathematics

template <>
struct std::hash<ProjectVantor::Mathematics::Vector2> {
    size_t operator()(ProjectVantor::Mathematics::Vector2 v) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(v.GetHashCode()));
    }
};
