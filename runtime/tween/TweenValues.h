// The value types the motion modules use (2D/3D vectors, colours) and how a tween reads them as floats.
//
// The engine's own Vector2 / Vector3 / Color; any struct with float members r,g,b,a or x,y(,z) can be
// tweened.
#pragma once

#include <array>
#include <type_traits>

#include "Color.h"
#include "Vector2.h"
#include "Vector3.h"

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
