/*
 * Keeps the parent and child links of the object tree and converts between local and world poses
 * by walking up those links. Only local values are stored, so a world read recurses through the
 * parents and a world write is converted to local through the parent. Reparenting runs through
 * Unlink and LinkUnder, which keep the child lists and the scene's root list in step with the
 * parent pointer. SetParent adds the checks, pose conversion, activity update and notifications
 * around them.
 */
#include "Transform.h"

#include <algorithm>

#include <fmt/format.h>

#include "GameObject.h"
#include "Log.h"
#include "PlayerLoop.h"
#include "SceneContents.h"
#include "SceneManager.h"

namespace rt {
namespace {

// Divides per axis; an axis with a zero divisor keeps its value from a, so no infinity or NaN
// reaches a scale.
Vector3 SafeDivide(Vector3 a, Vector3 b) {
    return {b.x != 0 ? a.x / b.x : a.x, b.y != 0 ? a.y / b.y : a.y, b.z != 0 ? a.z / b.z : a.z};
}

}  // namespace

// Copies the pose but no links: the copy starts without parent or children until it is linked into
// a tree.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_),
      isRect_(other.isRect_) {}

bool Transform::RefusesDestroy() const {
    GameObject* go = GetGameObject();
    // During teardown the transform has to go together with its object, so only a separate destroy
    // is refused.
    if (!go || go->IsTearingDown()) return false;
    Log::Error(
        fmt::format("Cannot destroy the Transform of '{}'; destroy the game object instead.", go->GetName()));
    return true;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = GetGameObject();
    if (!go || go->IsTearingDown() || parent == parent_) return;
    if (parent) {
        GameObject* pgo = parent->GetGameObject();
        // IsChildOf is true for the object itself, so this also catches parent == this. A cycle
        // would make the loops and recursion that follow parent_ run without end.
        if (parent->IsChildOf(this)) {
            Log::Error(fmt::format("Cannot make '{}' a child of itself or of its descendant '{}'.",
                                   go->GetName(), pgo->GetName()));
            return;
        }
        if (pgo->IsTemplate() != go->IsTemplate() || pgo->IsTearingDown()) {
            Log::Error(fmt::format("Cannot put '{}' under '{}': one is a template or being destroyed.",
                                   go->GetName(), pgo->GetName()));
            return;
        }
    }
    Vector3 position, scale;
    Quaternion rotation;
    // The world pose is computed through parent_, so it must be read before Unlink clears that
    // pointer.
    if (worldPositionStays) {
        position = GetPosition();
        rotation = GetRotation();
        scale = GetLossyScale();
    }
    Transform* oldParent = parent_;
    Unlink();
    // The scene changes only after Unlink, which needs the old scene_ to take a root off the right
    // list.
    if (parent && parent->GetGameObject()->scene_ != go->scene_)
        go->SetSceneRecursive(parent->GetGameObject()->scene_);
    LinkUnder(parent);
    // Runs after LinkUnder because the setters convert through the new parent. A world scale of 2
    // under a parent of scale 4 becomes a local scale of 0.5.
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        localScale_ = parent ? SafeDivide(scale, parent->GetLossyScale()) : scale;
    }
    OnParentChanged();
    // The tree is refreshed only when the move really switched the object on or off; a root counts
    // as having an active parent.
    bool before = go->activeInHierarchy_;
    go->UpdateActiveInHierarchy(parent ? parent->GetGameObject()->activeInHierarchy_ : true);
    if (before != go->activeInHierarchy_) PlayerLoop::RefreshTree(go);
    // Both parents hear of the change last, when links, pose and activity are already settled.
    if (oldParent) oldParent->OnChildrenChanged();
    if (parent) parent->OnChildrenChanged();
}

namespace {
// Compare this for inequality only: one SetParent raises it twice, once in Unlink and once in
// LinkUnder.
uint64_t g_hierarchyVersion = 0;
}  // namespace

uint64_t Transform::GetHierarchyVersion() {
    return g_hierarchyVersion;
}

// A negative or too large index appends to the parent's children. Expects an unlinked transform,
// since it does not remove it from an earlier list.
void Transform::LinkUnder(Transform* parent, int index) {
    ++g_hierarchyVersion;
    SceneContents::Changed();
    GameObject* go = GetGameObject();
    parent_ = parent;
    if (parent) {
        auto& list = parent->children_;
        if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
        list.insert(list.begin() + index, this);
    } else if (go && go->scene_ != 0) {
        SceneManager::AddRoot(go->scene_, go, index);
    }
}

// Leaves scene_ on the game object as it was, so a later LinkUnder with a null parent puts the
// object back among that scene's roots.
void Transform::Unlink() {
    ++g_hierarchyVersion;
    SceneContents::Changed();
    GameObject* go = GetGameObject();
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find(list.begin(), list.end(), this);
        if (it != list.end()) list.erase(it);
        parent_ = nullptr;
    } else if (go && go->scene_ != 0) {
        SceneManager::RemoveRoot(go->scene_, go);
    }
}

void Transform::TakeOver(Transform& old) {
    SceneContents::Changed();
    localRotation_ = old.localRotation_;
    localScale_ = old.localScale_;
    Transform* parent = old.parent_;
    if (parent) {
        auto& list = parent->children_;
        // Replacing the pointer in place keeps the sibling index.
        std::replace(list.begin(), list.end(), &old, this);
        parent_ = parent;
        old.parent_ = nullptr;
    }
    // A root keeps its place in the scene: the root list holds the game object, not the transform.
    children_ = std::move(old.children_);
    old.children_.clear();
    // The children still point at the old transform; without this their world poses would be
    // computed through it.
    for (Transform* child : children_) child->parent_ = this;
    // A RectTransform keeps only the depth: its rectangle starts at its anchors.
    localPosition_ = old.localPosition_;
}

Transform* Transform::GetRoot() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Descends one name per round, taking the first child that matches and never going back to try a
// later one of the same name. "a/b" finds b under the first a, "a/" gives a itself, and an empty
// path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : at->children_)
            if (child->GetGameObject()->GetName() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    GameObject* go = GetGameObject();
    // A root that belongs to no scene has no siblings to count, so it reports 0.
    return go && go->scene_ != 0 ? SceneManager::RootIndex(go->scene_, go) : 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = GetGameObject();
    if (!parent_) {
        if (go && go->scene_ != 0) SceneManager::MoveRoot(go->scene_, go, index);
        return;
    }
    auto& list = parent_->children_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    int before = static_cast<int>(it - list.begin());
    list.erase(it);
    // The clamp uses the size after the removal, so index is the final place: moving A to 2 in A,
    // B, C leaves B, C and inserts at the end, giving B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    if (index == before) return;
    SceneContents::Changed();
    parent_->OnChildrenChanged();
}

// Works from the back, so each removal leaves the other children in place. SetParent returns early
// for a child being torn down; the extra pop then still shortens the list and lets the loop end.
void Transform::DetachChildren() {
    while (!children_.empty()) {
        Transform* child = children_.back();
        child->SetParent(nullptr, true);
        if (!children_.empty() && children_.back() == child) children_.pop_back();
    }
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
}
void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Stored rotations are kept at unit length, because repeated multiplication in Rotate would
    // otherwise let rounding errors build up.
    localRotation_ = rotation.Normalized();
}
void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
}

Matrix4x4 Transform::GetLocalToWorldMatrix() const {
    // Position is read through the virtual getter, so a subclass that derives it differently is
    // respected here too.
    Matrix4x4 local = Matrix4x4::TRS(GetLocalPosition(), localRotation_, localScale_);
    return parent_ ? parent_->GetLocalToWorldMatrix() * local : local;
}

Vector3 Transform::GetPosition() const {
    return parent_ ? parent_->GetLocalToWorldMatrix().MultiplyPoint3x4(GetLocalPosition())
                   : GetLocalPosition();
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ ? parent_->GetWorldToLocalMatrix().MultiplyPoint3x4(position) : position);
}

Quaternion Transform::GetRotation() const {
    return parent_ ? parent_->GetRotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // Undoes the parent's rotation on the left, the inverse of the product in GetRotation;
    // swapping the factors would give another orientation.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->GetRotation()) * rotation : rotation);
}

Vector3 Transform::GetLossyScale() const {
    return parent_ ? Vector3::Scale(parent_->GetLossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetRight(const Vector3& direction) {
    // The rotation is built from the world axis, so the previous orientation, including any roll,
    // is discarded.
    SetRotation(Quaternion::FromToRotation(Vector3::Right(), direction));
}

void Transform::SetUp(const Vector3& direction) {
    SetRotation(Quaternion::FromToRotation(Vector3::Up(), direction));
}

void Transform::Translate(const Vector3& offset, bool worldSpace) {
    // A local offset is turned but not scaled: an offset of 1 moves one world unit even at scale
    // 2.
    SetPosition(GetPosition() + (worldSpace ? offset : TransformDirection(offset)));
}

void Transform::Rotate(const Vector3& degrees, bool worldSpace) {
    Quaternion delta = Quaternion::Euler(degrees);
    // Multiplying on the left turns about the world axes, on the right about the object's own.
    if (worldSpace)
        SetRotation(delta * GetRotation());
    else
        SetLocalRotation(localRotation_ * delta);
}

}  // namespace rt
