#include "LocalizeRawImage.h"

#include "Application.h"
#include "GameObject.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"

namespace {
CobbalEngine::Core::ILocalizationManager* Service() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
}
}  // namespace

void LocalizeRawImage::Awake() {
    if (!m_image) m_image = GetGameObject()->GetComponent<rt::RawImage>();
    if (!m_image) {
        SetEnabled(false);
        return;
    }
    if (auto* service = Service()) {
        service->AcquireLocalizedTextureGroup(m_textureGroup);
        _holdsGroup = true;
    }
}

void LocalizeRawImage::OnEnable() {
    auto* service = Service();
    if (!service) return;
    // Replacing the token drops the previous subscription: never subscribed twice.
    rt::Ref<LocalizeRawImage> self(this);
    _languageChanged = service->onLanguageChangedEvent().Subscribe([self](rt::SystemLanguage language) {
        if (self) self->Localize(language);
    });
    Localize(service->CurrentLanguage());
}

void LocalizeRawImage::Localize(rt::SystemLanguage) {
    auto* service = Service();
    if (!service || !m_image) return;
    m_image->SetTexture(service->GetLocalizedTexture(m_textureGroup, m_key.ToString()));
}

void LocalizeRawImage::OnDestroy() {
    // Only a group this component holds is given back, and only while the application runs.
    if (!_holdsGroup || !rt::Application::IsPlaying()) return;
    _holdsGroup = false;
    if (auto* service = Service()) service->ReleaseLocalizedTextureGroup(m_textureGroup);
}
