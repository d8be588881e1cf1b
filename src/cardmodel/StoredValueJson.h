// The JSON form of stored values in card-model documents. Plain values go through the runtime's
// reflection; on top of it: the game's vectors as {"x", "y"} (like the engine's), value objects as their
// constants, asset references as unique ids, and lists and records made of these.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Reflection.h"
#include "cardmodel/AssetReference.h"
#include "cardmodel/CardVector.h"
#include "cardmodel/graph/ValueObject.h"

namespace ProjectVantor::CardModel {

// Declared ahead of the record visitors because reading is mutually recursive: a record reads its
// members through this function, and a member may itself be a list or a record.
template <class F>
bool ReadStoredValue(const rt::Json& j, F& out, rt::JsonReadContext& c, std::string_view field);
template <class F>
rt::Json WriteStoredValue(const F& value, rt::JsonWriteContext& c);

namespace detail {

template <class T>
struct IsSharedValue : std::false_type {};
// Matches only pointers whose element type satisfies ValueObjectType; a shared_ptr to anything
// else falls through to the later branches.
template <ValueObjectType V>
struct IsSharedValue<std::shared_ptr<V>> : std::true_type {};

template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<rt::Ref<T>> : std::true_type {};

template <class T>
struct IsList : std::false_type {};
template <class T, class A>
struct IsList<std::vector<T, A>> : std::true_type {};

bool ReadVector2(const rt::Json& j, GameVector2& out, rt::JsonReadContext& c, std::string_view field);
rt::Json WriteVector2(const GameVector2& value);

// Visitor handed to a record's Reflect. A member missing from the JSON keeps the value it had, and
// a member that fails does not stop the ones after it: the failure is known only through the
// context.
class StoredRecordReader {
public:
    StoredRecordReader(const rt::Json& json, rt::JsonReadContext& context) : json_(json), context_(context) {}
    template <class F>
    void operator()(const char* name, F& field) {
        if (auto it = json_.find(name); it != json_.end()) ReadStoredValue(*it, field, context_, name);
    }

private:
    // Held by reference, so a reader must not outlive the call that supplied the document and the
    // context.
    const rt::Json& json_;
    rt::JsonReadContext& context_;
};

// Counterpart of StoredRecordReader: stores every visited member under the name Reflect gives,
// which is the name the reader looks up.
class StoredRecordWriter {
public:
    StoredRecordWriter(rt::Json& json, rt::JsonWriteContext& context) : json_(json), context_(context) {}
    template <class F>
    void operator()(const char* name, F& field) {
        json_[name] = WriteStoredValue(field, context_);
    }

private:
    rt::Json& json_;
    rt::JsonWriteContext& context_;
};

}  // namespace detail

// A stored null leaves a value-object field as constructed: node kinds rely on their value fields existing.
template <class F>
bool ReadStoredValue(const rt::Json& j, F& out, rt::JsonReadContext& c, std::string_view field) {
    if constexpr (detail::IsSharedValue<F>::value) {
        using V = typename F::element_type;
        if (j.is_null()) return true;
        // An abstract value class cannot be constructed here, so an empty pointer to one stays
        // empty and its stored value is passed over.
        if constexpr (!std::is_abstract_v<V>) {
            if (!out) out = std::make_shared<V>();
        }
        if (out) out->ReadStored(j, c, field);
        return true;
    } else if constexpr (detail::IsAssetRef<F>::value) {
        return ReadAssetReference(j, out, c, field);
    } else if constexpr (std::is_same_v<F, GameVector2>) {
        // std::vector<bool> is kept out of the list branch because its elements are proxies, which
        // cannot bind to the F& this function takes; the runtime reads it as a whole.
        return detail::ReadVector2(j, out, c, field);
    } else if constexpr (detail::IsList<F>::value && !std::is_same_v<F, std::vector<bool>>) {
        if (!j.is_array()) {
            c.Error(field, "expected a list");
            return false;
        }
        // Filled aside and then moved in, so the old contents are replaced, not merged. An element
        // that fails still holds its place: three stored entries always give a list of three.
        F list(j.size());
        for (size_t i = 0; i < j.size(); ++i) ReadStoredValue(j[i], list[i], c, field);
        out = std::move(list);
        return true;
    } else if constexpr (rt::Reflectable<F> && !rt::CustomJson<F>) {
        // Types with their own JSON form skip this branch and go to the runtime instead.
        if (!j.is_object()) {
            c.Error(field, "expected an object");
            return false;
        }
        detail::StoredRecordReader reader(j, c);
        out.Reflect(reader);
        return true;
    } else {
        return rt::ReadValue(j, out, c, field);
    }
}

template <class F>
rt::Json WriteStoredValue(const F& value, rt::JsonWriteContext& c) {
    if constexpr (detail::IsSharedValue<F>::value) {
        // An empty pointer becomes JSON null, which ReadStoredValue takes as "leave the field as
        // it is".
        return value ? value->WriteStored(c) : rt::Json();
    } else if constexpr (detail::IsAssetRef<F>::value) {
        return WriteAssetReference(value);
    } else if constexpr (std::is_same_v<F, GameVector2>) {
        return detail::WriteVector2(value);
    } else if constexpr (detail::IsList<F>::value && !std::is_same_v<F, std::vector<bool>>) {
        rt::Json list = rt::Json::array();
        for (const auto& e : value) list.push_back(WriteStoredValue(e, c));
        return list;
    } else if constexpr (rt::Reflectable<F> && !rt::CustomJson<F>) {
        rt::Json o = rt::Json::object();
        detail::StoredRecordWriter writer(o, c);
        // Reflect serves reading as well and so takes a mutable object; StoredRecordWriter only
        // reads the members it is shown.
        const_cast<F&>(value).Reflect(writer);
        return o;
    } else {
        return rt::WriteValue(value, c);
    }
}

}  // namespace ProjectVantor::CardModel
