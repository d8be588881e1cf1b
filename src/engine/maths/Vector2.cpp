/*
 * Computes the vector operations that need square roots, trigonometry or text, plus the tolerant
 * comparison and the hash. No state is shared, and only Normalize changes the vector it is called
 * on. Normalize builds on normalized, which like Angle builds on magnitude, and Equals defers to
 * ==.
 */
#include "engine/maths/Vector2.h"

#include <bit>
#include <charconv>
#include <cmath>

#include "engine/maths/Math.h"

namespace ProjectVantor::Mathematics {
namespace {

// Shared by ==, != and the snap in MoveTowards, so changing it moves all three.
constexpr float kEqualityTolerance = 1e-5f;

// The general number format with 7 significant digits, independent of the locale: "1.5", "-2", "1E+20",
// "1E-05", "Infinity", "NaN".
void AppendGeneral(std::string& out, float v) {
    // Handled before to_chars, which would write "nan" and "inf" instead.
    if (std::isnan(v)) {
        out += "NaN";
        return;
    }
    if (std::isinf(v)) {
        out += v < 0 ? "-Infinity" : "Infinity";
        return;
    }
    char buffer[32];
    // Seven digits need at most 13 characters, as in "-1.234567e-38", so the buffer cannot run
    // out.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 7);
    for (char* p = buffer; p != result.ptr; ++p) out += *p == 'e' ? 'E' : *p;
}

int32_t FloatHash(float v) {
    // -0.0f equals 0.0f but has its sign bit set, so both are mapped to 0 here.
    return v == 0.0f ? 0 : std::bit_cast<int32_t>(v);
}

}  // namespace

float Vector2::magnitude() const {
    return std::sqrt(x * x + y * y);
}

Vector2 Vector2::normalized() const {
    const float m = magnitude();
    return {x / m, y / m};
}

void Vector2::Normalize() {
    *this = normalized();
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float cosine = Dot(from, to) / (from.magnitude() * to.magnitude());
    // Rounding can push the cosine of parallel vectors just past 1; not-a-number (a zero vector) stays.
    const float clamped = cosine > 1.0f ? 1.0f : cosine < -1.0f ? -1.0f : cosine;
    return static_cast<float>(std::acos(static_cast<double>(clamped)));
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Math::Clamp01(t));
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 d = target - current;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    // The second test also keeps a negative delta at zero distance from dividing 0 by 0. From (0,
    // 0) to (3, 4) with delta 2, the distance is 5 and the result (1.2, 1.6).
    if (distance <= maxDistanceDelta || distance < kEqualityTolerance) return target;
    return current + Vector2(d.x / distance * maxDistanceDelta, d.y / distance * maxDistanceDelta);
}

Vector2 Vector2::RotateAround(Vector2 current, Vector2 center, float radians) {
    const float s = static_cast<float>(std::sin(static_cast<double>(radians)));
    const float c = static_cast<float>(std::cos(static_cast<double>(radians)));
    const Vector2 d = current - center;
    // Turning (2, 1) about (1, 1) by a quarter turn takes d = (1, 0) to about (0, 1), giving (1,
    // 2).
    return {center.x + d.x * c - d.y * s, center.y + d.x * s + d.y * c};
}

bool Vector2::Equals(Vector2 other) const {
    return *this == other;
}

int32_t Vector2::GetHashCode() const {
    // Added as unsigned because signed overflow is undefined; the sum ignores order, so (1, 2) and
    // (2, 1) collide.
    return static_cast<int32_t>(static_cast<uint32_t>(FloatHash(x)) + static_cast<uint32_t>(FloatHash(y)));
}

std::string Vector2::ToString() const {
    std::string out = "(";
    AppendGeneral(out, x);
    out += ", ";
    AppendGeneral(out, y);
    out += ')';
    return out;
}

bool operator==(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) < kEqualityTolerance && std::fabs(a.y - b.y) < kEqualityTolerance;
}

bool operator!=(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) > kEqualityTolerance || std::fabs(a.y - b.y) > kEqualityTolerance;
}

}  // namespace ProjectVantor::Mathematics
