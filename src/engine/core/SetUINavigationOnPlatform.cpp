/*
 * Copies the widget's navigation settings, swaps in the four configured neighbours and writes the
 * result back.
 */
#include "SetUINavigationOnPlatform.h"

#include "GameObject.h"
#include "engine/debugging/Debug.h"

namespace CobbalEngine::Core {

void SetUINavigationOnPlatform::DoAction(Platforms) {
    auto* selectable = GetGameObject()->GetComponent<rt::Selectable>();
    if (!selectable) {
        Debug::LogWarning("[SetUINavigationOnPlatform] " + GetGameObject()->GetName() +
                          " has no selectable.");
        return;
    }
    // This is a local copy, so the changes reach the widget only through SetNavigation; fields not
    // assigned here keep their values.
    rt::Navigation navigation = selectable->GetNavigation();
    navigation.selectOnUp = m_selectOnUp;
    navigation.selectOnDown = m_selectOnDown;
    navigation.selectOnLeft = m_selectOnLeft;
    navigation.selectOnRight = m_selectOnRight;
    selectable->SetNavigation(navigation);
}

}  // namespace CobbalEngine::Core
