// LevelArtSprites: the data asset of one level-art environment (tiles, sprites, materials, effect templates
// and colours of a level's look). The asset services load it and hand it out whole; the level builder reads
// it.
#pragma once

#include <string>
#include <vector>

#include "Color.h"
#include "GameObject.h"
#include "ScriptableObject.h"
#include "rendering/Material.h"
#include "rendering/Sprite.h"
#include "rendering/Texture.h"
#include "rendering/Tile.h"

// Platform supports of one platform width, by height.
struct PlatformSupportArtSprites {
    // One list per height; each may hold any number of sprites, and a default-constructed record
    // has three empty lists.
    std::vector<rt::Ref<rt::Sprite>> m_medium, m_short, m_tall;
    RT_FIELDS(m_medium, m_short, m_tall)
};

// The look of one kind of level area (no-hero, no-card, damage-trap zones): the zone material's overlay and
// colours, and the border decoration; no corner sprite means no border, pulses or corners.
struct AreaSettings {
    rt::Ref<rt::Texture> m_areaAdditiveTexture;
    rt::Ref<rt::Sprite> m_areaCornerSprite;
    // The colours start as white, the neutral factor in a multiplication, until a document
    // supplies others.
    rt::Color m_colorizeShaderColor = rt::Color::White();
    rt::Color m_multiplyShaderColor = rt::Color::White();
    rt::Color m_borderInnerColor = rt::Color::White();
    rt::Color m_borderOuterColor = rt::Color::White();
    RT_FIELDS(m_areaAdditiveTexture, m_areaCornerSprite, m_colorizeShaderColor, m_multiplyShaderColor,
              m_borderInnerColor, m_borderOuterColor)
};

// Three layers of one backdrop. An environment holds a list of these records, so it can carry
// several backdrops.
struct BackgroundArtSprites {
    rt::Ref<rt::Sprite> m_frontLayer, m_middleLayer, m_backLayer;
    RT_FIELDS(m_frontLayer, m_middleLayer, m_backLayer)
};

// Plain data with public fields: each field is declared here and paired with its document key in
// Reflect, so a new one needs both a declaration and a line there.
class LevelArtSprites : public rt::ScriptableObject {
    // The JSON members are only declared by this header; RT_OBJECT_JSON in ContentAssetsJson.cpp
    // defines them, and without that entry code that uses them would not link.
    RT_OBJECT(LevelArtSprites, rt::ScriptableObject, "LevelArtSprites")
public:
    using Sprites = std::vector<rt::Ref<rt::Sprite>>;
    using Materials = std::vector<rt::Ref<rt::Material>>;

    std::string m_levelName, m_codeName;
    rt::Ref<rt::TileBase> m_platformTile, m_blockingTile;
    rt::Color m_platformGlowColor = rt::Color::White();
    // Components run red, green, blue, alpha from 0 to 1, so this default is opaque red.
    rt::Color m_platformGlowCantPlayColor{1, 0, 0, 1};
    // Four defaults: opaque blue, red, green and a yellow whose green is 235/255 = 0.92156863 and
    // blue 4/255 = 0.015686275.
    rt::Color m_doorLaserColor1{0, 0, 1, 1}, m_doorLaserColor2{1, 0, 0, 1}, m_doorLaserColor3{0, 1, 0, 1},
        m_doorLaserColor4{1, 0.92156863f, 0.015686275f, 1};
    // References to materials, grouped by the section of the level they dress; the background has
    // a single material instead of a list.
    Materials m_tilemapSectionMaterials, m_supportPlatformsSectionMaterials, m_propsSectionMaterials,
        m_wallsSectionMaterials;
    rt::Ref<rt::Material> m_backgroundSectionMaterial;
    Materials m_fxSectionMaterials;
    // Plain sprites by platform width. The next declaration repeats the same six groups for the
    // glow, so a width added to one belongs in the other too.
    Sprites m_platformSpritesSmall2, m_platformSpritesMedium4, m_platformSpritesWide6,
        m_platformSpritesExtraWide10, m_platformSpritesExtraExtraWide16, m_platformSpritesMiddle;
    Sprites m_platformSpritesGlowSmall2, m_platformSpritesGlowMedium4, m_platformSpritesGlowWide6,
        m_platformSpritesGlowExtraWide10, m_platformSpritesGlowExtraExtraWide16, m_platformSpritesMiddleGlow;
    // These sets match the platform sprite groups by name except at the end: supports have a
    // Full12 set where the sprites have a middle group.
    PlatformSupportArtSprites m_platformSupportSpritesSmall2, m_platformSupportSpritesMedium4,
        m_platformSupportSpritesWide6, m_platformSupportSpritesExtraWide10,
        m_platformSupportSpritesExtraExtraWide16, m_platformSupportSpritesFull12;
    Sprites m_propsSprites, m_wallsSprites, m_wallPlatformsSprites, m_wallPlatformsSpritesGlow;
    std::vector<BackgroundArtSprites> m_backgrounds;
    std::vector<rt::Ref<rt::GameObject>> m_fxPrefabs;
    // Three separate records of the same type; changing the look of one kind of area leaves the
    // other two alone.
    AreaSettings m_noHeroAreaSettings, m_noCardAreaSettings, m_damageTrapZoneSettings;

    // A template, so one field list serves whatever visitor is passed in and the keys stay the
    // same for all of them.
    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
        v("m_levelName", m_levelName);
        v("m_codeName", m_codeName);
        v("m_platformTile", m_platformTile);
        v("m_blockingTile", m_blockingTile);
        v("m_platformGlowColor", m_platformGlowColor);
        v("m_platformGlowCantPlayColor", m_platformGlowCantPlayColor);
        v("m_doorLaserColor1", m_doorLaserColor1);
        v("m_doorLaserColor2", m_doorLaserColor2);
        v("m_doorLaserColor3", m_doorLaserColor3);
        v("m_doorLaserColor4", m_doorLaserColor4);
        v("m_tilemapSectionMaterials", m_tilemapSectionMaterials);
        v("m_supportPlatformsSectionMaterials", m_supportPlatformsSectionMaterials);
        v("m_propsSectionMaterials", m_propsSectionMaterials);
        v("m_wallsSectionMaterials", m_wallsSectionMaterials);
        v("m_backgroundSectionMaterial", m_backgroundSectionMaterial);
        v("m_fxSectionMaterials", m_fxSectionMaterials);
        v("m_platformSpritesSmall2", m_platformSpritesSmall2);
        v("m_platformSpritesMedium4", m_platformSpritesMedium4);
        v("m_platformSpritesWide6", m_platformSpritesWide6);
        v("m_platformSpritesExtraWide10", m_platformSpritesExtraWide10);
        v("m_platformSpritesExtraExtraWide16", m_platformSpritesExtraExtraWide16);
        v("m_platformSpritesMiddle", m_platformSpritesMiddle);
        v("m_platformSpritesGlowSmall2", m_platformSpritesGlowSmall2);
        v("m_platformSpritesGlowMedium4", m_platformSpritesGlowMedium4);
        v("m_platformSpritesGlowWide6", m_platformSpritesGlowWide6);
        v("m_platformSpritesGlowExtraWide10", m_platformSpritesGlowExtraWide10);
        v("m_platformSpritesGlowExtraExtraWide16", m_platformSpritesGlowExtraExtraWide16);
        v("m_platformSpritesMiddleGlow", m_platformSpritesMiddleGlow);
        // The six support entries are records, not lists of references; their own RT_FIELDS name
        // the keys inside them.
        v("m_platformSupportSpritesSmall2", m_platformSupportSpritesSmall2);
        v("m_platformSupportSpritesMedium4", m_platformSupportSpritesMedium4);
        v("m_platformSupportSpritesWide6", m_platformSupportSpritesWide6);
        v("m_platformSupportSpritesExtraWide10", m_platformSupportSpritesExtraWide10);
        v("m_platformSupportSpritesExtraExtraWide16", m_platformSupportSpritesExtraExtraWide16);
        v("m_platformSupportSpritesFull12", m_platformSupportSpritesFull12);
        v("m_propsSprites", m_propsSprites);
        v("m_wallsSprites", m_wallsSprites);
        v("m_wallPlatformsSprites", m_wallPlatformsSprites);
        v("m_wallPlatformsSpritesGlow", m_wallPlatformsSpritesGlow);
        v("m_backgrounds", m_backgrounds);
        v("m_fxPrefabs", m_fxPrefabs);
        v("m_noHeroAreaSettings", m_noHeroAreaSettings);
        v("m_noCardAreaSettings", m_noCardAreaSettings);
        v("m_damageTrapZoneSettings", m_damageTrapZoneSettings);
    }
};
