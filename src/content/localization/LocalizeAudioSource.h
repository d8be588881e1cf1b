// LocalizeAudioSource: gives an audio source the voice clip of a localization key, taken from a localized
// audio group; it does not start playback. Holds the group from wake to destruction (through the localization
// service's holder count) and follows every language change while it is enabled. Without its target it
// disables itself when it wakes and holds nothing, so its destruction releases nothing.
#pragma once

#include <string>

#include "MonoBehaviour.h"
#include "SystemLanguage.h"
#include "audio/AudioSource.h"
#include "gamedata/SeamTypes.h"
#include "content/localization/LocalizedGroupHold.h"

class LocalizeAudioSource : public rt::MonoBehaviour {
    RT_OBJECT(LocalizeAudioSource, rt::MonoBehaviour, "LocalizeAudioSource")
public:
    rt::Ref<rt::AudioSource> m_audioSource;
    std::string m_audioGroup;
    LocalizationKey m_key;

    // The language is not used: the service holds the current one.
    void Localize(rt::SystemLanguage language);
    // True while the component holds its group.
    bool HoldsGroup() const { return _hold.Holds(); }

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("m_audioSource", m_audioSource);
        v("m_audioGroup", m_audioGroup);
        v("m_key", m_key);
    }

protected:
    void Awake() override;
    void OnEnable() override { _hold.Follow(this); }
    void OnDisable() override { _hold.Stop(); }
    void OnDestroy() override;

private:
    LocalizedGroupHold _hold{&CobbalEngine::Core::ILocalizationManager::AcquireLocalizedAudioGroup,
                             &CobbalEngine::Core::ILocalizationManager::ReleaseLocalizedAudioGroup};
};
