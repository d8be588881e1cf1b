// Component: the base of everything attached to a GameObject (Transform, behaviours, renderers ...).
//
// A component belongs to exactly one GameObject for its whole life; the object table owns it and the
// GameObject lists it. Destroying the GameObject destroys its components; rt::Destroy on a component removes
// it alone (its Transform excepted). Component types declare themselves with RT_OBJECT so that scene and
// prefab documents can name them by full type name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Object.h"

namespace rt {

class GameObject;
class Transform;

class Component : public Object {
    RT_OBJECT(Component, Object, "rt.Component")
public:
    Component() = default;
    // A copy is not attached to anything.
    Component(const Component& other) : Object(other) {}

    // The owner; null only for a component that was never attached.
    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;
    const std::string& GetTag() const;
    bool CompareTag(std::string_view tag) const;

    // The same searches as on the owner (GameObject.h defines them).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;

    // Cloning a component clones its whole GameObject; the result is the matching component of the copy.
    Object* InstantiateCopy() const override;

    // Destroy was requested for this component or it is going with its GameObject.
    bool IsBeingDestroyed() const { return destroying_; }

protected:
    void OnBeforeDestroy() override;
    void MarkDestroying() { destroying_ = true; }

private:
    friend class GameObject;
    friend class PlayerLoop;
    GameObject* gameObject_ = nullptr;
    bool destroying_ = false;
    bool inSceneCount_ = false;  // counted in its types' TypeInfo::componentsInScenes
};

}  // namespace rt

#include "GameObject.h"
