#include "LocalizeAudioSource.h"

#include "GameObject.h"

void LocalizeAudioSource::Awake() {
    if (!m_audioSource) m_audioSource = GetGameObject()->GetComponent<rt::AudioSource>();
    if (!m_audioSource) {
        SetEnabled(false);
        return;
    }
    _hold.Take(m_audioGroup);
}

void LocalizeAudioSource::Localize(rt::SystemLanguage) {
    auto* service = LocalizedGroupHold::Service();
    if (!service || !m_audioSource) return;
    m_audioSource->SetClip(service->GetLocalizedAudioClip(m_audioGroup, m_key.ToString()));
}

void LocalizeAudioSource::OnDestroy() {
    _hold.Give(m_audioGroup);
}
