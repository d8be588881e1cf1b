// The preview widgets: which actors the dragged card's zone marks, the aim icon's breathing, and the range
// outline's points, move and timer colours.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Application.h"
#include "GameObject.h"
#include "Object.h"
#include "ObjectTree.h"
#include "Transform.h"
#include "gamedata/GameConstants.h"
#include "gamedata/ObjectConfigKinds.h"
#include "view/input/ActionRangeDraw.h"
#include "view/input/AfflictedActorIndicator.h"
#include "view/input/AimFeedback.h"

namespace {

using namespace ProjectVantor;
using namespace ProjectVantor::View;

// Gives an indicator a position that the test sets by writing c directly. The scale reads as 1 by
// 1 whatever is set, because SetScale drops its argument.
class FixedCenter final : public Match::IObjectCenter {
public:
    rt::Vector2 c;
    rt::Vector2 Center() const override { return c; }
    void SetCenter(rt::Vector2 v) override { c = v; }
    rt::Vector2 GetScale() const override { return {1, 1}; }
    void SetScale(rt::Vector2) override {}
};

// Keeps the tests apart: each one gets a fresh application, and afterwards the object table is
// emptied, so actors, marks and configs made in one test cannot turn up in the next.
class PreviewWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<rt::Application>(); }
    void TearDown() override {
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // Builds an actor with its mark attached and switched off before Init, so a mark seen later
    // was turned on by ShowFor. The last argument of Init is 2, the id under which the tests count
    // an actor as the local hero.
    AfflictedActorIndicator* Indicator(const ObjectConfig& config, uint32_t playerId, FixedCenter& center) {
        auto* indicator = rt::GameObject::Create("Actor")->AddComponent<AfflictedActorIndicator>();
        indicator->_indicatorGraphic = rt::GameObject::Create("Mark");
        indicator->_indicatorGraphic->SetActive(false);
        indicator->Init(&center, config, playerId, 2);
        return indicator;
    }
    std::unique_ptr<rt::Application> app;
};

// Builds an active circle zone. Layers and teams are bit masks: layer 2 is bit value 4 and layer 3
// is 8, while team bit 1 selects allies and 2 enemies, so 3 selects both and a layer mask of -1
// selects all layers.
AoeFeedbackZoneData Circle(rt::Vector2 at, float radius, int32_t layers, int32_t teams) {
    AoeFeedbackZoneData z;
    z.m_active = true;
    z.m_area.m_areaShape = CardModel::AreaShape::CIRCLE;
    z.m_area.m_radius = radius;
    z.m_center = at;
    z.m_layer = layers;
    z.m_targetTeam = teams;
    return z;
}

// The actor stands at (1, 0), inside a circle of radius 2 around the origin, so in those cases the
// layer, team or kind of actor decides the result. The circle at (10, 0) is 9 units away and fails
// on distance.
TEST_F(PreviewWidgetsTest, IndicatorsMarkActorsOfTheZonesLayersAndTeams) {
    auto* hero = rt::CreateInstance<PlayerConfig>();         // layer PLAYER (2): bit 4
    auto* pickup = rt::CreateInstance<CollectibleConfig>();  // never marked
    auto* npc = rt::CreateInstance<NpcConfig>();             // layer NPC (3): bit 8
    FixedCenter at;
    at.c = {1, 0};
    struct Case {
        const char* name;
        const ObjectConfig* config;
        uint32_t playerId;
        AoeFeedbackZoneData zone;
        bool shown;
    } cases[] = {
        {"enemy hero in a player zone", hero, 3, Circle({0, 0}, 2, 4, 2), true},
        {"enemy hero, zone for npcs only", hero, 3, Circle({0, 0}, 2, 8, 2), false},
        {"neutral enemy (0) is an enemy", npc, 0, Circle({0, 0}, 2, 8, 2), true},
        {"neutral ally (1) is an ally", npc, 1, Circle({0, 0}, 2, 8, 2), false},
        {"neutral ally in an ally zone", npc, 1, Circle({0, 0}, 2, 8, 1), true},
        {"out of reach", npc, 0, Circle({10, 0}, 2, 8, 2), false},
        {"the local hero never", hero, 2, Circle({0, 0}, 2, 4, 3), false},
        {"a collectible never", pickup, 0, Circle({0, 0}, 2, -1, 3), false},
    };
    // A new indicator is made for each case, because an indicator can keep its earlier state and
    // would otherwise carry the result of one row into the next.
    for (const Case& c : cases) {
        AfflictedActorIndicator* indicator = Indicator(*c.config, c.playerId, at);
        indicator->ShowFor(c.zone, 2);
        EXPECT_EQ(indicator->DisplaysIndicator(), c.shown) << c.name;
    }
}

// One indicator goes through all the zones in turn, so the order matters. It has to be shown
// first, since a mark that starts hidden could not tell a kept state from one that was switched
// off.
TEST_F(PreviewWidgetsTest, IndicatorKeepsItsStateUnlessTheZoneDecides) {
    auto* npc = rt::CreateInstance<NpcConfig>();
    FixedCenter at;
    AfflictedActorIndicator* indicator = Indicator(*npc, 0, at);
    indicator->ShowFor(Circle({0, 0}, 2, 8, 2), 2);
    ASSERT_TRUE(indicator->DisplaysIndicator());
    indicator->ShowFor(Circle({0, 0}, 2, 4, 2), 2);  // another layer: kept
    EXPECT_TRUE(indicator->DisplaysIndicator());
    indicator->ShowFor(Circle({0, 0}, 0, 8, 2), 2);  // a circle of no size decides nothing: kept
    EXPECT_TRUE(indicator->DisplaysIndicator());
    // The same zone that switched the mark on, apart from m_active, so the hiding can come from
    // that flag alone.
    AoeFeedbackZoneData idle = Circle({0, 0}, 2, 8, 2);
    idle.m_active = false;
    indicator->ShowFor(idle, 2);  // no preview: hidden
    EXPECT_FALSE(indicator->DisplaysIndicator());
}

TEST_F(PreviewWidgetsTest, RotatedRectangleZoneHitsAlongItsDirection) {
    AoeFeedbackZoneData z;
    z.m_active = true;
    z.m_area.m_areaShape = CardModel::AreaShape::RECTANGLE;
    z.m_area.m_size = {0.5f, 3};  // half size: a strip 1 wide, 6 long
    z.m_direction = {1, 0};       // turned to point right
    // With 0.25 added for the actor, the strip reaches 0.75 across its direction and 3.25 along
    // it. A point 2.5 away is therefore hit along the direction and missed across it, and swapping
    // the direction must swap both answers.
    const rt::Vector2 half{0.25f, 0.25f};
    EXPECT_EQ(ZoneHitsActor(z, {2.5f, 0}, half), true);
    EXPECT_EQ(ZoneHitsActor(z, {0, 2.5f}, half), false);
    z.m_direction = {0, 1};
    EXPECT_EQ(ZoneHitsActor(z, {0, 2.5f}, half), true);
    EXPECT_EQ(ZoneHitsActor(z, {2.5f, 0}, half), false);
}

TEST_F(PreviewWidgetsTest, AimIconBreathesBetweenItsScales) {
    rt::GameObject* go = rt::GameObject::Create("Aim");
    auto* aim = go->AddComponent<AimFeedback>();
    aim->_image = go->AddComponent<rt::Image>();
    EXPECT_FALSE(go->IsActiveSelf());  // hidden when created
    // The component hides its own object on creation, so it has to be activated here before
    // stepping. The scale then starts at the top of its range, 1.05, and moves by 0.01 in each
    // step of 0.1 s.
    go->SetActive(true);
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 1.05f);
    app->Step(0.1f);  // 1.05 + 0.01 passes the top: reverses, stays
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 1.05f);
    // Four steps down lead from 1.05 to 1.01. A small tolerance is used from here on because the
    // repeated float sums round.
    for (int k = 0; k < 4; ++k) app->Step(0.1f);
    EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 1.01f, 1e-5f);
    app->Step(0.1f);
    EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 1.0f, 1e-5f);
    app->Step(0.1f);  // below the bottom: reverses
    // The step before only turned the direction at 1.0, so this one is the first to grow again, to
    // 1.01.
    app->Step(0.1f);
    EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 1.01f, 1e-5f);
    aim->SetCanPlay(false);
    EXPECT_EQ(aim->_image->GetColor(), GameConstants::CANNOT_PLAY_COLOR);
    aim->SetCanPlay(true);
    EXPECT_EQ(aim->_image->GetColor(), GameConstants::CAN_PLAY_COLOR);
}

// Each change of place or shape is followed by a step before the line is read, because the outline
// is redrawn during the step and not by the setters. No radius is set, so the expected 3 is the
// component's own starting value.
TEST_F(PreviewWidgetsTest, RangeOutlineDrawsCircleAndRectangleAndTimer) {
    rt::GameObject* go = rt::GameObject::Create("Range");
    auto* line = go->AddComponent<rt::LineRenderer>();
    auto* range = go->AddComponent<ActionRangeDraw>();
    EXPECT_FALSE(go->IsActiveSelf());
    go->SetActive(true);
    range->SetCenter({1, 2});
    EXPECT_FALSE(line->IsEnabled());  // hidden until redrawn at the new place
    app->Step(0.02f);
    EXPECT_TRUE(line->IsEnabled());
    ASSERT_EQ(line->GetPositionCount(), 60);
    // Points lie 6 degrees apart, so every fifteenth is a quarter turn. Around (1, 2) they run
    // counterclockwise from the top: (1, 5), (-2, 2), (1, -1), (4, 2).
    for (int i = 0; i < 60; i += 15) {
        const rt::Vector3 p = line->GetPosition(i);
        const float a = i * 6.0f * 3.14159265f / 180;
        EXPECT_NEAR(p.x, 1 - 3 * std::sin(a), 1e-4f) << i;
        EXPECT_NEAR(p.y, 2 + 3 * std::cos(a), 1e-4f) << i;
        EXPECT_FLOAT_EQ(p.z, -1);
    }
    range->SetShape(CardModel::AreaShape::RECTANGLE);
    // The size is the full width and height: 4 by 2 around (1, 2) gives x from -1 to 3 and y from
    // 1 to 3, listed clockwise from the upper left.
    range->SetSize({4, 2});
    app->Step(0.02f);
    ASSERT_EQ(line->GetPositionCount(), 4);
    EXPECT_EQ(line->GetPosition(0), (rt::Vector3{-1, 3, -1}));
    EXPECT_EQ(line->GetPosition(1), (rt::Vector3{3, 3, -1}));
    EXPECT_EQ(line->GetPosition(2), (rt::Vector3{3, 1, -1}));
    EXPECT_EQ(line->GetPosition(3), (rt::Vector3{-1, 1, -1}));

    const rt::Color own{0, 0, 1, 1}, timer{1, 1, 0, 1};
    range->SetColor(own);
    EXPECT_EQ(range->GetColor(), own);
    range->SetTimerColor(timer);
    // The timer colour fills the line from its start up to the given fraction. At 0.5 the sample
    // at 0.25 has it and the one at 0.75 does not; at 0.9 both lie inside.
    range->UpdateTimer(0.5f);
    EXPECT_EQ(line->GetColorGradient().Evaluate(0.25f), timer);
    EXPECT_EQ(line->GetColorGradient().Evaluate(0.75f), own);
    range->UpdateTimer(0.9f);
    EXPECT_EQ(line->GetColorGradient().Evaluate(0.75f), timer);
}

}  // namespace
