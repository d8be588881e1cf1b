// Field-list reflection and the engine's JSON serializer of plain records.
//
// A record lists its fields once:  template <class V> void Reflect(V& v) { v("m_count", m_count); ... }
// (or RT_FIELDS(m_count, m_name) for members whose JSON name is the member name).
// JSON rules, as the engine's serializer: exact member names, any order, unknown members ignored, missing
// members keep their defaults, enums as integers, nested records, lists (std::vector) and fixed arrays.
// A value of the wrong kind keeps the field's default and is reported in the context's errors.
// Object references: a text names an asset by resource path (resolved through the context), {"$ref": N}
// names the object with "$id": N in the same document, null is empty. std::unique_ptr<T> of an Object type
// holds a polymorphic record whose "$type" is a registered full type name.
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "Object.h"

namespace rt {

struct JsonReadContext {
    std::string source;               // file or asset name, for messages
    std::vector<std::string> errors;  // one line per value that could not be read
    // Resolves a text reference to an asset; null when absent or not of the type.
    std::function<Object*(std::string_view path, const TypeInfo& type)> resolveAsset;
    // Objects of this document by their "$id", and reference fix-ups run once the whole document is read.
    std::unordered_map<int64_t, Object*> localObjects;
    std::vector<std::function<void()>> fixups;
    // Objects outside the document that {"$ext": index} names (set when cloning; see JsonWriteContext).
    const std::vector<const Object*>* externals = nullptr;

    void Error(std::string_view field, std::string_view what);
    // Runs the pending fix-ups; call once after reading a document with local references.
    void ResolveReferences();
};

struct JsonWriteContext {
    // Local ids of objects written in this document; a reference to one of them is written as {"$ref": id}.
    std::unordered_map<const Object*, int64_t> localIds;
    // When set (cloning), a reference to any other object is written as {"$ext": index} into this list, so
    // that the copy refers to the very same object rather than to an asset path or to nothing.
    std::vector<const Object*>* externals = nullptr;
};

namespace detail {
// The object itself when it is a T, else the first of its sub-objects (a scene object's components) that is.
template <class T>
T* ResolveAs(Object* found) {
    if (!found) return nullptr;
    if (T* t = dynamic_cast<T*>(found)) return t;
    for (size_t i = 0;; ++i) {
        Object* part = found->GetSubObject(i);
        if (!part) return nullptr;
        if (T* t = dynamic_cast<T*>(part)) return t;
    }
}
}  // namespace detail

template <class T>
void ReadFields(T& record, const Json& json, JsonReadContext& context);
template <class T>
void WriteFields(T& record, Json& json, JsonWriteContext& context);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class T>
struct IsUniquePtr<std::unique_ptr<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T>
struct IsStringMap<std::map<std::string, T, std::less<>>> : std::true_type {};
template <class T>
struct IsStringMap<std::map<std::string, T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

}  // namespace detail

// A type with its own JSON form declares
//   static bool ReadJsonValue(const Json&, T&, JsonReadContext&, std::string_view field);
//   static Json WriteJsonValue(const T&, JsonWriteContext&);
template <class T>
concept CustomJson = requires(const Json& j, T& t, JsonReadContext& rc, JsonWriteContext& wc) {
    { T::ReadJsonValue(j, t, rc, std::string_view{}) } -> std::same_as<bool>;
    { T::WriteJsonValue(t, wc) } -> std::same_as<Json>;
};

// Reads one value; false (and an error in the context) when the JSON value is of the wrong kind.
template <class T>
bool ReadValue(const Json& j, T& out, JsonReadContext& c, std::string_view field);
template <class T>
Json WriteValue(const T& value, JsonWriteContext& c);

template <class T>
bool ReadValue(const Json& j, T& out, JsonReadContext& c, std::string_view field) {
    if constexpr (CustomJson<T>) {
        return T::ReadJsonValue(j, out, c, field);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean()) return out = j.get<bool>(), true;
        if (j.is_number_integer()) return out = j.get<int64_t>() != 0, true;
        c.Error(field, "expected a boolean");
        return false;
    } else if constexpr (std::is_enum_v<T>) {
        using U = std::underlying_type_t<T>;
        U raw{};
        if (!ReadValue(j, raw, c, field)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) {
            uint64_t v = j.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) {
                c.Error(field, "integer out of range");
                return false;
            }
            return out = static_cast<T>(v), true;
        }
        if (j.is_number_integer()) {
            int64_t v = j.get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (v < 0) {
                    c.Error(field, "integer out of range");
                    return false;
                }
            } else if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                       v > static_cast<int64_t>(std::numeric_limits<T>::max())) {
                c.Error(field, "integer out of range");
                return false;
            }
            return out = static_cast<T>(v), true;
        }
        c.Error(field, "expected an integer");
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_number()) return out = static_cast<T>(j.get<double>()), true;
        c.Error(field, "expected a number");
        return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_string()) return out = j.get<std::string>(), true;
        c.Error(field, "expected a text");
        return false;
    } else if constexpr (std::is_same_v<T, Json>) {
        out = j;
        return true;
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) {
            c.Error(field, "expected a list");
            return false;
        }
        T result;
        result.reserve(j.size());
        for (const auto& e : j) {
            result.emplace_back();
            ReadValue(e, result.back(), c, field);
        }
        out = std::move(result);
        return true;
    } else if constexpr (detail::IsStdArray<T>::value) {
        if (!j.is_array()) {
            c.Error(field, "expected a list");
            return false;
        }
        for (size_t i = 0; i < out.size() && i < j.size(); ++i) ReadValue(j[i], out[i], c, field);
        return true;
    } else if constexpr (detail::IsStringMap<T>::value) {
        if (!j.is_object()) {
            c.Error(field, "expected an object");
            return false;
        }
        for (auto it = j.begin(); it != j.end(); ++it) ReadValue(it.value(), out[it.key()], c, field);
        return true;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (j.is_null()) return out.reset(), true;
        // Read in place: a reference inside the value may leave a fix-up pointing at it.
        const bool had = out.has_value();
        if (!had) out.emplace();
        if (!ReadValue(j, *out, c, field)) {
            if (!had) out.reset();
            return false;
        }
        return true;
    } else if constexpr (detail::IsRef<T>::value) {
        using Target = std::remove_pointer_t<decltype(out.Get())>;
        if (j.is_null()) return out.Reset(), true;
        if (j.is_string()) {
            const TypeInfo* type = &Object::StaticType();
            if constexpr (std::is_base_of_v<Object, Target>) type = &Target::StaticType();
            Object* found = c.resolveAsset ? c.resolveAsset(j.get<std::string>(), *type) : nullptr;
            if (!found) {
                c.Error(field, "no asset " + j.get<std::string>());
                return false;
            }
            out.Reset(detail::ResolveAs<Target>(found));
            return true;
        }
        if (j.is_object() && j.contains("$ext") && j["$ext"].is_number_unsigned()) {
            uint64_t index = j["$ext"].get<uint64_t>();
            if (!c.externals || index >= c.externals->size()) {
                c.Error(field, "no external object " + std::to_string(index));
                return false;
            }
            out.Reset(detail::ResolveAs<Target>(const_cast<Object*>((*c.externals)[index])));
            return true;
        }
        if (j.is_object() && j.contains("$ref") && j["$ref"].is_number_integer()) {
            int64_t id = j["$ref"].get<int64_t>();
            T* slot = &out;
            std::string name(field);
            c.fixups.push_back([&c, slot, id, name] {
                auto it = c.localObjects.find(id);
                if (it == c.localObjects.end()) {
                    c.Error(name, "no object with $id " + std::to_string(id));
                    return;
                }
                slot->Reset(detail::ResolveAs<Target>(it->second));
            });
            return true;
        }
        c.Error(field, "expected a reference");
        return false;
    } else if constexpr (detail::IsUniquePtr<T>::value) {
        using Target = typename T::element_type;
        if (j.is_null()) return out.reset(), true;
        if (!j.is_object()) {
            c.Error(field, "expected an object");
            return false;
        }
        const TypeInfo* type = &Target::StaticType();
        if (auto t = j.find("$type"); t != j.end() && t->is_string()) {
            type = TypeRegistry::Find(t->get<std::string>());
            if (!type || !type->IsA(Target::StaticType())) {
                c.Error(field, "unknown type " + t->get<std::string>());
                return false;
            }
        }
        if (!type->create) {
            c.Error(field, "abstract type " + type->fullName);
            return false;
        }
        std::unique_ptr<Object> made(type->create());
        if (!made) {
            c.Error(field, "abstract type " + type->fullName);
            return false;
        }
        made->ReadJson(j, c);
        if (auto id = j.find("$id"); id != j.end() && id->is_number_integer())
            c.localObjects[id->get<int64_t>()] = made.get();
        out.reset(static_cast<Target*>(made.release()));
        return true;
    } else if constexpr (Reflectable<T>) {
        if (!j.is_object()) {
            c.Error(field, "expected an object");
            return false;
        }
        ReadFields(out, j, c);
        return true;
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form: give it a Reflect member");
    }
}

template <class T>
Json WriteValue(const T& value, JsonWriteContext& c) {
    if constexpr (CustomJson<T>) {
        return T::WriteJsonValue(value, c);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                         std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (detail::IsVector<T>::value || detail::IsStdArray<T>::value) {
        Json a = Json::array();
        for (const auto& e : value) a.push_back(WriteValue(e, c));
        return a;
    } else if constexpr (detail::IsStringMap<T>::value) {
        Json o = Json::object();
        for (const auto& [k, v] : value) o[k] = WriteValue(v, c);
        return o;
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? WriteValue(*value, c) : Json();
    } else if constexpr (detail::IsRef<T>::value) {
        const auto* target = value.Get();
        if (!target) return Json();
        const Object* object;
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<decltype(target)>>>)
            object = target;
        else
            object = dynamic_cast<const Object*>(target);
        if (auto it = c.localIds.find(object); it != c.localIds.end()) return Json{{"$ref", it->second}};
        if (c.externals) {
            c.externals->push_back(object);
            return Json{{"$ext", c.externals->size() - 1}};
        }
        if (!object->GetAssetPath().empty()) return object->GetAssetPath();
        return Json();
    } else if constexpr (detail::IsUniquePtr<T>::value) {
        if (!value) return Json();
        Json o = Json::object();
        o["$type"] = value->GetType().fullName;
        value->WriteJson(o, c);
        return o;
    } else if constexpr (Reflectable<T>) {
        Json o = Json::object();
        WriteFields(const_cast<T&>(value), o, c);
        return o;
    } else {
        static_assert(sizeof(T) == 0, "type has no JSON form: give it a Reflect member");
    }
}

namespace detail {

class JsonFieldReader {
public:
    JsonFieldReader(const Json& json, JsonReadContext& context) : json_(json), context_(context) {}
    template <class F>
    void operator()(const char* name, F& field) {
        auto it = json_.find(name);
        if (it == json_.end()) return;
        ReadValue(*it, field, context_, name);
    }

private:
    const Json& json_;
    JsonReadContext& context_;
};

class JsonFieldWriter {
public:
    JsonFieldWriter(Json& json, JsonWriteContext& context) : json_(json), context_(context) {}
    template <class F>
    void operator()(const char* name, F& field) {
        json_[name] = WriteValue(field, context_);
    }

private:
    Json& json_;
    JsonWriteContext& context_;
};

}  // namespace detail

template <class T>
void ReadFields(T& record, const Json& json, JsonReadContext& context) {
    if (!json.is_object()) return;
    detail::JsonFieldReader reader(json, context);
    record.Reflect(reader);
}

template <class T>
void WriteFields(T& record, Json& json, JsonWriteContext& context) {
    detail::JsonFieldWriter writer(json, context);
    record.Reflect(writer);
}

// A record as JSON, and back. FromJson keeps defaults for missing members; the errors say what was skipped.
template <class T>
Json ToJson(const T& value) {
    JsonWriteContext c;
    if constexpr (std::is_base_of_v<Object, T>) {
        Json o = Json::object();
        value.WriteJson(o, c);
        return o;
    } else {
        return WriteValue(value, c);
    }
}

template <class T>
std::vector<std::string> FromJson(const Json& json, T& out) {
    JsonReadContext c;
    if constexpr (std::is_base_of_v<Object, T>)
        out.ReadJson(json, c);
    else
        ReadValue(json, out, c, "");
    c.ResolveReferences();
    return c.errors;
}

// What a JSON document from outside may hold. Every reader of outside JSON goes through ParseJson, so these
// are the one place where the limits live; tests and tools may change them.
struct JsonLimits {
    size_t maxDocumentBytes = 8u << 20;  // the largest shipped document is a few kB
    size_t maxDepth = 64;                // nested arrays and objects; readers recurse over them
    static JsonLimits& Current();
};

// Parses JSON text; empty (and the reason in error) when it is not well formed, larger or deeper than
// JsonLimits::Current(), or when memory runs out while reading it.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// An outside value named in an error without printing it whole: a short string as itself (quoted and
// escaped), anything else by its kind and size ("an object of 3 members").
std::string DescribeJson(const Json& value);

// Field-wise equality and a readable dump, both over the field list.
template <class T>
bool FieldsEqual(const T& a, const T& b) {
    return ToJson(a) == ToJson(b);
}
template <class T>
std::string DebugString(const T& value) {
    return ToJson(value).dump();
}

}  // namespace rt

// Defines the JSON members that RT_OBJECT declares: once per type, in one source file.
#define RT_OBJECT_JSON(Class)                                                        \
    void Class::ReadJson(const ::rt::Json& json, ::rt::JsonReadContext& context) {   \
        ::rt::ReadFields(*this, json, context);                                      \
    }                                                                                \
    void Class::WriteJson(::rt::Json& json, ::rt::JsonWriteContext& context) const { \
        ::rt::WriteFields(const_cast<Class&>(*this), json, context);                 \
    }

// RT_OBJECT with the JSON members defined in the class, for class templates and for types that a header
// declares for a few sources only (test fixtures).
#define RT_OBJECT_INLINE_JSON(Class, Base, FullName)                                   \
    RT_OBJECT_TYPE_(Class, Base, FullName)                                             \
    void ReadJson(const ::rt::Json& json, ::rt::JsonReadContext& context) override {   \
        ::rt::ReadFields(*this, json, context);                                        \
    }                                                                                  \
    void WriteJson(::rt::Json& json, ::rt::JsonWriteContext& context) const override { \
        ::rt::WriteFields(const_cast<Class&>(*this), json, context);                   \
    }                                                                                  \
                                                                                       \
private:
