// RichTextSpriteAsset: the named sprites a rich text can show inline (<sprite name=X>), with fallback
// assets searched after its own sprites. A data asset: {"$type": "rt.RichTextSpriteAsset", "m_Sprites":
// [{"m_Name": "coin", "m_Sprite": "UI/Coin", "m_Width": 0, "m_Height": 0}], "m_Fallbacks": [...]}. A glyph's
// width over height is its own size when set, else its sprite's, else 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rendering/Sprite.h"

namespace rt {

struct SpriteGlyph {
    std::string name;
    Ref<Sprite> sprite;
    float width = 0;
    float height = 0;

    float Aspect() const;

    template <class V>
    void Reflect(V& v) {
        v("m_Name", name);
        v("m_Sprite", sprite);
        v("m_Width", width);
        v("m_Height", height);
    }
};

class RichTextSpriteAsset : public Object {
    RT_OBJECT(RichTextSpriteAsset, Object, "rt.RichTextSpriteAsset")
public:
    std::vector<SpriteGlyph> sprites;
    std::vector<Ref<RichTextSpriteAsset>> fallbacks;

    // Index of the sprite named so in this asset's own list; -1 when absent.
    int FindSprite(std::string_view name) const;
    // Null outside the list.
    const SpriteGlyph* GetGlyph(int index) const;
    void AddSprite(std::string name, Sprite* sprite, float width = 0, float height = 0);

    template <class V>
    void Reflect(V& v) {
        v("m_Sprites", sprites);
        v("m_Fallbacks", fallbacks);
    }
};

}  // namespace rt
