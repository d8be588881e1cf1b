/*
 * Replaces a control's children with a copy of its visual template and passes state changes,
 * language changes and sounds on to the control's parts. Respawn sets m_visual, which the state
 * calls look up each time and skip when it is null. The texts depend on two calls around each
 * respawn and on a language subscription held from enable to disable.
 */
#include "XSelectable.h"

#include "GameObject.h"
#include "RectTransform.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "ui/Selectable.h"

using CobbalEngine::Core::ILocalizationManager;
using CobbalEngine::Core::ServicesManager;

SelectableVisual* XUIHelper::Respawn(rt::Transform* control, SelectableVisual* visualPrefab) {
    if (!visualPrefab || !control) return nullptr;
    // Counts down so that a removed child can't shift the ones still to visit, and runs before the
    // copy is made so that the copy isn't destroyed with them.
    for (int k = control->GetChildCount() - 1; k >= 0; --k) rt::Destroy(control->GetChild(k)->GetGameObject());
    rt::GameObject* copy = rt::Instantiate(visualPrefab->GetGameObject(), control, false);
    if (auto* rect = dynamic_cast<rt::RectTransform*>(copy->GetTransform())) {
        rect->SetAnchorMin(rt::Vector2(0, 0));
        rect->SetAnchorMax(rt::Vector2(1, 1));
        rect->SetPivot(rt::Vector2(0.5f, 0.5f));
        rect->SetAnchoredPosition(rt::Vector2(0, 0));
    }
    return copy->GetComponent<SelectableVisual>();
}

// Respawning goes through the callback rather than straight to Respawn below, so that a control's
// own override of the operation runs too.
void XSelectable::Initialize(rt::Selectable* owner, const std::function<void()>& respawn) {
    if (m_autoRespawn) {
        if (respawn) respawn();
    } else {
        m_visual = owner->GetComponentInChildren<SelectableVisual>();
    }
}

void XSelectable::OnControlEnabled() {
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    if (!localization) return;
    _languageChanged = localization->onLanguageChangedEvent().Subscribe(
        [this](rt::SystemLanguage language) { m_localizations.Localize(language); });
    // A language change made while the control was disabled didn't reach the subscription, so the
    // texts catch up at each enable.
    m_localizations.Localize(localization->CurrentLanguage());
}

void XSelectable::OnControlDisabled() { _languageChanged.Reset(); }

void XSelectable::Respawn(rt::Transform* owner) {
    // Must come before the next call, which destroys the old children when there is a template.
    m_localizations.OnBeforeRespawn(owner);
    m_visual = XUIHelper::Respawn(owner, m_visualPrefab.Get());
    // The owner of the control keeps this record alive as long as the owner lives.
    CobbalEngine::Core::DelayedActionPool::AddFrames([this] { m_localizations.OnAfterRespawn(); }, 1,
                                                     owner ? owner->GetGameObject() : nullptr);
}

void XSelectable::InstantClearState(bool interactable) {
    if (auto* visual = m_visual.Get()) visual->InstantClearState(interactable);
}

void XSelectable::DoStateTransition(SelectionState state, bool instant, bool activeInHierarchy) {
    if (!activeInHierarchy) return;
    if (auto* visual = m_visual.Get()) visual->DoStateTransition(state, instant);
}

void XSelectable::PlayOnSelect(rt::GameObject* on) const {
    if (m_AudioOnSelect.IsValid()) m_AudioOnSelect.Post(on);
}

void XSelectable::PlayOnSubmit(rt::GameObject* on) const {
    if (m_AudioOnSubmit.IsValid()) m_AudioOnSubmit.Post(on);
}
