/*
 * Passes the texture found for the key, even null, to the image.
 */
#include "LocalizeRawImage.h"

void LocalizeRawImage::Show(CobbalEngine::Core::ILocalizationManager& service) {
    m_image->SetTexture(service.GetLocalizedTexture(m_textureGroup, m_key.ToString()));
}
