/*
 * Builds a key-to-texture index on enable and answers look-ups from it, with a shared entry for
 * unknown keys.
 */
#include "LocalizedTextureGroup.h"

#include "Resources.h"

void LocalizedTextureGroup::OnEnable() {
    _texturesDictionary.clear();
    for (const LocalizedTexture& entry : _localizedTextures)
        _texturesDictionary.emplace(entry.m_key.ToString(), entry.m_texture);
    rt::Texture* missing = rt::Resources::Exists(MISSING_TEXTURE_RESOURCE)
                               ? rt::Resources::Load<rt::Texture>(MISSING_TEXTURE_RESOURCE)
                               : nullptr;
    // emplace does not overwrite, so a group's own entry under this key wins.
    _texturesDictionary.emplace(MISSING_TEXTURE, missing);
}

rt::Texture* LocalizedTextureGroup::GetTexture(std::string_view key) const {
    auto it = _texturesDictionary.find(key);
    // A listed key with an empty texture gives null, not this entry.
    if (it == _texturesDictionary.end()) it = _texturesDictionary.find(MISSING_TEXTURE);
    return it == _texturesDictionary.end() ? nullptr : it->second.Get();
}
