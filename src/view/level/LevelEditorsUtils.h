// LevelEditorsUtils: the level-art importers and lookups. Importers create one scene object per art record of
// a layout, looked up by name in a level-art set; a missing sprite or template is a log line and the next
// record goes on. Lookups answer the first match by exact name (effect templates by substring), or null.
#pragma once

#include <functional>
#include <string>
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

    // The level editor's asset look-ups: outside the editor there is no asset database, so none.
    static rt::TileBase* GetTileBaseWithInstanceID(int /*instanceId*/) { return nullptr; }
    static rt::TileBase* GetTileBaseWithGUID(std::string_view /*guid*/) { return nullptr; }
    static rt::Object* GetCardWithGUID(std::string_view /*guid*/) { return nullptr; }

    // Level-file maintenance for a developer. A file name matches a pattern of '*' and '?' as in a search.
    static bool MatchesPattern(std::string_view name, std::string_view pattern);
    // The folder's matching files by name, then those of each sub-folder, depth first.
    static void ProcessDirectory(const std::string& directory, std::vector<std::string>& files,
                                 std::string_view pattern);
    static void ProcessFile(const std::string& path, std::vector<std::string>& files);
    // Each sub-folder followed by its own sub-folders, depth first.
    static void ProcessSubDirectories(const std::string& directory, std::vector<std::string>& folders);
    // The old material names of a layout replaced by the level-art set's, written to the path + "New".
    static void FixMapMaterials(const std::string& path);
    // Whole-file read and write; the outcome is logged, a failure leaves `text` as it was.
    static bool TryToReadAllText(const std::string& path, std::string& text);
    static bool TryToWriteAllText(const std::string& path, std::string_view text);
    // One log entry with a line per render-target format and whether the renderer can draw into it.
    static void PrintSupportedRenderTextureFormats();
};

}  // namespace ProjectVantor::View
