/*
 * Builds and changes what a level looks like in the game scene, on behalf of the match controller,
 * which reaches this view through the view set it joins at Start. ImportSprites copies the level
 * and starts a coroutine that waits for the art set, places the art and then draws the tiles;
 * ImportDone stays false until that coroutine ends. BakeBackground then turns the collected art
 * objects into background sprites. Tile groups and streams are later switched by writing tiles, or
 * null to clear them, into the tilemaps. Zone visuals and platform feedback take their looks from
 * the art set that the import stored, so they depend on its result.
 */
#include "view/level/LevelViewManager.h"

#include <cmath>
#include <string>

#include "Log.h"
#include "Time.h"
#include "Transform.h"
#include "Vector3.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/ServicesManager.h"
#include "match/controller/RunningMatch.h"
#include "match/level/LevelBuilder.h"
#include "rendering/SpriteRenderer.h"
#include "view/level/PlatformGlow.h"
#include "view/level/ZoneVisuals.h"

namespace ProjectVantor::View {

namespace Ed = GameLevels::Editor;

// Matching is by substring and the first hit wins, so the order of the inventory matters. With
// {"ice_cave", "ice"} the code name "ice" gives 0, not 1. A name found nowhere also gives 0, which
// a caller can't tell from a match on the first entry.
int LevelArtSetIndex(const std::vector<std::string>& inventory, std::string_view codeName) {
    for (size_t i = 0; i < inventory.size(); ++i)
        if (inventory[i].find(codeName) != std::string::npos) return static_cast<int>(i);
    return 0;
}

// The stream lookup is filled before the view joins the controller, so a stream toggled right
// after joining finds its tiles.
void LevelViewManager::Start() {
    BuildStreamTiles();
    RegisterWithController();
}

void LevelViewManager::RegisterWithController() {
    Match::RunningMatch::JoinViews<Match::IMatchLevelView>(&Match::MatchViews::level, this);
}

// Takes this view out of the controller's set again, so that the controller is not left with a
// pointer to a destroyed view.
void LevelViewManager::OnDestroy() {
    Match::RunningMatch::LeaveViews<Match::IMatchLevelView>(&Match::MatchViews::level, this);
}

// Indexes the configured stream tiles by type and direction. Both levels are cleared first, so
// building again is harmless; when a type or direction is configured twice, the later entry wins.
// The dictionary holds pointers to elements of _streamTiles, so adding to or removing from that
// vector calls for another build.
void LevelViewManager::BuildStreamTiles() {
    _streamTilesDict.clear();
    for (StreamTiles& set : _streamTiles) {
        set._tileDict.clear();
        for (const auto& t : set.m_tiles) set._tileDict[t.m_direction] = t.m_tile.Get();
        _streamTilesDict[set.m_type] = &set;
    }
    _streamsBuilt = true;
}

namespace {

// Reuses a component that came with a template copy, so the object does not end up with a second
// one of the same type.
template <class T>
T* Ensure(rt::GameObject* go) {
    if (T* existing = go->GetComponent<T>()) return existing;
    return go->AddComponent<T>();
}

// A template's part is used as it stands (a copy does not carry the zone's fields); a missing one is made.
rt::SpriteRenderer* Part(rt::GameObject* parent, const char* name) {
    rt::GameObject* go = nullptr;
    if (rt::Transform* existing = parent->GetTransform()->Find(name)) {
        go = existing->GetGameObject();
    } else {
        go = rt::GameObject::Create(name);
        go->GetTransform()->SetParent(parent->GetTransform(), false);
    }
    return Ensure<rt::SpriteRenderer>(go);
}

// A copy of the asset manager's template of a zone visual, named `name`; a new object when it has none.
rt::GameObject* ZoneObject(rt::GameObject* (CobbalEngine::Core::IAssetManager::*templateOf)(),
                           const char* name) {
    // Without an asset manager, or when it returns no template, the caller gets a bare object, and
    // Ensure and Part then add what it lacks. This is why the zone code below works the same with
    // and without templates.
    auto* assets = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
    rt::GameObject* original = assets ? (assets->*templateOf)() : nullptr;
    if (!original) return rt::GameObject::Create(name);
    rt::GameObject* go = rt::Instantiate(original);
    // The copy is renamed and switched on explicitly, so neither the template's name nor an
    // inactive state carries over to the zone.
    go->SetName(name);
    go->SetActive(true);
    return go;
}

// The controller's handle of a zone visual: a weak reference, so a zone whose object is gone does nothing.
class ZoneVisualHandle final : public Match::IZoneVisual {
public:
    explicit ZoneVisualHandle(ZoneVisualBase* zone) : _zone(zone) {}
    void TurnZoneOpaque(float distance) override {
        if (_zone) _zone->TurnZoneOpaque(distance);
    }
    void Destroy() override {
        if (_zone) _zone->Destroy();
    }
    // Returns false when the zone is gone, and then leaves out untouched, so callers must check
    // the result before they use the position.
    bool CellPosition(rt::Vector2& out) const override { return _zone && _zone->CellPosition(out); }
    void DetermineBlockingTileJunction(bool left, bool right, bool up, bool down) override {
        if (_zone) _zone->DetermineBlockingTileJunction(left, right, up, down);
    }

private:
    rt::Ref<ZoneVisualBase> _zone;
};

// The shared pointer owns the handle, not the zone object: dropping the last handle leaves the
// zone in the scene, and Destroy has to be called to remove it.
std::shared_ptr<Match::IZoneVisual> Handle(ZoneVisualBase* zone) {
    return std::make_shared<ZoneVisualHandle>(zone);
}

// Returns a pointer into the art set, valid as long as that set is. Null, for a missing set or a
// kind without area settings, tells callers to use the view's own fallback looks.
const AreaSettings* Settings(const LevelArtSprites* art, Match::ZoneVisualKind kind) {
    if (!art) return nullptr;
    switch (kind) {
        case Match::ZoneVisualKind::NoHeroArea:
            return &art->m_noHeroAreaSettings;
        case Match::ZoneVisualKind::NoCardArea:
            return &art->m_noCardAreaSettings;
        case Match::ZoneVisualKind::GoalZone:
            return &art->m_damageTrapZoneSettings;
        default:
            return nullptr;
    }
}

// The pictures of a zone rectangle's parts and their colours: the centre in the zone's colour, the border
// lines in the inner border colour, the pulses in the outer one.
struct RectangleLook {
    rt::Sprite *center = nullptr, *border = nullptr, *pulse = nullptr;
    rt::Color fill = rt::Color::White(), inner = rt::Color::White(), outer = rt::Color::White();
};

// A null sprite keeps the picture that the template's part already has, while the colour is set in
// either case.
rt::SpriteRenderer* Part(rt::GameObject* parent, const char* name, rt::Sprite* sprite, rt::Color colour) {
    rt::SpriteRenderer* r = Part(parent, name);
    if (sprite) r->SetSprite(sprite);
    r->SetColor(colour);
    return r;
}

// Finds or makes the child parts by name and hands them to the zone's fields; a template must use
// exactly these names for its parts to be picked up. The corner parts get neither sprite nor
// colour here. Both callers run this before the zone's Init.
void BuildRectangle(BorderedZone& zone, rt::Material* borderMaterial, int pulses, float speed,
                    const RectangleLook& look) {
    rt::GameObject* go = zone.GetGameObject();
    zone.m_centerTexture = Part(go, "Center", look.center, look.fill);
    zone.m_borderUpGO = Part(go, "BorderUp", look.border, look.inner);
    zone.m_borderDownGO = Part(go, "BorderDown", look.border, look.inner);
    zone.m_borderLeftGO = Part(go, "BorderLeft", look.border, look.inner);
    zone.m_borderRightGO = Part(go, "BorderRight", look.border, look.inner);
    zone.m_zoneEmitterTopLeftGO = Part(go, "CornerTopLeft");
    zone.m_zoneEmitterTopRightGO = Part(go, "CornerTopRight");
    zone.m_zoneEmitterBottomLeftGO = Part(go, "CornerBottomLeft");
    zone.m_zoneEmitterBottomRightGO = Part(go, "CornerBottomRight");
    // Pulses are named by index, so a count of 4 gives Pulse0 to Pulse3. Those a template already
    // has are reused and the rest are created.
    for (int k = 0; k < pulses; ++k) {
        rt::SpriteRenderer* r = Part(go, ("Pulse" + std::to_string(k)).c_str(), look.pulse, look.outer);
        auto* pulse = Ensure<BorderPulse>(r->GetGameObject());
        pulse->m_speed = speed;
        zone.m_borderPulses.emplace_back(pulse);
    }
    zone.m_borderPulseMaterial = borderMaterial;
}

}  // namespace

// The box arrives as centre and half size. The three area kinds share one look setup, while doors
// and blocking cells have their own. An unhandled kind returns null, so callers must be ready for
// no visual.
std::shared_ptr<Match::IZoneVisual> LevelViewManager::CreateZoneVisual(Match::ZoneVisualKind kind,
                                                                       rt::Vector2 center, rt::Vector2 half,
                                                                       uint16_t groupId) {
    using K = Match::ZoneVisualKind;
    switch (kind) {
        case K::NoHeroArea:
        case K::NoCardArea:
        case K::GoalZone: {
            const AreaSettings* settings = Settings(m_currentLevelArtInventory.Get(), kind);
            // The choice between art set and fallback is made for the settings as a whole, not
            // field by field: with settings present, an empty corner sprite in them stays empty
            // instead of falling back to m_areaCornerSprite.
            rt::Sprite* corner = settings ? settings->m_areaCornerSprite.Get() : m_areaCornerSprite.Get();
            const rt::Color inner = settings ? settings->m_borderInnerColor : m_borderInnerColor;
            const rt::Color outer = settings ? settings->m_borderOuterColor : m_borderOuterColor;
            const char* name = kind == K::NoHeroArea   ? "NoHeroArea"
                               : kind == K::NoCardArea ? "NoCardArea"
                                                       : "GoalZone";
            const RectangleLook look{m_zoneCenterSprite.Get(), m_zoneBorderSprite.Get(), m_zonePulseSprite.Get(),
                                     settings ? settings->m_colorizeShaderColor : rt::Color::White(), inner,
                                     outer};
            using Assets = CobbalEngine::Core::IAssetManager;
            // The template getter is chosen as a member pointer, so ZoneObject can call it after
            // checking that there is an asset manager.
            rt::GameObject* go = ZoneObject(
                kind == K::GoalZone ? &Assets::GetGoalZonePrefab : &Assets::GetAnimatedZonePrefab, name);
            if (kind == K::GoalZone) {
                auto* zone = Ensure<GoalZoneVisual>(go);
                BuildRectangle(*zone, m_borderPulseMaterial.Get(), m_zoneBorderPulses, m_borderPulseSpeed, look);
                // GoalZoneVisual takes the lower corner of the box, whereas AnimationZone below
                // takes its centre. For centre (5, 3) and half (2, 1) the goal zone gets (3, 2)
                // and the animation zone (5, 3), both with size (4, 2).
                zone->Init(ZoneMaterial(kind), center - half, half * 2, corner, inner, outer);
                return Handle(zone);
            }
            auto* zone = Ensure<AnimationZone>(go);
            BuildRectangle(*zone, m_borderPulseMaterial.Get(), m_zoneBorderPulses, m_borderPulseSpeed, look);
            zone->Init(ZoneMaterial(kind), center, half * 2, corner, inner, outer);
            return Handle(zone);
        }
        case K::LaserDoor: {
            rt::GameObject* go =
                ZoneObject(&CobbalEngine::Core::IAssetManager::GetLaserDoorPrefab, "LaserDoor");
            auto* door = Ensure<LaserDoorZone>(go);
            // The door has no child parts: the renderer on its root object serves as the centre
            // texture.
            door->m_centerTexture = Ensure<rt::SpriteRenderer>(go);
            door->m_centerTexture->SetSprite(m_laserDoorSprite.Get());
            door->m_horizontalDoor = m_laserDoorHorizontalSprite;
            door->Init(center, half * 2, m_laserDoorMaterial.Get());
            return Handle(door);
        }
        case K::BlockingTilePart: {
            // Each call makes one cell of a wall, and the same box is passed for every cell, so
            // the box is the key of a running count. A new key starts at 0. The key compares
            // floats exactly, so the calls for one wall must pass identical values.
            int& k = _blockingCells[{center.x, center.y, half.x, half.y}];
            const bool horizontal = half.x > half.y;
            // Centre of the first cell, half a unit inside the lower left corner. A box with
            // centre (5, 2) and half (1.5, 0.5) is horizontal and starts at (4, 2); the counts 0,
            // 1 and 2 then place cells at x = 4, 5 and 6. A square box counts as vertical.
            const rt::Vector2 first{center.x - half.x + 0.5f, center.y - half.y + 0.5f};
            const rt::Vector2 at = horizontal ? rt::Vector2{first.x + static_cast<float>(k), first.y}
                                              : rt::Vector2{first.x, first.y + static_cast<float>(k)};
            // k is a reference into the map, so this advances the count for the next call. The
            // index of the current cell is therefore k - 1 in the Init call below.
            ++k;
            rt::GameObject* go =
                ZoneObject(&CobbalEngine::Core::IAssetManager::GetBlockingTilePrefab, "BlockingTile");
            go->GetTransform()->SetPosition({at.x, at.y, 0});
            auto* cell = Ensure<BlockingTileZone>(go);
            cell->_centerTexture = Ensure<rt::SpriteRenderer>(go);
            cell->_centerTexture->SetSprite(m_blockingTileSprite.Get());
            if (m_blockingTileMaterial) cell->_centerTexture->SetSharedMaterial(m_blockingTileMaterial.Get());
            cell->m_junctionSprites = m_blockingTileJunctionSprites;
            // The second argument is the number of cells along the long side: half 1.5 gives 3.
            // Rounding keeps a value such as 2.9999 from being cut down to 2.
            cell->Init(horizontal, static_cast<int>(std::lround(2 * (horizontal ? half.x : half.y))), k - 1);
            cell->TurnZoneOpaque(1e9f);  // invisible until a player comes near
            return Handle(cell);
        }
        default:
            (void)groupId;
            return nullptr;
    }
}

// Without settings or a base material the shared base material itself is returned, possibly null,
// so changing the result could change other zones too.
rt::Material* LevelViewManager::ZoneMaterial(Match::ZoneVisualKind kind) {
    const LevelArtSprites* art = m_currentLevelArtInventory.Get();
    const AreaSettings* settings = Settings(art, kind);
    if (!settings || !m_animationZoneMaterial) return m_animationZoneMaterial.Get();
    // The reference stays bound to the map slot, so the assignment further down fills the cache.
    // The art set's instance id is part of the key, which keeps materials of a previous set from
    // being used for a new one.
    rt::Ref<rt::Material>& cached = _zoneMaterials[{art->GetInstanceID(), kind}];
    if (cached) return cached.Get();
    // The colours and texture go into a copy because the base material is shared by the area
    // kinds; setting them on the base would recolour the others.
    auto* material = static_cast<rt::Material*>(m_animationZoneMaterial->InstantiateCopy());
    material->SetTexture("_AdditiveOverlay", settings->m_areaAdditiveTexture.Get());
    material->SetColor("_Tint", settings->m_colorizeShaderColor);
    material->SetColor("_Color", settings->m_multiplyShaderColor);
    cached = material;
    return material;
}

// The setup carries raw pointers to this view's level and section lists, not copies, so they are
// valid only while the view lives. The level is null until ImportSprites has run.
std::shared_ptr<Match::IPlatformFeedback> LevelViewManager::CreatePlatformFeedback(
    const Match::Platform& platform) {
    PlatformGlow::Setup setup;
    setup.level = m_loadedLevel ? &*m_loadedLevel : nullptr;
    setup.art = m_currentLevelArtInventory.Get();
    setup.glowMaterial = m_glowPlatformMaterial.Get();
    setup.glowShader = m_glowPlatformShader.Get();
    setup.platformSections = &m_platformsSpritesSections;
    setup.wallSections = &m_wallsSections;
    setup.markerTemplate = m_platformAccessibilityFeedback.Get();
    return std::make_shared<PlatformGlow>(setup, platform);
}

rt::TileBase* LevelViewManager::GetDefaultWall(bool placeholder) const {
    return placeholder ? _defaultPlaceholderWall.Get() : _defaultWall.Get();
}

// Null means that the type or the direction is not configured, or that its tile reference was
// empty when the dictionary was built.
rt::TileBase* LevelViewManager::GetStreamTile(Messages::StreamType type,
                                              Messages::StreamDirection direction) const {
    auto set = _streamTilesDict.find(type);
    if (set == _streamTilesDict.end()) return nullptr;
    auto tile = set->second->_tileDict.find(direction);
    return tile == set->second->_tileDict.end() ? nullptr : tile->second;
}

// The level is copied, so the caller's object need not outlive the coroutine. _importing is set
// before the coroutine starts, so ImportDone is already false when this returns.
void LevelViewManager::ImportSprites(const Ed::Level& level, bool usesPlaceholderWalls) {
    m_loadedLevel = level;
    _importing = true;
    StartCoroutine(ImportRoutine(usesPlaceholderWalls));
}

// Runs over several frames, and each way out has to clear _importing, or ImportDone would never
// report true. The wall choice is kept in a member because EnablePlatforms2D needs it long after
// the import.
rt::Routine LevelViewManager::ImportRoutine(bool usesPlaceholderWalls) {
    _usesPlaceholderWalls = usesPlaceholderWalls;
    for (auto& container : {m_platformsSupportGameObject, m_platformSpritesGameObject, m_propsGameObject,
                            m_wallsGameObject, m_wallPlatformsGameObject})
        if (container) container->GetTransform()->SetPosition(rt::Vector3::Zero());
    if (!m_loadedLevel) {
        _importing = false;
        co_return;
    }
    // A level without art needs no art set: its tiles are drawn at once and the import ends one
    // frame later.
    if (!m_loadedLevel->m_containsLevelArt) {
        DrawTiles(false);
        co_yield nullptr;
        _importing = false;
        co_return;
    }
    auto* assets = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::IAssetManager>();
    if (assets)
        assets->LoadEnvironment(LevelArtSetIndex(m_levelArtInventory, m_loadedLevel->m_levelArtCodeName));
    // Loading was requested above and is polled here once per frame. Unscaled time is used so that
    // the timeout still runs out when game time is slowed or paused. A set that is available at
    // once skips the wait.
    float waited = 0;
    LevelArtSprites* art = assets ? assets->GetLevelArt() : nullptr;
    while (!art && waited < kArtSetTimeout) {
        co_yield nullptr;
        waited += rt::Time::GetUnscaledDeltaTime();
        art = assets ? assets->GetLevelArt() : nullptr;
    }
    // Stored before ImportArt runs, because ImportArt reads the set from this member, as do the
    // zone and platform visuals. After a timeout it becomes null, which sends them to their
    // fallbacks.
    m_currentLevelArtInventory = art;
    if (art)
        ImportArt();
    else
        rt::Log::Error("Level art: the art set \"" + m_loadedLevel->m_levelArtCodeName +
                       "\" did not load in " + std::to_string(static_cast<int>(kArtSetTimeout)) +
                       " s; the level is built without it");
    // Without its art the level is drawn as a level without art: the platforms take the placeholder tile.
    DrawTiles(art != nullptr);
    _importing = false;
}

// Needs both the loaded level and the art set, and dereferences the level unchecked; ImportRoutine
// calls it only when it has both.
void LevelViewManager::ImportArt() {
    Ed::Level& level = *m_loadedLevel;
    const LevelArtSprites* art = m_currentLevelArtInventory.Get();
    // Passed to the importers of platforms, supports, props, background and effects: it moves an
    // object to the baked layer and remembers it for BakeBackground. Walls and wall platforms are
    // imported without it, so the bake does not destroy them through this list.
    const LevelEditorsUtils::BakedSink baked = [this](rt::GameObject* go) {
        go->SetLayer(BGRendering::BAKED_LAYER);
        _baked.emplace_back(go);
    };
    LevelEditorsUtils::ImportPlatformsArt(level, art, m_platformsSpritesSections, 0, baked);
    LevelEditorsUtils::ImportPlatformsSupportArt(level, art, m_platformsSupportSections, 0, baked);
    LevelEditorsUtils::ImportPropsArt(level, art, m_propsSections, 0, baked);
    LevelEditorsUtils::ImportWallsArt(level, art, m_wallsSections);
    LevelEditorsUtils::ImportWallPlatformsArt(level, art, m_wallPlatformsSections);
    LevelEditorsUtils::ImportBackgroundArt(level, art, m_backgroundSections, 0, baked);
    LevelEditorsUtils::ImportFXArt(level, art, m_FXSections, 0, baked);
}

// Chooses a tile by platform kind. With art, plain platforms get no tile because their sprites
// already show them. Blocking tiles keep their own tile either way, any other named kind gets the
// wall tile, and an empty kind is skipped.
void LevelViewManager::DrawTiles(bool withArt) {
    for (const Ed::Zone& zone : m_loadedLevel->m_listZones)
        for (const Ed::Platform& p : zone.m_listPlatforms) {
            const std::string kind = p.m_type.ToString();
            rt::TileBase* tile = nullptr;
            if (kind == "PlatformTile" || kind == "Platform_NoPathFinding")
                tile = withArt ? nullptr : _defaultPlatformPlaceholder.Get();
            else if (kind == "BlockingTile" || kind == "BlockingTile_NoPathFinding")
                tile = _defaultBlockingTile.Get();
            else if (!kind.empty())
                tile = GetDefaultWall(_usesPlaceholderWalls);
            if (tile)
                LevelEditorsUtils::SetTileWithTileBase(static_cast<float>(p.m_posX),
                                                       static_cast<float>(p.m_posY), p.m_width, p.m_height,
                                                       tile, _mainTilemap.Get());
        }
}

// Works on the objects that ImportArt collected in _baked, so the import has to be finished first.
// The picture must also be generated before the objects are destroyed, since they are what it
// shows.
void LevelViewManager::BakeBackground() {
    if (_bgRendering) {
        _bgRendering->Setup();
        _bgRendering->Generate(11);
    }
    // The photographed objects are now part of the background sprites; without a picture of them (no bake
    // component, or no camera or target) they stay, or the level would lose its art.
    if (!_bgRendering || _bgRendering->Tiles().empty()) {
        // No picture was made, so the objects return to layer 0 and stay as ordinary scene
        // objects. Clearing the list keeps a later bake from destroying them.
        for (auto& go : _baked)
            if (go) go->SetLayer(0);
        _baked.clear();
        return;
    }
    // Entries may have been destroyed elsewhere in the meantime, hence the check before each
    // Destroy.
    for (auto& go : _baked)
        if (go) rt::Destroy(go.Get());
    _baked.clear();
}

// Writes the wall tile over the area of each platform in the group. The groups come from the
// running match's level builder, not from m_loadedLevel, so nothing happens without a running
// level or for an unknown group id.
void LevelViewManager::EnablePlatforms2D(uint8_t groupId) {
    const Match::LevelBuilder* level = Match::RunningMatch::Level();
    if (!level) return;
    auto group = level->Platforms2DGroupIDDict().find(groupId);
    if (group == level->Platforms2DGroupIDDict().end()) return;
    for (const auto& entry : group->second) {
        const Ed::Platform& p = entry.m_levelEditorPlatform;
        LevelEditorsUtils::SetTileWithTileBase(static_cast<float>(p.m_posX), static_cast<float>(p.m_posY),
                                               p.m_width, p.m_height, GetDefaultWall(_usesPlaceholderWalls),
                                               _mainTilemap.Get());
    }
}

// The counterpart of EnablePlatforms2D: it walks the same group and areas but writes a null tile,
// which clears the cells.
void LevelViewManager::RemovePlatforms2D(uint8_t groupId) {
    const Match::LevelBuilder* level = Match::RunningMatch::Level();
    if (!level) return;
    auto group = level->Platforms2DGroupIDDict().find(groupId);
    if (group == level->Platforms2DGroupIDDict().end()) return;
    for (const auto& entry : group->second) {
        const Ed::Platform& p = entry.m_levelEditorPlatform;
        LevelEditorsUtils::SetTileWithTileBase(static_cast<float>(p.m_posX), static_cast<float>(p.m_posY),
                                               p.m_width, p.m_height, nullptr, _mainTilemap.Get());
    }
}

// Draws or clears a rectangle of stream tiles. When disabling, type and direction play no part:
// whatever lies in the rectangle is cleared.
void LevelViewManager::ToggleStream(bool enable, rt::Vector2 corner, rt::Vector2Int size, int32_t type,
                                    int32_t direction) {
    // Covers a call that comes before Start has built the lookup.
    if (!_streamsBuilt) BuildStreamTiles();
    rt::TileBase* tile = enable ? GetStreamTile(static_cast<Messages::StreamType>(type),
                                                static_cast<Messages::StreamDirection>(direction))
                                : nullptr;
    // A null tile would clear the area, so enabling a stream without a tile must stop here to
    // leave existing tiles alone.
    if (enable && !tile) return;  // no tile configured for that stream
    LevelEditorsUtils::SetTileWithTileBase(corner.x, corner.y, size.x, size.y, tile, _tilemapStreams.Get());
}

}  // namespace ProjectVantor::View
