/*
 * Every source of movement (a drag, inertia, a tap's move, the opening slide) ends in DragContent,
 * which moves, scales and colours the rewards for one vertical step, then updates the centred
 * element, the current index and completion. Step lets one source act per frame: the slide first,
 * then a tap's move, then inertia. Heights are compared with the centre and end markers and with
 * the start heights recorded as rewards are added. Initialize clears the lists and the callbacks,
 * so the owner adds rewards and assigns callbacks after it.
 */
#include "menus/collection/CarousselScroll.h"

#include <algorithm>
#include <cmath>

#include "GameObject.h"
#include "Time.h"
#include "Transform.h"

namespace {

void MoveBy(rt::Transform* t, float dy) {
    rt::Vector3 p = t->GetPosition();
    p.y += dy;
    t->SetPosition(p);
}

void MoveTo(rt::Transform* t, float y) {
    rt::Vector3 p = t->GetPosition();
    p.y = y;
    t->SetPosition(p);
}

}  // namespace

void CarousselScroll::Initialize() {
    _currentIndex = 0;
    _transformCache.clear();
    _objectsToMove.clear();
    _startPositions.clear();
    _centeredElement.Reset();
    _moveOnTarget = -1;
    OnCurrentIndexChanged = nullptr;
    OnCarousselCompleted = nullptr;
    OnCenteredElementChanged = nullptr;
    OnSlideToFirstElementEnd = nullptr;
}

// The height held at this moment becomes the reward's floor in DragContent while it is the current
// one or a later one, so a container must be placed before it is added.
void CarousselScroll::AddObjectToCaroussel(ChestRewardContainer* container) {
    if (!container) return;
    rt::Transform* t = container->GetTransform();
    t->SetParent(GetTransform(), true);
    _objectsToMove.emplace_back(container);
    _transformCache.emplace_back(t);
    _startPositions.push_back(t->GetPosition());
}

float CarousselScroll::CenterHeight() const {
    return _center ? _center->GetPosition().y : 0.f;
}
float CarousselScroll::EndHeight() const {
    return _endPosition ? _endPosition->GetPosition().y : 0.f;
}

void CarousselScroll::SetCurrentIndex(int index) {
    _currentIndex = index;
    if (OnCurrentIndexChanged) OnCurrentIndexChanged();
}

// DragContent calls this on every step; the early return keeps the event to real changes,
// including the change to no element.
void CarousselScroll::SetCenteredElement(ChestRewardContainer* element) {
    if (_centeredElement.Get() == element) return;
    _centeredElement.Reset(element);
    if (OnCenteredElementChanged) OnCenteredElementChanged();
}

void CarousselScroll::Center() {
    if (_currentIndex < 0 || _currentIndex >= Count() || !_transformCache[_currentIndex]) return;
    DragContent(std::fabs(_transformCache[_currentIndex]->GetPosition().y - CenterHeight()));
}

void CarousselScroll::DragContent(float dy) {
    const float hc = CenterHeight();
    const float hEnd = EndHeight();
    ChestRewardContainer* candidate = nullptr;
    for (int i = 0; i < Count(); ++i) {
        rt::Transform* t = _transformCache[i].Get();
        ChestRewardContainer* container = _objectsToMove[i].Get();
        if (!t || !container) continue;
        const float h = t->GetPosition().y;
        const float h0 = _startPositions[i].y;
        if (i == _currentIndex) {
            if (h > h0) container->Rotate(false, container->RotatorClockwise());
            // A downward step stops at the start height: from 100 with a start of 80, a step of
            // -50 lands on 80, not 50.
            if (h + dy < h0)
                MoveTo(t, h0);
            else
                MoveBy(t, dy);
        } else if (i < _currentIndex) {
            // Rewards already past the centre stop at the end marker and slow with their distance
            // from the current one. With index 3 and a step of 30, reward 2 moves 30, reward 1
            // moves 15 and reward 0 moves 10.
            const float d = h + dy < hEnd ? dy : hEnd - h;
            MoveBy(t, d / static_cast<float>(_currentIndex - i));
        } else if (h + dy < h0) {
            MoveTo(t, h0);
        }

        // Here h is still the height from before this step's move, so scale, colour and centring
        // follow where the reward stood when the step began.
        float progress;
        if (h < hc) {
            container->ChangeColor(rt::Color(1, 1, 1, 1));
            const float span = hc - h0;
            // Runs from 0 at the start height to 1 at the centre. From -400 to a centre at 0, a
            // height of -100 gives 0.75, so the rotator is three quarters of the way to upright
            // and progress is 0.375.
            const float along = span != 0 ? (h - h0) / span : 1.f;
            if (i == _currentIndex)
                if (RotateObject* rotator = container->Rotator())
                    rotator->GetTransform()->SetRotation(
                        rt::Quaternion::Slerp(rotator->LastRotation, rt::Quaternion::Identity(), along));
            progress = along * 0.5f;
        } else {
            const float span = hEnd - hc;
            // Runs from 0 at the centre to 1 at the end marker. With markers at 0 and 400, a
            // height of 200 gives 0.5: brightness 0.65 and progress 0.75.
            const float u = span != 0 ? 1.f - (hEnd - h) / span : 1.f;
            const float b = 1.f - DARKEN_MAX * u;
            container->ChangeColor(rt::Color(b, b, b, 1));
            progress = 0.5f + 0.5f * u;
        }
        const float scale = _scalingCurve.Evaluate(progress);
        t->SetLocalScale({scale, scale, scale});

        // If several rewards lie within the offset, the last in the list wins; if none does, the
        // centred element becomes null.
        if (hc - _centeredOffset < h && h < hc + _centeredOffset) candidate = container;
    }
    SetCenteredElement(candidate);

    // Uses the heights after the move and shifts the index by at most one per call. Both tests are
    // strict, so a reward resting exactly on the centre changes nothing. The index reaches Count()
    // once the last reward has passed.
    if (_currentIndex < Count() && _transformCache[_currentIndex] &&
        _transformCache[_currentIndex]->GetPosition().y > hc)
        SetCurrentIndex(_currentIndex + 1);
    else if (_currentIndex >= 1 && _currentIndex - 1 < Count() && _transformCache[_currentIndex - 1] &&
             _transformCache[_currentIndex - 1]->GetPosition().y < hc)
        SetCurrentIndex(_currentIndex - 1);

    if (Count() == 0 || !_transformCache.back()) return;
    const float hL = _transformCache.back()->GetPosition().y;
    const float hL0 = _startPositions.back().y;
    if (hL >= hL0 + _exitHeightRatio * (hEnd - hL0) && OnCarousselCompleted) OnCarousselCompleted();
}

void CarousselScroll::OnBeginDrag(rt::PointerEventData&) {
    if (_slideToFirstElement) return;
    _moveOnTarget = -1;
    _inertia = false;
    _inertiaCurrentTime = 0;
}

void CarousselScroll::OnDrag(rt::PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || _slideToFirstElement) return;
    const float scale = _canvas ? _canvas->GetTransform()->GetLossyScale().y : 1.f;
    const float dy = eventData.delta.y * scale;
    // Kept as the distance of the latest drag event, which inertia then repeats on each frame.
    _verticalVelocity = dy;
    DragContent(dy);
}

void CarousselScroll::OnEndDrag(rt::PointerEventData&) {
    if (!_slideToFirstElement) _inertia = true;
}

void CarousselScroll::OnPointerClick(rt::PointerEventData&) {
    if (IsActiveAndEnabled()) MoveOn();
}

void CarousselScroll::MoveOn() {
    if (_slideToFirstElement || IsMovingOn() || Count() == 0) return;
    _inertia = false;
    // The index may still name the centred reward or already the one after it, so the target is
    // taken from the centred reward itself: with reward 2 centred, the move goes to 3.
    const ChestRewardContainer* centered = _centeredElement.Get();
    int target = _currentIndex;
    for (int i = 0; i < Count(); ++i)
        if (centered && _objectsToMove[i].Get() == centered) target = i + 1;
    _moveOnTarget = std::min(target, Count());
}

void CarousselScroll::StepMoveOn(float deltaTime) {
    const float hc = CenterHeight();
    const float distance = Count() > 0 ? std::fabs(hc - _startPositions[0].y) : 0.f;
    // The pace would carry the first reward from its start to the centre in _autoSlideTime: 400
    // units in 0.5 s at a 0.02 s frame gives 16. The fallback of 1 keeps the move from stalling
    // when that product is zero.
    float dy = _autoSlideTime > 0 ? deltaTime * distance / _autoSlideTime : distance;
    if (dy <= 0) dy = 1.f;
    if (_moveOnTarget < Count()) {
        rt::Transform* t = _transformCache[_moveOnTarget].Get();
        if (!t) {
            _moveOnTarget = -1;
            return;
        }
        // The step is cut to the remaining distance only once the target is the current reward;
        // until then earlier rewards still have to pass the centre.
        if (_currentIndex == _moveOnTarget) {
            const float left = hc - t->GetPosition().y;
            if (left <= 0) {
                _moveOnTarget = -1;
                return;
            }
            dy = std::min(dy, left);
        }
    }
    // Past the last reward the carousel keeps rising until its owner, told of the completion, stops it.
    DragContent(dy);
}

void CarousselScroll::Update() {
    Step(rt::Time::GetDeltaTime());
}

void CarousselScroll::Step(float deltaTime) {
    if (_slideToFirstElement) {
        if (Count() > 0) {
            const float distance = CenterHeight() - _startPositions[0].y;
            DragContent(_autoSlideTime > 0 ? deltaTime * distance / _autoSlideTime : distance);
        }
        // With nothing to slide the slide ends at once rather than never.
        if (_currentIndex > 0 || Count() == 0) {
            _slideToFirstElement = false;
            if (OnSlideToFirstElementEnd) OnSlideToFirstElementEnd();
        }
        return;
    }
    if (IsMovingOn()) {
        StepMoveOn(deltaTime);
        return;
    }
    if (_inertia && _inertiaCurrentTime <= _inertiaSmoothingTime) {
        DragContent(_verticalVelocity);
        // The factor shrinks as time passes: unchanged on the first frame, then multiplied by 0.9
        // when 0.1 s has elapsed.
        _verticalVelocity = _verticalVelocity * (1.f - std::clamp(_inertiaCurrentTime, 0.f, 1.f));
        _inertiaCurrentTime += deltaTime;
    } else {
        _inertia = false;
        _inertiaCurrentTime = 0;
    }
}

void CarousselScroll::OnDisable() {
    // A reveal pauses the carousel; the tap's move goes on when it is enabled again.
    _inertia = false;
    _inertiaCurrentTime = 0;
    _verticalVelocity = 0;
}
