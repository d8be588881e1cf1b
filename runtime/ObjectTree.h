// ObjectTree: scene objects as JSON object trees, and the cloning built on them.
//
// One object:
//     {"name": "Panel", "active": true, "tag": "Untagged", "layer": 5, "$id": 1,
//      "components": [{"$type": "rt.RectTransform", "m_SizeDelta": {"x": 200, "y": 80}},
//                     {"$type": "Game.Blinker", "$id": 2, "m_target": {"$ref": 3}}],
//      "children": [ <object>, ... ]}
// Every member is optional. A Transform or RectTransform entry fills the object's transform; other entries
// add a component of the registered type named by "$type" and read its fields. "$id" names an object or
// component so that references in the same document ({"$ref": id}) reach it; a reference by text is a
// resource path (a prefab, or whatever the asset resolver knows). A prefab document is one object (it may
// carry "$type": "rt.GameObject"); a scene document is {"roots": [<object>, ...]}.
// Faults in a document (unknown component type, wrong kinds, bad references) are reported in the read
// context and skipped; the rest of the document still loads. Hierarchies deeper than 256 are cut there.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "Object.h"

namespace rt {

class GameObject;
class Transform;

class ObjectTree {
public:
    // A template hierarchy (in no scene, never woken) from one object node; null when the node is not an
    // object. Call context.ResolveReferences() once the whole document is read.
    static GameObject* Read(const Json& node, JsonReadContext& context);
    static Json Write(const GameObject& root, JsonWriteContext& context);
    // A template copy of the hierarchy: references between its objects lead to the copies, references to
    // anything else are kept. Non-serialised state starts fresh.
    static GameObject* Clone(const GameObject& original);
    // Components that clones copied through JSON rather than field by field, since the program started (a
    // type without a direct copy, or a list that cannot be copied by address): the slow way, counted so that
    // a template that takes it is seen.
    static uint64_t CopiesThroughJson();

    // Links a template hierarchy into a scene: under `parent`, or as a root of the active scene.
    static void Place(GameObject* root, Transform* parent);
    // Puts placed roots of one scene in place (scene handle and root list).
    static void PlaceInScene(GameObject* root, int sceneHandle);
    // Wakes and enables what the placed roots hold, in execution order.
    static void Activate(GameObject* const* roots, size_t count);
    static void Activate(GameObject* root) { Activate(&root, 1); }

    // Resolves text references of documents: (resource path, wanted type) -> object or null. The default
    // finds prefabs (rt::Prefab::Load) for scene-object and untyped references.
    using AssetResolver = std::function<Object*(std::string_view path, const TypeInfo& type)>;
    static void SetAssetResolver(AssetResolver resolver);
    static Object* ResolveAsset(std::string_view path, const TypeInfo& type);
};

}  // namespace rt
