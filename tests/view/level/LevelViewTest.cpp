// The level view: tiles of the sample campaign layout, the art import from a level-art set (placement,
// sections, the baked list), an art set that never arrives, the background bake grid, and the lookups.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "ObjectTree.h"
#include "Reflection.h"
#include "Resources.h"
#include "RuntimeTypes.h"
#include "Time.h"
#include "rendering/Tile.h"
#include "Transform.h"
#include "content/assets/ResourcesAssetManager.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ServicesManager.h"
#include "match/level/Level.h"
#include "rendering/Material.h"
#include "rendering/ParticleSystem.h"
#include "rendering/SpriteRenderer.h"
#include "rendering/Texture2D.h"
#include "view/actors/ViewActorsRegistration.h"
#include "view/level/BGRendering.h"
#include "view/level/LevelEditorsUtils.h"
#include "view/level/LevelViewManager.h"
#include "view/level/ZoneVisuals.h"
#include "window/SceneRenderer.h"
#include "window/SoftwareRenderer.h"

namespace {

namespace Ed = ProjectVantor::GameLevels::Editor;
using namespace ProjectVantor::View;

// Hands out its art set `delay` frames after it is asked for one; never with delay < 0.
class ArtAssets final : public ResourcesAssetManager {
    RT_OBJECT(ArtAssets, ResourcesAssetManager, "Tests.ArtAssets")
public:
    LevelArtSprites* set = nullptr;
    // A request of -1 means that no art set was asked for. The frames field counts calls of
    // GetLevelArt, which amounts to frames when the view asks once in each.
    int delay = 1, requested = -1, frames = 0;
    // Keeps the index so that tests can check which set was chosen, and restarts the count so that
    // a later import has to wait again.
    void LoadEnvironment(int32_t id) override { requested = id, frames = 0; }
    LevelArtSprites* GetLevelArt() override {
        if (requested < 0 || delay < 0) return nullptr;
        // With a delay of 3 the first three calls see counts 0, 1 and 2 and get null; the fourth
        // gets the set.
        return frames++ >= delay ? set : nullptr;
    }
    template <class V>
    void Reflect(V& v) {
        ResourcesAssetManager::Reflect(v);
    }
};
RT_OBJECT_JSON(ArtAssets)

rt::Sprite* Named(const char* name) {
    rt::Sprite* s = rt::Sprite::CreatePlaceholder(name, 100, 100);
    // Level records refer to their art by this name, as the prop record "crate" does, so it has to
    // match the record exactly.
    s->SetName(name);
    return s;
}

// Builds a level view by hand: two tilemaps, its tiles, two sections for each kind of art and an
// inventory of two art sets. Its asset manager is replaced by ArtAssets, so a test decides which
// set arrives and when, and can see what was asked for.
class LevelViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<rt::Application>();
        CobbalEngine::Core::RegisterEngineCoreTypes();
        assets = rt::CreateInstance<ArtAssets>();
        CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(
            assets);
        auto* go = rt::GameObject::Create("Level view");
        view = go->AddComponent<LevelViewManager>();
        view->_mainTilemap = rt::GameObject::Create("Main")->AddComponent<rt::Tilemap>();
        view->_tilemapStreams = rt::GameObject::Create("Streams")->AddComponent<rt::Tilemap>();
        // Four separate instances without pictures. Tests compare tiles by pointer, so the
        // instance found in a cell tells which rule drew it.
        placeholder = rt::CreateInstance<rt::Tile>();
        wall = rt::CreateInstance<rt::Tile>();
        placeholderWall = rt::CreateInstance<rt::Tile>();
        blocking = rt::CreateInstance<rt::Tile>();
        view->_defaultPlatformPlaceholder = placeholder;
        view->_defaultWall = wall;
        view->_defaultPlaceholderWall = placeholderWall;
        view->_defaultBlockingTile = blocking;
        for (auto* sections : {&view->m_platformsSpritesSections, &view->m_propsSections,
                               &view->m_wallsSections, &view->m_backgroundSections, &view->m_FXSections})
            for (int i = 0; i < 2; ++i) sections->emplace_back(rt::GameObject::Create("Section"));
        // The position in this list is the number passed to LoadEnvironment, so a level with the
        // code name KEP_EXT asks for 1.
        view->m_levelArtInventory = {"LevelArt_TAV_EXT", "LevelArt_KEP_EXT"};
    }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    void Frame(float dt = 0.02f) { app->Step(dt); }
    // The import runs over several frames, so the helper steps until it reports done. The limit of
    // 2000 steps, 200 s of game time, turns an import that never ends into a failure instead of a
    // hang. It also leaves room for the 10 s wait for a missing art set. A failed ASSERT here
    // leaves only this helper, not the calling test.
    void Import(const Ed::Level& level, bool placeholderWalls) {
        view->ImportSprites(level, placeholderWalls);
        for (int i = 0; i < 2000 && !view->ImportDone(); ++i) Frame(0.1f);
        ASSERT_TRUE(view->ImportDone());
    }
    // Counts cells holding exactly this tile instance, so two tiles that look the same are still
    // told apart.
    int CellsWith(rt::TileBase* tile) const {
        int n = 0;
        for (auto c : view->_mainTilemap->GetUsedCells()) n += view->_mainTilemap->GetTile(c) == tile;
        return n;
    }
    // The path is relative, so the test has to run from the folder that contains assets. If the
    // layout cannot be parsed, a failure is recorded and an empty level returned, which lets the
    // caller go on without reading an empty optional.
    static Ed::Level SampleLayout() {
        std::ifstream in("assets/samples/content/chapter1/stage_01_layout.json");
        std::stringstream text;
        text << in.rdbuf();
        auto level = Ed::Level::Parse(text.str());
        EXPECT_TRUE(level.has_value());
        return level.value_or(Ed::Level{});
    }
    // Positions and sizes are in cells. An empty key is allowed and gives a platform that draws no
    // tile.
    static Ed::Platform Tile(const char* key, int x, int y, int w, int h) {
        Ed::Platform p;
        p.m_type = TileTypeKeyword(key);
        p.m_posX = x, p.m_posY = y, p.m_width = w, p.m_height = h;
        return p;
    }

    std::unique_ptr<rt::Application> app;
    // Plain pointers are enough, as these objects stay in the object table until TearDown empties
    // it.
    ArtAssets* assets = nullptr;
    LevelViewManager* view = nullptr;
    rt::Tile *placeholder = nullptr, *wall = nullptr, *placeholderWall = nullptr, *blocking = nullptr;
};

TEST_F(LevelViewTest, TheSampleCampaignLayoutIsDrawnWithPlaceholderTiles) {
    const Ed::Level level = SampleLayout();
    ASSERT_FALSE(level.m_containsLevelArt);
    // These sums only prove that the sample contains both kinds, without which the checks below
    // would say nothing. They are no expected counts, because a cell covered by two rectangles is
    // summed twice.
    int platformCells = 0, wallCells = 0;
    for (const auto& zone : level.m_listZones)
        for (const auto& p : zone.m_listPlatforms) {
            const std::string kind = p.m_type.ToString();
            // Overlapping rectangles count once: only the cells' final tiles are compared below.
            if (kind == "PlatformTile") platformCells += p.m_width * p.m_height;
            if (kind == "WallTile") wallCells += p.m_width * p.m_height;
        }
    ASSERT_GT(platformCells, 0);
    ASSERT_GT(wallCells, 0);
    Import(level, true);
    EXPECT_GT(CellsWith(placeholder), 0);
    EXPECT_GT(CellsWith(placeholderWall), 0);
    EXPECT_EQ(CellsWith(wall), 0);  // the level asks for placeholder walls
    // The two kinds together make up all used tiles, so no third tile has slipped into the map.
    EXPECT_EQ(CellsWith(placeholder) + CellsWith(placeholderWall), view->_mainTilemap->GetUsedTilesCount());
    // The ground platform of the first zone: 40 cells from x = 0 on row -1.
    EXPECT_EQ(view->_mainTilemap->GetTile({0, -1, 0}), placeholder);
    EXPECT_EQ(view->_mainTilemap->GetTile({39, -1, 0}), placeholder);
    EXPECT_EQ(view->_mainTilemap->GetTile({40, -1, 0}), nullptr);
    EXPECT_EQ(assets->requested, -1);  // no art set is asked for
}

TEST_F(LevelViewTest, ALevelWithArtImportsItsSpritesAndDrawsOnlyBlockingTilesAndWalls) {
    auto* set = rt::CreateInstance<LevelArtSprites>();
    // The empty entry stands in front of the wanted sprite, so the search by name has to get past
    // a null without stopping.
    set->m_platformSpritesWide6 = {nullptr, Named("plat_wide")};
    set->m_propsSprites = {Named("crate")};
    set->m_wallsSprites = {Named("wall_a")};
    auto* rain = rt::GameObject::Create("Rain");
    rain->AddComponent<rt::ParticleSystem>();
    rain->AddComponent<rt::ParticleSystemRenderer>();  // a billboard, as templates start
    auto* rainHeavy = rt::GameObject::Create("RainHeavy");
    rainHeavy->AddComponent<rt::ParticleSystem>();
    set->m_fxPrefabs = {rain, rainHeavy};
    assets->set = set;
    // Makes the import wait through three empty answers before the set arrives.
    assets->delay = 3;
    Ed::Level level;
    level.m_containsLevelArt = true;
    level.m_levelArtCodeName = "KEP_EXT";
    level.m_listZones.emplace_back();
    // Expected cells: none for the 6 by 1 platform, since its art draws it, 3 for the blocking
    // tile, 2 for the wall and none for the rectangle without a keyword, 5 in all.
    level.m_listZones[0].m_listPlatforms = {Tile("Platforms/PlatformTile", 0, 0, 6, 1),
                                            Tile("Platforms/BlockingTile", 8, 0, 1, 3),
                                            Tile("Walls/WallTile", 10, 0, 1, 2), Tile("", 12, 0, 2, 2)};
    Ed::PlatformArt plat;
    plat.m_spriteName = "plat_wide", plat.m_posX = 3, plat.m_posY = 0.5f, plat.m_width = 2,
    plat.m_sectionNumber = 1;
    plat.m_layerSortingOrder = 120;
    Ed::PlatformArt missing;
    // No sprite of the set has this name. The record must be logged and passed over while the rest
    // of the import goes on.
    missing.m_spriteName = "nowhere";
    level.m_listPlatformsArt = {plat, missing};
    Ed::Prop prop;
    prop.m_spriteName = "crate", prop.m_posX = 1;
    level.m_listProps = {prop};
    Ed::Wall w;
    w.m_spriteName = "wall_a", w.m_posX = 10;
    level.m_listWalls = {w};
    Ed::FX fx;
    // The colour is text with its four parts separated by slashes. Red, green and blue all differ,
    // so the later check for a green of 0.5 also catches parts read in the wrong order.
    fx.m_prefabName = "RainHeavy_01", fx.m_startColor = "1/0.5/0/1", fx.m_localScale = {1, 1, 1};
    fx.m_renderMode = "Stretch";
    Ed::FX unnamed = fx;  // a mode that is none of the renderer's keeps the template's
    unnamed.m_renderMode = "Sideways";
    level.m_listFX = {fx, unnamed};
    rt::LogCapture log;
    Import(level, false);
    EXPECT_EQ(assets->requested, 1);  // "KEP_EXT" is in the second set name only
    EXPECT_EQ(view->CurrentLevelArt(), set);
    EXPECT_EQ(CellsWith(placeholder), 0);  // platform sprites draw the platforms
    EXPECT_EQ(CellsWith(blocking), 3);
    EXPECT_EQ(CellsWith(wall), 2);
    EXPECT_EQ(view->_mainTilemap->GetUsedTilesCount(), 5);  // no keyword: no tile
    EXPECT_TRUE(log.HasFragment("nowhere is missing from the current level art sprites asset."));
    // Platform sprite, prop and effects are baked; the wall is not.
    ASSERT_EQ(view->BakedObjects().size(), 4u);
    rt::GameObject* platform = view->BakedObjects()[0].Get();
    EXPECT_EQ(platform->GetName(), "plat_wide");
    EXPECT_EQ(platform->GetLayer(), BGRendering::BAKED_LAYER);
    // Section numbers count from 0, so 1 selects the second of the two sections made in SetUp.
    EXPECT_EQ(platform->GetTransform()->GetParent(), view->m_platformsSpritesSections[1]->GetTransform());
    EXPECT_FLOAT_EQ(platform->GetTransform()->GetPosition().x, 3);
    EXPECT_EQ(platform->GetComponent<rt::SpriteRenderer>()->GetSortingOrder(), 120);
    EXPECT_EQ(view->LoadedLevel()->m_listPlatformsArt[0].m_layerName, "Environment");
    // The effect record names "RainHeavy_01": "Rain" is listed first and is contained in it, so it wins.
    rt::GameObject* effect = view->BakedObjects()[2].Get();
    // Only the start of the name is compared, which leaves room for a suffix on the copy. As
    // RainHeavy starts the same way, the next check is needed to rule it out.
    EXPECT_EQ(effect->GetName().rfind("Rain", 0), 0u);
    EXPECT_EQ(effect->GetName().find("Heavy"), std::string::npos);
    const rt::Color c = effect->GetComponent<rt::ParticleSystem>()->main.startColor.color;
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_EQ(effect->GetComponent<rt::ParticleSystemRenderer>()->GetRenderMode(),
              rt::ParticleSystemRenderMode::Stretch);
    EXPECT_EQ(view->BakedObjects()[3]->GetComponent<rt::ParticleSystemRenderer>()->GetRenderMode(),
              rt::ParticleSystemRenderMode::Billboard);
    // The wall is missing from the baked list, so its section is the place to see that it was
    // made.
    EXPECT_TRUE(view->m_wallsSections[0]->GetTransform()->GetChildCount() == 1);
}

// Checks how the area settings of an art set reach the zones: which colour goes to which shader
// property, which zones share a material, and what happens when the set has no corner sprite.
TEST_F(LevelViewTest, ZonesTakeTheLooksOfTheLoadedArtSetsAreaSettings) {
    auto* set = rt::CreateInstance<LevelArtSprites>();
    auto* overlay = rt::Texture2D::CreatePlaceholder("Overlay", 4, 4);
    AreaSettings& hero = set->m_noHeroAreaSettings;
    hero.m_areaAdditiveTexture = overlay;
    hero.m_areaCornerSprite = Named("hero_corner");
    hero.m_colorizeShaderColor = {1, 0, 0, 1};
    hero.m_borderInnerColor = {0, 1, 0, 1};
    set->m_noCardAreaSettings.m_colorizeShaderColor = {0, 0, 1, 1};  // and no corner sprite
    set->m_damageTrapZoneSettings.m_multiplyShaderColor = {0.5f, 0.5f, 0.5f, 1};
    set->m_damageTrapZoneSettings.m_areaCornerSprite = Named("goal_corner");
    assets->set = set;
    // These two act as templates. Zones must get materials of their own, because writing a colour
    // into the view's material would change every zone that uses it.
    view->m_animationZoneMaterial = rt::New<rt::Material>();
    view->m_borderPulseMaterial = rt::New<rt::Material>();
    view->m_areaCornerSprite = Named("fallback_corner");
    Ed::Level level;
    level.m_containsLevelArt = true;
    level.m_levelArtCodeName = "KEP_EXT";
    level.m_listZones.emplace_back();
    Import(level, false);
    ASSERT_EQ(view->CurrentLevelArt(), set);
    using K = ProjectVantor::Match::ZoneVisualKind;
    // Two zones of the same kind are made to show that they share one material, while the card
    // zone must get another.
    for (K kind : {K::NoHeroArea, K::NoHeroArea, K::NoCardArea, K::GoalZone})
        ASSERT_NE(view->CreateZoneVisual(kind, {0, 0}, {1, 1}, 0), nullptr);
    std::vector<AnimationZone*> heroZones;
    AnimationZone* cardZone = nullptr;
    for (auto* z : rt::FindObjectsOfType<AnimationZone>())
        (z->GetGameObject()->GetName() == "NoHeroArea" ? heroZones.push_back(z) : void(cardZone = z));
    ASSERT_EQ(heroZones.size(), 2u);
    ASSERT_NE(cardZone, nullptr);
    rt::Material* heroMaterial = heroZones[0]->m_centerTexture->GetSharedMaterial();
    ASSERT_NE(heroMaterial, nullptr);
    EXPECT_EQ(heroZones[1]->m_centerTexture->GetSharedMaterial(), heroMaterial);  // one per set and kind
    EXPECT_NE(heroMaterial, view->m_animationZoneMaterial.Get());
    EXPECT_EQ(heroMaterial->GetColor("_Tint").r, 1);
    EXPECT_EQ(heroMaterial->GetTexture("_AdditiveOverlay"), overlay);
    EXPECT_EQ(heroZones[0]->m_zoneEmitterTopLeftGO->GetSprite(), hero.m_areaCornerSprite.Get());
    // The inner border colour of the settings arrives as _ColorR in the border's material,
    // separate from the tint of the centre.
    EXPECT_EQ(heroZones[0]->m_borderUpGO->GetSharedMaterial()->GetColor("_ColorR").g, 1);
    rt::Material* cardMaterial = cardZone->m_centerTexture->GetSharedMaterial();
    EXPECT_NE(cardMaterial, heroMaterial);
    EXPECT_EQ(cardMaterial->GetColor("_Tint").b, 1);
    // The view has a corner sprite of its own, yet the border is switched off when the loaded set
    // gives none.
    EXPECT_FALSE(cardZone->m_borderUpGO->GetGameObject()->IsActiveSelf());  // the set gives it no corner
    auto* goal = rt::FindObjectOfType<GoalZoneVisual>();
    ASSERT_NE(goal, nullptr);
    // The goal zone takes the multiply colour through _Color, whereas the animated zones take the
    // colorize colour through _Tint.
    EXPECT_FLOAT_EQ(goal->m_centerTexture->GetSharedMaterial()->GetColor("_Color").g, 0.5f);
    EXPECT_EQ(goal->m_zoneEmitterTopLeftGO->GetSprite(),
              set->m_damageTrapZoneSettings.m_areaCornerSprite.Get());
}

// With the shipped zone templates each visual is a copy bound to the copy's own parts: no part is made twice
// and none is left with the template.
TEST_F(LevelViewTest, ZoneVisualsAreCopiesOfTheShippedTemplatesBoundToTheirOwnParts) {
    // Registered before the templates are loaded, so that the zone components named in them are
    // known when they are read.
    RegisterViewActorTypes();
    assets->m_animatedZonePrefab = rt::Resources::Load<rt::GameObject>("Prefabs/Match/Views/AnimatedZone");
    assets->m_goalZonePrefab = rt::Resources::Load<rt::GameObject>("Prefabs/Match/Views/GoalZone");
    assets->m_laserDoorPrefab = rt::Resources::Load<rt::GameObject>("Prefabs/Match/Views/LaserDoor");
    assets->m_blockingTilePrefab = rt::Resources::Load<rt::GameObject>("Prefabs/Match/Views/BlockingTile");
    ASSERT_TRUE(assets->m_animatedZonePrefab && assets->m_goalZonePrefab && assets->m_laserDoorPrefab &&
                assets->m_blockingTilePrefab);
    view->m_borderPulseMaterial = rt::New<rt::Material>();
    using K = ProjectVantor::Match::ZoneVisualKind;
    // One visual of each kind is enough for the searches by type below to find a single candidate
    // in the scene. The comparison with the original then makes sure that the copy was found and
    // not the template.
    for (K kind : {K::NoHeroArea, K::GoalZone, K::LaserDoor, K::BlockingTilePart})
        ASSERT_NE(view->CreateZoneVisual(kind, {0, 0}, {1, 0.5f}, 0), nullptr);
    const struct {
        BorderedZone* zone;
        rt::GameObject* original;
    } rectangles[] = {{rt::FindObjectOfType<AnimationZone>(), assets->m_animatedZonePrefab.Get()},
                      {rt::FindObjectOfType<GoalZoneVisual>(), assets->m_goalZonePrefab.Get()}};
    for (const auto& r : rectangles) {
        ASSERT_NE(r.zone, nullptr);
        rt::Transform* root = r.zone->GetTransform();
        SCOPED_TRACE(r.zone->GetGameObject()->GetName());
        EXPECT_NE(r.zone->GetGameObject(), r.original);
        // An equal number of children shows that binding reused the copied parts. A part built a
        // second time would raise the count.
        EXPECT_EQ(root->GetChildCount(), r.original->GetTransform()->GetChildCount());
        // Centre, one border and one corner are checked as samples. A pointer still aimed at the
        // template would show here as a part with a different parent.
        for (rt::SpriteRenderer* part : {r.zone->m_centerTexture.Get(), r.zone->m_borderUpGO.Get(),
                                         r.zone->m_zoneEmitterBottomRightGO.Get()}) {
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->GetTransform()->GetParent(), root);
        }
        // The number of pulses comes from the view's setting, and each pulse object may carry the
        // component only once, even if the template already had it.
        ASSERT_EQ(r.zone->m_borderPulses.size(), static_cast<size_t>(view->m_zoneBorderPulses));
        for (const auto& pulse : r.zone->m_borderPulses) {
            ASSERT_NE(pulse, nullptr);
            EXPECT_EQ(pulse->GetTransform()->GetParent(), root);
            EXPECT_EQ(pulse->GetGameObject()->GetComponents<BorderPulse>().size(), 1u);
        }
    }
    auto* door = rt::FindObjectOfType<LaserDoorZone>();
    auto* cell = rt::FindObjectOfType<BlockingTileZone>();
    ASSERT_TRUE(door && cell);
    // The door and the blocking cell have no child for their picture: the renderer sits on the
    // root object. Finding exactly one means the copied renderer was used and no second one added.
    EXPECT_EQ(door->m_centerTexture->GetGameObject(), door->GetGameObject());
    EXPECT_EQ(door->GetGameObject()->GetComponents<rt::SpriteRenderer>().size(), 1u);
    EXPECT_EQ(cell->_centerTexture->GetGameObject(), cell->GetGameObject());
    EXPECT_EQ(cell->GetGameObject()->GetComponents<rt::SpriteRenderer>().size(), 1u);
    rt::Resources::UnloadAll();
}

TEST_F(LevelViewTest, AnArtSetThatNeverLoadsIsLoggedAfterTenSecondsAndTheLevelBuildsWithoutIt) {
    assets->delay = -1;
    Ed::Level level;
    level.m_containsLevelArt = true;
    level.m_levelArtCodeName = "CITY_INT";
    level.m_listZones.emplace_back();
    level.m_listZones[0].m_listPlatforms = {Tile("Platforms/BlockingTile", 0, 0, 2, 1)};
    rt::LogCapture log;
    // Called directly and not through Import, because the helper would run past the moment that
    // has to be checked, when the import is still waiting.
    view->ImportSprites(level, false);
    for (int i = 0; i < 95; ++i) Frame(0.1f);  // 9.5 s
    EXPECT_FALSE(view->ImportDone());
    // At most one more second, up to 10.5 s, so the wait has to end close to the 10 s limit.
    for (int i = 0; i < 10 && !view->ImportDone(); ++i) Frame(0.1f);
    EXPECT_TRUE(view->ImportDone());
    // The set is still requested although no name matches, so index 0 here is a fallback and not a
    // match.
    EXPECT_EQ(assets->requested, 0);  // no set name contains "CITY_INT": set 0
    EXPECT_TRUE(log.HasFragment("did not load in 10 s"));
    EXPECT_EQ(view->CurrentLevelArt(), nullptr);
    EXPECT_EQ(CellsWith(blocking), 2);
}

// A level whose art set never arrives is drawn as a level without art: its platforms take the placeholder
// tile, as the same level drawn without an art set does.
TEST_F(LevelViewTest, ALevelWhoseArtSetNeverArrivesDrawsItsPlatformsWithThePlaceholderTile) {
    assets->delay = -1;
    // The level without art runs first and sets the expected picture; the level whose art never
    // arrives must then give the same counts.
    for (const bool withArt : {false, true}) {
        SCOPED_TRACE(withArt);
        // Both passes share one tilemap, so tiles of the first pass would otherwise satisfy the
        // checks of the second.
        view->_mainTilemap->ClearAllTiles();
        Ed::Level level;
        level.m_containsLevelArt = withArt;
        level.m_levelArtCodeName = "CITY_INT";
        level.m_listZones.emplace_back();
        level.m_listZones[0].m_listPlatforms = {Tile("Platforms/PlatformTile", 0, 0, 3, 1),
                                                Tile("Platforms/WallTile", 5, 0, 1, 2)};
        Import(level, false);
        EXPECT_EQ(view->CurrentLevelArt(), nullptr);
        EXPECT_EQ(CellsWith(placeholder), 3);
        EXPECT_EQ(CellsWith(wall), 2);
    }
}

// The game scene's stream tiles: every stream type draws its cells with the tile of the stream's direction
// on the stream tilemap, and a stream switched off clears them.
TEST_F(LevelViewTest, TheGameScenesStreamTilesDrawEveryStreamTypeAndDirection) {
    std::ifstream in("assets/resources/Scenes/Game.json");
    ASSERT_TRUE(in.good());
    const rt::Json scene = rt::Json::parse(in);
    rt::Json streams;
    // Searches the whole scene document, since the depth at which the component sits is not fixed.
    // The lambda calls itself, which is why it is held in a std::function. If the component is not
    // found, streams stays null and the check for an array fails.
    std::function<void(const rt::Json&)> find = [&](const rt::Json& node) {
        if (node.is_object() && node.value("$type", "") == "LevelViewManager") streams = node["_streamTiles"];
        if (node.is_object() || node.is_array())
            for (const auto& child : node) find(child);
    };
    find(scene);
    ASSERT_TRUE(streams.is_array());
    rt::RegisterRuntimeTypes();  // the tiles' documents
    rt::JsonReadContext read;  // as the scene is read: paths resolve to the shipped assets
    read.resolveAsset = &rt::ObjectTree::ResolveAsset;
    // Passes on the stream tiles alone, so the tilemaps and tiles set by the fixture stay in
    // place. References are resolved in a second step, and the errors are checked after it.
    view->ReadJson(rt::Json{{"_streamTiles", streams}}, read);
    read.ResolveReferences();
    ASSERT_TRUE(read.errors.empty()) << read.errors.front();
    // The position in this list is the direction number: 0 up, 1 down, 2 left, 3 right.
    const char* directions[] = {"Art/Levels/StreamUp", "Art/Levels/StreamDown", "Art/Levels/StreamLeft",
                                "Art/Levels/StreamRight"};
    for (int type = 0; type < 3; ++type)
        for (int direction = 0; direction < 4; ++direction) {
            SCOPED_TRACE(std::to_string(type) + " " + directions[direction]);
            // An area of 2 by 3 gives 6 cells, with (1, 2) as the far corner. Switching the stream
            // off with the same arguments must leave the map empty, or the next pass would count
            // old cells.
            view->ToggleStream(true, {0, 0}, {2, 3}, type, direction);
            ASSERT_EQ(view->_tilemapStreams->GetUsedCells().size(), 6u);
            auto* tile = dynamic_cast<rt::Tile*>(view->_tilemapStreams->GetTile({1, 2, 0}));
            ASSERT_TRUE(tile && tile->sprite);
            EXPECT_EQ(tile->sprite->GetName(), directions[direction]);
            view->ToggleStream(false, {0, 0}, {2, 3}, type, direction);
            EXPECT_TRUE(view->_tilemapStreams->GetUsedCells().empty());
        }
    EXPECT_TRUE(view->_mainTilemap->GetUsedCells().empty());
    rt::Resources::UnloadAll();
}

TEST_F(LevelViewTest, TheBackgroundBakeMakesSixBySixTilesAndRemovesThePhotographedArt) {
    // A drawing backend paints the camera's pictures, as the client's window or offscreen backend does.
    rt::SoftwareRenderer screen(16, 16);
    // Has to exist before the bake and stay alive until it is over, so it is a local of the test.
    // Without it no tiles are made.
    rt::SceneRenderer painter(screen, nullptr);
    auto* bg = rt::GameObject::Create("Background rendering")->AddComponent<BGRendering>();
    bg->backgroundCamera = rt::GameObject::Create("Background camera")->AddComponent<rt::Camera>();
    bg->m_renderTexture = rt::New<rt::RenderTexture>(256, 256);
    bg->m_bGParent = rt::GameObject::Create("Backgrounds")->GetTransform();
    bg->m_compress = false;
    view->_bgRendering = bg;
    auto* set = rt::CreateInstance<LevelArtSprites>();
    set->m_propsSprites = {Named("crate")};
    assets->set = set;
    Ed::Level level;
    level.m_containsLevelArt = true;
    Ed::Prop prop;
    prop.m_spriteName = "crate";
    level.m_listProps = {prop, prop};
    Import(level, false);
    ASSERT_EQ(view->BakedObjects().size(), 2u);
    // A Ref turns false once its object is destroyed, so it can be tested after the bake, where a
    // raw pointer would dangle.
    rt::Ref<rt::GameObject> first = view->BakedObjects()[0];
    view->BakeBackground();
    Frame();
    EXPECT_FALSE(first);
    // Centres run from -50 in steps of 22, twice the camera's half size of 11: -50, -28, -6, 16,
    // 38, 60. Six on each axis make 36.
    ASSERT_EQ(bg->Tiles().size(), 36u);
    const rt::Vector3 corner = bg->Tiles().front()->GetTransform()->GetPosition();
    EXPECT_FLOAT_EQ(corner.x, -50);
    EXPECT_FLOAT_EQ(bg->Tiles().back()->GetTransform()->GetPosition().x, 60);
    // The factor 4 comes from the picture's 256 pixels, a quarter of 1024. Fewer pixels need a
    // larger scale to cover the same ground, here about 8.6.
    EXPECT_NEAR(bg->Tiles().front()->GetTransform()->GetLocalScale().x, 11.0f / 5 * 4 * 0.977f, 1e-4f);
    EXPECT_EQ(bg->Tiles().front()->GetSprite()->GetPixelsPerUnit(), 100);
}

TEST_F(LevelViewTest, TheBakedTilesShowThePhotographedArtWhereItStood) {
    rt::SoftwareRenderer screen(16, 16);
    rt::SceneRenderer painter(screen, nullptr);
    auto* bg = rt::GameObject::Create("Background rendering")->AddComponent<BGRendering>();
    bg->backgroundCamera = rt::GameObject::Create("Background camera")->AddComponent<rt::Camera>();
    bg->backgroundCamera->SetOrthographic(true);
    bg->backgroundCamera->SetClearFlags(rt::CameraClearFlags::SolidColor);
    // Differs from the white crate, so a pixel shows whether it holds the crate or the cleared
    // background.
    const rt::Color clear{0, 0, 0.5f, 1};
    bg->backgroundCamera->SetBackgroundColor(clear);
    bg->m_renderTexture = rt::New<rt::RenderTexture>(256, 256);
    bg->m_bGParent = rt::GameObject::Create("Backgrounds")->GetTransform();
    view->_bgRendering = bg;
    auto* set = rt::CreateInstance<LevelArtSprites>();
    set->m_propsSprites = {Named("crate")};
    assets->set = set;
    Ed::Level level;
    level.m_containsLevelArt = true;
    Ed::Prop prop;
    prop.m_spriteName = "crate";
    prop.m_posX = 0, prop.m_posY = 0, prop.m_width = 2, prop.m_height = 2;
    level.m_listProps = {prop};
    Import(level, false);
    view->BakeBackground();
    Frame();
    ASSERT_EQ(bg->Tiles().size(), 36u);
    // The tile centred at (-6, -6) spans 22.01 units over 256 pixels: the crate (a white square of 2 units
    // at the origin) lies 6 units right of and above its centre, the rest is the camera's clear colour.
    const rt::SpriteRenderer* tile = bg->Tiles()[2 * 6 + 2].Get();
    ASSERT_EQ(tile->GetTransform()->GetPosition().x, -6);
    ASSERT_EQ(tile->GetTransform()->GetPosition().y, -6);
    const rt::PixelImage* pixels = tile->GetSprite()->GetTexture()->GetDrawPixels();
    ASSERT_NE(pixels, nullptr);
    // For the world origin both offsets are 6 / 22.01 * 256, about 69.8, so the pixel is (197,
    // 197). The rows are stored from the top, which makes that row 255 - 197 = 58.
    auto at = [&](float x, float y) {  // world point to the tile's pixel (top row first)
        const int px = static_cast<int>(128 + (x + 6) / 22.01f * 256);
        const int py = static_cast<int>(128 + (y + 6) / 22.01f * 256);
        return pixels->pixels[static_cast<size_t>(255 - py) * 256 + px];
    };
    // The crate spans -1 to 1 on both axes. A pixel covers about 0.09 units, so points at 0.8 and
    // 1.4 are well clear of the edge, and a picture shifted or scaled by much would fail.
    EXPECT_EQ(at(0, 0), rt::PixelImage::Pack(rt::Color::White()));
    EXPECT_EQ(at(0.8f, -0.8f), rt::PixelImage::Pack(rt::Color::White()));
    EXPECT_EQ(at(1.4f, 0), rt::PixelImage::Pack(clear));
    EXPECT_EQ(at(0, -1.4f), rt::PixelImage::Pack(clear));
    EXPECT_EQ(at(-12, -12), rt::PixelImage::Pack(clear));
    // Only the drawn picture is kept, not a readable copy of it.
    EXPECT_FALSE(tile->GetSprite()->GetTexture()->IsReadable());
}

TEST_F(LevelViewTest, WithoutADrawingBackendTheArtToBakeStaysDrawn) {
    // Nothing paints a camera's picture here: the tiles would be blank, so none are made.
    auto* bg = rt::GameObject::Create("Background rendering")->AddComponent<BGRendering>();
    bg->backgroundCamera = rt::GameObject::Create("Background camera")->AddComponent<rt::Camera>();
    bg->m_renderTexture = rt::New<rt::RenderTexture>(64, 64);
    view->_bgRendering = bg;
    auto* set = rt::CreateInstance<LevelArtSprites>();
    set->m_propsSprites = {Named("crate")};
    assets->set = set;
    Ed::Level level;
    level.m_containsLevelArt = true;
    Ed::Prop prop;
    prop.m_spriteName = "crate";
    level.m_listProps = {prop};
    Import(level, false);
    ASSERT_EQ(view->BakedObjects().size(), 1u);
    rt::Ref<rt::GameObject> crate = view->BakedObjects()[0];
    view->BakeBackground();
    Frame();
    ASSERT_TRUE(crate);
    // The art left the baked layer again. If it stayed there, it would be missing from the main
    // camera's picture with no tile to replace it.
    EXPECT_NE(crate->GetLayer(), BGRendering::BAKED_LAYER);
    EXPECT_TRUE(bg->Tiles().empty());
}

TEST_F(LevelViewTest, WithoutABackgroundPictureTheArtToBakeStaysDrawn) {
    auto* set = rt::CreateInstance<LevelArtSprites>();
    set->m_propsSprites = {Named("crate")};
    assets->set = set;
    Ed::Level level;
    level.m_containsLevelArt = true;
    Ed::Prop prop;
    prop.m_spriteName = "crate";
    level.m_listProps = {prop};
    // No bake component, then one whose camera is missing: neither photographs anything.
    for (bool withComponent : {false, true}) {
        SCOPED_TRACE(withComponent ? "camera missing" : "no bake component");
        if (withComponent)
            view->_bgRendering = rt::GameObject::Create("Background rendering")->AddComponent<BGRendering>();
        rt::LogCapture log;
        // The second pass imports the level anew and again finds exactly one baked object, which
        // works because the bake before it emptied the list.
        Import(level, false);
        ASSERT_EQ(view->BakedObjects().size(), 1u);
        rt::Ref<rt::GameObject> crate = view->BakedObjects()[0];
        view->BakeBackground();
        Frame();
        ASSERT_TRUE(crate);
        EXPECT_NE(crate->GetLayer(), BGRendering::BAKED_LAYER);  // drawn by the main camera again
        // The list is emptied even though nothing was photographed: the crate lives on as ordinary
        // art and is no longer waiting for a bake.
        EXPECT_TRUE(view->BakedObjects().empty());
    }
}

// Corners are rounded down and not towards zero: 2.7 starts at cell 2 and fills 2, 3 and 4, while
// -0.5 starts at cell -1.
TEST(LevelArtRulesTest, TileRectanglesStartAtTheFloorOfTheirCorner) {
    rt::Application app;
    auto* map = rt::GameObject::Create("Map")->AddComponent<rt::Tilemap>();
    auto* tile = rt::CreateInstance<rt::Tile>();
    LevelEditorsUtils::SetTileWithTileBase(2.7f, 0, 3, 1, tile, map);
    LevelEditorsUtils::SetTileWithTileBase(-0.5f, 4, 1, 1, tile, map);
    for (int x : {2, 3, 4}) EXPECT_TRUE(map->HasTile({x, 0, 0})) << x;
    EXPECT_FALSE(map->HasTile({5, 0, 0}));
    EXPECT_TRUE(map->HasTile({-1, 4, 0}));
    // A null tile erases the rectangle, so cells 2 to 4 go and only the tile at (-1, 4) is left.
    LevelEditorsUtils::SetTileWithTileBase(2, 0, 3, 1, nullptr, map);
    EXPECT_EQ(map->GetUsedTilesCount(), 1);
    // No fixture is used here, so the test has to empty the object table itself.
    rt::ObjectTable::DestroyAll();
}

TEST(LevelArtRulesTest, ArtSetIndexAndBakeGrid) {
    const std::vector<std::string> names{"Art_TAV_EXT", "Art_KEP_EXT", "Art_KEP_EXT_2"};
    // Two names contain the code, and the first one wins. With no match, or an empty list, the
    // answer is 0, so 0 does not prove that a set was found.
    EXPECT_EQ(LevelArtSetIndex(names, "KEP_EXT"), 1);
    EXPECT_EQ(LevelArtSetIndex(names, "VENUS_EXT"), 0);
    EXPECT_EQ(LevelArtSetIndex({}, "KEP_EXT"), 0);
    // The last argument is half the width of a tile, so centres are 22 apart. The grid ends at 60,
    // beyond the corner at 50, so that the whole area is covered.
    const auto centres = BackgroundTileCenters({-50, -50}, {50, 50}, 11);
    ASSERT_EQ(centres.size(), 36u);
    EXPECT_EQ(centres[1].y, -28);
    EXPECT_EQ(centres[35].x, 60);
    EXPECT_TRUE(BackgroundTileCenters({-50, -50}, {50, 50}, 0).empty());  // no step: no endless loop
    // For 1024 pixels the scale is 11 / 5 * 0.977 = 2.1494. Sizes of 2048 and 0 give 0, the latter
    // without dividing by zero.
    EXPECT_NEAR(BackgroundSpriteScale(1024, 11), 2.1494f, 1e-4f);
    EXPECT_EQ(BackgroundSpriteScale(2048, 11), 0);
    EXPECT_EQ(BackgroundSpriteScale(0, 11), 0);
}

}  // namespace
