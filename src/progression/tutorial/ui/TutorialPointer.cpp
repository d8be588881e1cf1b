#include "TutorialPointer.h"

#include "GameObject.h"

void TutorialPointer::OnAwake() {
    instance_ = this;
    if (rt::Transform* pointer = _pointer.Get()) pointer->GetGameObject()->SetActive(false);
}

void TutorialPointer::OnOnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void TutorialPointer::Initialize(rt::Vector3 pointerPosition, rt::Vector2 pointerOffset, float pointerScale,
                                 PointerOrigin pointerOrigin) {
    rt::Transform* pointer = _pointer.Get();
    if (!pointer) return;
    pointer->GetGameObject()->SetActive(true);
    pointer->SetPosition(pointerPosition + rt::Vector3(pointerOffset.x, pointerOffset.y, 0));
    const float y = pointerOrigin == PointerOrigin::TopRight ? -pointerScale : pointerScale;
    pointer->SetLocalScale(rt::Vector3(pointerScale, y, pointerScale));
}

void TutorialPointer::OnClose(Callback onComplete) {
    if (rt::Transform* pointer = _pointer.Get()) pointer->GetGameObject()->SetActive(false);
    DOTweenMenu::OnClose(std::move(onComplete));
}
