// Vector2: the engine's 2D vector of floats. Equality is approximate, as the engine's: two vectors are equal
// when the square of their distance is below 9.99999944e-11.
#pragma once

#include <cmath>

#include "FieldList.h"

namespace rt {

// Two floats held by value; operators take and return copies, apart from the compound ones, which
// change the vector in place.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }

    // Index 0 is x and any other index is y, with no range check.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Divides by the length, so (3, 4) with length 5 gives (0.6, 0.8). At a length of 1e-5 or less
    // the result is Zero, which avoids dividing by zero.
    Vector2 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? *this / m : Zero();
    }

    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // t is clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // With a = (0, 10), b = (10, 20) and t = 0.25 the result is (2.5, 12.5); t = 1.5 counts as
        // 1 and gives b's end.
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    // The limit is a distance of about 1e-5. It isn't transitive: x values 0, 0.8e-5 and 1.6e-5
    // match their neighbours, but the first and last differ, so this equality doesn't suit hashing
    // or sorted keys. A vector holding NaN is unequal even to itself.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }

    RT_FIELDS(x, y)
};

// Lets the scalar stand on the left, which a member operator can't do.
inline constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

// Integer 2D vector (grid cells, pixel sizes); exact equality.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vector2Int&) const = default;
    // Implicit, so a cell can be passed where a Vector2 is expected. Floats hold integers exactly
    // up to 16777216; larger ones may be rounded.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    RT_FIELDS(x, y)
};

}  // namespace rt
