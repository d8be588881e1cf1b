#include "LocalizeAudioSource.h"

#include "Application.h"
#include "GameObject.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"

namespace {
CobbalEngine::Core::ILocalizationManager* Service() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
}
}  // namespace

void LocalizeAudioSource::Awake() {
    if (!m_audioSource) m_audioSource = GetGameObject()->GetComponent<rt::AudioSource>();
    if (!m_audioSource) {
        SetEnabled(false);
        return;
    }
    if (auto* service = Service()) {
        service->AcquireLocalizedAudioGroup(m_audioGroup);
        _holdsGroup = true;
    }
}

void LocalizeAudioSource::OnEnable() {
    auto* service = Service();
    if (!service) return;
    // Replacing the token drops the previous subscription: never subscribed twice.
    rt::Ref<LocalizeAudioSource> self(this);
    _languageChanged = service->onLanguageChangedEvent().Subscribe([self](rt::SystemLanguage language) {
        if (self) self->Localize(language);
    });
    Localize(service->CurrentLanguage());
}

void LocalizeAudioSource::Localize(rt::SystemLanguage) {
    auto* service = Service();
    if (!service || !m_audioSource) return;
    m_audioSource->SetClip(service->GetLocalizedAudioClip(m_audioGroup, m_key.ToString()));
}

void LocalizeAudioSource::OnDestroy() {
    // Only a group this component holds is given back, and only while the application runs.
    if (!_holdsGroup || !rt::Application::IsPlaying()) return;
    _holdsGroup = false;
    if (auto* service = Service()) service->ReleaseLocalizedAudioGroup(m_audioGroup);
}
