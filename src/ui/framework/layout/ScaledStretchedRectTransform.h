// ScaledStretchedRectTransform: keeps an element that has a local scale stretched between margins of its
// parent (in the parent's units), anchored at the parent's top-left corner; it follows the parent's size.
#pragma once

#include "MonoBehaviour.h"
#include "RectTransform.h"

class ScaledStretchedRectTransform : public rt::MonoBehaviour {
    RT_OBJECT(ScaledStretchedRectTransform, rt::MonoBehaviour, "ScaledStretchedRectTransform")
public:
    float _left = 0;
    float _right = 0;
    float _top = 0;
    float _bottom = 0;

    float Left() const { return _left; }
    float Right() const { return _right; }
    float Top() const { return _top; }
    float Bottom() const { return _bottom; }
    void Left(float v) { _left = v; Recalculate(); }
    void Right(float v) { _right = v; Recalculate(); }
    void Top(float v) { _top = v; Recalculate(); }
    void Bottom(float v) { _bottom = v; Recalculate(); }
    void Recalculate();

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_left", _left);
        v("_right", _right);
        v("_top", _top);
        v("_bottom", _bottom);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    rt::Ref<rt::RectTransform> _cachedRectTransform;
    rt::Ref<rt::RectTransform> _cachedParentRectTransform;
    rt::Vector2 _parentSize;
};
