// LocalizedTextureGroup: a small set of pictures of one language, by localization key; one asset per
// language and group, under "Localization/<two-letter code>/<group>". The localization service holds the
// groups that components show. A key the group lacks gives its "MISSING_TEXTURE" entry: the texture of the
// resource "Localization/MISSING_TEXTURE" when there is one, else nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Object.h"
#include "ScriptableObject.h"
#include "gamedata/ContentTypes.h"
#include "rendering/Texture.h"

struct LocalizedTexture {
    LocalizationKey m_key;
    rt::Ref<rt::Texture> m_texture;
    RT_FIELDS(m_key, m_texture)
};

class LocalizedTextureGroup : public rt::ScriptableObject {
    RT_OBJECT(LocalizedTextureGroup, rt::ScriptableObject, "LocalizedTextureGroup")
public:
    static constexpr const char* MISSING_TEXTURE = "MISSING_TEXTURE";
    static constexpr const char* MISSING_TEXTURE_RESOURCE = "Localization/MISSING_TEXTURE";

    std::vector<LocalizedTexture> _localizedTextures;

    // Indexes the entries by the lookup text of their keys; the first entry of a key wins.
    void OnEnable() override;
    rt::Texture* GetTexture(std::string_view key) const;

    template <class V>
    void Reflect(V& v) {
        v("_localizedTextures", _localizedTextures);
    }

private:
    std::map<std::string, rt::Ref<rt::Texture>, std::less<>> _texturesDictionary;
};
