// The authored look of one card type: its backgrounds by rarity, mana icon, silhouette and glow. Declared
// under the global name the service interfaces use (engine/core/ServiceTypes.h).
#pragma once

#include <cstdint>
#include <vector>

#include "Color.h"
#include "Object.h"
#include "gamedata/AssetReferences.h"

struct CardVisualElement {
    int32_t m_cardType = 0;
    std::vector<SpriteRef> m_cardBackground;  // by card rarity
    SpriteRef m_manaIcon;
    SpriteRef m_silhouette;
    rt::Color m_glowColor;
    RT_FIELDS(m_cardType, m_cardBackground, m_manaIcon, m_silhouette, m_glowColor)
};
