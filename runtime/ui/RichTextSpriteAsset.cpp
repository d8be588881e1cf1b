/*
 * Looks up inline sprites by name or index in one asset's own list and works out their aspect;
 * fallbacks are not searched here.
 */
#include "RichTextSpriteAsset.h"

namespace rt {

float SpriteGlyph::Aspect() const {
    if (width > 0 && height > 0) return width / height;
    if (Sprite* s = sprite.Get(); s && s->GetRect().height > 0)
        return s->GetRect().width / s->GetRect().height;
    return 1;
}

int RichTextSpriteAsset::FindSprite(std::string_view name) const {
    for (size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i].name == name) return static_cast<int>(i);
    return -1;
}

// The pointer refers into the sprites vector, so a later AddSprite may invalidate it; use it
// before the list changes.
const SpriteGlyph* RichTextSpriteAsset::GetGlyph(int index) const {
    return index >= 0 && index < static_cast<int>(sprites.size()) ? &sprites[index] : nullptr;
}

void RichTextSpriteAsset::AddSprite(std::string name, Sprite* sprite, float width, float height) {
    SpriteGlyph glyph;
    glyph.name = std::move(name);
    glyph.sprite.Reset(sprite);
    glyph.width = width;
    glyph.height = height;
    sprites.push_back(std::move(glyph));
}

}  // namespace rt
