// How an event-log payload describes its fields: a payload lists them once, in declaration order, in
//     template <class V> void Fields(V& v) { Base::Fields(v); v("name", member); v("other", m, Marker); }
// and every destination's rules run over that list. Field kinds follow from the member's C++ type:
// bool; integers and floating point numbers; KY_ENUM enumerations; text (std::optional<std::string>, which
// may be null); date-times (EventDateTime); nullables (std::optional of any other supported type); value
// records (a type with Fields); values of any JSON kind (AnyValue, written as they are); lists
// (std::vector of any of these); and analytics parameter maps (AnalyticsParams). Anything else is
// unsupported and reported by the wrappers.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/core/KyEnum.h"
#include "net/shared/UlmMessageEnums.h"

namespace Kyr::Mobile::Services {

// The destinations of a record; a mask contains D when (mask & D) == D.
// The protocol's destination set: the lobby's event-log target info carries the same bits.
using EventLogDestinationFlag = Kyr::Ulm::UlmMessageEnums::EventLogDestinationFlag;

constexpr bool HasDestination(EventLogDestinationFlag mask, EventLogDestinationFlag d) {
    return (static_cast<uint32_t>(mask) & static_cast<uint32_t>(d)) == static_cast<uint32_t>(d);
}

// An instant; records are stamped with the device's local time, kept here as the instant it names.
struct EventDateTime {
    std::chrono::system_clock::time_point utc;
    bool operator==(const EventDateTime&) const = default;
    // Whole milliseconds since 1970-01-01 UTC, cut toward zero.
    int64_t UnixMilliseconds() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(utc.time_since_epoch()).count();
    }
};

// A parameter map of the analytics service (its product record is one); reaches only that destination.
struct AnalyticsParams {
    nlohmann::ordered_json value = nlohmann::ordered_json::object();
};

using Text = std::optional<std::string>;
// A value of whatever kind its sender gave (number, text, boolean, list, object or null).
using AnyValue = nlohmann::json;

enum class FieldKind {
    Bool,
    Number,
    Enum,
    Text,
    DateTime,
    Nullable,
    Struct,
    Any,
    List,
    AnalyticsParams,
    Unsupported
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Inner = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};

struct NoopFieldVisitor {
    template <class T>
    void operator()(const char*, T&) {}
    template <class T>
    void operator()(const char*, T&, EventLogDestinationFlag) {}
};

template <class T>
concept HasFields = requires(T& t, NoopFieldVisitor& v) {
    t.Fields(v);
};

template <class T>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<T, bool>)
        return FieldKind::Bool;
    else if constexpr (std::is_enum_v<T>)
        return FieldKind::Enum;
    else if constexpr (std::is_arithmetic_v<T>)
        return FieldKind::Number;
    else if constexpr (std::is_same_v<T, Text>)
        return FieldKind::Text;
    else if constexpr (std::is_same_v<T, EventDateTime>)
        return FieldKind::DateTime;
    else if constexpr (std::is_same_v<T, AnalyticsParams>)
        return FieldKind::AnalyticsParams;
    else if constexpr (std::is_same_v<T, AnyValue>)
        return FieldKind::Any;
    else if constexpr (IsOptional<T>::value)
        return FieldKind::Nullable;
    else if constexpr (IsVector<T>::value)
        return FieldKind::List;
    else if constexpr (HasFields<T>)
        return FieldKind::Struct;
    else
        return FieldKind::Unsupported;
}

// Supported by the base rule: numbers, booleans, enumerations, text, date-times, value records and a
// nullable of one of them.
template <class T>
constexpr bool BaseSupported() {
    constexpr FieldKind k = KindOf<T>();
    if constexpr (k == FieldKind::Nullable)
        return BaseSupported<typename IsOptional<T>::Inner>();
    else
        return k != FieldKind::List && k != FieldKind::AnalyticsParams && k != FieldKind::Unsupported;
}

}  // namespace Kyr::Mobile::Services
