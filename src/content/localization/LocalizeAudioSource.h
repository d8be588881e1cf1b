// LocalizeAudioSource: puts the clip of a localization key, taken from a localized audio group, on an audio
// source (the shared behaviour is LocalizedGroupComponent's).
#pragma once

#include <string>

#include "audio/AudioSource.h"
#include "content/localization/LocalizedGroupComponent.h"

class LocalizeAudioSource : public LocalizedGroupComponent<LocalizeAudioSource, rt::AudioSource> {
    RT_OBJECT(LocalizeAudioSource, rt::MonoBehaviour, "LocalizeAudioSource")
public:
    rt::Ref<rt::AudioSource> m_audioSource;
    std::string m_audioGroup;

    LocalizeAudioSource()
        : LocalizedGroupComponent(&CobbalEngine::Core::ILocalizationManager::AcquireLocalizedAudioGroup,
                                  &CobbalEngine::Core::ILocalizationManager::ReleaseLocalizedAudioGroup) {}

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_audioSource", m_audioSource);
        v("m_audioGroup", m_audioGroup);
        v("m_key", m_key);
    }

private:
    friend LocalizedGroupComponent;
    rt::Ref<rt::AudioSource>& TargetRef() { return m_audioSource; }
    const std::string& Group() const { return m_audioGroup; }
    void Show(CobbalEngine::Core::ILocalizationManager& service);
};
