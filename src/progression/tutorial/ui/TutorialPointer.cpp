#include "TutorialPointer.h"

#include <array>
#include <vector>

#include "GameObject.h"
#include "RectTransform.h"
#include "ui/EventSystem.h"

void TutorialPointer::OnAwake() {
    instance_ = this;
    if (rt::Transform* pointer = _pointer.Get()) pointer->GetGameObject()->SetActive(false);
}

void TutorialPointer::OnOnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void TutorialPointer::Initialize(rt::Vector3 pointerPosition, rt::Vector2 pointerOffset, float pointerScale,
                                 PointerOrigin pointerOrigin) {
    Follow(nullptr);
    rt::Transform* pointer = _pointer.Get();
    if (!pointer) return;
    pointer->GetGameObject()->SetActive(true);
    pointer->SetPosition(pointerPosition + rt::Vector3(pointerOffset.x, pointerOffset.y, 0));
    const float y = pointerOrigin == PointerOrigin::TopRight ? -pointerScale : pointerScale;
    pointer->SetLocalScale(rt::Vector3(pointerScale, y, pointerScale));
}

namespace {
// What a tap at the centre of an interface element reaches first, looking through the hand itself; none when
// nothing there takes taps.
rt::GameObject* TopAtCentre(rt::RectTransform& element, const rt::Transform* hand) {
    auto* events = rt::EventSystem::GetCurrent();
    if (!events) return nullptr;
    std::array<rt::Vector3, 4> corners{};
    element.GetWorldCorners(corners);
    rt::PointerEventData pointer(events);
    pointer.position = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    static std::vector<rt::RaycastResult> hits;  // main thread only; kept to spare a list a frame
    hits.clear();
    events->RaycastAll(pointer, hits);
    for (const rt::RaycastResult& hit : hits) {
        rt::GameObject* go = hit.gameObject.Get();
        if (go && !(hand && go->GetTransform()->IsChildOf(hand))) return go;
    }
    return nullptr;
}
}  // namespace

void TutorialPointer::Follow(rt::GameObject* target) {
    _target.Reset(target);
    _following = target != nullptr;
}

bool TutorialPointer::TargetSeen() const {
    rt::GameObject* target = _target.Get();
    if (!target || !target->IsActiveInHierarchy()) return false;
    auto* element = target->GetComponent<rt::RectTransform>();
    if (!element) return true;
    // Something of the target's own screen over it (a tile's tap area over its card) does not hide it; a
    // screen drawn over it does.
    rt::GameObject* top = TopAtCentre(*element, _pointer.Get());
    return !top || top->GetComponentInParent<AbstractMenu>() == target->GetComponentInParent<AbstractMenu>();
}

void TutorialPointer::Update() {
    rt::Transform* pointer = _pointer.Get();
    if (!_following || !pointer || State() == MENU_STATE::Closed) return;
    const bool shown = TargetSeen();
    if (pointer->GetGameObject()->IsActiveSelf() != shown) pointer->GetGameObject()->SetActive(shown);
}

void TutorialPointer::OnClose(Callback onComplete) {
    Follow(nullptr);
    if (rt::Transform* pointer = _pointer.Get()) pointer->GetGameObject()->SetActive(false);
    DOTweenMenu::OnClose(std::move(onComplete));
}
