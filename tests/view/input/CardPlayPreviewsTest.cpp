// The hero view's card-play previews: path legs and jumps, the throw arc and its landing, the aim line's
// clipping by walls, the drop line of a play-at-position card, and the zone the previews keep for what the
// dragged card would hit. Each case runs on a hero view made in code and on the shipped hero view template.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "Object.h"
#include "ObjectTree.h"
#include "Resources.h"
#include "content/localization/LocalizationManager.h"
#include "content/localization/LocalizeMeshTexture.h"
#include "engine/core/ServicesManager.h"
#include "rendering/Material.h"
#include "rendering/ParticleSystem.h"
#include "view/actors/ActorViewTemplates.h"
#include "view/actors/CardPlayPreviews.h"
#include "view/actors/PlayerController.h"
#include "view/hud/DirectionArrows.h"
#include "view/input/PreviewLanding.h"

namespace {

using namespace ProjectVantor;
using namespace ProjectVantor::View;
using CardModel::AreaShape;
using Geometry = IHeroPreviews::UIFeedbackGeometry;

// These two empty lists fill the slots of LevelPlatforms that a case leaves out. Its three lists
// are 1D platforms, 2D platforms and walls in that order, so kNo1D serves both the first and the
// last.
const std::vector<Match::Platform1D*> kNo1D;
const std::vector<Match::Platform2D*> kNo2D;

// The area's constructor takes shape, radius, size and offset. A circle needs the radius alone, so
// size and offset stay zero and the circle is centred on the point it is shown at.
Area Circle(float radius) {
    return Area(AreaShape::CIRCLE, radius, {0, 0}, {0, 0});
}

// A wall of a player, x from left to left + 0.5, y 0 to 2.
std::unique_ptr<Match::Platform1D> Wall(float left, int32_t owner) {
    // The two points after the centre are ends relative to it, not world positions. With left 4
    // the centre is (4.25, 1) and the ends lie at x 4 and 4.5, both at y 2.
    return std::make_unique<Match::Platform1D>(rt::Vector2{left + 0.25f, 1}, rt::Vector2{-0.25f, 1},
                                               rt::Vector2{0.25f, 1}, Layers::Layer::WALL, owner, false);
}

// The threshold is the share of the aim line that stays visible, from 0 to 1. The aiming player is
// 2, so the wall at x 2 is his own and lets the line pass, while player 3's wall at x 4 cuts it.
TEST(PreviewLandingTest, AimIsClippedOnlyByWallsOfOtherPlayers) {
    auto own = Wall(2, 2), enemy = Wall(4, 3);
    // The lists hold plain pointers to walls that the unique_ptrs above own, so those must live
    // until the last case has run.
    const std::vector<Match::Platform1D*> ownOnly{own.get()}, both{own.get(), enemy.get()};
    struct Case {
        const std::vector<Match::Platform1D*>* walls;
        float distance;
        float expected;
    };
    // A line of 10 meets the enemy wall at x 4, hence 4 / 10 = 0.4. A line of 3 ends before that
    // wall and stays whole, and a line of no length must give 1 rather than a division by zero.
    const Case cases[] = {
        {&kNo1D, 10, 1}, {&ownOnly, 10, 1}, {&both, 10, 0.4f}, {&both, 3, 1}, {&both, 0, 1}};
    for (const Case& c : cases) {
        const LevelPlatforms level{kNo1D, kNo2D, *c.walls};
        // The line runs level at y 1, half way up the walls, so only its length and the walls'
        // owners tell the cases apart.
        EXPECT_NEAR(PreviewLanding::AimThreshold({0, 1}, {c.distance, 1}, c.distance, level, 2), c.expected,
                    1e-5f)
            << c.walls->size() << " " << c.distance;
    }
}

// The drop line starts at the bottom of the play area and goes down until something below it is
// met or y reaches 0. A platform under an edge of the area counts even when the centre would miss
// it.
TEST(PreviewLandingTest, DropLineLandsOnTheHighestColumnOrReachesTheGround) {
    // A platform top at y 1 from x -2 to 0: under the left edge of a play area at x 0.2, half width 0.5.
    Match::Platform1D ledge({-1, 1}, {-1, 0}, {1, 0}, Layers::Layer::PLATFORM, 0, true);
    const std::vector<Match::Platform1D*> platforms{&ledge};
    const LevelPlatforms level{platforms, kNo2D, kNo1D};

    // The area spans x -0.3 to 0.7, so its left edge is over the ledge, which ends at x 0, while
    // its centre at 0.2 is not.
    PreviewLanding::DropLine line = PreviewLanding::FindDropLine({0.2f, 3}, 0.5f, 0.5f, level);
    ASSERT_TRUE(line.landed);
    // The landing joins the centre's x with the height of the platform found: x 0.2 is not on the
    // ledge itself, but y 1 is its top.
    EXPECT_EQ(line.landing, (rt::Vector2{0.2f, 1}));
    ASSERT_GE(line.positions.size(), 2u);
    // The first sample is the bottom of the play area, 3 - 0.5 = 2.5, not its centre.
    EXPECT_EQ(line.positions.front().y, 2.5f);
    EXPECT_EQ(line.positions.back().y, 1);
    EXPECT_EQ(line.positions.back().x, 0.2f);

    // Nothing below: the centre column's samples down to the ground line, ending at the first y <= 0.
    line = PreviewLanding::FindDropLine({5, 2}, 0.5f, 0.5f, level);
    EXPECT_FALSE(line.landed);
    ASSERT_EQ(line.positions.size(), 4u);  // 1.5, 1, 0.5, 0
    EXPECT_EQ(line.positions.back().y, 0);
    // A play area whose bottom is at or below the ground: one sample.
    line = PreviewLanding::FindDropLine({5, 0.3f}, 0.5f, 0.5f, level);
    // The bottom is 0.3 - 0.5 = -0.2, so the first sample already meets the ending condition and
    // the list still is not empty.
    EXPECT_EQ(line.positions.size(), 1u);
}

// A sweep that took its step from the box's width would stand still at width 0 and barely move at
// 1e-30. The leg of 1000 units makes that visible: that the test ends at all is part of what it
// checks.
TEST(PreviewLandingTest, SweptBoxOfNoWidthStillEndsAndFindsThePlatform) {
    Match::Platform2D block({3, 0}, {1, 4}, 0, false);  // x 2.5 .. 3.5
    const std::vector<Match::Platform2D*> blocks{&block};
    const LevelPlatforms level{kNo1D, blocks, kNo1D};
    const std::vector<rt::Vector3> curve{{0, 0, 0}, {1000, 0, 0}, {1001, 0, 0}};
    // The index is an out parameter that receives the curve point ending the leg of the hit. It
    // starts at -1, which no hit gives.
    int index = -1;
    for (float radius : {0.0f, 1e-30f, 0.25f}) {
        // The block is met on the leg from point 0 to point 1, so the index is 1 for each radius,
        // and the hit must lie within the block's x range of 2.5 to 3.5.
        const rt::Vector2 hit =
            PreviewLanding::FindAABBIntersectionPointWithPlatform(curve, {radius, radius}, level, index);
        EXPECT_TRUE(std::isfinite(hit.x)) << radius;
        EXPECT_EQ(index, 1) << radius;
        EXPECT_GE(hit.x, 2.5f) << radius;
        EXPECT_LE(hit.x, 3.5f) << radius;
    }
    // A box falling onto a ledge lands with its centre's x on the ledge's top; a rising one passes through.
    Match::Platform1D ledge({0, 0.5f}, {-2, 0.5f}, {2, 0.5f}, Layers::Layer::PLATFORM, 0, true);
    const std::vector<Match::Platform1D*> ledges{&ledge};
    const LevelPlatforms fall{ledges, kNo2D, kNo1D};
    const std::vector<rt::Vector3> down{{0.3f, 3, 0}, {0.3f, 2, 0}, {0.3f, -1, 0}};
    const rt::Vector2 landing =
        PreviewLanding::FindAABBIntersectionPointWithPlatform(down, {0.5f, 0.5f}, fall, index);
    EXPECT_NEAR(landing.x, 0.3f, 1e-5f);
    // The result is the point on the ledge's top, 0.5 + 0.5 = 1, and not the centre of the resting
    // box, which would be half a unit higher.
    EXPECT_NEAR(landing.y, 1, 1e-5f);
    // The box crosses the top on its second leg, from y 2 to y -1, so the index names point 2.
    EXPECT_EQ(index, 2);
    const std::vector<rt::Vector3> up{{0.3f, -1, 0}, {0.3f, 3, 0}};
    // A sweep that meets nothing returns the zero point, here because the ledge stops only a box
    // that comes from above.
    EXPECT_EQ(PreviewLanding::FindAABBIntersectionPointWithPlatform(up, {0.5f, 0.5f}, fall, index),
              (rt::Vector2{0, 0}));

    const LevelPlatforms empty{kNo1D, kNo2D, kNo1D};
    EXPECT_EQ(PreviewLanding::FindAABBIntersectionPointWithPlatform(curve, {0, 0}, empty, index),
              (rt::Vector2{0, 0}));
    // A miss leaves the caller's index alone: the 2 is still the one written by the falling box,
    // after two sweeps without a hit.
    EXPECT_EQ(index, 2);
}

// The two ways a hero view comes into being. The same expectations run on both, so that the view
// made in code and the template do not drift apart.
enum class HeroSource { BuiltInCode, ShippedTemplate };

// Each test gets a fresh application and hero, and reaches the previews through the hero's
// PlayerController, as the zone they fill is a member of that controller.
class CardPlayPreviewsTest : public ::testing::TestWithParam<HeroSource> {
protected:
    void SetUp() override {
        app = std::make_unique<rt::Application>();
        if (GetParam() == HeroSource::ShippedTemplate) {
            RegisterClientTypes();
            // As the match's views make their hero template: a copy of the document, bound to its parts.
            auto* shipped = rt::Resources::Load<rt::GameObject>("Prefabs/Match/Views/HeroView");
            // A fatal failure in SetUp keeps googletest from running the test body, so the tests
            // may use hero, player and previews without checking them. TearDown still runs.
            ASSERT_NE(shipped, nullptr);
            hero = rt::Instantiate(shipped);
            BindHeroView(*hero);
            // This is checked before Previews() is first called, so the component found is the one
            // the bound template brought along.
            ASSERT_NE(hero->GetComponent<CardPlayPreviews>(), nullptr);
        } else {
            hero = BuildHeroView();
        }
        hero->SetActive(true);
        player = hero->GetComponent<PlayerController>();
        // The reference from Previews() is kept as a pointer for the whole test, which relies on
        // later calls returning the same object.
        previews = &player->Previews();
    }
    void TearDown() override {
        // The application goes first and the remaining objects after it. Clearing the object table
        // keeps one test's objects out of the next one.
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // A missing part counts as hidden. A check that something is hidden therefore also passes on a
    // hero without that part, while a check that it is shown requires the part to exist.
    static bool Shown(const rt::Component* c) { return c && c->GetGameObject()->IsActiveSelf(); }
    std::unique_ptr<rt::Application> app;
    // The fixture does not own these three. They point at objects that live until DestroyAll in
    // TearDown.
    rt::GameObject* hero = nullptr;
    PlayerController* player = nullptr;
    CardPlayPreviews* previews = nullptr;
};

// A leg is drawn straight only if both its points name the same platform and the card does not
// move by jumps alone. Otherwise it is an arc that rises above its ends.
TEST_P(CardPlayPreviewsTest, PathLegsAreStraightOnOnePlatformAndJumpsOtherwise) {
    EXPECT_EQ(&player->Previews(), previews);  // built once
    Match::Platform1D a({0, -0.5f}, {-5, 0.5f}, {5, 0.5f}, Layers::Layer::PLATFORM, 0, true);
    Match::Platform1D b({3, 1.5f}, {-1, 0.5f}, {1, 0.5f}, Layers::Layer::PLATFORM, 0, true);
    const Area aoe = Circle(1);
    struct Case {
        const Match::IPlatform* second;
        bool jumpsOnly;
        bool straight;
    };
    // Only the platform pointer and the jump flag change between the cases. The end point stays at
    // (2, 0) even for platform b, whose top is at y 2, so the arc comes from the differing
    // platforms and not from a height difference.
    for (const Case& c : {Case{&a, false, true}, Case{&b, false, false}, Case{&a, true, false}}) {
        // A path point holds a pointer to a non-const platform while the case keeps a const one,
        // hence the cast.
        const std::vector<Match::PathPoint> path{{{0, 0}, &a},
                                                 {{2, 0}, const_cast<Match::IPlatform*>(c.second)}};
        previews->UpdatePathRenderer(path, 3, c.jumpsOnly, false, Circle(0.5f), Circle(0.5f), aoe, true,
                                     TargetMask(2), "", 0);
        const std::vector<rt::Vector3>& samples = previews->PathPositions();
        ASSERT_GE(samples.size(), 5u);
        EXPECT_EQ(samples.back().x, 2);
        EXPECT_EQ(samples.back().y, 0);
        float highest = 0;
        for (const rt::Vector3& s : samples) highest = std::max(highest, s.y);
        // Both ends are at y 0, so a sample above 0 can only come from an arc.
        EXPECT_EQ(highest > 0, !c.straight) << c.jumpsOnly;
        if (c.straight) {
            EXPECT_EQ(samples.size(), 9u);  // 0, 0.25, ... 2
        }
        const rt::LineRenderer* line = previews->_pathRenderer.Get();
        ASSERT_EQ(line->GetPositionCount(), static_cast<int>(samples.size()));
        // The drawn line lies 0.05 below the samples in PathPositions(), so the two must not be
        // compared point by point without that shift.
        EXPECT_NEAR(line->GetPosition(line->GetPositionCount() - 1).y, -0.05f, 1e-6f);
        EXPECT_TRUE(Shown(previews->_pathRendererArrowHead.Get()));
    }
    EXPECT_TRUE(player->AoeFeedbackZone.m_active);
    // Path points are positions of the hero, while the zone is centred on the hero's middle. The
    // centre offset is therefore added to the last point, (2, 0).
    EXPECT_EQ(player->AoeFeedbackZone.m_center, (player->CenterOffset() + rt::Vector2{2, 0}));
    EXPECT_EQ(player->AoeFeedbackZone.m_targetTeam, 2);

    // Over the hand strip the line goes and nothing else changes.
    previews->HidePathRenderer(Circle(0.5f), Circle(0.5f), aoe);
    // The zone is cleared first, so that the next call would be caught if it switched the zone on
    // again.
    EXPECT_FALSE(player->AoeFeedbackZone.m_active);
    const std::vector<Match::PathPoint> path{{{0, 0}, &a}, {{4, 0}, &a}};
    previews->UpdatePathRenderer(path, 3, false, true, Circle(0.5f), Circle(0.5f), aoe, true, TargetMask(2),
                                 "", 0);
    EXPECT_FALSE(Shown(previews->_pathRenderer.Get()));
    EXPECT_FALSE(Shown(previews->_pathRendererArrowHead.Get()));
    EXPECT_FALSE(player->AoeFeedbackZone.m_active);
}

// No platforms are set up here, so the arc has nothing to land on. It must then show no landing
// mark and fade out towards its end.
TEST_P(CardPlayPreviewsTest, ThrowArcThatMeetsNothingFadesAndShowsNoLanding) {
    previews->ShowThrowRenderer({0, 1}, Area(), {2, 3}, 1, true, 0.3f, "", 0);
    EXPECT_FALSE(Shown(previews->_throwLandingMark.Get()));
    const rt::LineRenderer* line = previews->_throwRenderer.Get();
    ASSERT_TRUE(Shown(line));
    // The line has one point fewer than the stored samples, so the counts are not interchangeable.
    EXPECT_EQ(line->GetPositionCount(), static_cast<int>(previews->PathPositions().size()) - 1);
    // Alpha 0 at the end makes the fade, while the start keeps the full colour of a playable card.
    EXPECT_EQ(line->GetEndColor().a, 0);
    EXPECT_EQ(line->GetStartColor(), CardPlayPreviews::GetCardPlayFeedbackColor(true));
    previews->HideThrowRenderer(Area());
    EXPECT_FALSE(Shown(line));
}

TEST_P(CardPlayPreviewsTest, AimLineKeepsItsClipWhenTheCardCannotBePlayed) {
    rt::Material* material = previews->_interactionAimDashedLine->GetMaterial();
    ASSERT_NE(material, nullptr);
    // A marker value that neither call would compute. If it survives the unplayable call, that
    // call wrote the colour and left the threshold alone.
    material->SetFloat("_Threshold", 0.3f);
    previews->ShowAimAtPositionRenderer({0, 1}, {1, 0}, 4, Circle(0.5f), Circle(1), false, TargetMask(2));
    EXPECT_FLOAT_EQ(material->GetFloat("_Threshold"), 0.3f);
    EXPECT_EQ(material->GetColor("_BeforeColor"), CardPlayPreviews::GetCardPlayFeedbackColor(false));
    previews->ShowAimAtPositionRenderer({0, 1}, {1, 0}, 4, Circle(0.5f), Circle(1), true, TargetMask(2));
    // There is no wall in this scene, so the playable call writes the threshold of an unclipped
    // line, and the scale takes the aim distance of 4.
    EXPECT_FLOAT_EQ(material->GetFloat("_Threshold"), 1);
    EXPECT_FLOAT_EQ(material->GetFloat("_Scale"), 4);
    // The crosshair sits at the full distance.
    EXPECT_EQ(previews->_crosshairRendererTransform->GetPosition().x, 4);
    // The zone follows the crosshair: the start (0, 1) plus 4 along (1, 0) gives (4, 1).
    EXPECT_EQ(player->AoeFeedbackZone.m_center, (rt::Vector2{4, 1}));
    EXPECT_TRUE(player->AoeFeedbackZone.m_active);
    previews->HideAimAtPositionRenderer(Circle(1));
    EXPECT_FALSE(player->AoeFeedbackZone.m_active);
    EXPECT_FALSE(Shown(previews->_crosshairRendererTransform.Get()));
}

// The area is 2 wide and 1 high with an offset of 0.5 upwards. Shown at (3, 3), its rectangle must
// stand at y 3.5 with an x scale of 2.
TEST_P(CardPlayPreviewsTest, ShapesTakeTheAreaSizeAndAShapeOfNoSizeIsHidden) {
    Area rectangle(AreaShape::RECTANGLE, 0, {2, 1}, {0, 0.5f});
    previews->ShowFeedbackGeometry({3, 3}, rectangle, true, Geometry::AreaOfEffect, true, false);
    rt::Transform* aoe = previews->_aoeRectangle.Get();
    ASSERT_TRUE(Shown(aoe));
    EXPECT_EQ(aoe->GetPosition().y, 3.5f);  // offset applied
    EXPECT_EQ(aoe->GetLocalScale().x, 2);
    previews->ShowFeedbackGeometry({3, 3}, rectangle, true, Geometry::PlayArea, true, true, "", 0);
    EXPECT_FALSE(Shown(previews->_placementPreviewTransform.Get()));
    // A circle of radius 0 has nothing to draw, so its object stays hidden although the call asks
    // to show it.
    previews->ShowFeedbackGeometry({3, 3}, Circle(0), true, Geometry::Interaction, true, false);
    EXPECT_FALSE(Shown(previews->_interactionStartCircleParentTransform.Get()));
    previews->HideAllFeedbackGeometry(rectangle);
    EXPECT_FALSE(Shown(aoe));
}

// The template's direction strip is set up by the first show: one chevron per burst, a burst each time the
// strip has moved one chevron's length, the chevrons sized to the card's area.
TEST_P(CardPlayPreviewsTest, DirectionStripIsSetUpOnceAndAimedAlongTheCard) {
    // The area's width of 0.5 is the number that sizes the chevrons and, further down, sets the
    // time between bursts.
    const Area aoe(AreaShape::RECTANGLE, 0, {0.5f, 3}, {0, 0});
    previews->ShowDirectionRenderer({1, 1}, {0, 0}, 0.8f, {0, 1}, 2, true, 4, TargetMask(2), aoe);
    ASSERT_TRUE(Shown(previews->_directionRendererTransform.Get()));
    // The strip is turned until its own up axis points along the card's direction, here straight
    // up.
    EXPECT_NEAR(previews->_directionRendererTransform->GetUp().y, 1, 1e-5f);
    // The crosshair stands 2 along the direction from the start, at y 1 + 2 = 3. The zone's centre
    // is higher, at y 4, so neither can stand in for the other.
    EXPECT_EQ(previews->_crosshairRendererTransform->GetPosition().y, 3);
    EXPECT_EQ(player->AoeFeedbackZone.m_center, (rt::Vector2{1, 4}));
    DirectionArrows* arrows = previews->_directionArrows.Get();
    ASSERT_NE(arrows, nullptr);
    EXPECT_TRUE(arrows->m_canPlay);
    rt::ParticleSystem* strip = arrows->DirectionParticles();
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(strip->main.startLifetime.constantMax, 0.8f);
    EXPECT_FLOAT_EQ(strip->main.startSpeed.constantMax, 2);  // speed x 0.5
    if (GetParam() == HeroSource::ShippedTemplate) {
        ASSERT_GT(strip->emission.GetBurstCount(), 0);
        // With the width of 0.5 and the speed of 4 this is 0.5 x 2 / (4 x 0.5) = 0.5 seconds.
        EXPECT_FLOAT_EQ(strip->emission.GetBurst(0).repeatInterval, 0.5f);  // size x 2 / (speed x 0.5)
        // Twenty steps of 0.05 make one second. A burst comes every 0.5 seconds and a chevron
        // lives 0.8, so one is still alive when the count is read.
        for (int i = 0; i < 20; ++i) app->Step(0.05f);
        EXPECT_GE(strip->GetParticleCount(), 1);  // the chevrons run along the strip
    }
    previews->HideDirectionRenderer();
    EXPECT_FALSE(Shown(previews->_directionRendererTransform.Get()));
    EXPECT_FALSE(player->AoeFeedbackZone.m_active);
}

// The play-anywhere marker's words are a picture: on the shipped template it is the picture of the player's
// language, on a material of the marker's own (the template's material keeps its picture).
TEST(ShippedPlayAnywhereMarker, ItsLabelIsThePictureOfThePlayersLanguage) {
    // This test stands outside the fixture because it needs the localization service in place
    // before the hero is made. It therefore builds and clears its own application.
    auto app = std::make_unique<rt::Application>();
    RegisterClientTypes();
    auto* localization = rt::CreateInstance<LocalizationManager>();
    // The short codes en and fr are also the folder names of the pictures loaded below.
    localization->m_supportedLanguages = {{rt::SystemLanguage::English, "en", "English", ""},
                                          {rt::SystemLanguage::French, "fr", "French", ""}};
    CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::ILocalizationManager>(
        localization);
    localization->LoadLanguage(rt::SystemLanguage::English);
    auto* english = rt::Resources::Load<rt::Texture>("Art/Localized/en/PlayAnywhereLabel");
    auto* french = rt::Resources::Load<rt::Texture>("Art/Localized/fr/PlayAnywhereLabel");
    // The material as shipped, kept to prove that the label does not write to it.
    auto* asset = rt::Resources::Load<rt::Material>("Materials/Match/PlayAnywhereLabel");
    ASSERT_TRUE(english && french && asset);

    rt::GameObject* hero = rt::Instantiate(rt::Resources::Load<rt::GameObject>("Prefabs/Match/Views/HeroView"));
    BindHeroView(*hero);
    hero->SetActive(true);
    // The marker has to be shown first, and the step after it gives the label time to put on its
    // picture.
    hero->GetComponent<PlayerController>()->Previews().ShowInteractionTargetFrame({0, 0}, true, true);
    app->Step(0.02f);
    LocalizeMeshTexture* label = hero->GetComponentInChildren<LocalizeMeshTexture>();
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->m_renderer && label->m_renderer->GetSharedMaterial());
    rt::Material* own = label->m_renderer->GetSharedMaterial();
    // The label must hold a material of its own. Setting the picture on the shared one would
    // change it for everything else that uses it.
    EXPECT_NE(own, asset);
    EXPECT_EQ(own->GetMainTexture(), english);

    localization->LoadLanguage(rt::SystemLanguage::French);
    for (int i = 0; i < 3; ++i) app->Step(0.02f);  // the held group reloads before the change is announced
    // The material is read from the renderer again instead of through own, so the check holds even
    // if the label took a new one for the new language.
    EXPECT_EQ(label->m_renderer->GetSharedMaterial()->GetMainTexture(), french);
    EXPECT_EQ(asset->GetMainTexture(), english);
    app.reset();
    rt::ObjectTable::DestroyAll();
}

// Runs every TEST_P of the fixture once per hero source. A new source needs an entry here and a
// name in the function below.
INSTANTIATE_TEST_SUITE_P(HeroViews, CardPlayPreviewsTest,
                         ::testing::Values(HeroSource::BuiltInCode, HeroSource::ShippedTemplate),
                         [](const ::testing::TestParamInfo<HeroSource>& info) {
                             // The name becomes the last part of the test's name, as in
                             // HeroViews/CardPlayPreviewsTest.<test>/BuiltInCode. Googletest
                             // accepts only letters, digits and underscores in it.
                             return info.param == HeroSource::BuiltInCode ? "BuiltInCode" : "ShippedTemplate";
                         });

}  // namespace
