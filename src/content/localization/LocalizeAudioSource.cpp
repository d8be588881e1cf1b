/*
 * Sets the clip found for the key, or null, without starting playback.
 */
#include "LocalizeAudioSource.h"

void LocalizeAudioSource::Show(CobbalEngine::Core::ILocalizationManager& service) {
    m_audioSource->SetClip(service.GetLocalizedAudioClip(m_audioGroup, m_key.ToString()));
}
