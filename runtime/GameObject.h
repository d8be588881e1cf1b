// GameObject: a node of a scene, carrying a Transform and components.
//
// Ownership: the object table owns every GameObject and component; the hierarchy holds plain pointers, which
// stay valid until the object is destroyed. Hold rt::Ref<T> across frames.
// Life: a GameObject made at run time (rt::New<GameObject>("name") or GameObject::Create) is a root of the
// active scene. Objects read from a prefab document are templates: in no scene, never woken, never found by
// the searches; rt::Instantiate copies them into a scene.
// Activity: an object is active in its hierarchy when it and all its parents are active and it is in a scene;
// components wake (Awake) the first time their object is active and run their enable / disable callbacks as
// activity and their enabled flag change.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Component.h"
#include "Object.h"
#include "Scene.h"

namespace rt {

class Transform;
struct Vector3;
struct Quaternion;

class GameObject : public Object {
    RT_OBJECT(GameObject, Object, "rt.GameObject")
public:
    // A new active root object of the active scene, with a Transform. Make it with rt::New<GameObject>(name)
    // or Create, so that the object table owns it. (No default constructor: the type registry must not be
    // able to make a loose one.)
    explicit GameObject(std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    // The same as rt::New<GameObject>(name).
    static GameObject* Create(std::string name = "New Game Object");

    Transform* GetTransform() const { return transform_; }
    // Renames the object and its components.
    void SetName(std::string name);

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    // Wakes, enables or disables the components below as their activity changes (in execution order).
    void SetActive(bool active);

    const std::string& GetTag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int GetLayer() const { return layer_; }
    // 0 to 31; other values are refused with an error line.
    void SetLayer(int layer);

    // The scene holding the object; invalid for a template.
    Scene GetScene() const { return Scene(scene_); }
    bool IsTemplate() const { return scene_ == 0; }

    // Adds a component of the type (awake and enabled at once when the object is active). A Transform type
    // returns the transform (a RectTransform replaces a plain one). Null for a type that is not a component
    // or is abstract.
    Component* AddComponent(const TypeInfo& type);
    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
        return static_cast<T*>(AddComponent(T::StaticType()));
    }

    // Searches by class or by interface. "Active" means active in the hierarchy; components of inactive
    // objects are found only with includeInactive.
    template <class T>
    T* GetComponent() const;
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;  // appends
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // This object and its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object and its ancestors, nearest first.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInParent(std::vector<T*>& out, bool includeInactive = false) const;

    size_t GetComponentCount() const { return components_.size(); }
    // Index 0 is the Transform; null past the end.
    Component* GetComponentAt(size_t index) const {
        return index < components_.size() ? components_[index] : nullptr;
    }

    // The first active object of the loaded scenes with this name; a name with '/' is a path from a root.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    Object* InstantiateCopy() const override;
    Object* GetSubObject(size_t index) const override { return GetComponentAt(index); }

    // True from the moment its destruction runs (callbacks included) until it is gone.
    bool IsTearingDown() const { return tearingDown_; }

protected:
    void OnBeforeDestroy() override;

private:
    friend class Component;
    friend class Transform;
    friend class RectTransform;
    friend class PlayerLoop;
    friend class SceneManager;
    friend class ObjectTree;
    friend struct ObjectTreeAccess;
    struct DetachedTag {};
    // A detached object whose transform is a RectTransform from the start when `rect` is set.
    GameObject(DetachedTag, std::string name, bool rect = false);

    void Attach(Component* component);
    // Keeps TypeInfo::componentsInScenes: counts the component in its types while it is on a scene's object.
    static void CountInScenes(Component* component, bool inScene);
    void Detach(Component* component);
    // Recomputes activeInHierarchy below this object (parentActive: the parent's value).
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(int scene);
    void RunDestroyCallbacks();

    std::vector<Component*> components_;
    Transform* transform_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int scene_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool tearingDown_ = false;
};

// Copies of scene objects. The copy's root is named "<name>(Clone)". With a parent, the copy's local
// position, rotation and scale are the original's, taken relative to the parent (or its world pose is kept
// with instantiateInWorldSpace). Without a parent the copy is a root of the active scene.
GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent,
                                                        bool instantiateInWorldSpace = false);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, const Vector3& position,
                                                        const Quaternion& rotation,
                                                        Transform* parent = nullptr);

// Keeps a root object (or the root object of a component) across single-mode scene loads. A nested object is
// refused with a warning.
void DontDestroyOnLoad(Object* target);

// The first component of type T (class or interface) on an active object of the loaded scenes (persistent
// objects included), roots in scene order, depth first.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
// The objects the scene-wide searches (FindObjectOfType, GameObject::Find, FindWithTag ...) have visited since
// the process started: tests and benchmarks read it to tell that a path walks no scene.
uint64_t SceneSearchVisits();

namespace detail {
// Visits every object of the loaded scenes, roots in order, depth first; the visitor returns false to stop.
void VisitLoadedObjects(bool includeInactive, const std::function<bool(GameObject*)>& visit);
// Visits the object and its descendants (active ones only unless includeInactive); false from visit stops.
bool VisitHierarchy(const GameObject* root, bool includeInactive,
                    const std::function<bool(GameObject*)>& visit);
// The parent's object, or null for a root.
GameObject* ParentOf(const GameObject* object);
Object* InstantiateUnder(const Object* original, Transform* parent, bool worldSpace, const Vector3* position,
                         const Quaternion* rotation);

template <class T>
concept DeclaredComponent = requires(Component* c) {
    requires std::is_same_v<typename T::RtSelf_, T>;
    static_cast<T*>(c);
};

// An engine type that declares itself is recognised by its type chain (a failing dynamic_cast compares
// type names); interfaces and undeclared subclasses go through dynamic_cast.
template <class T>
T* As(Component* c) {
    if constexpr (DeclaredComponent<T>)
        return c->IsA(T::StaticType()) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}

// False when no scene object carries a T (known for declared types only): a search need not walk.
template <class T>
bool MayBeInScenes() {
    if constexpr (DeclaredComponent<T>)
        return T::StaticType().componentsInScenes > 0;
    else
        return true;
}
}  // namespace detail

template <class T>
T* GameObject::GetComponent() const {
    for (Component* c : components_)
        if (T* t = detail::As<T>(c)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (Component* c : components_)
        if (T* t = detail::As<T>(c)) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    detail::VisitHierarchy(this, includeInactive, [&](GameObject* go) {
        found = go->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    detail::VisitHierarchy(this, includeInactive, [&](GameObject* go) {
        go->GetComponents(out);
        return true;
    });
}

template <class T>
void Component::GetComponents(std::vector<T*>& out) const {
    gameObject_->GetComponents(out);
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
void Component::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (gameObject_) gameObject_->GetComponentsInChildren(out, includeInactive);
}

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent,
                                                        bool instantiateInWorldSpace) {
    return static_cast<T*>(
        detail::InstantiateUnder(original, parent, instantiateInWorldSpace, nullptr, nullptr));
}

template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, const Vector3& position,
                                                        const Quaternion& rotation, Transform* parent) {
    return static_cast<T*>(detail::InstantiateUnder(original, parent, true, &position, &rotation));
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    if (!detail::MayBeInScenes<T>()) return nullptr;
    T* found = nullptr;
    detail::VisitLoadedObjects(includeInactive, [&](GameObject* go) {
        found = go->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    if (!detail::MayBeInScenes<T>()) return out;
    detail::VisitLoadedObjects(includeInactive, [&](GameObject* go) {
        go->GetComponents(out);
        return true;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = detail::ParentOf(go)) {
        if (!includeInactive && !go->IsActiveInHierarchy()) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInParent(std::vector<T*>& out, bool includeInactive) const {
    for (const GameObject* go = this; go; go = detail::ParentOf(go)) {
        if (!includeInactive && !go->IsActiveInHierarchy()) continue;
        go->GetComponents(out);
    }
}

}  // namespace rt

#include "Transform.h"
