/*
 * Builds, writes and copies hierarchies of scene objects. Read turns a JSON tree into objects and
 * Write does the reverse, both by recursion. Clone makes the same structure straight from live
 * objects, then fills in the fields component by component, directly where it can and through JSON
 * where it cannot, and resolves references last. What Read and Clone return is owned by the object
 * table but not yet in a scene: Place or PlaceInScene gives it a scene and a parent, and Activate
 * then works out its active state from that parent.
 */
#include "ObjectTree.h"

#include <fmt/format.h>

#include "AssetReferences.h"
#include "FieldCopy.h"
#include "GameObject.h"
#include "Log.h"
#include "PlayerLoop.h"
#include "Prefab.h"
#include "RectTransform.h"
#include "SceneManager.h"
#include "Transform.h"

namespace rt {
namespace {

// Levels in one hierarchy, the root included. The root has depth 0, so an object at depth 255 is
// still made, but its children are not (255 + 1 >= 256).
constexpr int kMaxDepth = 256;

// Components that Clone had to copy through JSON, counted over the whole run.
uint64_t gCopiesThroughJson = 0;

ObjectTree::AssetResolver& Resolver() {
    // Allocated once and not freed, so it can still be used while other statics are destroyed at
    // exit.
    static auto* resolver = new ObjectTree::AssetResolver();
    return *resolver;
}

// An id is optional. When two nodes carry the same one, say 7, emplace keeps the first object
// under it and the second only adds an error.
void RegisterId(const Json& node, Object* object, JsonReadContext& c) {
    auto id = node.find("$id");
    if (id == node.end()) return;
    if (!id->is_number_integer()) {
        c.Error("$id", "expected an integer");
        return;
    }
    if (!c.localObjects.emplace(id->get<int64_t>(), object).second)
        c.Error("$id", fmt::format("{} used twice", id->get<int64_t>()));
}

}  // namespace

struct ObjectTreeAccess {
    static GameObject* NewTemplate(std::string name, bool rect = false) {
        return static_cast<GameObject*>(ObjectTable::Adopt(
            std::unique_ptr<Object>(new GameObject(GameObject::DetachedTag{}, std::move(name), rect))));
    }

    // A bad entry costs only itself: it is reported and skipped, and the entries after it are
    // still read.
    static void ReadComponents(GameObject* go, const Json& list, JsonReadContext& c) {
        if (!list.is_array()) {
            c.Error("components", "expected a list");
            return;
        }
        for (const Json& entry : list) {
            // Stays null in three cases: the entry is not an object, has no "$type", or has one
            // that is not text.
            const Json* typeName = nullptr;
            if (entry.is_object())
                if (auto it = entry.find("$type"); it != entry.end() && it->is_string()) typeName = &*it;
            if (!typeName) {
                c.Error("components", "an entry without a \"$type\" text");
                continue;
            }
            const TypeInfo* type = TypeRegistry::Find(typeName->get<std::string>());
            // A registered type that is not a component, or has no create function, is reported as
            // unknown too.
            if (!type || !type->IsA(Component::StaticType()) || !type->create) {
                c.Error("components", "unknown component type " + typeName->get<std::string>());
                continue;
            }
            Component* component = go->AddComponent(*type);
            if (!component) continue;
            component->ReadJson(entry, c);
            RegisterId(entry, component, c);
        }
    }

    // Returns null only when the node is not an object. Other mistakes are recorded in the
    // context, and the object is still made from what could be read.
    static GameObject* Read(const Json& node, JsonReadContext& c, int depth) {
        if (!node.is_object()) {
            c.Error("object", "expected an object");
            return nullptr;
        }
        std::string name = "GameObject";
        bool active = true;
        std::string tag = "Untagged";
        int layer = 0;
        if (auto it = node.find("name"); it != node.end()) ReadValue(*it, name, c, "name");
        if (auto it = node.find("active"); it != node.end()) ReadValue(*it, active, c, "active");
        if (auto it = node.find("tag"); it != node.end()) ReadValue(*it, tag, c, "tag");
        // The range is checked only after a successful read. A layer of 32 is reported and becomes
        // 0.
        if (auto it = node.find("layer");
            it != node.end() && ReadValue(*it, layer, c, "layer") && (layer < 0 || layer > 31)) {
            c.Error("layer", "outside 0 to 31");
            layer = 0;
        }
        GameObject* go = NewTemplate(std::move(name));
        go->activeSelf_ = active;
        go->tag_ = std::move(tag);
        go->layer_ = layer;
        RegisterId(node, go, c);
        if (auto it = node.find("components"); it != node.end()) ReadComponents(go, *it, c);
        auto children = node.find("children");
        if (children == node.end()) return go;
        if (!children->is_array()) {
            c.Error("children", "expected a list");
            return go;
        }
        if (depth + 1 >= kMaxDepth) {
            c.Error("children", "hierarchy deeper than 256; the rest is left out");
            return go;
        }
        // A child that is not an object yields null and is skipped without losing its siblings.
        // Each child is linked once its own subtree is complete.
        for (const Json& childNode : *children)
            if (GameObject* child = Read(childNode, c, depth + 1))
                child->GetTransform()->LinkUnder(go->GetTransform());
        return go;
    }

    // The copy's objects and components as reading the original's document would make them (same order, same
    // depth limit), with the fields still fresh; `copies` maps each original to its copy (null for the part
    // left out) and `components` pairs each original component with its copy.
    static GameObject* CopyStructure(const GameObject& go, JsonReadContext& in,
                                     PointerMap<Object*>& copies,
                                     std::vector<std::pair<const Component*, Component*>>& components,
                                     int depth) {
        // A copy of a UI object starts with its RectTransform rather than swapping a plain one out for it.
        const Transform* transform = go.GetTransform();
        // The RectTransform is asked for only when the registry holds that very type under its
        // hash; otherwise the copy starts as any other object does.
        GameObject* copy =
            NewTemplate(go.GetName(), transform && transform->IsA(RectTransform::StaticType()) &&
                                          TypeRegistry::FindByHash(RectTransform::StaticType().hash) ==
                                              &RectTransform::StaticType());
        copy->activeSelf_ = go.activeSelf_;
        copy->tag_ = go.tag_;
        copy->layer_ = go.layer_;
        // A live object can hold a layer that Read would reject, so the copy gets the same error
        // and the same fallback to 0.
        if (go.layer_ < 0 || go.layer_ > 31) {
            in.Error("layer", "outside 0 to 31");
            copy->layer_ = 0;
        }
        copies.insert(&go, copy);
        for (Component* component : go.components_) {
            const std::string& typeName = component->GetType().fullName;
            // The component's own type when it is the one registered under its name (looked up by hash,
            // without comparing names), else whatever the name is registered as.
            const TypeInfo* type = &component->GetType();
            if (TypeRegistry::FindByHash(type->hash) != type) type = TypeRegistry::Find(typeName);
            Component* made = nullptr;
            if (!type || !type->IsA(Component::StaticType()) || !type->create)
                in.Error("components", "unknown component type " + typeName);
            else
                made = copy->AddComponent(*type);
            // A component left out is, to references, an id that was never read.
            copies.insert(component, made);
            // A component left out is mapped to null above but not paired, so Clone copies no
            // fields for it.
            if (!made) continue;
            components.emplace_back(component, made);
        }
        Transform* t = go.GetTransform();
        if (!t || t->GetChildCount() == 0) return copy;
        if (depth + 1 >= kMaxDepth) {
            in.Error("children", "hierarchy deeper than 256; the rest is left out");
            // References into the part left out lead nowhere, as ids that were never read.
            detail::VisitHierarchy(&go, true, [&](GameObject* inner) {
                // This object already has its copy; only its descendants are mapped to null.
                if (inner == &go) return true;
                copies.insert(inner, nullptr);
                for (size_t i = 0; i < inner->GetComponentCount(); ++i)
                    copies.insert(inner->GetComponentAt(i), nullptr);
                return true;
            });
            return copy;
        }
        // Unlike Read, this always returns an object, so the result is linked without a test.
        for (int i = 0; i < t->GetChildCount(); ++i)
            CopyStructure(*t->GetChild(i)->GetGameObject(), in, copies, components, depth + 1)
                ->GetTransform()
                ->LinkUnder(copy->GetTransform());
        return copy;
    }

    // Ids come from the context and are written only for objects listed there, so the caller fills
    // localIds beforehand if references inside the tree are to have targets.
    static Json Write(const GameObject& go, JsonWriteContext& c) {
        Json o = Json::object();
        o["name"] = go.GetName();
        o["active"] = go.activeSelf_;
        o["tag"] = go.tag_;
        o["layer"] = go.layer_;
        if (auto it = c.localIds.find(&go); it != c.localIds.end()) o["$id"] = it->second;
        Json components = Json::array();
        for (Component* component : go.components_) {
            Json entry = Json::object();
            entry["$type"] = component->GetType().fullName;
            if (auto it = c.localIds.find(component); it != c.localIds.end()) entry["$id"] = it->second;
            // The fields go into the same JSON object as "$type" and "$id", the layout
            // ReadComponents expects.
            component->WriteJson(entry, c);
            components.push_back(std::move(entry));
        }
        o["components"] = std::move(components);
        Transform* t = go.GetTransform();
        if (t && t->GetChildCount() > 0) {
            Json children = Json::array();
            for (int i = 0; i < t->GetChildCount(); ++i)
                children.push_back(Write(*t->GetChild(i)->GetGameObject(), c));
            o["children"] = std::move(children);
        }
        return o;
    }
};

// A resolver the caller has set is kept; the default fills only an empty one.
GameObject* ObjectTree::Read(const Json& node, JsonReadContext& context) {
    if (!context.resolveAsset) context.resolveAsset = &ObjectTree::ResolveAsset;
    return ObjectTreeAccess::Read(node, context, 0);
}

Json ObjectTree::Write(const GameObject& root, JsonWriteContext& context) {
    return ObjectTreeAccess::Write(root, context);
}

// The whole structure is made before any field is copied, because a field may refer to an object
// or component later in the hierarchy, whose copy must already be in the map.
GameObject* ObjectTree::Clone(const GameObject& original) {
    JsonWriteContext out;
    std::vector<const Object*> externals;
    // The writing and the reading context share this one list, so what is recorded while a
    // component is written is there when its copy is read.
    out.externals = &externals;
    JsonReadContext in;
    in.source = original.GetName();
    in.externals = &externals;
    in.resolveAsset = &ObjectTree::ResolveAsset;
    PointerMap<Object*> copies;
    copies.reserve(64);  // a UI template's objects and components, without rehashing on the way
    std::vector<std::pair<const Component*, Component*>> components;
    components.reserve(64);
    GameObject* copy = ObjectTreeAccess::CopyStructure(original, in, copies, components, 0);
    FieldCopyContext context{&copies, &out, &in};
    for (auto [from, to] : components) {
        FieldCopyFunction direct = FindFieldCopy(from->GetType());
        // A direct copy may be missing for the type or may return false; either way the component
        // goes through JSON.
        if (direct && direct(*from, *to, context)) continue;
        ++gCopiesThroughJson;
        // Has to come before the lookup below: at() throws for a component without an id.
        PrepareJsonIds(context);
        Json entry = Json::object();
        entry["$type"] = from->GetType().fullName;
        entry["$id"] = out.localIds.at(from);
        from->WriteJson(entry, out);
        to->ReadJson(entry, in);
    }
    // Runs after the last component. Errors are only logged, and the copy is returned even if some
    // references failed.
    in.ResolveReferences();
    for (const auto& error : in.errors) Log::Warning("Instantiate: " + error);
    return copy;
}

uint64_t ObjectTree::CopiesThroughJson() {
    return gCopiesThroughJson;
}

// The tree takes its parent's scene, or the active scene when there is no parent. The scene is set
// before linking.
void ObjectTree::Place(GameObject* root, Transform* parent) {
    if (parent) {
        root->SetSceneRecursive(parent->GetGameObject()->scene_);
        root->GetTransform()->LinkUnder(parent);
    } else {
        PlaceInScene(root, SceneManager::ActiveHandle());
    }
}

void ObjectTree::PlaceInScene(GameObject* root, int sceneHandle) {
    root->SetSceneRecursive(sceneHandle);
    root->GetTransform()->LinkUnder(nullptr);
}

// The roots must be placed first, as each takes its state from its parent: under an inactive
// parent the tree stays inactive, and a root without a parent counts as having an active one. All
// roots are updated before RefreshTrees runs once for the lot, and the parents are told last.
void ObjectTree::Activate(GameObject* const* roots, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        Transform* parent = roots[i]->GetTransform()->GetParent();
        roots[i]->UpdateActiveInHierarchy(parent ? parent->GetGameObject()->IsActiveInHierarchy() : true);
    }
    PlayerLoop::RefreshTrees(roots, count);
    // The parent is looked up again, so the one told is the parent after RefreshTrees.
    for (size_t i = 0; i < count; ++i)
        if (Transform* parent = roots[i]->GetTransform()->GetParent()) parent->OnChildrenChanged();
}

// Setting an empty resolver brings back the default route in ResolveAsset.
void ObjectTree::SetAssetResolver(AssetResolver resolver) {
    Resolver() = std::move(resolver);
}

Object* ObjectTree::ResolveAsset(std::string_view path, const TypeInfo& type) {
    // Stays in scope until the return, so it spans the custom resolver as well as Prefab::Load.
    AssetReferences::ReferenceLoad forField;
    if (auto& custom = Resolver()) return custom(path, type);
    // Without a custom resolver, only plain Object, scene object and component types can be
    // loaded. A component type gets what Prefab::Load returns for the path; finding the component
    // in it is left to the caller. Other types give null.
    if (&type == &Object::StaticType() || type.IsA(GameObject::StaticType()) ||
        type.IsA(Component::StaticType()))
        return Prefab::Load(path);
    return nullptr;
}

}  // namespace rt
