/*
 * Finds the text targets on wake, then localizes on enable and again on each language change.
 */
#include "LocalizeText.h"

#include "GameObject.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"
#include "ui/WorldRichText.h"

namespace {
CobbalEngine::Core::ILocalizationManager* Service() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
}
}  // namespace

void LocalizeText::Awake() {
    // A target already set in the data is kept; only an empty one is looked up on the object.
    if (!m_data.text()) m_data.text(GetGameObject()->GetComponent<rt::Text>());
    if (!m_data.textMeshPro()) m_data.textMeshPro(GetGameObject()->GetComponent<rt::WorldRichText>());
    if (!m_data.text() && !m_data.textMeshPro()) SetEnabled(false);
}

void LocalizeText::OnEnable() {
    auto* service = Service();
    if (!service) return;
    // Replacing the token drops the previous subscription: never subscribed twice.
    rt::Ref<LocalizeText> self(this);
    // The callback holds a Ref and tests it, so a change raised after the component is gone does
    // nothing.
    _languageChanged = service->onLanguageChangedEvent().Subscribe([self](rt::SystemLanguage language) {
        if (self) self->Localize(language);
    });
    // The event reports only later changes, so the current language is shown here.
    LocalizeUsingCurrentLanguage();
}

void LocalizeText::Localize(rt::SystemLanguage language) {
    m_data.Localize(language);
}

void LocalizeText::LocalizeUsingCurrentLanguage() {
    if (auto* service = Service()) Localize(service->CurrentLanguage());
}
