// The objective and direction widgets: the edge marker's badge, icon fitting and upright icon, its pool's
// stale handles, the local-player arrow's pulses, and the direction strip's free length and colour change.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "Application.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "Object.h"
#include "ObjectTree.h"
#include "Transform.h"
#include "match/level/Platform.h"
#include "rendering/Sprite.h"
#include "view/hud/DirectionArrows.h"
#include "view/hud/LocalPlayerArrow.h"
#include "view/hud/LocationMarker.h"

namespace {

using namespace ProjectVantor::View;

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<rt::Application>(); }
    void TearDown() override {
        // The application is released before the objects are destroyed, and the table is emptied
        // so that no widget lives on into the next test.
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    void Frame(float dt = 0.02f) { app->Step(dt); }
    LocationMarker* Marker() {
        rt::GameObject* go = BuildLocationMarker();
        // The marker is switched on by hand, since frames update only active objects and the
        // upright test depends on those updates.
        go->SetActive(true);
        return go->GetComponent<LocationMarker>();
    }
    std::unique_ptr<rt::Application> app;
};

TEST_F(WidgetTest, BadgeShowsCountsAboveOneAndWritesOnlyChanges) {
    LocationMarker* m = Marker();
    rt::GameObject* badge = m->_markerCountBackground.Get();
    m->SetMarkerCount(3);
    EXPECT_TRUE(badge->IsActiveSelf());
    EXPECT_EQ(m->_markerCount->GetText(), "3");
    // A count of 1 hides the badge and is stored as 0. The stored value must not stay at 3, or the
    // next SetMarkerCount(3) would look unchanged and leave the badge hidden.
    m->SetMarkerCount(1);
    EXPECT_FALSE(badge->IsActiveSelf());
    EXPECT_EQ(m->CurrentCount(), 0);
    m->SetMarkerCount(3);  // shown again although 3 was the last count written
    EXPECT_TRUE(badge->IsActiveSelf());
    EXPECT_EQ(m->_markerCount->GetText(), "3");
    m->SetMarkerCount(2);
    // The text is overwritten behind the marker's back. If the second call with 2 wrote again,
    // "untouched" would be gone, so this shows that an equal count returns without touching the
    // text.
    m->_markerCount->SetText("untouched");
    m->SetMarkerCount(2);
    EXPECT_EQ(m->_markerCount->GetText(), "untouched");
}

TEST_F(WidgetTest, ScaleFactorFitsInnerIntoOuter) {
    struct Case {
        rt::Vector2 outer, inner;
        float factor;
    } cases[] = {
        {{0.896f, 0.448f}, {0.64f, 0.64f}, 0.7f},  // wide background: limited by the height
        {{0.448f, 0.896f}, {0.64f, 0.64f}, 0.7f},  // tall background: limited by the width
        {{2, 2}, {1, 4}, 0.5f},
        {{2, 2}, {4, 1}, 0.5f},
    };
    // The factor is the smaller of the two side ratios, so the inner box fits on both axes and
    // keeps its proportions. For the first case these are 0.896 / 0.64 = 1.4 and 0.448 / 0.64 =
    // 0.7, and 0.7 wins.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(LocationMarker::ScaleFactor(c.outer, c.inner), c.factor);
}

TEST_F(WidgetTest, IconFitsSeventyPercentOfTheBackground) {
    LocationMarker* m = Marker();
    // At 100 pixels per unit the background measures 1.28 by 0.64 and the icon 0.64 by 0.64.
    // Seventy percent of the background is 0.896 by 0.448, so the height limits the icon to a
    // scale of 0.7.
    m->_background->SetSprite(rt::Sprite::CreatePlaceholder("Bg", 128, 64, 100));
    rt::Sprite* icon = rt::Sprite::CreatePlaceholder("Icon", 64, 64, 100);
    m->SetMarkerSpriteAndMakeItFitToBackground(icon);
    EXPECT_NEAR(m->_marker->GetTransform()->GetLocalScale().x, 0.7f, 1e-5f);
    EXPECT_NEAR(m->_marker->GetTransform()->GetLocalScale().y, 0.7f, 1e-5f);
    EXPECT_EQ(m->SpriteId(), icon->GetInstanceID());
    EXPECT_NE(m->SpriteId(), 0);

    // A scaled background grows the fit; the same sprite gives the same kind.
    m->_background->GetTransform()->SetLocalScale({2, 2, 1});
    m->SetMarkerSpriteAndMakeItFitToBackground(icon);
    // Doubling the background doubles the room and with it the scale, from 0.7 to 1.4. The result
    // is computed afresh and not multiplied onto the scale left by the first call.
    EXPECT_NEAR(m->_marker->GetTransform()->GetLocalScale().x, 1.4f, 1e-5f);
    EXPECT_EQ(m->SpriteId(), icon->GetInstanceID());
}

TEST_F(WidgetTest, EmptySpritesAreRefusedByTheFitAndShownRedByTheSetter) {
    LocationMarker* m = Marker();
    rt::Sprite* icon = rt::Sprite::CreatePlaceholder("Icon", 64, 64, 100);
    // A real icon is set first, so that the refused call has something it could wrongly clear.
    m->SetMarkerSprite(icon);
    rt::LogCapture log;
    m->SetMarkerSpriteAndMakeItFitToBackground(nullptr);
    EXPECT_EQ(log.Count("SetMarkerSpriteAndMakeItFitToBackground: null sprite"), 1);
    EXPECT_EQ(m->_marker->GetSprite(), icon);
    EXPECT_EQ(m->SpriteId(), icon->GetInstanceID());
    // The plain setter does accept null: it drops the sprite, resets the id to 0 and paints the
    // renderer red, so a missing icon shows on screen.
    m->SetMarkerSprite(nullptr);
    EXPECT_EQ(m->SpriteId(), 0);
    EXPECT_EQ(m->_marker->GetSprite(), nullptr);
    EXPECT_EQ(m->_marker->GetColor(), (rt::Color{1, 0, 0, 1}));
}

TEST_F(WidgetTest, IconAndBadgeTextStayUprightWhileTheMarkerTurns) {
    LocationMarker* m = Marker();
    for (float angle : {30.0f, -90.0f, 135.0f}) {
        m->GetTransform()->SetEulerAngles({0, 0, angle});
        // The upright angles are read after a frame, because turning the marker alone does not run
        // the widget's update.
        Frame();
        for (rt::Transform* t : {m->_marker->GetTransform(), m->_markerCount->GetTransform()}) {
            const float z = t->GetEulerAngles().z;
            // The remainder brings the angle to the nearest full turn, so 359.9999 or 360 counts
            // as upright just as 0 does.
            EXPECT_NEAR(std::remainder(z, 360.0f), 0, 1e-3f) << angle;
        }
        // The arrow turns with the marker.
        EXPECT_NEAR(std::remainder(m->_arrow->GetTransform()->GetEulerAngles().z - angle, 360.0f), 0, 1e-3f);
    }
}

TEST_F(WidgetTest, PooledMarkerHandlesGoStaleOnReturn) {
    // A pool of one forces the second take to hand out the same object, which is what makes the
    // first handle stale. It also leaves the pool empty for the third take.
    std::unique_ptr<ViewObjectPool> markers = MakeLocationMarkerPool(1);
    ViewObjectPool& pool = *markers;
    std::shared_ptr<PooledLocationMarker> first = TakeLocationMarker(pool);
    ASSERT_TRUE(first && first->Exists() && first->IsActive());
    first->SetPosition({3, 4});
    first->SetMarkerCount(5);
    // The component's address is kept only to compare it later; the handle itself no longer gives
    // access after the return.
    LocationMarker* component = first->Marker();
    first->ReturnToPool();
    EXPECT_FALSE(first->Exists());
    EXPECT_EQ(pool.FreeCount(), 1u);
    first->ReturnToPool();  // a second return does nothing
    EXPECT_EQ(pool.FreeCount(), 1u);

    std::shared_ptr<PooledLocationMarker> second = TakeLocationMarker(pool);
    ASSERT_TRUE(second->Exists());
    EXPECT_EQ(second->Marker(), component);  // the same object, reset
    EXPECT_EQ(second->Position(), (rt::Vector2{0, 0}));
    EXPECT_FALSE(component->_markerCountBackground->IsActiveSelf());
    // Both handles now refer to the same object, but only the second one owns its current use.
    // Without that distinction a late call by the previous holder would move or hide someone
    // else's marker.
    first->SetPosition({9, 9});  // the stale handle moves nothing
    first->SetActive(false);
    EXPECT_EQ(second->Position(), (rt::Vector2{0, 0}));
    EXPECT_TRUE(second->IsActive());
    EXPECT_NE(TakeLocationMarker(pool), nullptr);  // an empty pool grows
}

class ArrowTest : public WidgetTest {
protected:
    // The number of pulses: times the scale reaches 0.9 of the peak (3 x 0.9) after having been back under
    // 1.1 times the resting size.
    int CountPulses(LocalPlayerArrow* arrow, int frames) {
        int pulses = 0;
        // The flag starts true because the arrow begins at rest. It is cleared at the peak and set
        // again only near the resting size, so several frames spent above 2.7 count as one pulse.
        bool low = true;
        // The loop ends as soon as the arrow disables itself; the frame limit keeps one that never
        // does from hanging the test.
        for (int k = 0; k < frames && arrow->IsEnabled(); ++k) {
            Frame();
            const float x = arrow->GetTransform()->GetLocalScale().x;
            if (low && x >= 2.7f) ++pulses, low = false;
            if (x <= 1.1f) low = true;
        }
        return pulses;
    }
};

TEST_F(ArrowTest, PulsesItsIterationsThenSwitchesOff) {
    // Zero is the edge case: the arrow must switch off without a single pulse and still end at a
    // scale of exactly 1.
    for (int iterations : {5, 2, 0}) {
        rt::GameObject* go = rt::GameObject::Create("Arrow");
        auto* arrow = go->AddComponent<LocalPlayerArrow>();
        arrow->blinkIterations = iterations;
        EXPECT_EQ(CountPulses(arrow, 2000), iterations);
        EXPECT_FALSE(arrow->IsEnabled());
        EXPECT_EQ(go->GetTransform()->GetLocalScale().x, 1.0f);
    }
}

TEST_F(ArrowTest, AFlippedArrowStillEnds) {
    rt::GameObject* go = rt::GameObject::Create("Arrow");
    // A mirrored x scale is negative and would never reach a positive threshold, so the end must
    // not depend on its sign. Fifty frames of 0.02 s give the arrow one second to finish.
    go->GetTransform()->SetLocalScale({-1, 1, 1});
    auto* arrow = go->AddComponent<LocalPlayerArrow>();
    for (int k = 0; k < 50 && arrow->IsEnabled(); ++k) Frame();
    EXPECT_FALSE(arrow->IsEnabled());
}

// A strip starting at the origin aiming right: a rectangle area 0.5 wide, 4 long (rays up to x = 8).
AoeFeedbackZoneData Aim() {
    AoeFeedbackZoneData zone;
    zone.m_active = true;
    zone.m_area.m_areaShape = ProjectVantor::CardModel::AreaShape::RECTANGLE;
    zone.m_area.m_size = {0.5f, 4};
    zone.m_direction = {1, 0};
    return zone;
}

TEST(DirectionStrip, FreeLengthStopsAtTheFirstWallOrMarkedTarget) {
    using ProjectVantor::Match::IPlatform;
    using ProjectVantor::Match::Platform2D;
    const Platform2D wall({5, 0}, {4, 4}, 0, false);           // left face at x = 3
    const Platform2D far({50, 0}, {4, 4}, 0, false);           // beyond the rays
    // This thin wall covers y from 0.4 to 0.6. A ray along the centre at y 0 passes beneath it, so
    // the case fails if the strip's edges are not tested as well.
    const Platform2D offside({5, 0.5f}, {4, 0.2f}, 0, false);  // only the upper ray meets it, at x = 3
    const std::vector<const IPlatform*> walls{&wall};
    const std::vector<const IPlatform*> none{&far};
    const std::vector<const IPlatform*> side{&offside};
    const std::vector<rt::Vector2> target{{2, 0}};
    const float kMax = std::numeric_limits<float>::max();
    struct Case {
        const char* name;
        std::vector<const IPlatform*> walls;
        std::vector<rt::Vector2> targets;
        float length;
    } cases[] = {
        {"wall at 3", walls, {}, 3},
        {"target before the wall", walls, target, 2},
        {"nothing in the way", none, {}, kMax},
        {"side ray hits", side, {}, 3},
    };
    // The nearest obstacle decides: a target at 2 beats the wall at 3. With nothing hit the length
    // is the largest float and not the length of the ray.
    for (const Case& c : cases) {
        const std::optional<float> d = DirectionArrows::FreeLength(Aim(), true, {0, 0}, c.walls, c.targets);
        // The value is checked before it is read, since an empty result may not be dereferenced.
        ASSERT_TRUE(d) << c.name;
        EXPECT_NEAR(*d, c.length, 1e-4f) << c.name;
    }
    AoeFeedbackZoneData circle = Aim();
    circle.m_area.m_areaShape = ProjectVantor::CardModel::AreaShape::CIRCLE;
    EXPECT_EQ(DirectionArrows::FreeLength(circle, true, {0, 0}, walls, {}),
              kMax);  // walls stop rectangles only
    // Two answers stay apart here: 0 when the second argument is false, and no value at all when
    // the zone is not active.
    EXPECT_EQ(DirectionArrows::FreeLength(Aim(), false, {0, 0}, walls, {}), 0.0f);
    AoeFeedbackZoneData idle = Aim();
    idle.m_active = false;
    EXPECT_FALSE(DirectionArrows::FreeLength(idle, true, {0, 0}, walls, {}));
}

TEST_F(WidgetTest, StripSetUpAndColourChange) {
    rt::GameObject* go = rt::GameObject::Create("Strip");
    auto* particles = go->AddComponent<rt::ParticleSystem>();
    // Init sets the repeat interval of burst 0, so a burst has to exist before it is called.
    particles->emission.bursts.push_back({});
    rt::Gradient gradient;
    // The first colour key starts at 0.1 and the alpha keys differ, so the checks below can tell
    // that only that key's time moves and the fade is carried over.
    gradient.SetKeys({{rt::Color{1, 0, 0, 1}, 0.1f}, {rt::Color{0, 0, 1, 1}, 1}}, {{1, 0}, {0.5f, 1}});
    particles->colorOverLifetime.color = rt::MinMaxGradient(gradient);
    auto* strip = go->AddComponent<DirectionArrows>();
    strip->Init(1.5f, 4, 6);
    EXPECT_FLOAT_EQ(particles->main.startLifetime.GetMax(), 6);
    // The numbers fit together: at speed 2 a burst every 1.5 s puts the arrows 3 units apart,
    // which equals startSizeY.
    EXPECT_FLOAT_EQ(particles->emission.GetBurst(0).repeatInterval, 3.0f / 2.0f);
    EXPECT_FLOAT_EQ(particles->main.startSpeed.GetMax(), 2);
    EXPECT_TRUE(particles->main.startSize3D);
    EXPECT_FLOAT_EQ(particles->main.startSizeY.GetMax(), 3);
    EXPECT_TRUE(particles->IsPlaying());

    struct Case {
        float distance, time;
    } cases[] = {{3, 0.5f}, {0, 0}, {12, 1}, {std::numeric_limits<float>::max(), 1}};
    // The distance becomes a share of the strip, here 6 units long: 3 gives 0.5, while 12 and the
    // largest float are both held at 1, the end of a gradient's range.
    for (const Case& c : cases) {
        strip->ChangeColorAtDistance(c.distance);
        const rt::Gradient& now = particles->colorOverLifetime.color.gradient;
        ASSERT_EQ(now.GetColorKeys().size(), 2u);
        EXPECT_FLOAT_EQ(now.GetColorKeys()[0].time, c.time) << c.distance;
        EXPECT_FLOAT_EQ(now.GetColorKeys()[1].time, 1);
        ASSERT_EQ(now.GetAlphaKeys().size(), 2u);
        EXPECT_FLOAT_EQ(now.GetAlphaKeys()[1].alpha, 0.5f);
    }
    go->GetTransform()->SetLocalScale({1, 2, 1});  // a longer strip: the same distance is nearer its start
    // With y scaled by 2 the strip is 12 units long, so 3 / 12 = 0.25.
    strip->ChangeColorAtDistance(3);
    EXPECT_FLOAT_EQ(particles->colorOverLifetime.color.gradient.GetColorKeys()[0].time, 0.25f);
}

}  // namespace
