#include "LocalizeMeshTexture.h"

#include "GameObject.h"

void LocalizeMeshTexture::Awake() {
    if (!m_renderer) m_renderer = GetGameObject()->GetComponent<rt::MeshRenderer>();
    if (!m_renderer) {
        SetEnabled(false);
        return;
    }
    // The renderer's material becomes its own copy, so the picture changes this mesh only.
    m_renderer->SetSharedMaterial(m_renderer->GetMaterial());
    _hold.Take(m_textureGroup);
}

void LocalizeMeshTexture::Localize(rt::SystemLanguage) {
    auto* service = LocalizedGroupHold::Service();
    if (!service || !m_renderer) return;
    if (rt::Material* material = m_renderer->GetSharedMaterial())
        material->SetMainTexture(service->GetLocalizedTexture(m_textureGroup, m_key.ToString()));
}

void LocalizeMeshTexture::OnDestroy() {
    _hold.Give(m_textureGroup);
}
