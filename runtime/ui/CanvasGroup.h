// CanvasGroup: opacity, interactivity and raycast blocking for a whole subtree.
//
// Groups combine up the hierarchy until one that ignores its parents: the alpha drawn is the product of
// the enabled groups' alphas; controls below are interactable only when every such group is; graphics below
// are hit by raycasts only when every such group blocks raycasts. A change of interactable tells the
// controls below (ICanvasGroupListener) at once.
#pragma once

#include "Behaviour.h"
#include "ICanvasRaycastFilter.h"

namespace rt {

class GameObject;

class ICanvasGroupListener {
public:
    virtual void OnCanvasGroupChanged() = 0;

protected:
    ~ICanvasGroupListener() = default;
};

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
    RT_OBJECT(CanvasGroup, Behaviour, "rt.CanvasGroup")
public:
    float GetAlpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool GetBlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool GetIgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore);

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override {
        return blocksRaycasts_;
    }

    // The combined alpha of the groups at and above the object.
    static float GetGroupAlpha(const GameObject* object);
    // False when a group at or above the object is not interactable.
    static bool AllowsInteraction(const GameObject* object);

    template <class V>
    void Reflect(V& v) {
        Behaviour::Reflect(v);
        v("m_Alpha", alpha_);
        v("m_Interactable", interactable_);
        v("m_BlocksRaycasts", blocksRaycasts_);
        v("m_IgnoreParentGroups", ignoreParentGroups_);
    }

protected:
    void OnEnabledChanged() override { NotifyBelow(); }

private:
    void NotifyBelow();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace rt
