// LocalizedAudioGroup: a small set of voice clips of one language, by localization key; one asset per
// language and group, under "Localization/<two-letter code>/<group>". A key the group lacks gives its
// "MISSING_AUDIO_CLIP" entry: the clip of the resource "Localization/MISSING_AUDIO_CLIP" when there is one,
// else nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Object.h"
#include "ScriptableObject.h"
#include "audio/AudioClip.h"
#include "gamedata/ContentTypes.h"

struct LocalizedAudioClip {
    LocalizationKey m_key;
    rt::Ref<rt::AudioClip> m_audioClip;
    RT_FIELDS(m_key, m_audioClip)
};

class LocalizedAudioGroup : public rt::ScriptableObject {
    RT_OBJECT(LocalizedAudioGroup, rt::ScriptableObject, "LocalizedAudioGroup")
public:
    static constexpr const char* MISSING_AUDIO_CLIP = "MISSING_AUDIO_CLIP";
    static constexpr const char* MISSING_AUDIO_CLIP_RESOURCE = "Localization/MISSING_AUDIO_CLIP";

    std::vector<LocalizedAudioClip> _localizedAudioClips;

    // Indexes the entries by the lookup text of their keys; the first entry of a key wins.
    void OnEnable() override;
    rt::AudioClip* GetAudioClip(std::string_view key) const;

    template <class V>
    void Reflect(V& v) {
        v("_localizedAudioClips", _localizedAudioClips);
    }

private:
    std::map<std::string, rt::Ref<rt::AudioClip>, std::less<>> _audioClipDictionary;
};
