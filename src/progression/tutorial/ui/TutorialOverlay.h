// TutorialOverlay: covers the screen with a tinted or invisible image, or shows a mask over one world
// position with a hand pointer beside it; each frame the mask is held at its world position and the pointer
// follows it. In a game context a context change hides the mask and the pointer. The menu registers itself
// as Instance when created. Main thread only.
#pragma once

#include "Color.h"
#include "Event.h"
#include "RectTransform.h"
#include "Transform.h"
#include "Vector2.h"
#include "animation/Animator.h"
#include "ui/Image.h"
#include "ui/framework/menus/DOTweenMenu.h"

class TutorialOverlay : public DOTweenMenu {
    RT_OBJECT(TutorialOverlay, DOTweenMenu, "ProjectVantor.Tutorial.TutorialOverlay")
public:
    rt::Ref<rt::Image> _transparentOverlay;
    rt::Ref<rt::Image> _maskImage;
    rt::Ref<rt::Transform> _pointer;
    rt::Ref<rt::Animator> _pointerAnimator;

    static TutorialOverlay* Instance() { return instance_.Get(); }

    void Initialize(bool invisible);
    void Initialize(rt::Vector2 highlightSize, rt::Vector3 maskWorldPosition);
    void Initialize(rt::Vector2 highlightOffset, rt::Vector2 highlightSize, rt::Vector3 maskWorldPosition,
                    rt::Vector2 pointerOffset, float pointerScale, bool animateClickIcon);
    void HideUI();
    void HideOnContextChange(const std::string& context);

    const rt::Vector3& MaskWorldPosition() const { return _maskWorldPosition; }
    // Where a point of the level lies on the canvas of `element`: a screen-overlay canvas places its elements
    // in screen pixels, so the point is seen through the match camera; elsewhere it is taken as it is.
    static rt::Vector3 CanvasPointOf(const rt::Component& element, rt::Vector3 world);
    const rt::Vector2& PointerOffset() const { return _pointerOffset; }

    template <class V>
    void Reflect(V& v) {
        DOTweenMenu::Reflect(v);
        v("_transparentOverlay", _transparentOverlay);
        v("_maskImage", _maskImage);
        v("_pointer", _pointer);
        v("_pointerAnimator", _pointerAnimator);
    }

protected:
    void OnAwake() override;
    void OnOnDestroy() override;
    void LateUpdate() override;

private:
    static inline rt::Ref<TutorialOverlay> instance_;
    rt::Vector3 _maskWorldPosition;
    rt::Vector2 _pointerOffset;
    rt::Color _cachedColor;
    rt::Subscription _contextChange;
};
