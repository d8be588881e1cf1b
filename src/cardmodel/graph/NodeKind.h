// What a node kind declares besides its fields: registry ID, title, menu entry, editor sizes and the
// behaviour flags that graph evaluation reads. A kind gives only what differs from its base class, as a
// NodeKindInfo with designated initializers (in declaration order); everything else is inherited along the
// class chain, down to Node's defaults.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TypeInfo.h"
#include "cardmodel/CardVector.h"

namespace ProjectVantor::CardModel {

// A flag a kind may leave unset (inherited).
struct KindFlag {
    int8_t state = -1;
    constexpr KindFlag() = default;
    constexpr KindFlag(bool value) : state(value ? 1 : 0) {}
    constexpr bool IsSet() const { return state >= 0; }
};

// A size a kind may leave unset (inherited).
struct KindSize {
    float x = 0;
    float y = 0;
    bool set = false;
    constexpr KindSize() = default;
    constexpr KindSize(float width, float height) : x(width), y(height), set(true) {}
};

struct NodeKindInfo {
    const char* id = nullptr;        // registry ID; unset: the class name
    const char* title = nullptr;     // unset: inherited, else the node's name
    const char* menuPath = nullptr;  // editor menu entry
    KindFlag hidden;                 // not offered in the editor menu (still loads and evaluates)
    KindSize defaultSize;
    KindSize minSize;
    KindFlag autoLayout;
    KindFlag allowRecursion;              // may be calculated again although already calculated
    KindFlag blockCalculation;            // never calculated, never holds back the nodes after it
    KindFlag continueOutputsCalculation;  // after calculating, evaluation goes on into its outputs
    KindFlag canBeDeleted;
    KindFlag canBeDuplicated;
};

// A kind's declaration resolved along its class chain.
struct NodeKind {
    std::string id;
    std::optional<std::string> title;
    std::string menuPath;
    bool hidden = false;
    Vector2 defaultSize{200, 100};
    Vector2 minSize{100, 50};
    bool autoLayout = false;
    bool allowRecursion = false;
    bool blockCalculation = false;
    bool continueOutputsCalculation = true;
    bool canBeDeleted = true;
    bool canBeDuplicated = true;
    const rt::TypeInfo* type = nullptr;

    // Abstract kinds (the bases of families) have no constructor and are never registered.
    bool IsConcrete() const { return type && type->create; }

    static NodeKind Resolve(const char* id, const rt::TypeInfo& type, const NodeKind& base,
                            const NodeKindInfo& info);
};

}  // namespace ProjectVantor::CardModel

// clang-format off
// Declares a node kind: its engine type (registered by full name), its resolved kind, its ID constant and the
// field-list entry point. Reflect must list the kind's fields after Base::Reflect(v).
#define CARDMODEL_NODE_KIND(Class, Base, FullName, ...)                                                      \
public:                                                                                                      \
    using Super = Base;                                                                                      \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wmissing-field-initializers\"")     \
    static constexpr ::ProjectVantor::CardModel::NodeKindInfo kKindInfo{__VA_ARGS__};                        \
    _Pragma("GCC diagnostic pop")                                                                            \
    static constexpr const char* ID = kKindInfo.id ? kKindInfo.id : #Class;                                  \
    static const ::rt::TypeInfo& StaticType() {                                                              \
        static const ::rt::TypeInfo type =                                                                   \
            ::rt::MakeTypeInfo(FullName, &Base::StaticType(), &::rt::detail::CreateOf<Class>);               \
        return type;                                                                                         \
    }                                                                                                        \
    const ::rt::TypeInfo& GetType() const override { return StaticType(); }                                  \
    static const ::ProjectVantor::CardModel::NodeKind& StaticKind() {                                        \
        static const ::ProjectVantor::CardModel::NodeKind kind =                                             \
            ::ProjectVantor::CardModel::NodeKind::Resolve(ID, StaticType(), Base::StaticKind(), kKindInfo);  \
        return kind;                                                                                         \
    }                                                                                                        \
    const ::ProjectVantor::CardModel::NodeKind& Kind() const override { return StaticKind(); }               \
    void AcceptFields(::ProjectVantor::CardModel::FieldVisitor& visitor) override {                          \
        ::ProjectVantor::CardModel::FieldSink sink(visitor);                                                 \
        Reflect(sink);                                                                                       \
    }                                                                                                        \
                                                                                                             \
private:
// clang-format on

// A node kind of the card model's namespace.
#define CARDMODEL_NODE(Class, Base, ...) \
    CARDMODEL_NODE_KIND(Class, Base, "ProjectVantor.CardModel." #Class, __VA_ARGS__)
