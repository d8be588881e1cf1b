// CarousselScroll: the vertical drag carousel of the chest-opening screen. Rewards wait at their start
// heights; dragging up moves the first one that has not passed the centre marker, and the ones that passed it
// follow more slowly up to the end marker. Each reward is scaled by its height through a curve and darkened
// once past the centre. Completion is reported on every step for which the last reward has risen
// `_exitHeightRatio` of the way from its start to the end marker.
//
// The three element lists are kept in parallel by index. Events are single slots the owner assigns.
#pragma once

#include <functional>
#include <vector>

#include "MonoBehaviour.h"
#include "animation/AnimationCurve.h"
#include "ui/Canvas.h"
#include "ui/EventInterfaces.h"

#include "menus/collection/ChestRewardContainer.h"

class CarousselScroll : public rt::MonoBehaviour,
                        public rt::IBeginDragHandler,
                        public rt::IDragHandler,
                        public rt::IEndDragHandler,
                        public rt::IPointerClickHandler {
    RT_OBJECT(CarousselScroll, rt::MonoBehaviour, "CarousselScroll")
public:
    static constexpr float DARKEN_MAX = 0.7f;

    rt::Ref<rt::Canvas> _canvas;
    rt::Ref<rt::Transform> _center, _endPosition;
    rt::AnimationCurve _scalingCurve;
    float _inertiaSmoothingTime = 0.5f;
    float _autoSlideTime = 0.5f;
    float _centeredOffset = 50;
    float _exitHeightRatio = 1;

    std::function<void()> OnCurrentIndexChanged, OnCarousselCompleted, OnCenteredElementChanged,
        OnSlideToFirstElementEnd;

    void Initialize();
    void AddObjectToCaroussel(ChestRewardContainer* container);
    void SlideToFirstElement() { _slideToFirstElement = true; }
    void Center();
    void DragContent(float dy);

    int CurrentIndex() const { return _currentIndex; }
    void SetCurrentIndex(int index);
    ChestRewardContainer* CenteredElement() const { return _centeredElement.Get(); }
    void SetCenteredElement(ChestRewardContainer* element);
    int Count() const { return static_cast<int>(_objectsToMove.size()); }
    ChestRewardContainer* Element(int i) const { return _objectsToMove[i].Get(); }
    bool IsSliding() const { return _slideToFirstElement; }
    bool HasInertia() const { return _inertia; }

    void OnBeginDrag(rt::PointerEventData& eventData) override;
    void OnDrag(rt::PointerEventData& eventData) override;
    void OnEndDrag(rt::PointerEventData& eventData) override;
    void OnPointerClick(rt::PointerEventData& eventData) override;
    // Moves on by one reward, as a tap does; nothing while sliding in or already moving on.
    void MoveOn();
    bool IsMovingOn() const { return _moveOnTarget >= 0; }
    // One frame of the automatic slide or of inertia.
    void Step(float deltaTime);

    template <class V>
    void Reflect(V& v) {
        rt::MonoBehaviour::Reflect(v);
        v("_canvas", _canvas);
        v("_center", _center);
        v("_endPosition", _endPosition);
        v("_scalingCurve", _scalingCurve);
        v("_inertiaSmoothingTime", _inertiaSmoothingTime);
        v("_autoSlideTime", _autoSlideTime);
        v("_centeredOffset", _centeredOffset);
        v("_exitHeightRatio", _exitHeightRatio);
    }

protected:
    void Update() override;
    void OnDisable() override;

private:
    float CenterHeight() const;
    float EndHeight() const;
    void StepMoveOn(float deltaTime);

    std::vector<rt::Ref<rt::Transform>> _transformCache;
    std::vector<rt::Ref<ChestRewardContainer>> _objectsToMove;
    std::vector<rt::Vector3> _startPositions;
    bool _inertia = false;
    float _inertiaCurrentTime = 0;
    float _verticalVelocity = 0;
    bool _slideToFirstElement = false;
    int _currentIndex = 0;
    int _moveOnTarget = -1;  // the reward a tap brings to the centre; Count(): past the last one
    rt::Ref<ChestRewardContainer> _centeredElement;
};
