// The three destinations' rules over a payload's field list (EventLogFields.h): the platform event log's
// JSON writer (plain, or stripping: nulls, markers, booleans as 1/0, dates as Unix milliseconds), the
// analytics service's parameter tree (camel-cased names, lists flattened where the record says so, no
// platform user id) and the attribution service's flat text dictionary; and the per-type checks that decide
// whether a record type needs the stripping forms at all. Templates: one instantiation per payload type.
#pragma once

#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Log.h"
#include "services/AnalyticsService.h"
#include "services/analytics/EventLogFields.h"

namespace Kyr::Mobile::Services {

// EventLog::Masks fills this by position, so the member order must match the order there. The
// writers and checks below keep references to it, so it must outlive them.
struct EventLogMasks {
    EventLogDestinationFlag structs = EventLogDestinationFlag::NONE;
    EventLogDestinationFlag arrays = EventLogDestinationFlag::ORBIT;
    EventLogDestinationFlag flattens = EventLogDestinationFlag::DDNA;
};

// snake_case to camelCase: later parts get an initial capital and lower case, unless written all in capitals.
std::string SnakeToCamel(std::string_view name);
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonNumber(std::string& out, double value);
std::string IsoDateTime(const EventDateTime& time);

namespace eventlog_detail {

// Integers go through to_chars, which writes 8-bit types as digits too, not as characters.
// Floating point goes through AppendJsonNumber, which handles non-finite values.
template <class T>
void AppendNumber(std::string& out, T value) {
    if constexpr (std::is_floating_point_v<T>) {
        AppendJsonNumber(out, static_cast<double>(value));
    } else {
        // The longest 64-bit value, -9223372036854775808, takes 20 characters, so 24 suffice.
        // to_chars adds no terminator, hence the append up to r.ptr.
        char buffer[24];
        auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, r.ptr);
    }
}

// ---- the platform event log ----

template <class Payload>
void WriteOrbitObject(std::string& out, const Payload& payload, const EventLogMasks& masks, bool strip);

// Visitor that a payload's Fields calls once per listed field. Each call appends either a complete
// "name":value, with its trailing comma or nothing at all; WriteOrbitObject relies on this when it
// closes the object.
struct OrbitWriter {
    std::string& out;
    const EventLogMasks& masks;
    bool strip;

    template <class T>
    void operator()(const char* name, const T& value) {
        Field(name, value, false);
    }
    template <class T>
    void operator()(const char* name, const T& value, EventLogDestinationFlag marker) {
        // The marker is compared for equality, not as a mask, so just the exact ORBIT value counts
        // as meant for this destination.
        Field(name, value, marker != EventLogDestinationFlag::ORBIT);
    }

    void Name(const char* name) {
        out.push_back('"');
        // Names are written without escaping, so a payload must list names that need none in JSON.
        out.append(name);
        out.append("\":");
    }

    template <class T>
    void Field(const char* name, const T& value, bool markedElsewhere) {
        constexpr FieldKind kind = KindOf<T>();
        // Markers matter in stripping mode alone. OrbitTypeCheck asks for that mode when a
        // supported field is marked for another destination, while ToString, which never strips,
        // still shows such fields.
        if (strip && markedElsewhere) return;
        if constexpr (kind == FieldKind::List) {
            using E = typename IsVector<T>::Element;
            // The array and struct masks hold in both modes, so a withheld list is absent from the
            // plain form as well.
            if (!HasDestination(masks.arrays, EventLogDestinationFlag::ORBIT)) return;
            if (KindOf<E>() == FieldKind::Struct &&
                !HasDestination(masks.structs, EventLogDestinationFlag::ORBIT))
                return;
            Name(name);
            out.push_back('[');
            for (const E& element : value) {
                if constexpr (KindOf<E>() == FieldKind::Text) {
                    if (element)
                        AppendJsonString(out, *element);
                    else
                        out.append("null");
                } else if (!Convert(element)) {
                    // An element that converts to nothing still takes its place, so later elements
                    // keep their index: {1, null, 3} gives [1,null,3]. This works because Convert
                    // appends nothing when it returns false.
                    out.append("null");
                }
                out.push_back(',');
            }
            // The last element's comma becomes the closing bracket. An empty list ends in '[' here
            // and so gives [].
            if (out.back() == ',')
                out.back() = ']';
            else
                out.push_back(']');
            out.push_back(',');
        } else if constexpr (kind == FieldKind::Text) {
            if (!value) {
                // A null text is written in the plain form and left out when stripping.
                // PlayerPayload on its own needs no stripping, so with nobody signed in it gives
                // {"ouid":null,"account_age":0}.
                if (!strip) {
                    Name(name);
                    out.append("null,");
                }
                return;
            }
            Name(name);
            AppendJsonString(out, *value);
            out.push_back(',');
        } else {
            // The name has to go out before it is known whether the value converts; cutting back
            // to mark removes it again. A null nullable is therefore absent in both modes, unlike
            // a null text.
            const size_t mark = out.size();
            Name(name);
            if (!Convert(value)) {
                out.resize(mark);
                return;
            }
            out.push_back(',');
        }
    }

    // Appends the converted value; false (nothing appended) when it converts to nothing.
    template <class T>
    bool Convert(const T& value) {
        constexpr FieldKind kind = KindOf<T>();
        if constexpr (kind == FieldKind::Bool) {
            if (strip)
                out.push_back(value ? '1' : '0');
            else
                out.append(value ? "true" : "false");
        } else if constexpr (kind == FieldKind::Number) {
            AppendNumber(out, value);
        } else if constexpr (kind == FieldKind::Enum) {
            AppendNumber(out, static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (kind == FieldKind::Text) {
            if (!value) return false;
            AppendJsonString(out, *value);
        } else if constexpr (kind == FieldKind::DateTime) {
            AppendNumber(out, value.UnixMilliseconds());
        } else if constexpr (kind == FieldKind::Nullable) {
            // The inner value follows the rules of its own kind, so an optional bool holding true
            // gives 1 when stripping.
            if (!value) return false;
            return Convert(*value);
        } else if constexpr (kind == FieldKind::Struct) {
            // Tested before anything is appended, which keeps the promise that false leaves out
            // unchanged.
            if (!HasDestination(masks.structs, EventLogDestinationFlag::ORBIT)) return false;
            WriteOrbitObject(out, value, masks, strip);
        } else if constexpr (kind == FieldKind::Any) {
            // Just a boolean at the top of the value becomes 1 or 0; booleans inside a list or
            // object are dumped as true or false. dump throws on a string that is not valid UTF-8.
            if (value.is_null()) return false;
            if (strip && value.is_boolean())
                out.push_back(value.template get<bool>() ? '1' : '0');
            else
                out.append(value.dump());
        } else {
            // Reached by a list inside a list or a nullable, by AnalyticsParams and by unsupported
            // types. As a field the value disappears together with its name; as a list element it
            // becomes null.
            return false;
        }
        return true;
    }
};

// Writes one object and calls itself, through OrbitWriter::Convert, for nested value records. The
// const_cast is there because Fields is a non-const method; OrbitWriter takes each member by const
// reference and changes none.
template <class Payload>
void WriteOrbitObject(std::string& out, const Payload& payload, const EventLogMasks& masks, bool strip) {
    out.push_back('{');
    OrbitWriter writer{out, masks, strip};
    const_cast<Payload&>(payload).Fields(writer);
    // Turns the last field's comma into the closing brace. When no field was written, the text
    // ends in '{' and the result is {}.
    if (out.back() == ',')
        out.back() = '}';
    else
        out.push_back('}');
}

// True when the type needs the stripping writer for the platform event log; logs unsupported fields.
struct OrbitTypeCheck {
    // The check depends on the field types, markers and masks, not on the values in a record,
    // which is why the wrappers can cache its answer per record type.
    const EventLogMasks& masks;
    bool answer = false;

    template <class T>
    void operator()(const char* name, const T&) {
        Field<T>(name, false);
    }
    template <class T>
    void operator()(const char* name, const T&, EventLogDestinationFlag marker) {
        Field<T>(name, marker != EventLogDestinationFlag::ORBIT);
    }
    template <class T>
    void Field(const char* name, bool markedElsewhere) {
        if constexpr (KindOf<T>() == FieldKind::List) {
            // There is no early return here, so the element type is still tested and reported even
            // when lists are withheld.
            if (!HasDestination(masks.arrays, EventLogDestinationFlag::ORBIT)) answer = true;
            Tested<typename IsVector<T>::Element>(name, markedElsewhere);
        } else {
            Tested<T>(name, markedElsewhere);
        }
    }
    template <class T>
    void Tested(const char* name, bool markedElsewhere) {
        constexpr FieldKind kind = KindOf<T>();
        if constexpr (!BaseSupported<T>()) {
            // No stripping is requested for such a field: outside a list, the writer drops it in
            // either mode.
            rt::Log::Error(fmt::format("EventLog field {0} type is unsupported for Orbit.", name));
            return;
        } else {
            if (markedElsewhere) answer = true;
            // One such field switches the whole record to stripping. Adding a bool to a payload of
            // texts and numbers therefore also makes its null texts disappear from the output
            // instead of being written as null.
            if (kind == FieldKind::Bool || kind == FieldKind::DateTime || kind == FieldKind::Nullable)
                answer = true;
            if constexpr (kind == FieldKind::Struct) {
                if (!HasDestination(masks.structs, EventLogDestinationFlag::ORBIT)) {
                    answer = true;
                } else {
                    // Nested fields are checked on a default-built sample, so a value record must
                    // be default constructible. It must not hold a list of its own type while
                    // structs are allowed for ORBIT, or this recursion would not end.
                    OrbitTypeCheck nested{masks};
                    T sample{};
                    sample.Fields(nested);
                    answer = answer || nested.answer;
                }
            }
        }
    }
};

// ---- the analytics service ----

using AnalyticsJson = rt::services::AnalyticsService::Params;

template <class Payload>
AnalyticsJson BuildAnalyticsObject(const Payload& payload, const EventLogMasks& masks, bool skip);

// Converts one value without looking at markers or masks; those are applied per field in
// AnalyticsBuilder. Nulls become JSON null, and a nested record goes back through
// BuildAnalyticsObject, so its own fields are filtered again.
template <class T>
AnalyticsJson AnalyticsValue(const T& value, const EventLogMasks& masks, bool skip) {
    constexpr FieldKind kind = KindOf<T>();
    if constexpr (kind == FieldKind::Enum)
        return static_cast<std::underlying_type_t<T>>(value);
    else if constexpr (kind == FieldKind::Bool || kind == FieldKind::Number)
        return value;
    else if constexpr (kind == FieldKind::Text)
        return value ? AnalyticsJson(*value) : AnalyticsJson();
    else if constexpr (kind == FieldKind::DateTime)
        return rt::services::AnalyticsService::FormatDateTime(value.utc);
    else if constexpr (kind == FieldKind::Nullable)
        return value ? AnalyticsValue(*value, masks, skip) : AnalyticsJson();
    else if constexpr (kind == FieldKind::Struct)
        return BuildAnalyticsObject(value, masks, skip);
    else if constexpr (kind == FieldKind::AnalyticsParams)
        return value.value;
    else if constexpr (kind == FieldKind::Any)
        return AnalyticsJson::parse(value.dump());
    else if constexpr (kind == FieldKind::List) {
        AnalyticsJson list = AnalyticsJson::array();
        // Null elements are kept as JSON null here, so positions hold; the flattened form in
        // AnalyticsBuilder leaves them out instead.
        for (const auto& element : value) list.push_back(AnalyticsValue(element, masks, skip));
        return list;
    } else {
        return AnalyticsJson();
    }
}

// Covers Text as well, since it is a std::optional. An AnyValue holding JSON null does not count
// as null here, so its key is still written.
template <class T>
bool IsNull(const T& value) {
    if constexpr (IsOptional<T>::value)
        return !value.has_value();
    else
        return false;
}

// Visitor that adds a payload's fields to out, which must be a JSON object. The order of tests in
// Field matters: excluded names and nulls go first, so they are dropped even when skip bypasses
// the marker and mask rules.
struct AnalyticsBuilder {
    AnalyticsJson& out;
    const EventLogMasks& masks;
    bool skip;

    template <class T>
    void operator()(const char* name, const T& value) {
        Field(name, value, false);
    }
    template <class T>
    void operator()(const char* name, const T& value, EventLogDestinationFlag marker) {
        Field(name, value, marker != EventLogDestinationFlag::DDNA);
    }

    template <class T>
    void Field(const char* name, const T& value, bool markedElsewhere) {
        const std::string_view n = name;
        // Compared with the declared name, before camel-casing. Fields of nested value records
        // also pass through here, so the names are dropped at every depth of records.
        if (n == "ouid" || n == "account_id") return;
        if (IsNull(value)) return;
        constexpr FieldKind kind = KindOf<T>();
        if constexpr (kind == FieldKind::Unsupported) {
            return;
        } else {
            // Two names that camel-case alike share one key and the later field wins: a_b and aB
            // both give aB.
            const std::string key = SnakeToCamel(n);
            // skip is true only after AnalyticsTypeCheck found no marker, mask or flattening that
            // applies to the type, so the rules below can be bypassed. PlayerPayload takes this
            // path and yields just accountAge.
            if (skip) {
                out[key] = AnalyticsValue(value, masks, skip);
                return;
            }
            if (markedElsewhere) return;
            if constexpr (kind == FieldKind::List) {
                using E = typename IsVector<T>::Element;
                if (!HasDestination(masks.arrays, EventLogDestinationFlag::DDNA)) return;
                if (KindOf<E>() == FieldKind::Struct &&
                    !HasDestination(masks.structs, EventLogDestinationFlag::DDNA))
                    return;
                // Each element gets its own key made of the name and its index. Null elements
                // leave a gap and are not renumbered: reward_ids with {7, null, 9} gives
                // rewardIds0 = 7 and rewardIds2 = 9. An empty list adds no key.
                if (HasDestination(masks.flattens, EventLogDestinationFlag::DDNA)) {
                    for (size_t i = 0; i < value.size(); ++i) {
                        if (IsNull(value[i])) continue;
                        out[key + std::to_string(i)] = AnalyticsValue(value[i], masks, skip);
                    }
                    return;
                }
                out[key] = AnalyticsValue(value, masks, skip);
            } else if constexpr (kind == FieldKind::Struct) {
                if (!HasDestination(masks.structs, EventLogDestinationFlag::DDNA)) return;
                out[key] = BuildAnalyticsObject(value, masks, skip);
            } else {
                out[key] = AnalyticsValue(value, masks, skip);
            }
        }
    }
};

template <class Payload>
AnalyticsJson BuildAnalyticsObject(const Payload& payload, const EventLogMasks& masks, bool skip) {
    // Made an object explicitly, so a payload whose fields are all dropped gives {} and not null.
    AnalyticsJson out = AnalyticsJson::object();
    AnalyticsBuilder builder{out, masks, skip};
    const_cast<Payload&>(payload).Fields(builder);
    return out;
}

// Counterpart of OrbitTypeCheck: answer becomes true when the type needs the full rules of
// AnalyticsBuilder::Field. Booleans and nullables do not ask for them, as they convert the same
// way in both modes.
struct AnalyticsTypeCheck {
    const EventLogMasks& masks;
    bool answer = false;

    template <class T>
    void operator()(const char* name, const T&) {
        Field<T>(name, false);
    }
    template <class T>
    void operator()(const char* name, const T&, EventLogDestinationFlag marker) {
        Field<T>(name, marker != EventLogDestinationFlag::DDNA);
    }
    template <class T>
    void Field(const char* name, bool markedElsewhere) {
        if constexpr (KindOf<T>() == FieldKind::List) {
            if (!HasDestination(masks.arrays, EventLogDestinationFlag::DDNA)) {
                // The list is withheld whatever it holds, so its element type is neither tested
                // nor reported.
                answer = true;
                return;
            }
            if (HasDestination(masks.flattens, EventLogDestinationFlag::DDNA)) answer = true;
            Tested<typename IsVector<T>::Element>(name, markedElsewhere, true);
        } else {
            Tested<T>(name, markedElsewhere, false);
        }
    }
    template <class T>
    void Tested(const char* name, bool markedElsewhere, bool listElement) {
        constexpr FieldKind kind = KindOf<T>();
        // BaseSupported rejects AnalyticsParams, which this destination does accept, so that kind
        // is let through separately.
        if constexpr (!BaseSupported<T>() && kind != FieldKind::AnalyticsParams) {
            rt::Log::Error(fmt::format("EventLog field {0} type is unsupported for AnalyticsService.", name));
            return;
        } else {
            if (markedElsewhere) answer = true;
            if (kind == FieldKind::DateTime && listElement) answer = true;
            if constexpr (kind == FieldKind::Struct) {
                // A record inside a list already settles the answer, so its own fields are not
                // visited and unsupported ones among them are not logged.
                if (!HasDestination(masks.structs, EventLogDestinationFlag::DDNA) || listElement) {
                    answer = true;
                } else {
                    AnalyticsTypeCheck nested{masks};
                    T sample{};
                    sample.Fields(nested);
                    answer = answer || nested.answer;
                }
            }
        }
    }
};

// ---- the attribution service ----

template <class T>
constexpr bool AttributionSupported() {
    // The result is a flat map of text, so nullables, records, lists and AnyValue have no form in
    // it. Text passes although it is a std::optional, because KindOf tests for Text before
    // nullables.
    constexpr FieldKind kind = KindOf<T>();
    return kind == FieldKind::Bool || kind == FieldKind::Number || kind == FieldKind::Enum ||
           kind == FieldKind::Text || kind == FieldKind::DateTime;
}

// Visitor that fills the map under the declared names, without camel-casing. Kinds that
// AttributionSupported rejects match no branch in Field and add nothing.
struct AttributionBuilder {
    std::map<std::string, std::string>& out;

    template <class T>
    void operator()(const char* name, const T& value) {
        Field(name, value);
    }
    template <class T>
    void operator()(const char* name, const T& value, EventLogDestinationFlag marker) {
        // Markers are applied here directly, with no separate stripping mode: an unmarked field
        // goes in, a marked one only when its marker is exactly ATTRIBUTION.
        if (marker == EventLogDestinationFlag::ATTRIBUTION) Field(name, value);
    }
    template <class T>
    void Field(const char* name, const T& value) {
        constexpr FieldKind kind = KindOf<T>();
        if constexpr (kind == FieldKind::Bool) {
            out[name] = value ? "True" : "False";
        } else if constexpr (kind == FieldKind::Number) {
            out[name] = fmt::format("{}", value);
        } else if constexpr (kind == FieldKind::Enum) {
            // Enumerations that satisfy KyNamedEnum are sent by name; others fall back to their
            // underlying number as text.
            if constexpr (Kyr::Mobile::Core::KyNamedEnum<T>) {
                out[name] = std::string(Kyr::Mobile::Core::EnumName(value));
            } else {
                out[name] = std::to_string(static_cast<std::underlying_type_t<T>>(value));
            }
        } else if constexpr (kind == FieldKind::Text) {
            // A null text adds no key, so it can be told apart from an empty string.
            if (value) out[name] = *value;
        } else if constexpr (kind == FieldKind::DateTime) {
            out[name] = IsoDateTime(value);
        }
    }
};

// Logs and keeps no answer, since this destination has one form. Marked fields are checked too,
// even those that AttributionBuilder would leave out because of their marker.
struct AttributionTypeCheck {
    template <class T>
    void operator()(const char* name, const T&) {
        Check<T>(name);
    }
    template <class T>
    void operator()(const char* name, const T&, EventLogDestinationFlag) {
        Check<T>(name);
    }
    template <class T>
    void Check(const char* name) {
        if constexpr (!AttributionSupported<T>())
            rt::Log::Error(fmt::format("EventLog field {0} type is unsupported for Attribution.", name));
    }
};

}  // namespace eventlog_detail
}  // namespace Kyr::Mobile::Services
