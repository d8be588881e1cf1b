/*
 * Builds a key-to-clip index on enable and answers look-ups from it, with a shared entry for
 * unknown keys.
 */
#include "LocalizedAudioGroup.h"

#include "Resources.h"

void LocalizedAudioGroup::OnEnable() {
    _audioClipDictionary.clear();
    for (const LocalizedAudioClip& entry : _localizedAudioClips)
        _audioClipDictionary.emplace(entry.m_key.ToString(), entry.m_audioClip);
    rt::AudioClip* missing = rt::Resources::Exists(MISSING_AUDIO_CLIP_RESOURCE)
                                 ? rt::Resources::Load<rt::AudioClip>(MISSING_AUDIO_CLIP_RESOURCE)
                                 : nullptr;
    // Added last, so an entry of the group that uses this key itself takes precedence.
    _audioClipDictionary.emplace(MISSING_AUDIO_CLIP, missing);
}

rt::AudioClip* LocalizedAudioGroup::GetAudioClip(std::string_view key) const {
    auto it = _audioClipDictionary.find(key);
    // Only an absent key falls back; a listed key with an empty clip gives null.
    if (it == _audioClipDictionary.end()) it = _audioClipDictionary.find(MISSING_AUDIO_CLIP);
    return it == _audioClipDictionary.end() ? nullptr : it->second.Get();
}
