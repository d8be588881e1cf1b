#include "LocalizeRawImage.h"

#include "GameObject.h"

void LocalizeRawImage::Awake() {
    if (!m_image) m_image = GetGameObject()->GetComponent<rt::RawImage>();
    if (!m_image) {
        SetEnabled(false);
        return;
    }
    _hold.Take(m_textureGroup);
}

void LocalizeRawImage::Localize(rt::SystemLanguage) {
    auto* service = LocalizedGroupHold::Service();
    if (!service || !m_image) return;
    m_image->SetTexture(service->GetLocalizedTexture(m_textureGroup, m_key.ToString()));
}

void LocalizeRawImage::OnDestroy() {
    _hold.Give(m_textureGroup);
}
