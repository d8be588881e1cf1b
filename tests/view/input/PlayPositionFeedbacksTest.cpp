// The play-position previews: the allowed position each targeting kind makes of the pointer, the snapping
// of a play-at-position card away from refused places, the path card's restricted box, and what each kind
// asks the hero view to draw or hide.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "Object.h"
#include "ObjectTree.h"
#include "Resources.h"
#include "cardmodel/CardInfoNode.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/graph/NodeCanvas.h"
#include "cardmodel/targeting/InteractionNodes.h"
#include "gamedata/NoActionAreaUtils.h"
#include "match/controller/GameController.h"
#include "view/input/AimFeedback.h"
#include "view/input/MatchVisualFeedbacks.h"
#include "view/input/PathFindingInteractionFeedbacks.h"
#include "view/input/PlayAtPositionInteractionFeedbacks.h"
#include "view/input/VisualFeedbacksManager.h"

namespace {

using namespace ProjectVantor;
using namespace ProjectVantor::View;
using namespace ProjectVantor::CardModel;
using AreaType = DataCommon::NoActionArea::Type;

// Records the preview calls by name.
class RecordingPreviews final : public IHeroPreviews {
public:
    std::vector<std::string> calls;
    rt::Vector2 lastAimStart, lastAimDirection;
    float lastAimDistance = 0;
    rt::Vector2 lastPlayAt;
    bool lastCanPlay = false;

    void ShowFeedbackGeometry(rt::Vector2, const Area&, bool, UIFeedbackGeometry kind, bool, bool,
                              const std::string&, float) override {
        calls.push_back("ShowFeedbackGeometry:" + std::to_string(static_cast<int>(kind)));
    }
    void HideFeedbackGeometry(const Area&, UIFeedbackGeometry kind, bool) override {
        calls.push_back("HideFeedbackGeometry:" + std::to_string(static_cast<int>(kind)));
    }
    void HideAllFeedbackGeometry(const Area&) override { calls.push_back("HideAllFeedbackGeometry"); }
    void ShowAimAtPositionRenderer(rt::Vector2 start, rt::Vector2 direction, float distance, const Area&,
                                   const Area&, bool canPlay, const TargetMask&) override {
        calls.push_back("ShowAimAtPositionRenderer");
        lastAimStart = start, lastAimDirection = direction, lastAimDistance = distance, lastCanPlay = canPlay;
    }
    void HideAimAtPositionRenderer(const Area&) override { calls.push_back("HideAimAtPositionRenderer"); }
    void ShowDirectionRenderer(rt::Vector2, rt::Vector2, float, rt::Vector2, float, bool, float,
                               const TargetMask&, const Area&) override {
        calls.push_back("ShowDirectionRenderer");
    }
    void HideDirectionRenderer() override { calls.push_back("HideDirectionRenderer"); }
    void ShowPlayAtPositionRenderer(rt::Vector2 at, const Area&, const Area&, bool canPlay, const TargetMask&,
                                    bool, bool, const std::string&, float) override {
        calls.push_back("ShowPlayAtPositionRenderer");
        lastPlayAt = at, lastCanPlay = canPlay;
    }
    void HidePlayAtPositionRenderer(const Area&) override { calls.push_back("HidePlayAtPositionRenderer"); }
    void UpdatePathRenderer(const std::vector<Match::PathPoint>&, float, bool, bool, const Area&, const Area&,
                            const Area&, bool, const TargetMask&, const std::string&, float) override {
        calls.push_back("UpdatePathRenderer");
    }
    void HidePathRenderer(const Area&, const Area&, const Area&) override {
        calls.push_back("HidePathRenderer");
    }
    void ShowInteractionTargetFrame(rt::Vector2, bool animate, bool) override {
        calls.push_back(std::string("ShowInteractionTargetFrame:") + (animate ? "animate" : "still"));
    }
    void HideInteractionTargetFrame() override { calls.push_back("HideInteractionTargetFrame"); }
};

// One match for both the card rules and the previews: the same zones and areas, plus a predicate that only
// the card rules see.
class FakeMatch final : public ITargetingContext, public IFeedbackContext {
public:
    FeedbackHero hero{.center = {0, 1}, .centerOffset = {0, 1}, .position = {0, 0}};
    std::vector<LevelZone> zones{LevelZone({0, 0}, {100, 100})};
    std::vector<DataCommon::NoActionArea> areas;
    std::function<bool(Vector2)> ruleRefuses = [](Vector2) { return false; };
    std::vector<Match::PathPoint> path;
    std::vector<rt::Vector2> pathQueries;
    int graphBuilds = 0;
    RecordingPreviews previews;
    std::vector<bool> aimIcon;

    // ITargetingContext
    std::optional<LocalHeroState> LocalHero() const override {
        return LocalHeroState{.center = hero.center,
                              .position = hero.position,
                              .isGrounded = hero.isGrounded,
                              .hasMovedDuringLastUpdate = hero.hasMovedDuringLastUpdate};
    }
    bool IsOutsideLevelZones(Vector2 p, const Area& area) const override {
        return ruleRefuses(p) || NoActionAreaUtils::IsOutsideLevelZones(zones, p, area, nullptr);
    }
    bool IsTargetInNoActionArea(const CardInfoNode& info, Vector2 p, const Area& area) const override {
        return NoActionAreaUtils::IsTargetInNoActionArea(areas, info, p, area, nullptr);
    }
    std::optional<Vector2> GetClosestPathNode(Vector2 p) const override { return p; }
    void GenerateShortestPaths(const ShortestPathsRequest&) override { ++graphBuilds; }

    // IFeedbackContext
    std::optional<FeedbackHero> Hero() const override { return hero; }
    IHeroPreviews& Previews() override { return previews; }
    void ShowAimIcon(bool show) override { aimIcon.push_back(show); }
    void SetAimIconCanPlay(bool) override {}
    std::span<const LevelZone> LevelZones() const override { return zones; }
    std::span<const DataCommon::NoActionArea> NoActionAreas() const override { return areas; }
    const std::vector<Match::PathPoint>& GetShortestPath(rt::Vector2 p, bool) override {
        pathQueries.push_back(p);
        return path;
    }
    rt::Vector2 PathAccessibilitySize() const override { return {50, 50}; }
    float FollowPathAirSpeedMultiplier() const override { return 1; }
};

class PlayPositionFeedbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCardModelTypes();
        TargetingContext::Set(&match);
        info = static_cast<CardInfoNode*>(Node::Create(canvas, CardInfoNode::ID, {0, 0}));
        ASSERT_NE(info, nullptr);
    }
    void TearDown() override { TargetingContext::Set(nullptr); }

    template <class Kind>
    Kind* Make() {
        auto* node = static_cast<Kind*>(Node::Create(canvas, Kind::ID, {0, 0}));
        EXPECT_NE(node, nullptr);
        return node;
    }
    rt::Vector2 Allowed(CardInteractionNode& node, rt::Vector2 pointer, bool& canPlay) {
        return manager.GetAllowedPlayPosition(pointer, canPlay, *info, node);
    }
    static Area Circle(float radius) { return Area(AreaShape::CIRCLE, radius, {0, 0}, {0, 0}); }
    static Area Rectangle(rt::Vector2 size) { return Area(AreaShape::RECTANGLE, 0, size, {0, 0}); }

    FakeMatch match;
    VisualFeedbacksManager manager{match};
    NodeCanvas canvas;
    CardInfoNode* info = nullptr;
};

TEST_F(PlayPositionFeedbacksTest, NothingIsShownBeforeTheFirstSelectionAndEachKindHasItsPreview) {
    manager.ShowInteractionFeedbacks({1, 1}, false, true);
    manager.HideInteractionFeedbacks(true);
    EXPECT_TRUE(match.previews.calls.empty());
    EXPECT_EQ(manager.CurrentKind(), Match::IVisualFeedbacks::Kind::Other);

    struct Case {
        CardInteractionNode* node;
        Match::IVisualFeedbacks::Kind kind;
    };
    const Case cases[] = {
        {Make<AimAtPositionInteractionNode>(), Match::IVisualFeedbacks::Kind::AimOrDirection},
        {Make<DirectionInteractionNode>(), Match::IVisualFeedbacks::Kind::AimOrDirection},
        {Make<PlayAtPositionInteractionNode>(), Match::IVisualFeedbacks::Kind::PlayAtPosition},
        {Make<ThrowInteractionNode>(), Match::IVisualFeedbacks::Kind::Other},
        {Make<PlayAnywhereInteractionNode>(), Match::IVisualFeedbacks::Kind::Other},
        {Make<PathFindingInteractionNode>(), Match::IVisualFeedbacks::Kind::Other},
    };
    std::vector<CardInteractionFeedbacks*> seen;
    for (const Case& c : cases) {
        manager.Initialize(*c.node);
        EXPECT_EQ(manager.CurrentKind(), c.kind);
        ASSERT_NE(manager.CurrentCardInteractionFeedbacks(), nullptr);
        EXPECT_EQ(manager.CurrentCardInteractionFeedbacks(), manager.FeedbacksFor(*c.node));
        for (CardInteractionFeedbacks* other : seen)
            EXPECT_NE(other, manager.CurrentCardInteractionFeedbacks());
        seen.push_back(manager.CurrentCardInteractionFeedbacks());
    }
    // The same kind again reuses its object.
    manager.Initialize(*cases[0].node);
    EXPECT_EQ(manager.CurrentCardInteractionFeedbacks(), seen[0]);
}

TEST_F(PlayPositionFeedbacksTest, AimAtPositionClampsTheOffsetPointerIntoItsRange) {
    match.hero.center = {0, 0};
    auto* aim = Make<AimAtPositionInteractionNode>();
    struct Case {
        float range;
        rt::Vector2 offset, pointer, expected;
    };
    const Case cases[] = {
        {3, {0, 0}, {6, 8}, {1.8f, 2.4f}},
        {3, {0, 0}, {1, 1}, {1, 1}},
        {0, {0, 0}, {60, 80}, {60, 80}},
        {3, {0, 1}, {0, 5}, {0, 3}},  // the play area's offset is applied before the clamp
    };
    for (const Case& c : cases) {
        aim->m_range->SetValue(c.range);
        Area playArea = Circle(0.5f);
        playArea.m_offset = c.offset;
        aim->m_playArea->SetValue(playArea);
        manager.Initialize(*aim);
        bool canPlay = false;
        const rt::Vector2 q = Allowed(*aim, c.pointer, canPlay);
        EXPECT_NEAR(q.x, c.expected.x, 1e-4f) << c.range << " " << c.pointer.x;
        EXPECT_NEAR(q.y, c.expected.y, 1e-4f) << c.range << " " << c.pointer.x;
        EXPECT_TRUE(canPlay);
    }
    // Outside the hand strip the aim line runs from the start along the direction, with the hint icon hidden;
    // over the strip the line goes and the icon shows.
    match.previews.calls.clear();
    bool canPlay = false;
    const rt::Vector2 q = Allowed(*aim, {0, 2}, canPlay);
    manager.ShowInteractionFeedbacks(q, false, true);
    EXPECT_EQ(match.previews.lastAimDirection, (rt::Vector2{0, 1}));
    EXPECT_NEAR(match.previews.lastAimDistance, 3, 1e-5f);
    manager.ShowInteractionFeedbacks(q, true, true);
    EXPECT_EQ(match.previews.calls,
              (std::vector<std::string>{"ShowFeedbackGeometry:0", "ShowAimAtPositionRenderer",
                                        "ShowFeedbackGeometry:0", "HideAimAtPositionRenderer",
                                        "HideAimAtPositionRenderer"}));
    EXPECT_EQ(match.aimIcon, (std::vector<bool>{false, true}));
}

TEST_F(PlayPositionFeedbacksTest, DirectionAndPlayAnywhereIgnoreWhereThePointerIsBeyondTheirRule) {
    auto* direction = Make<DirectionInteractionNode>();
    direction->m_playAreaOffset->SetValue({1, 2});
    manager.Initialize(*direction);
    bool canPlay = false;
    EXPECT_EQ(Allowed(*direction, {-40, 7}, canPlay), (rt::Vector2{-39, 9}));
    EXPECT_TRUE(canPlay);

    auto* anywhere = Make<PlayAnywhereInteractionNode>();
    manager.Initialize(*anywhere);
    // Centre (0, 1) plus 2.5 centre offsets (0, 1).
    for (rt::Vector2 pointer : {rt::Vector2{-20, 3}, rt::Vector2{5, -5}, rt::Vector2{0, 0}})
        EXPECT_EQ(Allowed(*anywhere, pointer, canPlay), (rt::Vector2{0, 3.5f}));
    // The hero moved: the play position follows it.
    match.hero.center = {4, 1};
    match.hero.hasMovedDuringLastUpdate = true;
    EXPECT_EQ(Allowed(*anywhere, {0, 0}, canPlay), (rt::Vector2{4, 3.5f}));
    match.previews.calls.clear();
    manager.ShowInteractionFeedbacks({4, 3.5f}, false, true);
    manager.ShowInteractionFeedbacks({4, 3.5f}, true, true);
    manager.HideInteractionFeedbacks(false);
    EXPECT_EQ(match.previews.calls,
              (std::vector<std::string>{"ShowInteractionTargetFrame:animate", "ShowFeedbackGeometry:2",
                                        "ShowInteractionTargetFrame:still", "ShowFeedbackGeometry:2",
                                        "HideInteractionTargetFrame", "HideFeedbackGeometry:2"}));
}

TEST_F(PlayPositionFeedbacksTest, PlayAtPositionAxisConstraintsKeepTheOtherCoordinateOfTheStart) {
    auto* node = Make<PlayAtPositionInteractionNode>();
    node->m_startYOffset->SetValue(0.5f);
    node->m_playArea->SetValue(Circle(0.25f));
    struct Case {
        PlayAtPositionInteractionNode::PlayConstraint constraint;
        float range;
        rt::Vector2 pointer, expected;
    };
    using C = PlayAtPositionInteractionNode::PlayConstraint;
    // Start (0, 1.5). The axis area is as long as the range (50 without one) and is clamped to its half.
    const Case cases[] = {
        {C::YAxis, 6, {3, 4}, {0, 4}},      {C::YAxis, 6, {3, 40}, {0, 4.5f}},
        {C::XAxis, 6, {-2, 9}, {-2, 1.5f}}, {C::XAxis, 0, {-40, 9}, {-25, 1.5f}},
        {C::None, 2, {0, 9}, {0, 3.5f}},
    };
    for (const Case& c : cases) {
        node->m_playConstraint = c.constraint;
        node->m_range->SetValue(c.range);
        manager.Initialize(*node);
        bool canPlay = false;
        const rt::Vector2 q = Allowed(*node, c.pointer, canPlay);
        EXPECT_NEAR(q.x, c.expected.x, 1e-4f) << static_cast<int>(c.constraint) << " " << c.pointer.x;
        EXPECT_NEAR(q.y, c.expected.y, 1e-4f) << static_cast<int>(c.constraint) << " " << c.pointer.x;
        EXPECT_TRUE(canPlay);
    }
    EXPECT_FLOAT_EQ(manager.PlayAtPositionOffset(), 0.5f);
}

TEST_F(PlayPositionFeedbacksTest, PlayAtPositionSnapsToJustBeforeARefusedPlaceOnceAFrameWasValid) {
    // A no-card area over x 4 .. 6 (shrunk by its edge margin): a circle of radius 0.5 touches it past
    // x 3.5001.
    match.areas.emplace_back(rt::Vector2{5, 1}, rt::Vector2{1, 5}, AreaType::NoCardArea, 1);
    auto* node = Make<PlayAtPositionInteractionNode>();
    node->m_playArea->SetValue(Circle(0.5f));
    manager.Initialize(*node);
    bool canPlay = true;

    // No valid frame yet: the refused pointer stays where it is, refused.
    EXPECT_EQ(Allowed(*node, {5, 1}, canPlay), (rt::Vector2{5, 1}));
    EXPECT_FALSE(canPlay);

    EXPECT_EQ(Allowed(*node, {2, 1}, canPlay), (rt::Vector2{2, 1}));
    EXPECT_TRUE(canPlay);
    rt::Vector2 q = Allowed(*node, {5, 1}, canPlay);
    EXPECT_TRUE(canPlay);
    EXPECT_LT(q.x, 3.5f);
    EXPECT_GT(q.x, 3.5f - 0.02f);
    EXPECT_FLOAT_EQ(q.y, 1);
    // Diagonally into the area: x stops before it, y reaches the pointer.
    q = Allowed(*node, {5, 3}, canPlay);
    EXPECT_TRUE(canPlay);
    EXPECT_GT(q.x, 3.5f - 0.02f);
    EXPECT_LT(q.x, 3.5f);
    EXPECT_FLOAT_EQ(q.y, 3);

    // A snapped spot that the card's rule still refuses: the last valid position, tinted unplayable.
    const rt::Vector2 lastValid = q;
    match.ruleRefuses = [](Vector2 p) { return p.y < 2; };
    q = Allowed(*node, {5, 0}, canPlay);
    EXPECT_FALSE(canPlay);
    EXPECT_EQ(q, lastValid);
    manager.ShowInteractionFeedbacks(q, false, canPlay);
    EXPECT_EQ(match.previews.lastPlayAt, lastValid);
    EXPECT_FALSE(match.previews.lastCanPlay);

    // A new selection forgets the last valid position.
    match.ruleRefuses = [](Vector2) { return false; };
    manager.Initialize(*node);
    EXPECT_EQ(Allowed(*node, {5, 1}, canPlay), (rt::Vector2{5, 1}));
    EXPECT_FALSE(canPlay);
}

TEST_F(PlayPositionFeedbacksTest, PlayAtPositionSnappingEndsWithAPlayAreaOfNoWidth) {
    // A rectangle play area of no width: its x step would never move without a floor on the step.
    match.areas.emplace_back(rt::Vector2{5, 1}, rt::Vector2{1, 5}, AreaType::NoCardArea, 1);
    auto* node = Make<PlayAtPositionInteractionNode>();
    node->m_playArea->SetValue(Rectangle({0, 1}));
    manager.Initialize(*node);
    bool canPlay = false;
    ASSERT_EQ(Allowed(*node, {2, 1}, canPlay), (rt::Vector2{2, 1}));
    const rt::Vector2 q = Allowed(*node, {5, 1}, canPlay);
    EXPECT_TRUE(canPlay);
    // The area, shrunk by its edge margin, starts at x 4.0001.
    EXPECT_LE(q.x, 4.0001f);
    EXPECT_GT(q.x, 4 - 0.02f);
}

TEST_F(PlayPositionFeedbacksTest, PathFindingRefusesPointersOutsideItsRestrictedBoxBordersIncluded) {
    match.hero.center = {0, 0};
    match.hero.position = {0, -0.5f};
    auto* node = Make<PathFindingInteractionNode>();
    node->m_restrictPlayArea->SetValue(true);
    node->m_restrictedPlayAreaOffset->SetValue({0, 1});
    node->m_deltaXValue->SetValue(3);
    node->m_deltaYValue->SetValue(2);
    node->m_restrictedPlayAreaAddedHalfMargins->SetValue({0.5f, 0.5f});
    manager.Initialize(*node);
    EXPECT_EQ(match.graphBuilds, 1);
    match.path = {{._position = {0, -0.5f}}, {._position = {3, 0.5f}}};
    match.previews.calls.clear();

    bool canPlay = true;
    EXPECT_EQ(Allowed(*node, {3.6f, 1}, canPlay), (rt::Vector2{3.6f, 1}));
    EXPECT_FALSE(canPlay);
    EXPECT_TRUE(match.pathQueries.empty());
    manager.ShowInteractionFeedbacks({3.6f, 1}, false, false);
    EXPECT_EQ(match.previews.calls.front(), "HidePathRenderer");

    match.previews.calls.clear();
    EXPECT_EQ(Allowed(*node, {3.5f, 1}, canPlay), (rt::Vector2{3, 0.5f}));
    EXPECT_EQ(match.pathQueries, (std::vector<rt::Vector2>{{3.5f, 1}}));
    manager.ShowInteractionFeedbacks({3, 0.5f}, false, canPlay);
    EXPECT_EQ(match.previews.calls.front(), "UpdatePathRenderer");

    // The graph follows the hero once it stands somewhere new, not while it is in the air.
    match.hero.position = {1, -0.5f};
    match.hero.isGrounded = false;
    manager.ShowInteractionFeedbacks({3, 0.5f}, false, canPlay);
    EXPECT_EQ(match.graphBuilds, 1);
    match.hero.isGrounded = true;
    manager.ShowInteractionFeedbacks({3, 0.5f}, false, canPlay);
    manager.ShowInteractionFeedbacks({3, 0.5f}, false, canPlay);
    EXPECT_EQ(match.graphBuilds, 2);

    // A path of fewer than two points leaves the clamped pointer.
    match.path = {{._position = {0, 0}}};
    EXPECT_EQ(Allowed(*node, {1, 1}, canPlay), (rt::Vector2{1, 1}));
}

// The shipped previews object joins the game scene's controller, keeps the aim icon hidden, and leaves the
// controller's views when it goes.
TEST(MatchVisualFeedbacksTest, ShippedPreviewsJoinTheControllerAndLeaveIt) {
    auto app = std::make_unique<rt::Application>();
    ProjectVantor::RegisterClientTypes();
    auto* controller = rt::GameObject::Create("Game")->AddComponent<Match::GameController>();
    auto* prefab = rt::Resources::Load<rt::GameObject>("Prefabs/Match/Views/VisualFeedbacks");
    ASSERT_NE(prefab, nullptr);
    rt::GameObject* previews = rt::Instantiate(prefab);
    app->Step(0.02f);
    auto* component = previews->GetComponent<MatchVisualFeedbacks>();
    ASSERT_NE(component, nullptr);
    const Match::IVisualFeedbacks* manager = &component->Manager();
    EXPECT_EQ(controller->Views().feedbacks, manager);
    ASSERT_TRUE(AimFeedback::HasInstance());
    EXPECT_FALSE(AimFeedback::Instance()->GetGameObject()->IsActiveSelf());
    // Without a local hero a selected card previews nothing and refuses nothing it cannot know.
    NodeCanvas canvas;
    auto* node = static_cast<PlayAtPositionInteractionNode*>(
        Node::Create(canvas, PlayAtPositionInteractionNode::ID, {0, 0}));
    ASSERT_NE(node, nullptr);
    controller->Views().feedbacks->Initialize(*node);
    controller->Views().feedbacks->ShowInteractionFeedbacks({1, 1}, true, true);
    EXPECT_TRUE(AimFeedback::Instance()->GetGameObject()->IsActiveSelf());
    controller->Views().feedbacks->HideInteractionFeedbacks(true);
    EXPECT_FALSE(AimFeedback::Instance()->GetGameObject()->IsActiveSelf());
    rt::Destroy(previews);
    app->Step(0.02f);
    EXPECT_NE(controller->Views().feedbacks, manager);
    app.reset();
    rt::ObjectTable::DestroyAll();
}

}  // namespace
