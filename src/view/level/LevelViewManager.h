// LevelViewManager: the game scene's view of the level: the tilemaps of the play geometry and streams, the
// art containers, the level-art import and the background bake. The import waits for the level's art set at
// most kArtSetTimeout seconds; a set that never arrives is logged and the level is drawn without it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "GameObject.h"
#include "MonoBehaviour.h"
#include "content/assets/LevelArtSprites.h"
#include "match/controller/MatchViews.h"
#include "match/level/Level.h"
#include "rendering/Shader.h"
#include "rendering/Tile.h"
#include "rendering/Tilemap.h"
#include "view/level/BGRendering.h"
#include "view/level/LevelEditorsUtils.h"

namespace ProjectVantor::View {

struct StreamTiles {
    struct Tile {
        rt::Ref<rt::TileBase> m_tile;
        Messages::StreamDirection m_direction = Messages::StreamDirection::Up;
        RT_FIELDS(m_tile, m_direction)
    };
    Messages::StreamType m_type = Messages::StreamType::Regular;
    std::vector<Tile> m_tiles;
    std::map<Messages::StreamDirection, rt::TileBase*> _tileDict;  // built when the view starts
    RT_FIELDS(m_type, m_tiles)
};

// The index of the art set for a code name: the first inventory entry containing it, else 0.
int LevelArtSetIndex(const std::vector<std::string>& inventory, std::string_view codeName);

class LevelViewManager final : public rt::MonoBehaviour, public Match::IMatchLevelView {
    RT_OBJECT(LevelViewManager, rt::MonoBehaviour, "LevelViewManager")
public:
    static constexpr float kArtSetTimeout = 10;

    rt::Ref<rt::Tilemap> _mainTilemap, _tilemapStreams;
    rt::Ref<rt::TileBase> _defaultPlatformPlaceholder, _defaultWall, _defaultPlaceholderWall,
        _defaultBlockingTile;
    rt::Ref<rt::GameObject> m_platformSpritesGameObject, m_platformsSupportGameObject, m_propsGameObject,
        m_backgroundGameObject, m_FXGameObject, m_wallsGameObject, m_wallPlatformsGameObject;
    LevelEditorsUtils::Sections m_platformsSpritesSections, m_platformsSupportSections, m_propsSections,
        m_backgroundSections, m_FXSections, m_wallsSections, m_wallPlatformsSections;
    std::vector<std::string> m_levelArtInventory;
    std::vector<StreamTiles> _streamTiles;
    rt::Ref<BGRendering> _bgRendering;
    // Looks of the zone visuals.
    rt::Ref<rt::Material> m_animationZoneMaterial, m_borderPulseMaterial, m_laserDoorMaterial,
        m_blockingTileMaterial;
    rt::Ref<rt::Sprite> m_areaCornerSprite, m_laserDoorSprite, m_laserDoorHorizontalSprite,
        m_blockingTileSprite;
    std::vector<rt::Ref<rt::Sprite>> m_blockingTileJunctionSprites;  // by BlockingTileJunction
    // Pictures of a zone rectangle's filled centre, border lines and pulses (white, tinted by the zone's colours).
    rt::Ref<rt::Sprite> m_zoneCenterSprite, m_zoneBorderSprite, m_zonePulseSprite;
    rt::Color m_borderInnerColor = rt::Color::White(), m_borderOuterColor = rt::Color::White();
    int m_zoneBorderPulses = 4;    // pulses built into each zone rectangle
    float m_borderPulseSpeed = 1;  // units per second
    // Each platform's reachability marker, and the template of its glow materials.
    rt::Ref<rt::GameObject> m_platformAccessibilityFeedback;
    rt::Ref<rt::Material> m_glowPlatformMaterial;
    rt::Ref<rt::Shader> m_glowPlatformShader;

    // IMatchLevelView
    void ImportSprites(const GameLevels::Editor::Level& level, bool usesPlaceholderWalls) override;
    bool ImportDone() const override { return !_importing; }
    void BakeBackground() override;
    void RemovePlatforms2D(uint8_t groupId) override;
    void EnablePlatforms2D(uint8_t groupId) override;
    void ToggleStream(bool enable, rt::Vector2 bottomLeft, rt::Vector2Int size, int32_t type,
                      int32_t direction) override;

    // Animated rectangles of no-action areas and goal zones (their looks from the level-art set's area
    // settings once a set is loaded, else the fallbacks above), laser doors and blocking-tile cells; other
    // kinds make none.
    std::shared_ptr<Match::IZoneVisual> CreateZoneVisual(Match::ZoneVisualKind kind, rt::Vector2 center,
                                                         rt::Vector2 halfExtends, uint16_t groupId) override;
    // The zone material of one kind of area of the loaded set, made once per set and kind from the
    // animation-zone material; the fallback material without a set.
    rt::Material* ZoneMaterial(Match::ZoneVisualKind kind);
    // The platform's marker and glow over the loaded level's art.
    std::shared_ptr<Match::IPlatformFeedback> CreatePlatformFeedback(
        const Match::Platform& platform) override;
    rt::TileBase* GetDefaultWall(bool usesPlaceholderWall) const;
    rt::TileBase* GetStreamTile(Messages::StreamType type, Messages::StreamDirection direction) const;
    LevelArtSprites* CurrentLevelArt() const { return m_currentLevelArtInventory.Get(); }
    const std::optional<GameLevels::Editor::Level>& LoadedLevel() const { return m_loadedLevel; }
    const std::vector<rt::Ref<rt::GameObject>>& BakedObjects() const { return _baked; }

    // Joins the view set of the running match controller, keeping what other views registered.
    void RegisterWithController();
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("_mainTilemap", _mainTilemap);
        v("_tilemapStreams", _tilemapStreams);
        v("_defaultPlatformPlaceholder", _defaultPlatformPlaceholder);
        v("_defaultWall", _defaultWall);
        v("_defaultPlaceholderWall", _defaultPlaceholderWall);
        v("_defaultBlockingTile", _defaultBlockingTile);
        v("m_blockingTileSprite", m_blockingTileSprite);
        v("m_laserDoorSprite", m_laserDoorSprite);
        v("m_laserDoorHorizontalSprite", m_laserDoorHorizontalSprite);
        v("m_zoneCenterSprite", m_zoneCenterSprite);
        v("m_zoneBorderSprite", m_zoneBorderSprite);
        v("m_zonePulseSprite", m_zonePulseSprite);
        v("m_platformAccessibilityFeedback", m_platformAccessibilityFeedback);
        v("m_glowPlatformMaterial", m_glowPlatformMaterial);
        v("m_glowPlatformShader", m_glowPlatformShader);
        v("m_platformSpritesGameObject", m_platformSpritesGameObject);
        v("m_platformsSupportGameObject", m_platformsSupportGameObject);
        v("m_propsGameObject", m_propsGameObject);
        v("m_backgroundGameObject", m_backgroundGameObject);
        v("m_FXGameObject", m_FXGameObject);
        v("m_wallsGameObject", m_wallsGameObject);
        v("m_wallPlatformsGameObject", m_wallPlatformsGameObject);
        v("m_platformsSpritesSections", m_platformsSpritesSections);
        v("m_platformsSupportSections", m_platformsSupportSections);
        v("m_propsSections", m_propsSections);
        v("m_backgroundSections", m_backgroundSections);
        v("m_FXSections", m_FXSections);
        v("m_wallsSections", m_wallsSections);
        v("m_wallPlatformsSections", m_wallPlatformsSections);
        v("m_levelArtInventory", m_levelArtInventory);
        v("_streamTiles", _streamTiles);
        v("_bgRendering", _bgRendering);
    }

private:
    rt::Routine ImportRoutine(bool usesPlaceholderWalls);
    void DrawTiles(bool withArt);
    void ImportArt();
    void BuildStreamTiles();

    rt::Ref<LevelArtSprites> m_currentLevelArtInventory;
    std::optional<GameLevels::Editor::Level> m_loadedLevel;
    bool _usesPlaceholderWalls = false, _importing = false, _streamsBuilt = false;
    std::map<Messages::StreamType, const StreamTiles*> _streamTilesDict;
    std::vector<rt::Ref<rt::GameObject>> _baked;
    // Cells made so far per blocking-tile wall box (the controller asks once per cell with the wall's box).
    std::map<std::tuple<float, float, float, float>, int> _blockingCells;
    // Zone materials by (art set instance, kind).
    std::map<std::pair<int, Match::ZoneVisualKind>, rt::Ref<rt::Material>> _zoneMaterials;
};

}  // namespace ProjectVantor::View
