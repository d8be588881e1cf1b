/*
 * Queues a layout rebuild from the element's rectangle, but only while its object is active.
 */
#include "LayoutElement.h"

#include "LayoutRebuilder.h"

namespace rt {

void LayoutElement::SetDirty() {
    if (GetGameObject() && GetGameObject()->IsActiveInHierarchy())
        LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

}  // namespace rt
