/*
 * Drives small widgets from engine callbacks, each class on its own with no state shared between
 * them. Three undo in the closing callback what they did while active: the list toggler shows its
 * children again, the blink tween is killed, the animator speed returns to 1. The slider and the
 * grid wrap toolkit handlers, and their results depend on when the base call runs.
 */
#include "SmallBehaviours.h"

#include "Time.h"
#include "animation/Animator.h"
#include "tween/Tweens.h"
#include "ui/UiTweens.h"

void AutoUIElementToggler::OnEnable() {
    m_children.clear();
    if (auto* c = content.Get())
        for (int k = 0; k < c->GetChildCount(); ++k)
            if (auto* r = rt::RectTransform::From(c->GetChild(k))) m_children.emplace_back(r);
}

void AutoUIElementToggler::LateUpdate() {
    rt::RectTransform* c = content.Get();
    rt::RectTransform* view = viewRect.Get();
    if (!c || !view) return;
    const float viewportHeight = view->GetRect().height;
    const float contentY = c->GetAnchoredPosition().y;
    // With contentY 100 and a viewport 300 high, the visible span runs from -400 to -100: a child
    // with top -350 and height 80 is shown, one with top -420 is switched off.
    for (auto& child : m_children)
        if (auto* r = child.Get())
            r->GetGameObject()->SetActive(Visible(r->GetAnchoredPosition().y, r->GetRect().height, contentY, viewportHeight));
}

void AutoUIElementToggler::OnDisable() {
    m_children.clear();
    // Walks the content rather than the cached list, so children added since OnEnable are switched
    // on too.
    if (auto* c = content.Get())
        for (int k = 0; k < c->GetChildCount(); ++k) c->GetChild(k)->GetGameObject()->SetActive(true);
}

void AutoBlink::OnEnable() {
    rt::Image* image = _image.Get();
    if (!image) return;
    image->SetColor(rt::Color(1, 1, 1, 0));
    _currentTween = rt::DOFade(image, 1, 0.3f);
    _currentTween.SetEase(rt::Ease::InOutCirc).SetLoops(-1, rt::LoopType::Yoyo);
}

void AutoBlink::OnDisable() {
    _currentTween.Kill(false);
    _currentTween = {};
}

void AutoDisable::Update() {
    m_lifeTime -= rt::Time::GetDeltaTime();
    if (m_lifeTime < 0) GetGameObject()->SetActive(false);
}

void PlayAnywhereAnimation::OnEnable() {
    GetTransform()->SetLocalScale(rt::Vector3(_baseScale, _baseScale, 1));
    if (_speed > 0) _speed = -_speed;
}

void PlayAnywhereAnimation::Update() {
    const float dt = rt::Time::GetDeltaTime();
    rt::Vector3 scale = GetTransform()->GetLocalScale();
    if (_animate) {
        rt::Vector3 candidate(scale.x + _speed * dt, scale.y + _speed * dt, scale.z);
        // A step that would leave the range is dropped and only turns the direction: at 0.81 with
        // speed -1 and a 0.02 s frame, 0.79 is below 0.8, so the scale holds for that frame and
        // then grows.
        if (candidate.x < _endScale || candidate.x > _baseScale)
            _speed = -_speed;
        else
            GetTransform()->SetLocalScale(candidate);
        return;
    }
    if (scale.x < _baseScale) {
        if (_speed < 0) _speed = -_speed;
        GetTransform()->SetLocalScale(rt::Vector3(scale.x + _speed * dt, scale.y + _speed * dt, scale.z));
    }
}

float OnPlayAnimationSpeedSet::SpeedFor(float length, float delay, bool speedUp, bool speedDown) {
    if (delay == 0) return 0;
    // A 2 s state with a delay of 4 s gets 2 / 4 * 1.1 = 0.55 if speedDown is set, and so ends
    // after about 3.6 s, just before the delay is over.
    if ((length < delay && speedDown) || (length > delay && speedUp)) return length / delay * 1.1f;
    return 0;
}

void OnPlayAnimationSpeedSet::OnStateEnter(rt::Animator& animator, const rt::AnimatorStateInfo& stateInfo, int) {
    const float speed = SpeedFor(stateInfo.length, animator.GetFloat("OnPlayDelay"), m_speedUp, m_speedDown);
    if (speed != 0) animator.SetFloat("OnPlaySpeed", speed);
}

void OnPlayAnimationSpeedSet::OnStateExit(rt::Animator& animator, const rt::AnimatorStateInfo&, int) {
    animator.SetFloat("OnPlaySpeed", 1);
}

void GameObjectHighlight::StartHighlight(rt::Material* material) {
    for (auto& o : m_gameObjectsToActivate)
        if (auto* go = o.Get()) go->SetActive(true);
    // Materials are assigned once, and only under the first object. _isDone stays false when no
    // material was given, so a later call with one still applies it.
    if (!material || _isDone || m_gameObjectsToActivate.empty() || !m_gameObjectsToActivate[0]) return;
    std::vector<rt::Image*> images;
    m_gameObjectsToActivate[0]->GetComponentsInChildren(images, true);
    for (auto* image : images) image->SetMaterial(material);
    _isDone = true;
}

void GameObjectHighlight::StopHighlight() {
    for (auto& o : m_gameObjectsToActivate)
        if (auto* go = o.Get()) go->SetActive(false);
}

void TrackableSlider::OnPointerDown(rt::PointerEventData& e) {
    // Read before the base handler runs, so a value change made by the press itself counts as part
    // of the drag.
    prevValue = static_cast<int32_t>(GetValue());
    rt::Slider::OnPointerDown(e);
}

void TrackableSlider::OnPointerUp(rt::PointerEventData& e) {
    rt::Slider::OnPointerUp(e);
    const int32_t now = static_cast<int32_t>(GetValue());
    if (now != prevValue) onSliderDone.Invoke(prevValue, now);
}

void AutoExpandGridLayoutGroup::SetLayoutHorizontal() {
    GridLayoutGroup::SetLayoutHorizontal();
    StretchCells();
}

void AutoExpandGridLayoutGroup::SetLayoutVertical() {
    GridLayoutGroup::SetLayoutVertical();
    StretchCells();
}

void AutoExpandGridLayoutGroup::StretchCells() {
    const Cells cells = ComputeCells();
    if (cells.columns <= 0 || cells.cellsPerMainAxis <= 0) return;
    const rt::Vector2 cell = GetCellSize();
    const rt::Vector2 spacing = GetSpacing();
    // The gaps come off first: a width of 320 with 3 columns and spacing 10 gives (320 - 20) / 3 =
    // 100 per cell.
    const float width = (GetRectTransform()->GetRect().width - spacing.x * (cells.columns - 1)) / cells.columns;
    const float start = GetStartOffset(0, cells.usedColumns * cell.x + (cells.usedColumns - 1) * spacing.x);
    const bool fromRight = static_cast<int>(GetStartCorner()) % 2 == 1;
    const auto& children = GetRectChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        // With 3 cells per main axis, child 5 is in column 2 when rows fill first (5 % 3) and in
        // column 1 when columns do (5 / 3).
        int column = GetStartAxis() == Axis::Horizontal ? static_cast<int>(i) % cells.cellsPerMainAxis
                                                        : static_cast<int>(i) / cells.cellsPerMainAxis;
        if (fromRight) column = cells.usedColumns - 1 - column;
        SetChildAlongAxis(children[i], 0, start + (width + spacing.x) * column, width, 1);
    }
}
