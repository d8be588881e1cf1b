// The field list of a node kind or a canvas, declared once in its Reflect member and visited for JSON
// reading and writing, port declarations, working copies and look-ups by name:
//
//     template <class V> void Reflect(V& v) {
//         Node::Reflect(v);
//         v("m_name", m_name);                                           // a plain field
//         v("m_delayInputKnob", m_delayInputKnob, In("Float", "Delay"));  // a knob and its declaration
//         v("m_delay", m_delay);                                         // a value field
//         v("m_revolutionValue", m_revolutionValue, FormerName{"m_revolutionTime"});
//     }
//
// FieldSink turns each entry into a type-erased slot for one virtual FieldVisitor, so a node kind has a
// single virtual entry point (AcceptFields) whatever visits it.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Reflection.h"
#include "cardmodel/StoredValueJson.h"
#include "cardmodel/graph/ConnectionPort.h"
#include "cardmodel/graph/ValueObject.h"

namespace ProjectVantor::CardModel {

// How a knob field's port is declared: label, direction, connection type, and where given the connection
// count, the side of the node with a position along it, and a trigger number.
struct KnobDeclaration {
    std::string_view label;
    Direction direction = Direction::In;
    std::string_view styleID;
    ConnectionCount count = ConnectionCount::Single;
    NodeSide side = NodeSide::Left;
    float sidePosition = 0;
    int32_t triggerNumber = 0;

    constexpr KnobDeclaration Multi() const {
        KnobDeclaration d = *this;
        d.count = ConnectionCount::Multi;
        return d;
    }
    constexpr KnobDeclaration Left(float at) const { return At(NodeSide::Left, at); }
    constexpr KnobDeclaration Right(float at) const { return At(NodeSide::Right, at); }
    constexpr KnobDeclaration Top(float at) const { return At(NodeSide::Top, at); }
    constexpr KnobDeclaration Bottom(float at) const { return At(NodeSide::Bottom, at); }
    constexpr KnobDeclaration Trigger(int32_t number) const {
        KnobDeclaration d = *this;
        d.triggerNumber = number;
        return d;
    }

private:
    constexpr KnobDeclaration At(NodeSide s, float at) const {
        KnobDeclaration d = *this;
        d.side = s;
        d.sidePosition = at;
        return d;
    }
};

// An input knob (on the left unless said otherwise) and an output knob (on the right).
constexpr KnobDeclaration In(std::string_view styleID, std::string_view label = {}) {
    return {label, Direction::In, styleID, ConnectionCount::Single, NodeSide::Left, 0, 0};
}
constexpr KnobDeclaration Out(std::string_view styleID, std::string_view label = {}) {
    return {label, Direction::Out, styleID, ConnectionCount::Single, NodeSide::Right, 0, 0};
}

// A field's earlier name: stored data under that name still loads into the field.
struct FormerName {
    const char* name;
};

// The typed operations on one field, chosen by its type.
struct FieldOps {
    const std::type_info* type;
    void (*read)(const rt::Json& json, void* field, rt::JsonReadContext& context, std::string_view name);
    rt::Json (*write)(const void* field, rt::JsonWriteContext& context);
    // The stored copy of a working copy: value objects are duplicated (constants only), references kept.
    void (*copy)(void* destination, const void* source);
    // The value of an integer or enumeration field; null for other types.
    int64_t (*asInteger)(const void* field);
};

struct FieldSlot {
    const char* name;
    void* address;
    const FieldOps* ops;
    const char* formerName = nullptr;
};

struct KnobOps {
    ConnectionPort* (*get)(void* field);
    // The port must be one that accepts() says fits the field.
    void (*set)(void* field, ConnectionPort* port);
    std::unique_ptr<ConnectionPort> (*make)();
    bool (*accepts)(const ConnectionPort* port);
};

struct KnobSlot {
    const char* name;
    void* address;
    const KnobOps* ops;
    const KnobDeclaration* declaration;  // valid during the visit only
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void Field(const FieldSlot& slot) = 0;
    virtual void Knob(const KnobSlot& slot) = 0;
};

namespace detail {

template <class T>
struct IsSharedValueList : std::false_type {};
template <ValueObjectType V>
struct IsSharedValueList<std::vector<std::shared_ptr<V>>> : std::true_type {};

template <ValueObjectType V>
std::shared_ptr<V> CopyShared(const std::shared_ptr<V>& source) {
    return source ? std::static_pointer_cast<V>(source->CloneStored()) : nullptr;
}

template <class F>
void ReadField(const rt::Json& j, void* field, rt::JsonReadContext& c, std::string_view name) {
    ReadStoredValue(j, *static_cast<F*>(field), c, name);
}

template <class F>
rt::Json WriteField(const void* field, rt::JsonWriteContext& c) {
    return WriteStoredValue(*static_cast<const F*>(field), c);
}

template <class F>
void CopyField(void* destination, const void* source) {
    F& d = *static_cast<F*>(destination);
    const F& s = *static_cast<const F*>(source);
    if constexpr (IsSharedValue<F>::value) {
        d = CopyShared(s);
    } else if constexpr (IsSharedValueList<F>::value) {
        d.clear();
        d.reserve(s.size());
        for (const auto& e : s) d.push_back(CopyShared(e));
    } else {
        d = s;
    }
}

template <class F>
int64_t FieldAsInteger(const void* field) {
    return static_cast<int64_t>(*static_cast<const F*>(field));
}

template <class F>
constexpr int64_t (*IntegerAccessor())(const void*) {
    if constexpr (std::is_integral_v<F> || std::is_enum_v<F>)
        return &FieldAsInteger<F>;
    else
        return nullptr;
}

template <class F>
const FieldOps& FieldOpsOf() {
    static const FieldOps ops{&typeid(F), &ReadField<F>, &WriteField<F>, &CopyField<F>, IntegerAccessor<F>()};
    return ops;
}

template <class K>
const KnobOps& KnobOpsOf() {
    static const KnobOps ops{
        [](void* field) -> ConnectionPort* { return *static_cast<K**>(field); },
        [](void* field, ConnectionPort* port) { *static_cast<K**>(field) = static_cast<K*>(port); },
        []() -> std::unique_ptr<ConnectionPort> { return std::make_unique<K>(); },
        [](const ConnectionPort* port) { return dynamic_cast<const K*>(port) != nullptr; },
    };
    return ops;
}

}  // namespace detail

// Adapts a Reflect member's entries to a FieldVisitor.
class FieldSink {
public:
    explicit FieldSink(FieldVisitor& visitor) : visitor_(visitor) {}

    template <class F>
    void operator()(const char* name, F& field) {
        visitor_.Field({name, &field, &detail::FieldOpsOf<F>(), nullptr});
    }
    template <class F>
    void operator()(const char* name, F& field, FormerName former) {
        visitor_.Field({name, &field, &detail::FieldOpsOf<F>(), former.name});
    }
    template <class K>
    requires std::derived_from<K, ConnectionPort>
    void operator()(const char* name, K*& knob, const KnobDeclaration& declaration) {
        visitor_.Knob({name, &knob, &detail::KnobOpsOf<K>(), &declaration});
    }

private:
    FieldVisitor& visitor_;
};

// The field named name when its type is F, else null. Any object with AcceptFields (nodes, canvases).
template <class F, class Owner>
F* FindField(Owner& owner, std::string_view name) {
    struct Finder final : FieldVisitor {
        std::string_view name;
        F* found = nullptr;
        void Field(const FieldSlot& slot) override {
            if (!found && name == slot.name && *slot.ops->type == typeid(F))
                found = static_cast<F*>(slot.address);
        }
        void Knob(const KnobSlot&) override {}
    } finder;
    finder.name = name;
    owner.AcceptFields(finder);
    return finder.found;
}

// The value of the integer or enumeration field named name, or none.
template <class Owner>
std::optional<int64_t> FindIntegerField(Owner& owner, std::string_view name) {
    struct Finder final : FieldVisitor {
        std::string_view name;
        std::optional<int64_t> found;
        void Field(const FieldSlot& slot) override {
            if (!found && name == slot.name && slot.ops->asInteger) found = slot.ops->asInteger(slot.address);
        }
        void Knob(const KnobSlot&) override {}
    } finder;
    finder.name = name;
    owner.AcceptFields(finder);
    return finder.found;
}

// Reads and writes an object's plain field list (no knobs) with the card model's rules: value objects as
// their constants, asset references as unique ids, former names honoured.
template <class Owner>
void ReadFieldList(Owner& owner, const rt::Json& json, rt::JsonReadContext& context) {
    struct Reader final : FieldVisitor {
        const rt::Json* json;
        rt::JsonReadContext* context;
        void Field(const FieldSlot& slot) override {
            auto it = json->find(slot.name);
            if (it == json->end() && slot.formerName) it = json->find(slot.formerName);
            if (it != json->end()) slot.ops->read(*it, slot.address, *context, slot.name);
        }
        void Knob(const KnobSlot&) override {}
    } reader;
    if (!json.is_object()) {
        context.Error("", "expected an object");
        return;
    }
    reader.json = &json;
    reader.context = &context;
    owner.AcceptFields(reader);
}

template <class Owner>
void WriteFieldList(Owner& owner, rt::Json& json, rt::JsonWriteContext& context) {
    struct Writer final : FieldVisitor {
        rt::Json* json;
        rt::JsonWriteContext* context;
        void Field(const FieldSlot& slot) override {
            (*json)[slot.name] = slot.ops->write(slot.address, *context);
        }
        void Knob(const KnobSlot&) override {}
    } writer;
    if (!json.is_object()) json = rt::Json::object();
    writer.json = &json;
    writer.context = &context;
    owner.AcceptFields(writer);
}

}  // namespace ProjectVantor::CardModel

// Declares a data asset whose JSON form follows the card model's rules (ReadFieldList / WriteFieldList
// over its Reflect member): its engine type, the field-list entry point and the JSON overrides.
#define CARDMODEL_ASSET(Class, Base, FullName)                                                 \
public:                                                                                        \
    using Super = Base;                                                                        \
    static const ::rt::TypeInfo& StaticType() {                                                \
        static const ::rt::TypeInfo type =                                                     \
            ::rt::MakeTypeInfo(FullName, &Base::StaticType(), &::rt::detail::CreateOf<Class>); \
        return type;                                                                           \
    }                                                                                          \
    const ::rt::TypeInfo& GetType() const override {                                           \
        return StaticType();                                                                   \
    }                                                                                          \
    void AcceptFields(::ProjectVantor::CardModel::FieldVisitor& visitor) {                     \
        ::ProjectVantor::CardModel::FieldSink sink(visitor);                                   \
        Reflect(sink);                                                                         \
    }                                                                                          \
    void ReadJson(const ::rt::Json& json, ::rt::JsonReadContext& context) override {           \
        ::ProjectVantor::CardModel::ReadFieldList(*this, json, context);                       \
    }                                                                                          \
    void WriteJson(::rt::Json& json, ::rt::JsonWriteContext& context) const override {         \
        ::ProjectVantor::CardModel::WriteFieldList(const_cast<Class&>(*this), json, context);  \
    }                                                                                          \
    ::rt::Object* CloneRaw() const override {                                                  \
        return ::rt::detail::CloneOf<Class>(*this);                                            \
    }                                                                                          \
                                                                                               \
private:
