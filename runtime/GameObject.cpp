/*
 * Implements the life of a scene object: creation, component attachment, activity, copying,
 * searching and teardown. State sits in scene_, activeSelf_ and activeInHierarchy_, and a zero
 * scene_ keeps an object inactive and its components out of the per-type counts that let a type
 * search skip the walk. Structural methods update those flags and counts, while callbacks are left
 * to PlayerLoop, which is called once the flags are settled. Searches funnel through
 * VisitHierarchy, whose visitor returns false to stop. Copies go through InstantiateUnder, which
 * clones, names, places and only then activates.
 */
#include "GameObject.h"

#include <algorithm>

#include <fmt/format.h>

#include "Log.h"
#include "MonoBehaviour.h"
#include "ObjectTree.h"
#include "PlayerLoop.h"
#include "RectTransform.h"
#include "SceneContents.h"
#include "SceneManager.h"
#include "Transform.h"

namespace rt {

namespace {
uint64_t gSceneSearchVisits = 0;
}  // namespace

uint64_t SceneSearchVisits() {
    return gSceneSearchVisits;
}

// Adds or removes one in the component's own type and each base type, so a RectTransform entering
// a scene also raises the count of Transform. FindObjectOfType returns null without walking when a
// declared type's count is zero, so a component missed here could not be found by it.
void GameObject::CountInScenes(Component* component, bool inScene) {
    // The remembered state makes repeated calls harmless: Detach may follow a scene change that
    // already uncounted the component, and the counts must not drop twice.
    if (component->inSceneCount_ == inScene) return;
    component->inSceneCount_ = inScene;
    const int32_t change = inScene ? 1 : -1;
    for (const TypeInfo* t = &component->GetType(); t; t = t->base) t->componentsInScenes += change;
    SceneContents::Counted(component, inScene);
}

// The delegated constructor attaches the transform while scene_ is still 0, which leaves it
// uncounted; it has to be counted here once the scene is known.
GameObject::GameObject(std::string name) : GameObject(DetachedTag{}, std::move(name)) {
    scene_ = SceneManager::ActiveHandle();
    CountInScenes(transform_, scene_ != 0);
    SceneManager::AddRoot(scene_, this);
    activeInHierarchy_ = true;
}

// Leaves the object in scene 0 and inactive. The name is set before Attach, which copies it to the
// component, and the transform is attached first because index 0 is reserved for it.
GameObject::GameObject(DetachedTag, std::string name, bool rect) {
    Object::SetName(std::move(name));
    components_.reserve(4);
    transform_ = rect ? New<RectTransform>() : New<Transform>();
    Attach(transform_);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    return New<GameObject>(std::move(name));
}

// The components get their copies first, since the last line moves the string away.
void GameObject::SetName(std::string name) {
    for (Component* c : components_) c->SetName(name);
    Object::SetName(std::move(name));
}

// Only a change of the effective state reaches PlayerLoop. Under an inactive parent, switching
// activeSelf_ from false to true leaves activeInHierarchy_ false, so no refresh runs, yet the
// parent is still told that its children changed. A root counts as having an active parent.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || tearingDown_) return;
    activeSelf_ = active;
    bool before = activeInHierarchy_;
    Transform* parent = transform_->GetParent();
    UpdateActiveInHierarchy(parent ? parent->GetGameObject()->activeInHierarchy_ : true);
    if (before != activeInHierarchy_) PlayerLoop::RefreshTree(this);
    if (parent) parent->OnChildrenChanged();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error(fmt::format("A game object can only be in one layer, from 0 to 31; '{}' was given {}.",
                               GetName(), layer));
        return;
    }
    layer_ = layer;
}

// Refuses with an error for an unsuitable type, and silently returns null during teardown, so
// destroy callbacks cannot grow the component list while it is being emptied.
Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.IsA(Component::StaticType()) || !type.create) {
        Log::Error(fmt::format("Cannot add '{}' to '{}': not a component type that can be made.",
                               type.fullName, GetName()));
        return nullptr;
    }
    if (tearingDown_) return nullptr;
    if (type.IsA(Transform::StaticType())) {
        // An object has exactly one transform, so a request for another returns the existing one;
        // the exception is a RectTransform asked of a plain Transform, which is swapped in at
        // index 0.
        if (type.IsA(RectTransform::StaticType()) && !dynamic_cast<RectTransform*>(transform_)) {
            auto* rect = New<RectTransform>();
            Transform* old = transform_;
            rect->gameObject_ = this;
            rect->SetName(GetName());
            components_[0] = rect;
            CountInScenes(old, false);
            CountInScenes(rect, scene_ != 0);
            transform_ = rect;
            // The replacement takes over from the old transform while that one is still alive. The
            // old one then loses its gameObject_ before being destroyed, so its destruction no
            // longer leads back to this object.
            rect->TakeOver(*old);
            old->gameObject_ = nullptr;
            ObjectTable::DestroyImmediate(old);
        }
        return transform_;
    }
    Object* made = type.create();
    if (!made) return nullptr;
    // The type was checked above: what it makes is a component.
    auto* component = static_cast<Component*>(made);
    ObjectTable::Adopt(std::unique_ptr<Object>(made));
    Attach(component);
    // Refresh comes after Attach, so any callback it runs already sees the component's object,
    // name and place in the list.
    if (component->IsA(MonoBehaviour::StaticType()))
        PlayerLoop::Refresh(static_cast<MonoBehaviour*>(component));
    return component;
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    for (Component* c : components_)
        if (c->IsA(type)) return c;
    return nullptr;
}

void GameObject::Attach(Component* component) {
    component->gameObject_ = this;
    component->SetName(GetName());
    components_.push_back(component);
    CountInScenes(component, scene_ != 0);
    SceneContents::Changed();
}

// Clearing transform_ along with the component is why the recursive methods test it for null
// before walking children.
void GameObject::Detach(Component* component) {
    auto it = std::find(components_.begin(), components_.end(), component);
    if (it != components_.end()) components_.erase(it);
    CountInScenes(component, false);
    if (component == transform_) transform_ = nullptr;
    SceneContents::Changed();
}

// Sets flags only; running callbacks for the change is the caller's job, as SetActive does with
// RefreshTree. Each child receives the value just computed here, so one inactive ancestor turns
// off the whole subtree whatever the activeSelf_ flags below say.
void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool active = scene_ != 0 && activeSelf_ && parentActive;
    if (active != activeInHierarchy_) SceneContents::Changed();
    activeInHierarchy_ = active;
    if (!transform_) return;
    for (Transform* child : transform_->children_)
        child->GetGameObject()->UpdateActiveInHierarchy(activeInHierarchy_);
}

// Moving from scene 0 to 2 counts the components, while moving from 2 to 3 leaves the counts
// alone. Activity depends on scene_ but is not recomputed here.
void GameObject::SetSceneRecursive(int scene) {
    if (scene != scene_) SceneContents::Changed();
    scene_ = scene;
    for (Component* c : components_) CountInScenes(c, scene != 0);
    if (!transform_) return;
    for (Transform* child : transform_->children_) child->GetGameObject()->SetSceneRecursive(scene);
}

// The whole subtree, inactive objects included, is flagged before the first callback, so a
// callback that calls SetActive or AddComponent on any of these objects has no effect.
void GameObject::RunDestroyCallbacks() {
    detail::VisitHierarchy(this, true, [](GameObject* go) {
        go->tearingDown_ = true;
        return true;
    });
    PlayerLoop::RunDestroyCallbacks(this);
}

void GameObject::OnBeforeDestroy() {
    // Children destroyed by the loop below were flagged by the topmost object's run, so they skip
    // this and their callbacks are not run again.
    if (!tearingDown_) RunDestroyCallbacks();
    // Children first; each unlinks itself from this object as it goes.
    while (transform_ && !transform_->children_.empty()) {
        Transform* child = transform_->children_.back();
        ObjectTable::DestroyImmediate(child->GetGameObject());
        // Guarantees progress: if the child is still last in the list after its destruction, it is
        // removed here, otherwise the loop would never end.
        if (!transform_->children_.empty() && transform_->children_.back() == child)
            transform_->children_.pop_back();
    }
    // The parent is fetched before Unlink breaks the tie, and is notified only if it is not itself
    // being torn down.
    Transform* parent = transform_ ? transform_->GetParent() : nullptr;
    if (transform_) transform_->Unlink();
    if (parent && !parent->GetGameObject()->IsTearingDown()) parent->OnChildrenChanged();
    // Working from the back destroys the transform at index 0 last, so the other components still
    // have it while they go.
    while (!components_.empty()) {
        Component* c = components_.back();
        ObjectTable::DestroyImmediate(c);
        if (!components_.empty() && components_.back() == c) components_.pop_back();
    }
    transform_ = nullptr;
}

Object* GameObject::InstantiateCopy() const {
    return detail::InstantiateUnder(this, nullptr, false, nullptr, nullptr);
}

// Leading slashes are dropped, so "/A/B/C" looks for an active root "A" and then "B/C" below it. A
// name without a slash matches at any depth. Empty input, or slashes alone, gives null.
GameObject* GameObject::Find(std::string_view name) {
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    if (name.empty()) return nullptr;
    auto slash = name.find('/');
    GameObject* found = nullptr;
    if (slash == std::string_view::npos) {
        detail::VisitLoadedObjects(false, [&](GameObject* go) {
            if (go->GetName() == name) found = go;
            return found == nullptr;
        });
        return found;
    }
    std::string_view first = name.substr(0, slash), rest = name.substr(slash + 1);
    SceneManager::VisitLoadedRoots([&](GameObject* root) {
        if (!root->IsActiveInHierarchy() || root->GetName() != first) return true;
        Transform* t = root->GetTransform()->Find(rest);
        // An inactive match does not end the search; a later root of the same name may still
        // supply an active one.
        if (t && t->GetGameObject()->IsActiveInHierarchy()) found = t->GetGameObject();
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    detail::VisitLoadedObjects(false, [&](GameObject* go) {
        if (go->CompareTag(tag)) found = go;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    detail::VisitLoadedObjects(false, [&](GameObject* go) {
        if (go->CompareTag(tag)) out.push_back(go);
        return true;
    });
    return out;
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace) {
    return static_cast<GameObject*>(
        detail::InstantiateUnder(original, parent, instantiateInWorldSpace, nullptr, nullptr));
}

// With a position given, the world-space flag has no bearing: the pose is set in world terms and
// the clone's local scale is not adjusted for the parent.
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return static_cast<GameObject*>(detail::InstantiateUnder(original, parent, true, &position, &rotation));
}

void DontDestroyOnLoad(Object* target) {
    GameObject* go = dynamic_cast<GameObject*>(target);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(target)) go = c->GetGameObject();
    // Null, dead and template targets are ignored without a message; only a nested object earns
    // the warning.
    if (!go || !IsAlive(go) || go->IsTemplate()) return;
    if (go->GetTransform()->GetParent()) {
        Log::Warning(
            fmt::format("DontDestroyOnLoad only works for root objects; '{}' has a parent.", go->GetName()));
        return;
    }
    SceneManager::MoveGameObjectToScene(go, SceneManager::GetPersistentScene());
}

namespace detail {

GameObject* ParentOf(const GameObject* object) {
    Transform* t = object->GetTransform();
    Transform* parent = t ? t->GetParent() : nullptr;
    return parent ? parent->GetGameObject() : nullptr;
}

// Returns true to mean "carry on", including for a null root or a skipped inactive one, so
// siblings are still visited. The visitor sees a parent before its children, and skipping an
// inactive object skips everything below it.
bool VisitHierarchy(const GameObject* root, bool includeInactive,
                    const std::function<bool(GameObject*)>& visit) {
    if (!root || (!includeInactive && !root->IsActiveInHierarchy())) return true;
    auto* go = const_cast<GameObject*>(root);
    if (!visit(go)) return false;
    Transform* t = go->GetTransform();
    if (!t) return true;
    for (int i = 0; i < t->GetChildCount(); ++i)
        if (!VisitHierarchy(t->GetChild(i)->GetGameObject(), includeInactive, visit)) return false;
    return true;
}


void VisitLoadedObjects(bool includeInactive, const std::function<bool(GameObject*)>& visit) {
    // Counts only objects handed to the visitor; inactive ones that are passed over add nothing.
    const std::function<bool(GameObject*)> counted = [&visit](GameObject* go) {
        ++gSceneSearchVisits;
        return visit(go);
    };
    SceneManager::VisitLoadedRoots(
        [&](GameObject* root) { return VisitHierarchy(root, includeInactive, counted); });
}

// Accepts an object or one of its components. For a component, the owning object is cloned whole
// and the component at the same index in the copy is returned, which relies on the clone keeping
// component order. With a parent but neither a pose nor worldSpace, the clone's local values are
// left as they are.
Object* InstantiateUnder(const Object* original, Transform* parent, bool worldSpace, const Vector3* position,
                         const Quaternion* rotation) {
    if (!IsAlive(original)) return nullptr;
    const GameObject* source = dynamic_cast<const GameObject*>(original);
    int componentIndex = -1;
    if (!source) {
        auto* component = dynamic_cast<const Component*>(original);
        if (!component || !component->GetGameObject()) return nullptr;
        source = component->GetGameObject();
        for (size_t i = 0; i < source->GetComponentCount(); ++i)
            if (source->GetComponentAt(i) == component) componentIndex = static_cast<int>(i);
    }
    if (parent && (!IsAlive(parent) || parent->GetGameObject()->IsTemplate() ||
                   parent->GetGameObject()->IsTearingDown())) {
        Log::Error(fmt::format("Cannot instantiate '{}' under a template or an object being destroyed.",
                               source->GetName()));
        return nullptr;
    }
    Vector3 worldPosition = position ? *position : source->GetTransform()->GetPosition();
    Quaternion worldRotation = rotation ? *rotation : source->GetTransform()->GetRotation();
    Vector3 worldScale = source->GetTransform()->GetLossyScale();

    GameObject* copy = ObjectTree::Clone(*source);
    if (!copy) return nullptr;
    copy->SetName(source->GetName() + "(Clone)");
    ObjectTree::Place(copy, parent);
    Transform* t = copy->GetTransform();
    // Giving only one of the two still sets both; the other falls back to the source's world
    // value.
    if (position || rotation) {
        t->SetPosition(worldPosition);
        t->SetRotation(worldRotation);
    } else if (parent && worldSpace) {
        t->SetPosition(worldPosition);
        t->SetRotation(worldRotation);
        Vector3 ps = parent->GetLossyScale();
        // Divides out the parent's scale: a world scale of 6 under a parent scale of 2 becomes a
        // local 3. An axis where the parent is 0 keeps the world value, avoiding a division by
        // zero.
        t->SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                          ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                          ps.z != 0 ? worldScale.z / ps.z : worldScale.z});
    }
    // Activation can run component callbacks that destroy the copy, so it is watched through a Ref
    // and null is returned if it did not survive.
    Ref<GameObject> alive(copy);
    ObjectTree::Activate(copy);
    if (!alive) return nullptr;
    return componentIndex < 0 ? static_cast<Object*>(copy)
                              : copy->GetComponentAt(static_cast<size_t>(componentIndex));
}

}  // namespace detail

}  // namespace rt
