// UIBehaviour: the base of the UI toolkit's components. It hears of its rectangle's changes
// (IRectTransformListener) and makes sure its object has a RectTransform when it wakes.
#pragma once

#include "MonoBehaviour.h"
#include "RectTransform.h"

namespace rt {

class UIBehaviour : public MonoBehaviour, public IRectTransformListener {
    RT_OBJECT(UIBehaviour, MonoBehaviour, "rt.UIBehaviour")
public:
    // Enabled on an active object.
    bool IsActive() const { return IsActiveAndEnabled(); }
    // Null only before the component wakes on an object without one.
    RectTransform* GetRectTransform() const;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
    }

protected:
    // Subclasses that override Awake call this first.
    void Awake() override;
    // False for components that live without a rectangle (the event system).
    virtual bool RequiresRectTransform() const { return true; }
};

}  // namespace rt
