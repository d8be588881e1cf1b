#include "LocalizeMeshTexture.h"

// The renderer's material becomes its own copy, so the picture changes this mesh only.
void LocalizeMeshTexture::Prepare() {
    m_renderer->SetSharedMaterial(m_renderer->GetMaterial());
}

void LocalizeMeshTexture::Show(CobbalEngine::Core::ILocalizationManager& service) {
    if (rt::Material* material = m_renderer->GetSharedMaterial())
        material->SetMainTexture(service.GetLocalizedTexture(m_textureGroup, m_key.ToString()));
}
