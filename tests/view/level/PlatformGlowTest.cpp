// A platform's glow and reachability marker: matching the layout's art by position, the reachable fraction
// drawn over the platform sprite and over short walls, the colours, hiding, and the marker widget.
#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Transform.h"
#include "TypeInfo.h"
#include "match/level/Level.h"
#include "match/level/Platform.h"
#include "rendering/Sprite.h"
#include "rendering/SpriteRenderer.h"
#include "view/input/PlatformAccessibilityFeedback.h"
#include "view/level/PlatformGlow.h"

namespace {

namespace Ed = ProjectVantor::GameLevels::Editor;
using namespace ProjectVantor;
using namespace ProjectVantor::View;

// The name is set explicitly because the tests pair a sprite with its glow by name, as "P4" with
// "P4_Glow". A placeholder 100 pixels wide is one unit across, so an object's x scale equals its
// width in units.
rt::Sprite* Named(const char* name, int widthPixels = 100) {
    rt::Sprite* s = rt::Sprite::CreatePlaceholder(name, widthPixels, 100);
    s->SetName(name);
    return s;
}

const rt::Color kGlow{0, 1, 1, 1}, kCantPlay{1, 0, 0, 1};

// Each test fills the level lists first and then builds a PlatformGlow, since matching against the
// art happens in its constructor. The setup points at this fixture's own members, so entries added
// after SetUp are still seen.
class PlatformGlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        app = std::make_unique<rt::Application>();
        rt::TypeRegistry::Register(PlatformAccessibilityFeedback::StaticType());
        art = rt::CreateInstance<LevelArtSprites>();
        art->m_platformGlowColor = kGlow;
        art->m_platformGlowCantPlayColor = kCantPlay;
        art->m_platformSpritesMedium4 = {Named("P4")};
        art->m_platformSpritesGlowMedium4 = {Named("P4_Glow")};
        // WallShortB is listed as a wall sprite but gets no glow partner below; the missing-sprite
        // test relies on that gap.
        art->m_wallsSprites = {Named("WallShort"), Named("WallShortB")};
        art->m_wallPlatformsSpritesGlow = {Named("WallShort_Glow")};
        // Two sections per list make the index matter: platform art is added with section number
        // 1, and its glow must hang under element 1, not element 0.
        for (auto* s : {&platformSections, &wallSections})
            for (int i = 0; i < 2; ++i) s->emplace_back(rt::GameObject::Create("Section"));
        level.m_containsLevelArt = true;
        glowMaterial = rt::New<rt::Material>();
        glowMaterial->SetFloat("_Strength", 2);
        setup.level = &level;
        setup.art = art;
        setup.glowMaterial = glowMaterial;
        setup.platformSections = &platformSections;
        setup.wallSections = &wallSections;
    }
    // The application goes first, then every remaining object. The raw pointers art and
    // glowMaterial are not valid after this.
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // Top edge from x 3 to 7 at y 3; bottom-left (3, 2).
    static Match::Platform1D MakePlatform() {
        // The second and third arguments are offsets from the centre: 5 - 2 = 3 and 5 + 2 = 7 for
        // x, and 2.5 + 0.5 = 3 for y.
        return Match::Platform1D({5, 2.5f}, {-2, 0.5f}, {2, 0.5f}, Layers::Layer::PLATFORM, 0, true);
    }
    // Here x is the left end of the art, and y lies 0.5 above the platform's bottom: 2.5 is
    // lowered to 2 and so meets the corner (3, 2). Entries are searched in the order they are
    // added.
    void AddPlatformArt(float x, float y, const char* sprite = "P4", float width = 4) {
        Ed::PlatformArt a;
        a.m_posX = x, a.m_posY = y, a.m_width = width, a.m_spriteName = sprite, a.m_sectionNumber = 1;
        level.m_listPlatformsArt.push_back(a);
    }
    // Unlike platform art, a wall's x is its centre: x 4 with width 2 covers 3 to 5.
    void AddWall(float x, float y, const char* sprite, float width) {
        Ed::Wall w;
        w.m_posX = x, w.m_posY = y, w.m_width = width, w.m_spriteName = sprite;
        level.m_listWalls.push_back(w);
    }

    std::unique_ptr<rt::Application> app;
    LevelArtSprites* art = nullptr;
    rt::Material* glowMaterial = nullptr;
    LevelEditorsUtils::Sections platformSections, wallSections;
    Ed::Level level;
    PlatformGlow::Setup setup;
};

TEST_F(PlatformGlowTest, ThePlatformArtGlowIsBuiltHiddenFromTheMatchedSprite) {
    AddPlatformArt(10, 2.5f);    // elsewhere
    // Lowered, this is (3.1, 2.1), about 0.14 from the corner (3, 2). Its odd x lets the position
    // check below tell it apart from the exact match that follows.
    AddPlatformArt(3.1f, 2.6f);  // within 0.2 of the bottom-left corner once lowered by 0.5
    AddPlatformArt(3, 2.5f);     // matches too, but comes later
    const auto platform = MakePlatform();
    PlatformGlow glow(setup, platform);
    rt::GameObject* go = glow.GlowObject();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetName(), "P4_Glow");
    // Construction leaves the glow inactive; a Refresh for an accessible platform turns it on.
    EXPECT_FALSE(go->IsActiveSelf());
    EXPECT_EQ(go->GetTransform()->GetParent(), platformSections[1]->GetTransform());
    EXPECT_FLOAT_EQ(go->GetTransform()->GetPosition().x, 3.1f);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 4);
    auto* renderer = go->GetComponent<rt::SpriteRenderer>();
    EXPECT_EQ(renderer->GetSortingLayerName(), "Environment");
    EXPECT_EQ(renderer->GetSortingOrder(), PlatformGlow::kGlowOrder);
    // A per-platform copy of the template's properties.
    ASSERT_NE(glow.GlowMaterial(), nullptr);
    // Refresh writes the range and colour into this material, so sharing the template would let
    // one platform's state show on another.
    EXPECT_NE(glow.GlowMaterial(), glowMaterial);
    EXPECT_FLOAT_EQ(glow.GlowMaterial()->GetFloat("_Strength"), 2);
    EXPECT_EQ(glow.GlowMaterial()->GetColor("_Color"), kGlow);
    EXPECT_FLOAT_EQ(glow.PlatformArtMinX(), 3.1f);
    EXPECT_FLOAT_EQ(glow.PlatformArtWidth(), 4);  // 100 px at 100 px per unit, scaled 4
    EXPECT_TRUE(glow.WallGlows().empty());
}

// The reachable span is turned into fractions of the art's width. With art from 3 to 7, a span of
// 4 to 6 gives (4 - 3) / 4 = 0.25 and (6 - 3) / 4 = 0.75. Accessibility decides whether the glow
// shows, while canPlay picks its colour.
TEST_F(PlatformGlowTest, TheGlowCoversTheReachableFractionInThePlayColour) {
    struct Case {
        bool canPlay, accessible;
        float left, right;
        bool active;
        float from, to;
        rt::Color color;
    };
    const Case cases[] = {
        {true, true, 4, 6, true, 0.25f, 0.75f, kGlow},
        {false, true, 3, 7, true, 0, 1, kCantPlay},
        {true, false, 4, 6, false, 0, 0, kGlow},
    };
    AddPlatformArt(3, 2.5f);
    const auto platform = MakePlatform();
    for (const Case& c : cases) {
        PlatformGlow glow(setup, platform);
        glow.Refresh(c.canPlay, c.accessible, {c.left, 3}, {c.right, 3}, platform.PlatformSizeX());
        ASSERT_NE(glow.GlowObject(), nullptr);
        EXPECT_EQ(glow.GlowObject()->IsActiveSelf(), c.active);
        // A hidden glow has no range or colour worth checking, so those columns of its case are
        // fillers.
        if (!c.active) continue;
        const rt::Vector4 range = glow.GlowMaterial()->GetVector("_MinMax");
        EXPECT_FLOAT_EQ(range.x, c.from);
        EXPECT_FLOAT_EQ(range.y, c.to);
        // The extra texture repeats 15 times per unit of width, which gives 60 for art 4 wide.
        EXPECT_FLOAT_EQ(glow.GlowMaterial()->GetFloat("_XExtraTexTiling"), 4 * 15);
        EXPECT_EQ(glow.GlowMaterial()->GetColor("_Color"), c.color);
    }
}

TEST_F(PlatformGlowTest, ShortWallGlowsShowOnlyTheReachablePartOfEachWall) {
    // Two short walls 2 wide: [3, 5] and [5, 7]; a tall wall is never matched.
    AddWall(4, 2.5f, "WallShort", 2);
    AddWall(6, 2.5f, "WallShort", 2);
    AddWall(5, 2.5f, "WallTall", 2);
    struct Case {
        float left, right;
        bool active0, active1;
        float from0, to0, from1, to1;
    };
    // Each wall clips the span to its own extent. For 4 to 5 the first wall shows (4 - 3) / 2 =
    // 0.5 up to 1, and the second, touched just at x 5, stays hidden. For 5.5 to 6.5 the second
    // shows 0.25 to 0.75. A span of 8 to 9 misses both.
    const Case cases[] = {
        {3, 7, true, true, 0, 1, 0, 1},
        {4, 5, true, false, 0.5f, 1, 0, 0},
        {5.5f, 6.5f, false, true, 0, 0, 0.25f, 0.75f},
        {8, 9, false, false, 0, 0, 0, 0},
    };
    const auto platform = MakePlatform();
    for (const Case& c : cases) {
        PlatformGlow glow(setup, platform);
        ASSERT_EQ(glow.WallGlows().size(), 2u);
        // No platform art was added, so there is no main glow, yet the walls still get theirs.
        EXPECT_EQ(glow.GlowObject(), nullptr);
        glow.Refresh(false, true, {c.left, 3}, {c.right, 3}, 4);
        const bool active[] = {c.active0, c.active1};
        const float from[] = {c.from0, c.from1}, to[] = {c.to0, c.to1};
        for (size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            const auto& w = glow.WallGlows()[i];
            EXPECT_EQ(w.object->GetComponent<rt::SpriteRenderer>()->GetSortingOrder(),
                      PlatformGlow::kWallGlowOrder);
            EXPECT_EQ(w.object->IsActiveSelf(), active[i]);
            if (!active[i]) continue;
            const rt::Vector4 range = w.material->GetVector("_MinMax");
            EXPECT_FLOAT_EQ(range.x, from[i]);
            EXPECT_FLOAT_EQ(range.y, to[i]);
            EXPECT_FLOAT_EQ(w.material->GetFloat("_XExtraTexTiling"), 2 * 15);
            EXPECT_EQ(w.material->GetColor("_Color"), kCantPlay);
        }
        glow.HideGlows();
        for (const auto& w : glow.WallGlows()) EXPECT_FALSE(w.object->IsActiveSelf());
    }
}

TEST_F(PlatformGlowTest, MissingGlowSpritesAreLoggedAndBuildNothing) {
    struct Case {
        const char* platformSprite;
        const char* wallSprite;
        const char* line;
        bool wallGlow;
    };
    // The last two cases differ in which lookup fails: WallShortB is a known wall sprite lacking a
    // glow, while WallShortMissing is not among the wall sprites at all.
    const Case cases[] = {
        // A platform sprite without its glow stops the construction: its walls get none either.
        {"P4Other", "WallShort", "Platform glow: couldn't find P4Other_Glow", false},
        {nullptr, "WallShortB", "Wall glow couldn't find WallShortB_Glow", false},
        {nullptr, "WallShortMissing", "Wall sprite couldn't find WallShortMissing", false},
    };
    art->m_platformSpritesMedium4.emplace_back(Named("P4Other"));
    const auto platform = MakePlatform();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The level is shared by all cases, so entries from the previous one must go before new
        // ones are added.
        level.m_listPlatformsArt.clear(), level.m_listWalls.clear();
        if (c.platformSprite) AddPlatformArt(3, 2.5f, c.platformSprite);
        AddWall(4, 2.5f, c.wallSprite, 2);
        // The capture has to exist before the PlatformGlow, because the messages are logged during
        // construction.
        rt::LogCapture log;
        PlatformGlow glow(setup, platform);
        EXPECT_TRUE(log.HasFragment(c.line));
        EXPECT_EQ(glow.GlowObject(), nullptr);
        bool anyWall = false;
        // The objects are tested rather than the list size, so an entry without an object counts
        // as no glow.
        for (const auto& w : glow.WallGlows()) anyWall |= bool(w.object);
        EXPECT_EQ(anyWall, c.wallGlow);
        glow.Refresh(true, true, {3, 3}, {7, 3}, 4);  // nothing to show, nothing breaks
    }
}

TEST_F(PlatformGlowTest, TheMarkerSitsBelowTheTopEdgeAndHidesWithoutArt) {
    auto* templ = rt::GameObject::Create("Marker");
    auto* marker = templ->AddComponent<PlatformAccessibilityFeedback>();
    auto* bar = rt::GameObject::Create("Bar");
    bar->GetTransform()->SetParent(templ->GetTransform(), false);
    marker->m_centerBar = bar->GetTransform();
    // The marker does not depend on level art: it is still built with this flag off.
    level.m_containsLevelArt = false;
    setup.markerTemplate = templ;
    const auto platform = MakePlatform();
    PlatformGlow glow(setup, platform);
    ASSERT_NE(glow.Marker(), nullptr);
    EXPECT_NE(glow.Marker(), marker);
    EXPECT_FLOAT_EQ(glow.Marker()->GetTransform()->GetPosition().x, 5);
    // The top edge is at y 3, so the marker sits 0.25 below it, centred on the platform's x.
    EXPECT_FLOAT_EQ(glow.Marker()->PositionY(), 2.75f);
    rt::GameObject* copyBar = glow.Marker()->m_centerBar->GetGameObject();
    // The bar is switched on by hand before each call, so finding it off afterwards proves that
    // the call itself hid it.
    copyBar->SetActive(true);
    glow.Refresh(true, false, {}, {}, 4);
    EXPECT_FALSE(copyBar->IsActiveSelf());
    copyBar->SetActive(true);
    glow.Hide();
    EXPECT_FALSE(copyBar->IsActiveSelf());
    // The reference is taken before Destroy, as the marker can't be reached through the glow
    // afterwards. Marker() is null at once, while the object itself is checked after one
    // application step.
    rt::Ref<rt::GameObject> copy = glow.Marker()->GetGameObject();
    glow.Destroy();
    EXPECT_EQ(glow.Marker(), nullptr);
    app->Step(0.02f);
    EXPECT_FALSE(copy);
}

}  // namespace
