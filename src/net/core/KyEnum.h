// Protocol enumerations declared once as a list of (member, value) pairs, from which the enum class and the
// table of member names come. Member names are log vocabulary; on the wire only the values travel, and a
// value that names no member is carried unchanged.
//
//   #define KY_DISCONNECT_REASON(X) X(Logout, 0) X(Kick, 1) ...
//   KY_ENUM(DisconnectReason, int32_t, KY_DISCONNECT_REASON)
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kyr::Mobile::Core {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

#define KY_ENUM_MEMBER_(name, value) name = value,
#define KY_ENUM_ENTRY_(name, value) ::Kyr::Mobile::Core::EnumEntry<KyEnumType_>{KyEnumType_::name, #name},
#define KY_ENUM(Enum, Underlying, LIST)                     \
    enum class Enum : Underlying { LIST(KY_ENUM_MEMBER_) }; \
    constexpr auto KyEnumEntries(Enum) {                    \
        using KyEnumType_ = Enum;                           \
        return std::array{LIST(KY_ENUM_ENTRY_)};            \
    }

// An enumeration declared with KY_ENUM (its entries are found through its own namespace).
template <class E>
concept KyNamedEnum = std::is_enum_v<E> && requires(E e) {
    KyEnumEntries(e);
};

template <KyNamedEnum E>
constexpr auto EnumEntries() {
    return KyEnumEntries(E{});
}

// The member's name; empty for a value that names no member.
template <KyNamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.value == value) return entry.name;
    return {};
}

// The member's name, or the number for a value that names no member.
template <KyNamedEnum E>
std::string EnumToString(E value) {
    std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// The member with exactly this name.
template <KyNamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : EnumEntries<E>())
        if (entry.name == name) return entry.value;
    return std::nullopt;
}

// Largest member value and number of members.
template <KyNamedEnum E>
constexpr std::underlying_type_t<E> EnumMaxValue() {
    std::underlying_type_t<E> best = static_cast<std::underlying_type_t<E>>(EnumEntries<E>()[0].value);
    for (const auto& entry : EnumEntries<E>())
        best = std::max(best, static_cast<std::underlying_type_t<E>>(entry.value));
    return best;
}

template <KyNamedEnum E>
constexpr std::underlying_type_t<E> EnumSize() {
    return static_cast<std::underlying_type_t<E>>(EnumEntries<E>().size());
}

// For bit sets: the same two bounds counted over the single-flag members only.
template <KyNamedEnum E>
constexpr std::underlying_type_t<E> FlagsMaxValue() {
    std::underlying_type_t<E> best = 0;
    for (const auto& entry : EnumEntries<E>()) {
        auto v = static_cast<std::underlying_type_t<E>>(entry.value);
        if (std::has_single_bit(static_cast<std::make_unsigned_t<decltype(v)>>(v))) best = std::max(best, v);
    }
    return best;
}

template <KyNamedEnum E>
constexpr std::underlying_type_t<E> FlagsSize() {
    std::underlying_type_t<E> count = 0;
    for (const auto& entry : EnumEntries<E>()) {
        auto v = static_cast<std::underlying_type_t<E>>(entry.value);
        if (std::has_single_bit(static_cast<std::make_unsigned_t<decltype(v)>>(v))) ++count;
    }
    return count;
}

// Bitwise operators for the enumerations that are bit sets.
#define KY_ENUM_FLAGS(Enum)                                                     \
    constexpr Enum operator|(Enum a, Enum b) {                                  \
        return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(a) | \
                                 static_cast<std::underlying_type_t<Enum>>(b)); \
    }                                                                           \
    constexpr Enum operator&(Enum a, Enum b) {                                  \
        return static_cast<Enum>(static_cast<std::underlying_type_t<Enum>>(a) & \
                                 static_cast<std::underlying_type_t<Enum>>(b)); \
    }

}  // namespace Kyr::Mobile::Core
