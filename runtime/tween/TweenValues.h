// The value types the motion modules use (2D/3D vectors, colours) and how a tween reads them as floats.
//
// The engine's own Vector2 / Vector3 / Color (runtime/Vector2.h, Vector3.h, Color.h) are used when present;
// the fallback definitions below only exist so that this module builds on its own, and they keep the same
// members, constructors and equality rules. Any struct with float members r,g,b,a or x,y(,z) can be tweened.
#pragma once

#include <array>
#include <type_traits>

#if __has_include("Vector2.h") && __has_include("Vector3.h") && __has_include("Color.h")
#include "Color.h"
#include "Vector2.h"
#include "Vector3.h"
#else
#include <cmath>

#include "Reflection.h"

namespace rt {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Approximate, as the engine's: squared distance below 9.99999944e-11.
    bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }

    RT_FIELDS(x, y)
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr explicit operator Vector2() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }

    RT_FIELDS(x, y, z)
};

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr bool operator==(const Color&) const = default;

    RT_FIELDS(r, g, b, a)
};

}  // namespace rt
#endif

namespace rt {

// How a tween sees a value: kCount floats, read and written in order.
template <class T, class = void>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
    static constexpr int kCount = 1;
    static void Read(const float& v, float* out) { out[0] = v; }
    static void Write(float& v, const float* in) { v = in[0]; }
};

template <class T>
concept TweenRgba = requires(T v) {
    { v.r } -> std::convertible_to<float>;
    { v.g } -> std::convertible_to<float>;
    { v.b } -> std::convertible_to<float>;
    { v.a } -> std::convertible_to<float>;
};
template <class T>
concept TweenXy = requires(T v) {
    { v.x } -> std::convertible_to<float>;
    { v.y } -> std::convertible_to<float>;
};
template <class T>
concept TweenXyz = TweenXy<T> && requires(T v) {
    { v.z } -> std::convertible_to<float>;
};
// Quaternions (x, y, z, w) are not tweened component by component: tween Euler angles instead.
template <class T>
concept TweenHasW = requires(T v) {
    v.w;
};

template <class T>
struct TweenValueTraits<T, std::enable_if_t<TweenRgba<T>>> {
    static constexpr int kCount = 4;
    static void Read(const T& v, float* out) { out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a; }
    static void Write(T& v, const float* in) { v.r = in[0], v.g = in[1], v.b = in[2], v.a = in[3]; }
};

template <class T>
struct TweenValueTraits<T, std::enable_if_t<!TweenRgba<T> && TweenXyz<T> && !TweenHasW<T>>> {
    static constexpr int kCount = 3;
    static void Read(const T& v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
    static void Write(T& v, const float* in) { v.x = in[0], v.y = in[1], v.z = in[2]; }
};

template <class T>
struct TweenValueTraits<T, std::enable_if_t<!TweenRgba<T> && TweenXy<T> && !TweenXyz<T>>> {
    static constexpr int kCount = 2;
    static void Read(const T& v, float* out) { out[0] = v.x, out[1] = v.y; }
    static void Write(T& v, const float* in) { v.x = in[0], v.y = in[1]; }
};

template <class T>
concept Tweenable = requires {
    TweenValueTraits<T>::kCount;
};

}  // namespace rt
