#include "LocalizeMeshTexture.h"

#include "Application.h"
#include "GameObject.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/ServicesManager.h"

namespace {
CobbalEngine::Core::ILocalizationManager* Service() {
    return CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::ILocalizationManager>();
}
}  // namespace

void LocalizeMeshTexture::Awake() {
    if (!m_renderer) m_renderer = GetGameObject()->GetComponent<rt::MeshRenderer>();
    if (!m_renderer) {
        SetEnabled(false);
        return;
    }
    // The renderer's material becomes its own copy, so the picture changes this mesh only.
    m_renderer->SetSharedMaterial(m_renderer->GetMaterial());
    if (auto* service = Service()) {
        service->AcquireLocalizedTextureGroup(m_textureGroup);
        _holdsGroup = true;
    }
}

void LocalizeMeshTexture::OnEnable() {
    auto* service = Service();
    if (!service) return;
    // Replacing the token drops the previous subscription: never subscribed twice.
    rt::Ref<LocalizeMeshTexture> self(this);
    _languageChanged = service->onLanguageChangedEvent().Subscribe([self](rt::SystemLanguage language) {
        if (self) self->Localize(language);
    });
    Localize(service->CurrentLanguage());
}

void LocalizeMeshTexture::Localize(rt::SystemLanguage) {
    auto* service = Service();
    if (!service || !m_renderer) return;
    if (rt::Material* material = m_renderer->GetSharedMaterial())
        material->SetMainTexture(service->GetLocalizedTexture(m_textureGroup, m_key.ToString()));
}

void LocalizeMeshTexture::OnDestroy() {
    // Only a group this component holds is given back, and only while the application runs.
    if (!_holdsGroup || !rt::Application::IsPlaying()) return;
    _holdsGroup = false;
    if (auto* service = Service()) service->ReleaseLocalizedTextureGroup(m_textureGroup);
}
