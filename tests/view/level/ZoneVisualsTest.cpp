// Zone visuals: the visibility switch of a view, shared border materials, no-action area geometry, laser
// door sizing and blocking-tile cells with their fade.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "Application.h"
#include "GameObject.h"
#include "Random.h"
#include "Transform.h"
#include "rendering/Material.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "ui/Image.h"
#include "view/level/LevelViewManager.h"
#include "view/level/ObjectVisibilityChanger.h"
#include "view/level/ZoneVisuals.h"

namespace {

using namespace ProjectVantor::View;
using VT = ProjectVantor::Messages::VisibilityType;
using ProjectVantor::Match::ZoneVisualKind;

// Builds zone views in an engine started afresh for a test and reads back the transforms, sprites,
// colours and materials they end up with. Where a zone comes from
// LevelViewManager::CreateZoneVisual, the returned handle has the match-side interface, so the
// tests look the view component up in the scene. CreateZoneVisual takes a centre and half extents,
// while BorderPulse::Init takes the full size. Destruction takes effect on an application step, so
// a test that destroys a zone steps before it looks again.
class ZoneVisualsTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<rt::Application>(); }
    // The cached border materials are reached through static calls and outlive a test, so they are
    // dropped first, while the application still exists; the object table goes last. Pairs left
    // over would also upset the count of two that the material test expects.
    void TearDown() override {
        AnimationZone::ClearBorderMaterials();
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    std::unique_ptr<rt::Application> app;
};

// The first row hides the renderer, the image and the trail and remembers that they were on. The
// second type hides them too, since owner 3 is not the local player 2; if it saved the state again
// it would save "off", and Visible_All in the third row would bring nothing back.
TEST_F(ZoneVisualsTest, HidingTwiceStillRestoresWhatWasShownBefore) {
    auto* go = rt::GameObject::Create("View");
    auto* shown = go->AddComponent<rt::SpriteRenderer>();
    // Disabled before the changer sees it, which tells restoring the former state apart from
    // simply enabling everything.
    auto* off = rt::GameObject::Create("Off")->AddComponent<rt::SpriteRenderer>();
    off->SetEnabled(false);
    auto* image = rt::GameObject::Create("Bar")->AddComponent<rt::Image>();
    auto* changer = go->AddComponent<ObjectVisibilityChanger>();
    changer->_objectRenderers = {rt::Ref<rt::Renderer>(shown), rt::Ref<rt::Renderer>(off)};
    changer->_objectImages = {image};
    auto* trail = rt::GameObject::Create("Trail");
    changer->Initialize(3);
    changer->RegisterGameObject(trail);
    struct Step {
        VT type;
        bool shownEnabled, imageEnabled, trailActive;
    };
    // The local player is 2: the object of player 3 is an opponent's.
    const Step steps[] = {
        {VT::Invisible_All, false, false, false},
        {VT::Visible_SameTeamOnly, false, false, false},  // hidden again: nothing saved over
        {VT::Visible_All, true, true, true},
        {VT::Visible_All, true, true, true},  // same type: nothing
    };
    // One changer runs through the rows, so their order matters: a row starts from the state the
    // one before it left.
    for (const Step& s : steps) {
        changer->SetVisibility(s.type, 2);
        EXPECT_EQ(shown->IsEnabled(), s.shownEnabled) << int(s.type);
        EXPECT_EQ(image->IsEnabled(), s.imageEnabled) << int(s.type);
        EXPECT_EQ(trail->IsActiveSelf(), s.trailActive) << int(s.type);
        EXPECT_FALSE(off->IsEnabled());  // off before, off after
    }
    // The last row left the renderer enabled, so the check is that the type which hid it for owner
    // 3 keeps it shown for owner 2.
    changer->Initialize(2);  // now the local player's own object
    changer->SetVisibility(VT::Visible_SameTeamOnly, 2);
    EXPECT_TRUE(shown->IsEnabled());
}

TEST_F(ZoneVisualsTest, BorderMaterialsAreSharedPerOrderedColourPair) {
    auto* original = rt::New<rt::Material>();
    // Red and blue differ in the r and b channels, so reading _ColorR tells which colour was
    // passed first.
    const rt::Color a(1, 0, 0, 1), b(0, 0, 1, 1);
    rt::Material* ab = AnimationZone::BorderMaterial(original, a, b);
    EXPECT_EQ(AnimationZone::BorderMaterial(original, a, b), ab);
    rt::Material* ba = AnimationZone::BorderMaterial(original, b, a);
    ASSERT_NE(ba, ab);  // swapped colours look different
    EXPECT_EQ(ab->GetColor("_ColorR").r, 1);
    EXPECT_EQ(ba->GetColor("_ColorR").b, 1);
    // Three requests have made two entries, as the repeated pair reused its material.
    EXPECT_EQ(AnimationZone::CachedBorderMaterials(), 2u);
    // Without an original there is nothing to copy: the result is null, not a default material.
    EXPECT_EQ(AnimationZone::BorderMaterial(nullptr, a, b), nullptr);
}

TEST_F(ZoneVisualsTest, ANoActionZoneLaysOutItsBordersCornersAndCentre) {
    auto* levelView = rt::GameObject::Create("Level")->AddComponent<LevelViewManager>();
    levelView->m_borderPulseMaterial = rt::New<rt::Material>();
    // Pulses stay inactive without a corner sprite, as the next test checks, so a complete zone
    // needs one.
    levelView->m_areaCornerSprite = rt::Sprite::CreatePlaceholder("Corner", 10, 10);
    // Centre (10, 5) and half extents (3, 1.5) make a zone 6 wide and 3 high. Its parts are placed
    // relative to the centre: the top border at y = 1.5, the left one at x = -3, and the corner
    // emitters 0.17 inside, at 3 - 0.17 = 2.83 and -1.5 + 0.17 = -1.33.
    auto visual = levelView->CreateZoneVisual(ZoneVisualKind::NoCardArea, {10, 5}, {3, 1.5f}, 6);
    ASSERT_NE(visual, nullptr);
    auto* zone = rt::FindObjectOfType<AnimationZone>();
    ASSERT_NE(zone, nullptr);
    EXPECT_FLOAT_EQ(zone->GetTransform()->GetPosition().x, 10);
    EXPECT_FLOAT_EQ(zone->m_borderUpGO->GetTransform()->GetLocalPosition().y, 1.5f);
    EXPECT_FLOAT_EQ(zone->m_borderLeftGO->GetTransform()->GetLocalPosition().x, -3);
    EXPECT_NEAR(zone->m_zoneEmitterTopRightGO->GetTransform()->GetLocalPosition().x, 2.83f, 1e-5f);
    EXPECT_NEAR(zone->m_zoneEmitterBottomLeftGO->GetTransform()->GetLocalPosition().y, -1.33f, 1e-5f);
    // The centre's scale is a third of the zone's size: 6 / 3 = 2 and 3 / 3 = 1.
    EXPECT_FLOAT_EQ(zone->m_centerTexture->GetTransform()->GetLocalScale().x, 2);
    EXPECT_FLOAT_EQ(zone->m_centerTexture->GetTransform()->GetLocalScale().y, 1);
    EXPECT_TRUE(zone->m_borderUpGO->GetGameObject()->IsActiveSelf());
    ASSERT_EQ(zone->m_borderPulses.size(), 4u);  // four pulses: one on each side
    // A set drops duplicates, so four pulses with four distinct sides means one pulse on each.
    std::set<BorderPulse::LaserPosition> sides;
    for (const auto& pulse : zone->m_borderPulses) sides.insert(pulse->Side());
    EXPECT_EQ(sides.size(), 4u);
    visual->Destroy();
    app->Step(0.02f);
    EXPECT_EQ(rt::FindObjectOfType<AnimationZone>(), nullptr);
    visual->Destroy();  // the zone is gone: nothing
    // A kind the level view draws nothing for gives a null handle, which a caller has to expect.
    EXPECT_EQ(levelView->CreateZoneVisual(ZoneVisualKind::FogBlocker, {0, 0}, {1, 1}, 0), nullptr);
}

TEST_F(ZoneVisualsTest, ThreePulsesLeaveOneRandomSideWithoutAndNoCornerSpriteNone) {
    auto* levelView = rt::GameObject::Create("Level")->AddComponent<LevelViewManager>();
    levelView->m_zoneBorderPulses = 3;
    levelView->m_areaCornerSprite = rt::Sprite::CreatePlaceholder("Corner", 10, 10);
    std::set<int> missing;
    // Fixed seeds make the run repeatable. With an even choice, the chance that a given side is
    // never left out in 40 draws is 0.75 to the power 40, about 1 in 100,000.
    for (int seed = 1; seed <= 40; ++seed) {
        rt::Random::InitState(seed);
        levelView->CreateZoneVisual(ZoneVisualKind::NoHeroArea, {0, 0}, {2, 1}, 0);
        std::vector<AnimationZone*> zones;
        // Destroyed zones can still be found until a step has run, so pending ones are left out of
        // the count.
        for (auto* z : rt::FindObjectsOfType<AnimationZone>())
            if (!z->IsDestroyPending()) zones.push_back(z);
        ASSERT_EQ(zones.size(), 1u);
        std::set<int> sides;
        for (const auto& pulse : zones[0]->m_borderPulses) sides.insert(static_cast<int>(pulse->Side()));
        ASSERT_EQ(sides.size(), 3u) << seed;
        for (int side = 0; side < 4; ++side)
            if (!sides.contains(side)) missing.insert(side);
        // Without this the next seed would find two zones and fail its count.
        rt::Destroy(zones[0]->GetGameObject());
        app->Step(0.02f);
    }
    EXPECT_EQ(missing.size(), 4u);  // every side is sometimes the one left out
    levelView->m_areaCornerSprite = nullptr;
    levelView->CreateZoneVisual(ZoneVisualKind::NoHeroArea, {0, 0}, {2, 1}, 0);
    for (auto* z : rt::FindObjectsOfType<AnimationZone>())
        if (!z->IsDestroyPending()) {
            for (const auto& pulse : z->m_borderPulses) EXPECT_FALSE(pulse->GetGameObject()->IsActiveSelf());
        }
}

TEST_F(ZoneVisualsTest, PulsesRunClockwiseAndRestartAfterTheirSideOrTheNextOne) {
    using Side = BorderPulse::LaserPosition;
    using Loop = BorderPulse::LoopType;
    // The restart points follow from half of the 4 x 2 size. A pulse starts 0.65 before its side's
    // corner and lies 0.065 outside the edge: the top side starts at (-2 - 0.65, 1 + 0.065) =
    // (-2.65, 1.065), the right side at (2.065, 1.65). In a goal zone the overflow is 0 and the
    // outward offset 0.265, which gives (2.265, 1).
    struct Case {
        Loop loop;
        bool goalZone;
        Side side, after;
        rt::Vector2 restart;  // where the pulse is just after it passed its side's end
        // Rotation about z in degrees; clockwise it drops by 90 from side to side: 0, 270, 180,
        // 90.
        float angle;
    };
    // A 4 x 2 zone: the top side ends at x = 2 + overflow.
    const Case cases[] = {
        {Loop::Repeat, false, Side::Up, Side::Up, {-2.65f, 1.065f}, 0},
        {Loop::GoAround, false, Side::Up, Side::Right, {2.065f, 1.65f}, 270},
        {Loop::GoAround, false, Side::Right, Side::Down, {2.65f, -1.065f}, 180},
        {Loop::GoAround, false, Side::Down, Side::Left, {-2.065f, -1.65f}, 90},
        {Loop::GoAround, false, Side::Left, Side::Up, {-2.65f, 1.065f}, 0},
        {Loop::GoAround, true, Side::Up, Side::Right, {2.265f, 1}, 270},  // goal zone: no overflow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        auto* pulse = rt::GameObject::Create("Pulse")->AddComponent<BorderPulse>();
        pulse->m_loopType = c.loop;
        pulse->Init({4, 2}, c.side, c.goalZone);
        const rt::Vector3 start = pulse->GetTransform()->GetLocalPosition();
        const bool horizontal = c.side == Side::Up || c.side == Side::Down;
        // Two thirds of a side, centred on 0, reach a third of its length either way: 4 / 3 on the
        // horizontal sides and 2 / 3 on the vertical ones.
        const float along = horizontal ? start.x : start.y, limit = horizontal ? 4.0f / 3 : 2.0f / 3;
        EXPECT_LE(std::fabs(along), limit + 1e-5f);  // the middle two thirds of the side
        // Progress along the side: +x on top, -y on the right, -x at the bottom, +y on the left.
        auto progress = [&] {
            const rt::Vector3 p = pulse->GetTransform()->GetLocalPosition();
            // The signs make progress grow in the direction of travel on all four sides, so a drop
            // means that the pulse has started again.
            return c.side == Side::Up ? p.x : c.side == Side::Down ? -p.x : c.side == Side::Left ? p.y : -p.y;
        };
        // Going around is noticed by the change of side, repeating by the drop in progress. The
        // loop stops on that very step, so the position read below is the restart point itself,
        // with no overshoot carried over. If neither happens in 100 steps, the position checks
        // fail.
        for (int k = 0; k < 100; ++k) {
            const float last = progress();
            pulse->Advance(0.25f);
            if (pulse->Side() != c.side || progress() < last) break;
        }
        EXPECT_EQ(pulse->Side(), c.after);
        const rt::Vector3 p = pulse->GetTransform()->GetLocalPosition();
        EXPECT_NEAR(p.x, c.restart.x, 1e-5f);
        EXPECT_NEAR(p.y, c.restart.y, 1e-5f);
        // Adding 360 before the remainder folds equal angles together: -90 becomes 270 and 360
        // becomes 0.
        EXPECT_NEAR(std::fmod(pulse->GetTransform()->GetLocalRotation().EulerAngles().z + 360, 360.0f),
                    c.angle, 1e-3f);
    }
}

TEST_F(ZoneVisualsTest, AGoalZoneSitsOnItsCornerWithItsOwnBorderMaterialAndInsetPulses) {
    auto* levelView = rt::GameObject::Create("Level")->AddComponent<LevelViewManager>();
    levelView->m_borderPulseMaterial = rt::New<rt::Material>();
    levelView->m_areaCornerSprite = rt::Sprite::CreatePlaceholder("Corner", 10, 10);
    levelView->CreateZoneVisual(ZoneVisualKind::GoalZone, {5, 3}, {2, 1}, 1);
    // The same arguments again: an AnimationZone would take its material from the shared cache for
    // an equal colour pair, but a goal zone must not. Being alike, either zone also serves for the
    // checks below, whatever order the search returns.
    levelView->CreateZoneVisual(ZoneVisualKind::GoalZone, {5, 3}, {2, 1}, 1);
    std::vector<GoalZoneVisual*> zones;
    for (auto* z : rt::FindObjectsOfType<GoalZoneVisual>()) zones.push_back(z);
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_NE(zones[0]->BorderMaterial(), zones[1]->BorderMaterial());  // never shared
    GoalZoneVisual* zone = zones[0];
    const rt::Vector3 at = zone->GetTransform()->GetPosition();
    // The corner is the centre less the half extents, (5 - 2, 3 - 1) = (3, 2), and y is then
    // raised to 2 + 1.5 = 3.5.
    EXPECT_FLOAT_EQ(at.x, 3);     // the bottom-left corner's x
    EXPECT_FLOAT_EQ(at.y, 3.5f);  // its y + 1.5
    EXPECT_FLOAT_EQ(zone->GetTransform()->GetLocalScale().x, 2);
    EXPECT_FLOAT_EQ(zone->m_centerTexture->GetTransform()->GetLocalScale().x, 1);  // 4 / 4
    EXPECT_NEAR(zone->m_zoneEmitterTopRightGO->GetTransform()->GetLocalPosition().x, 1.93f, 1e-5f);
    EXPECT_EQ(zone->m_borderUpGO->GetSharedMaterial(), zone->BorderMaterial());
    for (const auto& pulse : zone->m_borderPulses) {
        EXPECT_TRUE(pulse->GetGameObject()->IsActiveSelf());
        if (pulse->Side() == BorderPulse::LaserPosition::Up) {  // 3.5 wide, 1.5 high, offset 0.265
            // Half the inset height plus the offset: 0.75 + 0.265 = 1.015.
            EXPECT_NEAR(pulse->GetTransform()->GetLocalPosition().y, 1.015f, 1e-5f);
        }
    }
}

TEST_F(ZoneVisualsTest, BlockingTileCellsRunAlongTheWallAndFadeInNearPlayers) {
    struct Case {
        float distance, alpha;
    };
    // Alpha is 1 up to 0.3 and 0 from 5 on. The distance 2.65 is halfway between them, where a
    // straight line would give 0.5; the expected 0.25 is its square, so the fade is not linear.
    for (Case c : {Case{0, 1}, {0.3f, 1}, {2.65f, 0.25f}, {5, 0}, {9, 0}})
        EXPECT_NEAR(BlockingTileAlpha(c.distance), c.alpha, 1e-5f) << c.distance;
    auto* levelView = rt::GameObject::Create("Level")->AddComponent<LevelViewManager>();
    std::vector<std::shared_ptr<ProjectVantor::Match::IZoneVisual>> cells;
    // The three calls are identical, so a cell's place comes from the order of the calls. The wall
    // runs from x = 0 to x = 3, which puts the centres at 0.5, 1.5 and 2.5.
    for (int k = 0; k < 3; ++k)
        cells.push_back(
            levelView->CreateZoneVisual(ZoneVisualKind::BlockingTilePart, {1.5f, 0.5f}, {1.5f, 0.5f}, 0));
    std::vector<BlockingTileZone*> zones;
    for (auto* z : rt::FindObjectsOfType<BlockingTileZone>()) zones.push_back(z);
    ASSERT_EQ(zones.size(), 3u);
    std::vector<float> xs;
    for (auto* z : zones) {
        xs.push_back(z->GetTransform()->GetPosition().x);
        EXPECT_EQ(z->_centerTexture->GetColor().a, 0);  // invisible until a player comes near
    }
    // The search promises no order, so the positions are sorted before comparing. Halves are exact
    // in binary, which lets the floats be compared for equality.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{0.5f, 1.5f, 2.5f}));
    // 0.1 lies within the distance where alpha is 1. Only the cell behind this handle may change,
    // hence the count of one below.
    cells[0]->TurnZoneOpaque(0.1f);
    int opaque = 0;
    for (auto* z : zones) opaque += z->_centerTexture->GetColor().a == 1;
    EXPECT_EQ(opaque, 1);
}

TEST_F(ZoneVisualsTest, EndCellsTakeTheJunctionOfTheWallsTouchingThem) {
    using J = BlockingTileJunction;
    struct Case {
        // The arguments of JunctionFor in their order; first = false stands for the wall's last
        // cell.
        bool horizontal, first, left, right, up, down;
        J expected;
    };
    // The result joins the touching tiles with the direction in which the cell's own wall runs on:
    // right for the first horizontal cell, left for the last, up for the first vertical cell, down
    // for the last. A last horizontal cell with tiles above and below thus gives up + down + left.
    // With no direction beyond its own, the cell is left unchanged.
    const Case cases[] = {
        {true, false, false, false, true, true,
         J::UpDownLeft},  // last horizontal cell, tiles above and below
        {true, true, false, false, false, false, J::Unchanged},  // only its own wall
        {true, true, false, true, false, false, J::Unchanged},   // the flag of its own direction is ignored
        {true, true, true, false, false, false, J::HorizontalMiddle},
        {false, true, false, false, false, false, J::Unchanged},
        {false, true, true, false, false, false, J::UpLeft},      // first vertical cell continues up
        {false, false, false, true, false, false, J::DownRight},  // last vertical cell continues down
        {false, true, true, true, false, true, J::FourDirections},
        {true, false, false, true, true, false, J::UpLeftRight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JunctionFor(c.horizontal, c.first, c.left, c.right, c.up, c.down), c.expected)
            << c.horizontal << c.first << c.left << c.right << c.up << c.down;
    auto* levelView = rt::GameObject::Create("Level")->AddComponent<LevelViewManager>();
    // The sprite list is indexed by the junction's enum value, so its order has to follow the
    // enum.
    for (int j = 0; j < 12; ++j)
        levelView->m_blockingTileJunctionSprites.emplace_back(
            rt::Sprite::CreatePlaceholder("J" + std::to_string(j), 1, 1));
    (void)levelView->CreateZoneVisual(ZoneVisualKind::BlockingTilePart, {1.5f, 0.5f}, {1.5f, 0.5f}, 0);
    (void)levelView->CreateZoneVisual(ZoneVisualKind::BlockingTilePart, {1.5f, 0.5f}, {1.5f, 0.5f}, 0);
    // The two calls before this one matter although their handles are dropped: they take the first
    // two cells, so this handle gets the last, centred at 2.5.
    auto last = levelView->CreateZoneVisual(ZoneVisualKind::BlockingTilePart, {1.5f, 0.5f}, {1.5f, 0.5f}, 0);
    rt::Vector2 p;
    ASSERT_TRUE(last->CellPosition(p));
    EXPECT_FLOAT_EQ(p.x, 2.5f);
    // Left, right, up, down. The cell adds the rest itself: it is the last of a horizontal wall,
    // so this is the table's first row.
    last->DetermineBlockingTileJunction(false, false, true, true);
    BlockingTileZone* lastCell = nullptr;
    for (auto* z : rt::FindObjectsOfType<BlockingTileZone>())
        if (z->GetTransform()->GetPosition().x == 2.5f) lastCell = z;
    ASSERT_NE(lastCell, nullptr);
    EXPECT_EQ(lastCell->_centerTexture->GetSprite(),
              levelView->m_blockingTileJunctionSprites[static_cast<size_t>(J::UpDownLeft)].Get());
}

// The developer's single-purpose setters: a named junction goes on any cell; the middle segment and the
// junctions towards another tile go on the end cells only, the middle cell keeping its sprite.
TEST_F(ZoneVisualsTest, TheJunctionSettersChangeOnlyTheEndCells) {
    using J = BlockingTileJunction;
    std::vector<rt::Ref<rt::Sprite>> sprites;
    for (int j = 0; j < 12; ++j) sprites.emplace_back(rt::Sprite::CreatePlaceholder("J" + std::to_string(j), 1, 1));
    // Makes one cell of a horizontal wall of three: parts 0 and 2 are the ends, part 1 the middle.
    // The renderer and sprites are in place before Init runs.
    auto cell = [&](int part) {
        auto* go = rt::GameObject::Create("Cell");
        auto* zone = go->AddComponent<BlockingTileZone>();
        zone->_centerTexture = go->AddComponent<rt::SpriteRenderer>();
        zone->m_junctionSprites = sprites;
        zone->Init(true, 3, part);
        return zone;
    };
    using Setter = void (BlockingTileZone::*)();
    struct Case {
        Setter setter;
        const char* name;
        J atFirst, atLast;
        // Whether the middle cell takes the junction as well; where it does, atFirst and atLast
        // are equal, so atFirst serves for it below.
        bool middleToo;
    };
    // For a tile above or below, an end cell keeps its own wall's direction: with one below, the
    // first cell gets down-right and the last down-left. For a tile to the right or left, the
    // first cell takes the down variant and the last the up one.
    const Case cases[] = {
        {&BlockingTileZone::BlockingTileIsUpLeftJunction, "up-left", J::UpLeft, J::UpLeft, true},
        {&BlockingTileZone::BlockingTileIsDownRightJunction, "down-right", J::DownRight, J::DownRight, true},
        {&BlockingTileZone::BlockingTileIsMiddle, "middle", J::HorizontalMiddle, J::HorizontalMiddle, false},
        {&BlockingTileZone::OtherBlockingTileIsDown, "other down", J::DownRight, J::DownLeft, false},
        {&BlockingTileZone::OtherBlockingTileIsUp, "other up", J::UpRight, J::UpLeft, false},
        {&BlockingTileZone::OtherBlockingTileIsRight, "other right", J::DownRight, J::UpRight, false},
        {&BlockingTileZone::OtherBlockingTileIsLeft, "other left", J::DownLeft, J::UpLeft, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New cells for each case, so a sprite set by one setter cannot pass for the work of the
        // next.
        BlockingTileZone* first = cell(0);
        BlockingTileZone* middle = cell(1);
        BlockingTileZone* last = cell(2);
        // Read before the setters run, as it is what the middle cell must still show when a setter
        // does not concern it.
        const rt::Sprite* middleSprite = middle->_centerTexture->GetSprite();
        for (BlockingTileZone* z : {first, middle, last}) (z->*c.setter)();
        EXPECT_EQ(first->_centerTexture->GetSprite(), sprites[static_cast<size_t>(c.atFirst)].Get());
        EXPECT_EQ(last->_centerTexture->GetSprite(), sprites[static_cast<size_t>(c.atLast)].Get());
        EXPECT_EQ(middle->_centerTexture->GetSprite(),
                  c.middleToo ? sprites[static_cast<size_t>(c.atFirst)].Get() : middleSprite);
    }
}

TEST_F(ZoneVisualsTest, ALaserDoorSpriteCoversItsBox) {
    auto* levelView = rt::GameObject::Create("Level")->AddComponent<LevelViewManager>();
    levelView->m_laserDoorSprite = rt::Sprite::CreatePlaceholder("Door", 50, 200);
    levelView->m_laserDoorHorizontalSprite = rt::Sprite::CreatePlaceholder("DoorH", 200, 50);
    // Half extents (0.5, 2) make a door 1 wide and 4 high.
    levelView->CreateZoneVisual(ZoneVisualKind::LaserDoor, {4, 2}, {0.5f, 2}, 1);
    auto* door = rt::FindObjectOfType<LaserDoorZone>();
    ASSERT_NE(door, nullptr);
    const rt::Vector3 s = door->GetTransform()->GetLocalScale();
    const rt::Sprite* sprite = door->m_centerTexture->GetSprite();
    // A sprite's unscaled size is its pixels over its pixels per unit. At 100 pixels per unit, for
    // example, 50 x 200 would be 0.5 x 2, and a scale of 2 would fill the 1 x 4 box. Taking the
    // sprite from the door keeps the check right whichever of the two it uses.
    EXPECT_FLOAT_EQ(s.x * sprite->GetRect().width / sprite->GetPixelsPerUnit(), 1);
    EXPECT_FLOAT_EQ(s.y * sprite->GetRect().height / sprite->GetPixelsPerUnit(), 4);
}

}  // namespace
