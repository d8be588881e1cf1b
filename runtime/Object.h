// Object: the base of every engine object (scene objects, components, data assets).
//
// Identity and lifetime. Objects made with rt::New / rt::Instantiate are owned by the runtime's object table
// until destroyed; everyone else holds rt::Ref<T>, a weak handle that tests absent once its object is gone,
// or uses raw pointers only within one call. rt::Destroy is deferred to the end of the frame
// (ObjectTable::FlushDestroyed, run by the frame loop); rt::DestroyImmediate acts at once.
//
// Declaring a type: put RT_OBJECT(Class, Base, "Full.Name") in the class and list the serialised fields once:
//     template <class V> void Reflect(V& v) { Base::Reflect(v); v("m_speed", m_speed); }
// JSON reading and writing, cloning, equality and debug printing all come from that list. The JSON code
// is compiled once, where RT_OBJECT_JSON(Class) stands (beside the folder's other types, see Reflection.h):
// naming a type does not compile the JSON library, and a type without it fails to link.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "FieldList.h"
#include "TypeInfo.h"

namespace rt {

using Json = nlohmann::json;
struct JsonReadContext;
struct JsonWriteContext;
class Object;

// The identity cell that weak references share; cleared when the object is destroyed.
struct ObjectCell {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    // A copy has the same fields and name but a new identity.
    Object(const Object& other);
    Object& operator=(const Object& other);
    virtual ~Object();

    static const TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }
    bool IsA(const TypeInfo& type) const { return GetType().IsA(type); }

    int GetInstanceID() const { return instanceId_; }
    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Resource path this object was loaded from ("Services/ContextManager"), empty for run-time objects.
    const std::string& GetAssetPath() const { return assetPath_; }
    void SetAssetPath(std::string path) { assetPath_ = std::move(path); }

    // Destroy was requested and will happen at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    const std::shared_ptr<ObjectCell>& Cell() const { return cell_; }

    template <class V>
    void Reflect(V&) {}

    // Generic over Reflect; RT_OBJECT overrides them for each type.
    virtual void ReadJson(const Json& json, JsonReadContext& context) {}
    virtual void WriteJson(Json& json, JsonWriteContext& context) const {}
    // A field-for-field copy with a new identity, owned by the caller; null for abstract types.
    virtual Object* CloneRaw() const { return new Object(*this); }
    // What rt::Instantiate makes of this object: a copy owned by the object table, or null. Scene objects
    // override it to clone their whole hierarchy.
    virtual Object* InstantiateCopy() const;
    // The objects this one is made of (a scene object's components), for resolving a reference of a type
    // that the object itself is not; null past the end.
    virtual Object* GetSubObject(size_t index) const { return nullptr; }

    // Compile-time facts stored in TypeInfo::traits; a base class hides this to describe its subclasses.
    template <class T>
    static constexpr uint32_t RtTypeTraits() {
        return 0;
    }

protected:
    // Runs once, just before the object is destroyed (DestroyImmediate or the deferred flush).
    virtual void OnBeforeDestroy() {}
    // True (after logging why) for an object that may not be destroyed on its own right now.
    virtual bool RefusesDestroy() const { return false; }

private:
    friend class ObjectTable;
    std::shared_ptr<ObjectCell> cell_;
    std::string name_;
    std::string assetPath_;
    int instanceId_ = 0;
    bool destroyPending_ = false;
    bool destroyed_ = false;
};

// Weak handle. T may be an Object type or an interface that an Object type implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    T* Get() const { return cell_ && cell_->object ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset(T* object = nullptr) {
        ptr_ = object;
        if (!object) {
            cell_.reset();
            return;
        }
        const Object* base;
        if constexpr (std::is_base_of_v<Object, T>)
            base = object;
        else
            base = dynamic_cast<const Object*>(object);
        cell_ = base ? base->Cell() : nullptr;
        if (!cell_) ptr_ = nullptr;
    }

private:
    std::shared_ptr<ObjectCell> cell_;
    T* ptr_ = nullptr;
};

// Owns every object made through New / Instantiate until it is destroyed.
class ObjectTable {
public:
    // Takes ownership; returns the raw pointer.
    static Object* Adopt(std::unique_ptr<Object> object);
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);
    // Destroys every object whose destruction was requested this frame (in request order).
    static void FlushDestroyed();
    // Destroys everything the table owns; for shutdown and between tests.
    static void DestroyAll();
    static size_t Count();
};

template <class T, class... Args>
T* New(Args&&... args) {
    return static_cast<T*>(ObjectTable::Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
}

inline void Destroy(Object* object) {
    ObjectTable::Destroy(object);
}
inline void DestroyImmediate(Object* object) {
    ObjectTable::DestroyImmediate(object);
}

// True when the pointer is null or names an object that was destroyed (the engine's "== null").
inline bool IsAlive(const Object* object) {
    return object && object->Cell() && object->Cell()->object;
}

// A copy named "<name>(Clone)" and owned by the table: a data asset's fields, or a scene object's whole
// hierarchy (placed in the active scene and woken; for a component, the same component of the copy).
template <class T>
T* Instantiate(const T* original) {
    if (!original) return nullptr;
    return static_cast<T*>(original->InstantiateCopy());
}

namespace detail {
template <class T>
Object* CreateOf() {
    if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>)
        return nullptr;
    else
        return new T();
}
template <class T>
Object* CloneOf(const T& self) {
    if constexpr (std::is_abstract_v<T> || !std::is_copy_constructible_v<T>)
        return nullptr;
    else
        return new T(self);
}
}  // namespace detail

}  // namespace rt

// Declares an engine object type. Base must itself be declared with RT_OBJECT (or be rt::Object).
#define RT_OBJECT(Class, Base, FullName)                                              \
    RT_OBJECT_TYPE_(Class, Base, FullName)                                            \
    void ReadJson(const ::rt::Json& json, ::rt::JsonReadContext& context) override;   \
    void WriteJson(::rt::Json& json, ::rt::JsonWriteContext& context) const override; \
                                                                                      \
private:

#define RT_OBJECT_TYPE_(Class, Base, FullName)                                                          \
public:                                                                                                 \
    using Super = Base;                                                                                 \
    using RtSelf_ = Class;                                                                              \
    static const ::rt::TypeInfo& StaticType() {                                                         \
        static const ::rt::TypeInfo type = [] {                                                         \
            auto t = ::rt::MakeTypeInfo(FullName, &Base::StaticType(), &::rt::detail::CreateOf<Class>); \
            t.traits = Class::template RtTypeTraits<Class>();                                           \
            return t;                                                                                   \
        }();                                                                                            \
        return type;                                                                                    \
    }                                                                                                   \
    const ::rt::TypeInfo& GetType() const override {                                                    \
        return StaticType();                                                                            \
    }                                                                                                   \
    ::rt::Object* CloneRaw() const override {                                                           \
        return ::rt::detail::CloneOf<Class>(*this);                                                     \
    }
