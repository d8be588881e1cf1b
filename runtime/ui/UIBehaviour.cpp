/*
 * Finds the component's RectTransform, and on Awake adds one when the component requires it and
 * has none.
 */
#include "UIBehaviour.h"

#include "GameObject.h"

namespace rt {

RectTransform* UIBehaviour::GetRectTransform() const {
    return RectTransform::From(GetTransform());
}

void UIBehaviour::Awake() {
    if (RequiresRectTransform() && !GetRectTransform() && GetGameObject())
        GetGameObject()->AddComponent<RectTransform>();
}

}  // namespace rt
