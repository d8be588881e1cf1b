/*
 * Checks where each kind of card interaction node lets a card be played, by calling
 * CanBePlayedHere against a fake match. The fixture registers a FakeMatch as the current
 * TargetingContext; the nodes read the hero, the zones and the no-action areas from it, and the
 * fake logs the points and areas it is asked about. A test steers the answers through the fake's
 * fields, then checks the verdict and often the exact point that was tested. The fake must stay
 * registered for as long as a test queries nodes that need a hero.
 */
#include <gtest/gtest.h>

#include <functional>

#include "cardmodel/CardInfoNode.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/graph/NodeCanvas.h"
#include "cardmodel/targeting/InteractionNodes.h"

namespace {

using namespace ProjectVantor::CardModel;

// A match whose zones and no-action areas are predicates over the tested point.
class FakeMatch final : public TargetingContext {
public:
    // Empty means there is no local hero, in which case the nodes that measure from one refuse.
    std::optional<LocalHeroState> hero;
    std::function<bool(Vector2)> outsideZones = [](Vector2) { return false; };
    std::function<bool(Vector2)> inNoAction = [](Vector2) { return false; };
    std::optional<Vector2> closestNode;
    // Points are logged in call order, so back() is the latest query. A test that counts entries
    // must clear the log first.
    std::vector<Vector2> zoneQueries, noActionQueries;
    std::vector<Area> noActionAreas;
    std::vector<ShortestPathsRequest> requests;

    std::optional<LocalHeroState> LocalHero() const override { return hero; }
    bool IsOutsideLevelZones(Vector2 p, const Area&) const override {
        // The interface makes this query const, so the log is written through a const_cast. That
        // is well defined because the fake itself is created as a non-const object.
        const_cast<FakeMatch*>(this)->zoneQueries.push_back(p);
        return outsideZones(p);
    }
    bool IsTargetInNoActionArea(const CardInfoNode&, Vector2 p, const Area& area) const override {
        const_cast<FakeMatch*>(this)->noActionQueries.push_back(p);
        const_cast<FakeMatch*>(this)->noActionAreas.push_back(area);
        return inNoAction(p);
    }
    std::optional<Vector2> GetClosestPathNode(Vector2) const override { return closestNode; }
    void GenerateShortestPaths(const ShortestPathsRequest& r) override { requests.push_back(r); }
};

class InteractionNodesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCardModelTypes();
        // Centre and position differ by 1 in y, which shows where a node starts: play ranges are
        // measured from the centre (0, 1), path requests from the position.
        match.hero = LocalHeroState{.center = {0, 1}, .position = {0, 0}, .isGrounded = true};
        // Ownership of the fake moves to the registry here, and the context that was registered
        // before comes back to be restored in TearDown.
        previous = TargetingContext::Register(std::move(owned));
        info = static_cast<CardInfoNode*>(Node::Create(canvas, CardInfoNode::ID, {0, 0}));
        ASSERT_NE(info, nullptr);
    }
    void TearDown() override { TargetingContext::Register(std::move(previous)); }

    template <class Kind>
    Kind* Make() {
        // The cast relies on Kind::ID naming Kind. A failed creation is reported but does not stop
        // the test, since ASSERT_NE cannot be used in a function that returns a value.
        auto* node = static_cast<Kind*>(Node::Create(canvas, Kind::ID, {0, 0}));
        EXPECT_NE(node, nullptr);
        return node;
    }

    // Registered as the match card targeting reads from SetUp to TearDown.
    std::unique_ptr<FakeMatch> owned = std::make_unique<FakeMatch>();
    // Bound to the object and not to the pointer, so it stays usable after SetUp moves owned away.
    // It must be declared after owned, because members are initialised in declaration order.
    FakeMatch& match = *owned;
    std::unique_ptr<TargetingContext> previous;
    NodeCanvas canvas;
    CardInfoNode* info = nullptr;
};

TEST_F(InteractionNodesTest, RangeBoundaryIsInclusiveWithASmallToleranceAndZeroIsUnlimited) {
    auto* atPosition = Make<PlayAtPositionInteractionNode>();
    auto* throwNode = Make<ThrowInteractionNode>();
    auto* aim = Make<AimAtPositionInteractionNode>();
    struct Case {
        float range;
        float distance;
        bool allowed;
    };
    // At range 5 an excess of 0.00001 still passes and 0.0001 does not, so the tolerance lies
    // between them. Range 0 turns the limit off, which is why a distance of a million is allowed.
    const Case cases[] = {{5, 5, true},       {5, 5 + 1e-5f, true},  {5, 5 + 1e-4f, false},
                          {5, 4, true},       {5, 50, false},        {0, 1e6f, true},
                          {0.5f, 0.5f, true}, {0.5f, 0.5001f, false}};
    for (const Case& c : cases) {
        atPosition->m_range->SetValue(c.range);
        throwNode->m_range->SetValue(c.range);
        aim->m_range->SetValue(c.range);
        // Straight up from the hero's centre (0, 1), which is the start with no y offset.
        Vector2 p{0, 1 + c.distance};
        EXPECT_EQ(atPosition->CanBePlayedHere(*info, p), c.allowed) << c.range << " " << c.distance;
        EXPECT_EQ(throwNode->CanBePlayedHere(*info, p), c.allowed) << c.range << " " << c.distance;
        EXPECT_EQ(aim->CanBePlayedHere(*info, p), c.allowed) << c.range << " " << c.distance;
    }
}

TEST_F(InteractionNodesTest, StartYOffsetMovesTheRangeOrigin) {
    auto* aim = Make<AimAtPositionInteractionNode>();
    aim->m_range->SetValue(1.0f);
    aim->m_startYOffset->SetValue(3.0f);  // start (0, 4)
    EXPECT_TRUE(aim->CanBePlayedHere(*info, {0, 5}));
    // (0, 2) is only 1 away from the hero's centre but 2 away from the raised start, so this fails
    // only because the offset is applied.
    EXPECT_FALSE(aim->CanBePlayedHere(*info, {0, 2}));
}

// The constraint names the axis that stays free: YAxis keeps the point's y and takes the start's
// x, XAxis does the reverse. Zones, no-action areas and range all see the replaced point.
TEST_F(InteractionNodesTest, AxisConstraintsReplaceOneCoordinateByTheStartsBeforeEveryTest) {
    auto* node = Make<PlayAtPositionInteractionNode>();
    node->m_range->SetValue(2.0f);
    node->m_playConstraint = PlayAtPositionInteractionNode::PlayConstraint::YAxis;
    EXPECT_TRUE(node->CanBePlayedHere(*info, {100, 2.5f}));  // tested at (0, 2.5)
    EXPECT_EQ(match.zoneQueries.back(), (Vector2{0, 2.5f}));
    EXPECT_EQ(match.noActionQueries.back(), (Vector2{0, 2.5f}));
    // 3 above the start, beyond the range of 2.
    EXPECT_FALSE(node->CanBePlayedHere(*info, {0, 4}));

    node->m_playConstraint = PlayAtPositionInteractionNode::PlayConstraint::XAxis;
    EXPECT_TRUE(node->CanBePlayedHere(*info, {1.5f, 100}));  // tested at (1.5, 1)
    EXPECT_EQ(match.zoneQueries.back(), (Vector2{1.5f, 1}));
    EXPECT_FALSE(node->CanBePlayedHere(*info, {3, 1}));

    node->m_playConstraint = PlayAtPositionInteractionNode::PlayConstraint::None;
    // The point that passed under XAxis is now tested as given, 99 above the start.
    EXPECT_FALSE(node->CanBePlayedHere(*info, {1.5f, 100}));
}

TEST_F(InteractionNodesTest, ThrowTestsAreasAtTheAdjustedStartAndRangeAtThePlayPosition) {
    auto* node = Make<ThrowInteractionNode>();
    node->m_distanceOffset->SetValue(2.0f);
    node->m_range->SetValue(10.0f);
    // Everything right of x = 5 is a no-action area; the start (0, 1) moved 2 towards (8, 1) is (2, 1).
    match.inNoAction = [](Vector2 p) { return p.x > 5; };
    // The target (8, 1) is itself inside the area, yet the throw is allowed because only (2, 1) is
    // tested against it. The target counts for the range alone, and 8 fits within 10.
    EXPECT_TRUE(node->CanBePlayedHere(*info, {8, 1}));
    EXPECT_EQ(match.zoneQueries.back(), (Vector2{2, 1}));
    EXPECT_EQ(match.noActionQueries.back(), (Vector2{2, 1}));

    node->m_distanceOffset->SetValue(6.0f);  // adjusted start (6, 1) lies in the area
    EXPECT_FALSE(node->CanBePlayedHere(*info, {8, 1}));

    // Playing at the start itself gives no direction, so the adjusted start is the start.
    EXPECT_TRUE(node->CanBePlayedHere(*info, {0, 1}));
    // The offset of 6 is still set, but multiplied by a zero direction it moves nothing.
    EXPECT_EQ(match.noActionQueries.back(), (Vector2{0, 1}));
}

TEST_F(InteractionNodesTest, ZoneAndNoActionRulesPerCardType) {
    auto* anywhere = Make<PlayAnywhereInteractionNode>();
    auto* direction = Make<DirectionInteractionNode>();
    auto* atPosition = Make<PlayAtPositionInteractionNode>();
    auto* aim = Make<AimAtPositionInteractionNode>();
    auto* throwNode = Make<ThrowInteractionNode>();
    Area playArea(AreaShape::CIRCLE, 0.75f, {0, 0}, {0, 0});
    atPosition->m_playArea->SetValue(playArea);

    // One obstacle is active in each pass: pass 0 puts every point outside the zones, pass 1 puts
    // every point in a no-action area. Each is thus shown to refuse by itself.
    for (int blocked = 0; blocked < 2; ++blocked) {
        match.outsideZones = [&](Vector2) { return blocked == 0; };
        match.inNoAction = [&](Vector2) { return blocked == 1; };
        EXPECT_TRUE(anywhere->CanBePlayedHere(*info, {3, 3})) << blocked;
        EXPECT_TRUE(direction->CanBePlayedHere(*info, {3, 3})) << blocked;
        EXPECT_FALSE(atPosition->CanBePlayedHere(*info, {3, 3})) << blocked;
        EXPECT_FALSE(aim->CanBePlayedHere(*info, {3, 3})) << blocked;
        EXPECT_FALSE(throwNode->CanBePlayedHere(*info, {3, 3})) << blocked;
    }
    // The lambdas set in the loop hold a reference to its variable, so they must be replaced
    // before anything queries the fake again.
    match.outsideZones = [](Vector2) { return false; };
    match.inNoAction = [](Vector2) { return false; };
    match.noActionAreas.clear();
    EXPECT_TRUE(atPosition->CanBePlayedHere(*info, {3, 3}));
    ASSERT_EQ(match.noActionAreas.size(), 1u);
    EXPECT_FLOAT_EQ(match.noActionAreas[0].m_radius, 0.75f);  // the play area's constant
}

TEST_F(InteractionNodesTest, WithoutALocalHeroNothingThatNeedsOneCanBePlayed) {
    match.hero.reset();
    // (0, 1) is the hero's usual centre, so distance cannot be the reason for the refusal.
    EXPECT_FALSE(Make<PlayAtPositionInteractionNode>()->CanBePlayedHere(*info, {0, 1}));
    EXPECT_FALSE(Make<ThrowInteractionNode>()->CanBePlayedHere(*info, {0, 1}));
    EXPECT_FALSE(Make<AimAtPositionInteractionNode>()->CanBePlayedHere(*info, {0, 1}));
    auto* path = Make<PathFindingInteractionNode>();
    match.closestNode = Vector2{3, 0};
    EXPECT_FALSE(path->CanBePlayedHere(*info, {3, 0}));
    path->GenerateShortestPathsOnClient();
    EXPECT_TRUE(match.requests.empty());

    // Nor outside a match, where no context is registered.
    TargetingContext::Register(nullptr);
    // The fake was handed back by Register and dropped, so match must not be used from here on.
    EXPECT_FALSE(Make<AimAtPositionInteractionNode>()->CanBePlayedHere(*info, {0, 1}));
}

// Starts from a state that passes, then breaks one condition at a time and restores it before the
// next, so that each refusal has a single cause.
TEST_F(InteractionNodesTest, PathFindingRefusals) {
    auto* node = Make<PathFindingInteractionNode>();
    // The fake gives this node for whatever point is asked.
    match.closestNode = Vector2{3, 0};
    EXPECT_TRUE(node->CanBePlayedHere(*info, {3, 0.2f}));

    match.hero->isGrounded = false;
    EXPECT_FALSE(node->CanBePlayedHere(*info, {3, 0}));
    match.hero->isGrounded = true;
    match.hero->hasMovedDuringLastUpdate = true;
    EXPECT_FALSE(node->CanBePlayedHere(*info, {3, 0}));
    match.hero->hasMovedDuringLastUpdate = false;

    match.closestNode = Vector2{0, 0};  // where the hero stands
    // The point itself is slightly off the hero; the refusal comes from the node it snaps to.
    EXPECT_FALSE(node->CanBePlayedHere(*info, {0.1f, 0}));
    match.closestNode.reset();
    EXPECT_FALSE(node->CanBePlayedHere(*info, {3, 0}));
    match.closestNode = Vector2{3, 0};

    match.outsideZones = [](Vector2 p) { return p.x > 2; };
    EXPECT_FALSE(node->CanBePlayedHere(*info, {3, 0}));
    match.outsideZones = [](Vector2) { return false; };

    // The start area is tested at the hero's centre plus its offset, and only when it is not null.
    match.inNoAction = [](Vector2 p) { return p == Vector2{1, 1}; };
    match.noActionQueries.clear();
    EXPECT_TRUE(node->CanBePlayedHere(*info, {3, 0}));
    // The default start area is null, so the one query is not for it.
    EXPECT_EQ(match.noActionQueries.size(), 1u);
    // Centre (0, 1) plus offset (1, 0) is (1, 1), the only point the fake blocks.
    node->m_startArea->SetValue(Area(AreaShape::CIRCLE, 1, {0, 0}, {1, 0}));
    EXPECT_FALSE(node->CanBePlayedHere(*info, {3, 0}));
    EXPECT_EQ(match.noActionQueries.back(), (Vector2{1, 1}));
}

TEST_F(InteractionNodesTest, ShortestPathsUseTheHeroAndTheJumpLimits) {
    auto* node = Make<PathFindingInteractionNode>();
    // The centre stays at (0, 1), so a request starting at (4, 2) must have used the position.
    match.hero->position = {4, 2};
    match.hero->collisionLayerMask = 9;
    match.hero->colliderHeight = 1.5f;
    node->m_maxJumpValue->SetValue(3.0f);
    node->m_deltaXValue->SetValue(4.0f);
    node->GenerateShortestPathsOnClient();
    ASSERT_EQ(match.requests.size(), 1u);
    const ShortestPathsRequest& r = match.requests[0];
    EXPECT_EQ(r.start, (Vector2{4, 2}));
    EXPECT_FLOAT_EQ(r.maxJumpDistance, 3);
    EXPECT_FLOAT_EQ(r.maxXDistance, 4);
    EXPECT_FLOAT_EQ(r.maxYDistance, 2);
    EXPECT_EQ(r.collisionLayerMask, 9);
    EXPECT_FLOAT_EQ(r.objectHeight, 1.5f);
    EXPECT_FALSE(r.entireStage);
}

TEST_F(InteractionNodesTest, SharedGeometry) {
    using namespace Targeting;
    EXPECT_EQ(GetStartPosition({1, 2}, 3), (Vector2{1, 5}));
    // The vector points from the second argument to the first; (3, 4) has length 5, giving (0.6,
    // 0.8).
    EXPECT_EQ(GetNormalizedDirection({3, 4}, {0, 0}), (Vector2{0.6f, 0.8f}));
    // Points this close count as equal and give a zero vector instead of a unit one.
    EXPECT_EQ(GetNormalizedDirection({1e-6f, 0}, {0, 0}), (Vector2{0, 0}));
    // The second argument is a direction and not a target: (1, 1) + 2 * (0, 1) = (1, 3).
    EXPECT_EQ(GetStartPositionAdjusted({1, 1}, {0, 1}, 2), (Vector2{1, 3}));
}

}  // namespace
