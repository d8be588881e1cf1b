// LazyRef: a reference field whose asset, named by resource path in the document, is loaded when the field is
// first read, not when its document is. A document that names many assets its first users never need (a
// catalogue's match-only templates) then costs only their paths. The load goes through the resolver of the
// document's read, and a path that resolves to nothing logs, at that first use, the warning the eager read
// would have given ("<prefix><source>: <field>: no asset <path>"). Only a read that a LazyReadScope marks
// (its resolver outlives it: the application resources') defers; any other resolves the path at once, as a
// Ref. A local ({"$ref"}) or external ({"$ext"})
// reference is read at once, as a Ref. Main thread only, as every resource load.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "Log.h"
#include "Object.h"
#include "Reflection.h"

namespace rt {

// Marks, while it lives, the read of one context as one whose resolver keeps answering after it, and gives the
// prefix its reader puts before the error lines it logs. Scopes nest.
class LazyReadScope {
public:
    LazyReadScope(const JsonReadContext& context, std::string logPrefix);
    ~LazyReadScope();
    LazyReadScope(const LazyReadScope&) = delete;
    LazyReadScope& operator=(const LazyReadScope&) = delete;
    // The prefix when the innermost scope is that context's read; null otherwise.
    static const std::string* For(const JsonReadContext& context);

private:
    const JsonReadContext* context_;
    std::string logPrefix_;
    LazyReadScope* outer_;
};

template <class T>
class LazyRef {
public:
    LazyRef() = default;
    LazyRef(T* object) : ref_(object) {}
    LazyRef(const Ref<T>& object) : ref_(object) {}
    LazyRef(const LazyRef& other) : ref_(other.ref_) {
        if (other.pending_) pending_ = std::make_unique<Path>(*other.pending_);
    }
    LazyRef& operator=(const LazyRef& other) {
        if (this != &other) *this = LazyRef(other);
        return *this;
    }
    LazyRef(LazyRef&&) noexcept = default;
    LazyRef& operator=(LazyRef&&) noexcept = default;

    // Loads the named asset on the first call.
    T* Get() const {
        if (pending_) Resolve();
        return ref_.Get();
    }
    T* operator->() const { return Get(); }
    operator Ref<T>() const { return Ref<T>(Get()); }
    explicit operator bool() const { return Get() != nullptr; }
    // Whether the asset is still to be loaded (a path was read and nothing asked for it yet).
    bool Pending() const { return static_cast<bool>(pending_); }
    void Reset(T* object = nullptr) {
        pending_.reset();
        ref_.Reset(object);
    }

    static bool ReadJsonValue(const Json& j, LazyRef& out, JsonReadContext& c, std::string_view field) {
        if (const std::string* prefix = LazyReadScope::For(c); prefix && j.is_string() && c.resolveAsset) {
            out.ref_.Reset();
            out.pending_ = std::make_unique<Path>(
                Path{j.get<std::string>(), c.resolveAsset, MessageStart(*prefix, c, field)});
            return true;
        }
        out.pending_.reset();
        return ReadValue(j, out.ref_, c, field);
    }
    // Written as the reference it resolves to (a clone then refers to the same asset).
    static Json WriteJsonValue(const LazyRef& value, JsonWriteContext& c) {
        value.Get();
        return WriteValue(value.ref_, c);
    }

private:
    struct Path {
        std::string path;
        std::function<Object*(std::string_view, const TypeInfo&)> resolve;
        std::string messageStart;  // the warning up to the path, as the document's read would log it
    };

    static std::string MessageStart(const std::string& prefix, const JsonReadContext& c, std::string_view field) {
        std::string start = prefix;
        if (!c.source.empty()) start.append(c.source).append(": ");
        start.append(field).append(": no asset ");
        return start;
    }

    void Resolve() const {
        const std::unique_ptr<Path> pending = std::move(pending_);
        const TypeInfo* type = &Object::StaticType();
        if constexpr (std::is_base_of_v<Object, T>) type = &T::StaticType();
        Object* found = pending->resolve(pending->path, *type);
        T* target = detail::ResolveAs<T>(found);
        if (!found) Log::Warning(pending->messageStart + pending->path);
        ref_.Reset(target);
    }

    mutable std::unique_ptr<Path> pending_;
    mutable Ref<T> ref_;
};

}  // namespace rt
