/*
 * Turns each released tap or click into one of two events by raycasting at the release point.
 * Start finds the raycaster and event system that Update uses every frame.
 */
#include "OnClickOutside.h"

#include <vector>

#include "GameObject.h"
#include "Utilities.h"
#include "engine/debugging/Debug.h"
#include "ui/EventData.h"

using CobbalEngine::Debug;

void OnClickOutside::Start() {
    _raycaster = GetGameObject()->GetComponentInParent<rt::GraphicRaycaster>();
    _eventSystem = rt::EventSystem::GetCurrent();
    if (!_eventSystem) Debug::LogError("Missing Event system", this);
    if (!_raycaster) Debug::LogError("Missing raycaster", this);
    // Without a target there is no inside or outside to tell apart, so the component disables
    // itself and fires neither event.
    if (!m_targetRectTransform) {
        Debug::LogError("Missing target Rect Transform", this);
        SetEnabled(false);
    }
}

void OnClickOutside::Update() {
    std::optional<rt::Vector2> released = Utilities::TouchOrClickInputReleased();
    if (!released) return;
    rt::RectTransform* target = m_targetRectTransform.Get();
    bool inside = false;
    if (auto* raycaster = _raycaster.Get(); raycaster && target) {
        rt::PointerEventData data(_eventSystem.Get());
        data.position = *released;
        std::vector<rt::RaycastResult> hits;
        raycaster->Raycast(data, hits);
        // The whole hit list is searched, so the target counts as hit even when another object
        // lies above it.
        for (auto& hit : hits)
            if (hit.gameObject.Get() == target->GetGameObject()) inside = true;
    }
    if (inside)
        m_onClicInsideTheTargetRectTransform.Invoke();
    else
        m_onClicOutsideTheTargetRectTransform.Invoke();
}
