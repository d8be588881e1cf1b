// NodeCanvas: a graph of nodes in authoring order, owned by the canvas. Card derives from it.
//
// The canvas owns its nodes, each node its ports, and connections only join ports of one canvas. A loaded
// canvas has no traversal until its subclass installs one (Card does so when validated).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptableObject.h"
#include "cardmodel/graph/Node.h"
#include "cardmodel/graph/NodeCanvasTraversal.h"
#include "cardmodel/graph/NodeList.h"

namespace ProjectVantor::CardModel {

class NodeCanvas : public rt::ScriptableObject {
public:
    using Super = rt::ScriptableObject;
    static const rt::TypeInfo& StaticType();
    const rt::TypeInfo& GetType() const override { return StaticType(); }
    virtual void AcceptFields(FieldVisitor& visitor);

    NodeCanvas();
    NodeCanvas(const NodeCanvas&) = delete;
    NodeCanvas& operator=(const NodeCanvas&) = delete;
    ~NodeCanvas() override;

    std::unique_ptr<NodeCanvasTraversal> Traversal;  // not stored

    // Stored.
    std::string saveName;
    std::string savePath;
    bool livesInScene = false;
    NodeList nodes;  // authoring order; an entry is null when its node could not be read
    // Editor annotations, carried as they were stored; a null entry is a broken one.
    std::vector<rt::Json> groups;
    std::vector<rt::Json> texts;

    virtual std::string m_canvasName() const { return "DEFAULT"; }
    virtual bool allowSceneSaveOnly() const { return false; }
    virtual void OnCreate() {}
    // The last step of Validate.
    virtual void ValidateSelf() {}
    virtual void OnBeforeSavingCanvas() {}
    virtual bool CanAddNode(std::string_view nodeID) { return true; }
    virtual bool CanAddNodeFromMenu(std::string_view nodeID) { return true; }
    // Further objects the canvas owns that a working copy must clone, and re-pointing to those clones.
    virtual std::vector<rt::Object*> GetOwnedAssets() { return {}; }
    virtual void CopyOwnedAssets(const ReplaceFunction& replace) {}

    // Repairs a loaded graph: drops broken annotations and nodes, rebuilds every node's ports, gives
    // bodiless ports their node and drops broken connections, each repair logged; then ValidateSelf.
    void Validate();
    // Evaluates the whole canvas with its traversal; nothing without one.
    void TraverseAll();
    // Evaluates what depends on the node with the traversal; nothing without one or without a node.
    void OnNodeChange(Node* node);

    // The canvas as the engine names it in messages: "<name> (<full type name>)".
    std::string DisplayName() const;

    // The whole graph document (see docs/cardmodel.md).
    void ReadJson(const rt::Json& json, rt::JsonReadContext& context) override;
    void WriteJson(rt::Json& json, rt::JsonWriteContext& context) const override;
    // A working copy, owned by the caller.
    rt::Object* CloneRaw() const override;

    // Clones of the owned assets of a working copy's source, kept alive by the copy.
    std::vector<std::unique_ptr<rt::Object>> ownedAssetCopies;

    template <class V>
    void Reflect(V& v) {
        v("saveName", saveName);
        v("savePath", savePath);
        v("livesInScene", livesInScene);
    }
};

}  // namespace ProjectVantor::CardModel

// Declares a canvas type: its engine type (registered by full name) and its field-list entry point.
#define CARDMODEL_CANVAS(Class, Base, FullName)                                                \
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
    void AcceptFields(::ProjectVantor::CardModel::FieldVisitor& visitor) override {            \
        ::ProjectVantor::CardModel::FieldSink sink(visitor);                                   \
        Reflect(sink);                                                                         \
    }                                                                                          \
                                                                                               \
private:
