// LevelEditorsUtils: the level-art importers and lookups. Importers create one scene object per art record of
// a layout, looked up by name in a level-art set; a missing sprite or template is a log line and the next
// record goes on. Lookups answer the first match by exact name (effect templates by substring), or null.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "GameObject.h"
#include "content/assets/LevelArtSprites.h"
#include "rendering/Tilemap.h"

namespace ProjectVantor::GameLevels::Editor {
struct Level;
}

namespace ProjectVantor::View {

class LevelEditorsUtils {
public:
    using Sections = std::vector<rt::Ref<rt::GameObject>>;
    // Receives the objects the background bake photographs (and that go afterwards).
    using BakedSink = std::function<void(rt::GameObject*)>;

    static rt::Sprite* GetPlatformSpriteFromName(std::string_view name, const LevelArtSprites* art);
    static rt::Sprite* GetPlatformSpriteGlowFromName(std::string_view name, const LevelArtSprites* art);
    static rt::Sprite* GetPlatformSupportSpriteFromName(std::string_view name, const LevelArtSprites* art);
    static rt::Sprite* GetPropSpriteFromName(std::string_view name, const LevelArtSprites* art);
    static rt::Sprite* GetWallSpriteFromName(std::string_view name, const LevelArtSprites* art);
    static rt::Sprite* GetWallPlaformSpriteFromName(std::string_view name, const LevelArtSprites* art);
    static rt::Sprite* GetBackgroundSpriteFromName(std::string_view name, const LevelArtSprites* art);
    static rt::GameObject* GetFxPrefabFromName(std::string_view name, const LevelArtSprites* art);
    static rt::Material* GetMaterialFromName(std::string_view name, const LevelArtSprites* art);

    // Every cell from floor(x), floor(y) over width x height gets the tile (null clears it).
    static void SetTileWithTileBase(float x, float y, int width, int height, rt::TileBase* tile,
                                    rt::Tilemap* tilemap);

    static void ImportPlatformsArt(GameLevels::Editor::Level& level, const LevelArtSprites* art,
                                   const Sections& sections, float shift, const BakedSink& baked);
    static void ImportPlatformsSupportArt(const GameLevels::Editor::Level& level, const LevelArtSprites* art,
                                          const Sections& sections, float shift, const BakedSink& baked);
    static void ImportPropsArt(const GameLevels::Editor::Level& level, const LevelArtSprites* art,
                               const Sections& sections, float shift, const BakedSink& baked);
    static void ImportWallsArt(const GameLevels::Editor::Level& level, const LevelArtSprites* art,
                               const Sections& sections);
    static void ImportWallPlatformsArt(const GameLevels::Editor::Level& level, const LevelArtSprites* art,
                                       const Sections& sections);
    static void ImportBackgroundArt(const GameLevels::Editor::Level& level, const LevelArtSprites* art,
                                    const Sections& sections, float shift, const BakedSink& baked);
    static void ImportFXArt(const GameLevels::Editor::Level& level, const LevelArtSprites* art,
                            const Sections& sections, float shift, const BakedSink& baked);
};

}  // namespace ProjectVantor::View
