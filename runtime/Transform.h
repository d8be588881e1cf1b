// Transform: position, rotation and scale of a GameObject, and its place in the hierarchy.
//
// Local values are relative to the parent; world values are computed from the chain of parents on each read
// (no cached matrices, so a read is always current). Children keep their order (sibling index). A root's
// siblings are the other roots of its scene.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Component.h"
#include "Matrix4x4.h"
#include "Quaternion.h"
#include "Vector3.h"

namespace rt {

class Transform : public Component {
    RT_OBJECT(Transform, Component, "rt.Transform")
public:
    Transform() = default;
    Transform(const Transform& other);

    Transform* GetParent() const { return parent_; }
    // Moves under `parent` (null: to the root of its scene) as its last child. With worldPositionStays the
    // world position, rotation and scale are kept; otherwise the local values are. A parent that is this
    // object or one of its descendants, or that is a template while this is in a scene (or the reverse), is
    // refused with an error line.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* GetRoot() const;
    bool IsRoot() const { return parent_ == nullptr; }
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too

    // True for a RectTransform (cheaper than a cast on hot layout paths).
    bool IsRectTransform() const { return isRect_; }
    // Changes whenever any transform anywhere gains or loses a parent; caches of "the nearest X above"
    // compare it to know when to look again.
    static uint64_t GetHierarchyVersion();

    int GetChildCount() const { return static_cast<int>(children_.size()); }
    // Null when out of range.
    Transform* GetChild(int index) const;
    // A child by name, or by path of names separated by '/'; inactive children included.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Every child becomes a root (world poses kept).
    void DetachChildren();

    virtual Vector3 GetLocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(const Vector3& position);
    const Quaternion& GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 GetLocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    const Vector3& GetLocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);

    Vector3 GetPosition() const;
    void SetPosition(const Vector3& position);
    Quaternion GetRotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale as the product of the local scales (exact without rotated non-uniform parents).
    Vector3 GetLossyScale() const;
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 GetRight() const { return GetRotation() * Vector3::Right(); }
    Vector3 GetUp() const { return GetRotation() * Vector3::Up(); }
    Vector3 GetForward() const { return GetRotation() * Vector3::Forward(); }
    // Rotates so that the axis points along the direction.
    void SetRight(const Vector3& direction);
    void SetUp(const Vector3& direction);

    Matrix4x4 GetLocalToWorldMatrix() const;
    Matrix4x4 GetWorldToLocalMatrix() const { return GetLocalToWorldMatrix().InverseAffine(); }
    Vector3 TransformPoint(const Vector3& local) const {
        return GetLocalToWorldMatrix().MultiplyPoint3x4(local);
    }
    Vector3 InverseTransformPoint(const Vector3& world) const {
        return GetWorldToLocalMatrix().MultiplyPoint3x4(world);
    }
    // Direction: rotation only. Vector: rotation and scale.
    Vector3 TransformDirection(const Vector3& d) const { return GetRotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const {
        return Quaternion::Inverse(GetRotation()) * d;
    }
    Vector3 TransformVector(const Vector3& v) const { return GetLocalToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const {
        return GetWorldToLocalMatrix().MultiplyVector(v);
    }

    // Moves by `offset`, in world space or along the object's own axes.
    void Translate(const Vector3& offset, bool worldSpace = false);
    // Rotates by Euler degrees about its own axes, or about the world axes.
    void Rotate(const Vector3& degrees, bool worldSpace = false);

    template <class V>
    void Reflect(V& v) {
        Component::Reflect(v);
        v("m_LocalPosition", localPosition_);
        v("m_LocalRotation", localRotation_);
        v("m_LocalScale", localScale_);
    }

protected:
    bool RefusesDestroy() const override;
    // The parent changed (or its rectangle may have): RectTransform recomputes what depends on it.
    virtual void OnParentChanged() {}
    // A child was added, removed, reordered, activated or deactivated: RectTransform tells its listeners.
    virtual void OnChildrenChanged() {}
    // Takes over hierarchy and pose from the transform it replaces.
    void TakeOver(Transform& old);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    bool isRect_ = false;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class ObjectTree;
    friend struct ObjectTreeAccess;
    // Hierarchy edits without activity updates; callers update activity.
    void LinkUnder(Transform* parent, int index = -1);
    void Unlink();

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace rt
