// The card-play rules of the selected card: the allowed position each targeting kind makes of the pointer,
// the walk of a play-at-position card away from refused places, the path card's restricted box and reach,
// and the plain clamps they are made of.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "cardmodel/CardInfoNode.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/graph/NodeCanvas.h"
#include "cardmodel/targeting/InteractionNodes.h"
#include "gamedata/NoActionAreaUtils.h"
#include "match/cardplay/PlayPositionRules.h"

namespace {

using namespace ProjectVantor;
using namespace ProjectVantor::Match;
using namespace ProjectVantor::CardModel;
using AreaType = DataCommon::NoActionArea::Type;
using Kind = PlayPositionRules::Kind;

// One match for both the card model's rules and the play-position rules: the same zones and areas, plus a
// predicate that only the card model sees.
class FakeMatch final : public TargetingContext, public IPlayPositionMatch {
public:
    PlayHero hero{.center = {0, 1}, .centerOffset = {0, 1}, .position = {0, 0}};
    std::vector<LevelZone> zones{LevelZone({0, 0}, {100, 100})};
    std::vector<DataCommon::NoActionArea> areas;
    std::function<bool(Vector2)> ruleRefuses = [](Vector2) { return false; };
    std::vector<Match::PathPoint> path;
    std::vector<rt::Vector2> pathQueries;
    int graphBuilds = 0;

    // TargetingContext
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

    // IPlayPositionMatch
    std::optional<PlayHero> Hero() const override { return hero; }
    std::span<const LevelZone> LevelZones() const override { return zones; }
    std::span<const DataCommon::NoActionArea> NoActionAreas() const override { return areas; }
    const std::vector<Match::PathPoint>& GetShortestPath(rt::Vector2 p, bool) override {
        pathQueries.push_back(p);
        return path;
    }
    rt::Vector2 PathAccessibilitySize() const override { return {50, 50}; }
};

Area Circle(float radius) {
    return Area(AreaShape::CIRCLE, radius, {0, 0}, {0, 0});
}
Area Rectangle(rt::Vector2 size) {
    return Area(AreaShape::RECTANGLE, 0, size, {0, 0});
}

TEST(PlayPositionClampsTest, CircleAndRectangleClampsPullOnlyPointsOutside) {
    struct Case {
        Area area;
        rt::Vector2 p, expected;
    };
    const Case cases[] = {
        {Circle(3), {6, 8}, {1.8f, 2.4f}},  // onto the circle along the direction
        {Circle(3), {1, 1}, {1, 1}},
        {Circle(0), {60, 80}, {60, 80}},  // no radius, no clamp
        {Rectangle({4, 2}), {5, -3}, {2, -1}},
        {Rectangle({4, 2}), {1, 0.5f}, {1, 0.5f}},
        {Rectangle({0, 0}), {50, 50}, {50, 50}},  // no size, no clamp
    };
    for (const Case& c : cases) {
        const rt::Vector2 direction = c.p / c.p.Magnitude();
        const rt::Vector2 q = ClampInArea(c.p, {0, 0}, direction, c.area);
        EXPECT_NEAR(q.x, c.expected.x, 1e-5f) << c.p.x << " " << c.p.y;
        EXPECT_NEAR(q.y, c.expected.y, 1e-5f) << c.p.x << " " << c.p.y;
    }
}

TEST(PlayPositionClampsTest, APathCardsBoxIncludesItsBordersAndTheReachFollowsTheHero) {
    // Hero centre (0, 0), offset (0, 1), deltas (3, 2), added margins (0.5, 0.5): box at (0, 1), half
    // (3.5, 2.5).
    EXPECT_TRUE(IsOutsideRestrictedBox({3.6f, 1}, {0, 1}, {3.5f, 2.5f}));
    EXPECT_FALSE(IsOutsideRestrictedBox({3.5f, 1}, {0, 1}, {3.5f, 2.5f}));
    EXPECT_FALSE(IsOutsideRestrictedBox({-3.5f, -1.5f}, {0, 1}, {3.5f, 2.5f}));
    EXPECT_TRUE(IsOutsideRestrictedBox({0, 3.51f}, {0, 1}, {3.5f, 2.5f}));
    EXPECT_EQ(ClampIntoPathReach({30, -9}, {2, 1}, {10, 4}), (rt::Vector2{12, -3}));
    EXPECT_EQ(ClampIntoPathReach({5, 2}, {2, 1}, {10, 4}), (rt::Vector2{5, 2}));
    // A reach of no size keeps the pointer on the hero.
    EXPECT_EQ(ClampIntoPathReach({5, 2}, {2, 1}, {0, 0}), (rt::Vector2{2, 1}));
}

TEST(PlayPositionClampsTest, AnAxisStartAreaIsAsLongAsTheRangeOrFiftyWithoutOne) {
    using C = PlayAtPositionInteractionNode::PlayConstraint;
    const Area y = PlayAtPositionStartArea(C::YAxis, 6), x = PlayAtPositionStartArea(C::XAxis, 0),
               none = PlayAtPositionStartArea(C::None, 2);
    EXPECT_EQ(y.m_areaShape, AreaShape::RECTANGLE);
    EXPECT_EQ(y.m_size, (rt::Vector2{0.25f, 6}));
    EXPECT_EQ(x.m_size, (rt::Vector2{50, 0.25f}));
    EXPECT_EQ(none.m_areaShape, AreaShape::CIRCLE);
    EXPECT_FLOAT_EQ(none.m_radius, 2);
}

class PlayPositionRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCardModelTypes();
        previous = TargetingContext::Register(std::move(owned));
        info = static_cast<CardInfoNode*>(Node::Create(canvas, CardInfoNode::ID, {0, 0}));
        ASSERT_NE(info, nullptr);
    }
    void TearDown() override { TargetingContext::Register(std::move(previous)); }

    template <class K>
    K* Make() {
        auto* node = static_cast<K*>(Node::Create(canvas, K::ID, {0, 0}));
        EXPECT_NE(node, nullptr);
        return node;
    }
    rt::Vector2 Allowed(CardInteractionNode& node, rt::Vector2 pointer, bool& canPlay) {
        return rules.GetAllowedPlayPosition(pointer, canPlay, *info, node);
    }

    // Registered as the match card targeting reads from SetUp to TearDown.
    std::unique_ptr<FakeMatch> owned = std::make_unique<FakeMatch>();
    FakeMatch& match = *owned;
    std::unique_ptr<TargetingContext> previous;
    PlayPositionRules rules{match};
    NodeCanvas canvas;
    CardInfoNode* info = nullptr;
};

TEST_F(PlayPositionRulesTest, EachKindOfNodeHasItsRulesAndNoneBeforeTheFirstSelection) {
    EXPECT_EQ(rules.CurrentKind(), Kind::None);
    struct Case {
        CardInteractionNode* node;
        Kind kind;
    };
    const Case cases[] = {
        {Make<AimAtPositionInteractionNode>(), Kind::AimAtPosition},
        {Make<DirectionInteractionNode>(), Kind::Direction},
        {Make<PlayAtPositionInteractionNode>(), Kind::PlayAtPosition},
        {Make<ThrowInteractionNode>(), Kind::Throw},
        {Make<PlayAnywhereInteractionNode>(), Kind::PlayAnywhere},
        {Make<PathFindingInteractionNode>(), Kind::PathFinding},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayPositionRules::KindOf(*c.node), c.kind);
        rules.Select(*c.node);
        EXPECT_EQ(rules.CurrentKind(), c.kind);
    }
}

TEST_F(PlayPositionRulesTest, AimAtPositionClampsTheOffsetPointerIntoItsRange) {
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
        rules.Select(*aim);
        bool canPlay = false;
        const rt::Vector2 q = Allowed(*aim, c.pointer, canPlay);
        EXPECT_NEAR(q.x, c.expected.x, 1e-4f) << c.range << " " << c.pointer.x;
        EXPECT_NEAR(q.y, c.expected.y, 1e-4f) << c.range << " " << c.pointer.x;
        EXPECT_TRUE(canPlay);
    }
    // The preview's aim runs from the start along the direction.
    bool canPlay = false;
    const PlayPreview preview = rules.Preview(Allowed(*aim, {0, 2}, canPlay));
    EXPECT_EQ(preview.start, (rt::Vector2{0, 0}));
    EXPECT_EQ(preview.direction, (rt::Vector2{0, 1}));
    EXPECT_NEAR((preview.position - preview.start).Magnitude(), 3, 1e-5f);
}

TEST_F(PlayPositionRulesTest, DirectionAndPlayAnywhereIgnoreWhereThePointerIsBeyondTheirRule) {
    auto* direction = Make<DirectionInteractionNode>();
    direction->m_playAreaOffset->SetValue({1, 2});
    rules.Select(*direction);
    bool canPlay = false;
    EXPECT_EQ(Allowed(*direction, {-40, 7}, canPlay), (rt::Vector2{-39, 9}));
    EXPECT_TRUE(canPlay);

    auto* anywhere = Make<PlayAnywhereInteractionNode>();
    rules.Select(*anywhere);
    // Centre (0, 1) plus 2.5 centre offsets (0, 1).
    for (rt::Vector2 pointer : {rt::Vector2{-20, 3}, rt::Vector2{5, -5}, rt::Vector2{0, 0}})
        EXPECT_EQ(Allowed(*anywhere, pointer, canPlay), (rt::Vector2{0, 3.5f}));
    // The hero moved: the play position follows it.
    match.hero.center = {4, 1};
    match.hero.hasMovedDuringLastUpdate = true;
    EXPECT_EQ(Allowed(*anywhere, {0, 0}, canPlay), (rt::Vector2{4, 3.5f}));
    EXPECT_EQ(rules.Preview({4, 3.5f}).start, (rt::Vector2{4, 1}));
}

TEST_F(PlayPositionRulesTest, TheStartFollowsAHeroThatMovedBeforeThePreviewIsDrawn) {
    auto* aim = Make<AimAtPositionInteractionNode>();
    aim->m_startYOffset->SetValue(0.5f);
    rules.Select(*aim);
    EXPECT_EQ(rules.Preview({0, 0}).start, (rt::Vector2{0, 1.5f}));
    match.hero.center = {3, 1};
    rules.FollowHero(false);
    EXPECT_EQ(rules.Preview({0, 0}).start, (rt::Vector2{0, 1.5f}));  // not moved during the last update
    match.hero.hasMovedDuringLastUpdate = true;
    rules.FollowHero(false);
    EXPECT_EQ(rules.Preview({0, 0}).start, (rt::Vector2{3, 1.5f}));
    // A direction card's start stays while the pointer is over the hand strip.
    auto* direction = Make<DirectionInteractionNode>();
    rules.Select(*direction);
    match.hero.center = {5, 1};
    rules.FollowHero(true);
    EXPECT_EQ(rules.Preview({0, 0}).start, (rt::Vector2{3, 1}));
    rules.FollowHero(false);
    EXPECT_EQ(rules.Preview({0, 0}).start, (rt::Vector2{5, 1}));
}

TEST_F(PlayPositionRulesTest, PlayAtPositionAxisConstraintsKeepTheOtherCoordinateOfTheStart) {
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
        rules.Select(*node);
        bool canPlay = false;
        const rt::Vector2 q = Allowed(*node, c.pointer, canPlay);
        EXPECT_NEAR(q.x, c.expected.x, 1e-4f) << static_cast<int>(c.constraint) << " " << c.pointer.x;
        EXPECT_NEAR(q.y, c.expected.y, 1e-4f) << static_cast<int>(c.constraint) << " " << c.pointer.x;
        EXPECT_TRUE(canPlay);
    }
    EXPECT_FLOAT_EQ(rules.StartYOffset(), 0.5f);
}

TEST_F(PlayPositionRulesTest, PlayAtPositionSnapsToJustBeforeARefusedPlaceOnceAFrameWasValid) {
    // A no-card area over x 4 .. 6 (shrunk by its edge margin): a circle of radius 0.5 touches it past
    // x 3.5001.
    match.areas.emplace_back(rt::Vector2{5, 1}, rt::Vector2{1, 5}, AreaType::NoCardArea, 1);
    auto* node = Make<PlayAtPositionInteractionNode>();
    node->m_playArea->SetValue(Circle(0.5f));
    rules.Select(*node);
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

    // A snapped spot that the card's rule still refuses: the last valid position, refused.
    const rt::Vector2 lastValid = q;
    match.ruleRefuses = [](Vector2 p) { return p.y < 2; };
    q = Allowed(*node, {5, 0}, canPlay);
    EXPECT_FALSE(canPlay);
    EXPECT_EQ(q, lastValid);

    // A new selection forgets the last valid position.
    match.ruleRefuses = [](Vector2) { return false; };
    rules.Select(*node);
    EXPECT_EQ(Allowed(*node, {5, 1}, canPlay), (rt::Vector2{5, 1}));
    EXPECT_FALSE(canPlay);
}

TEST_F(PlayPositionRulesTest, PlayAtPositionSnappingEndsWithAPlayAreaOfNoWidth) {
    // A rectangle play area of no width: its x step would never move without a floor on the step.
    match.areas.emplace_back(rt::Vector2{5, 1}, rt::Vector2{1, 5}, AreaType::NoCardArea, 1);
    auto* node = Make<PlayAtPositionInteractionNode>();
    node->m_playArea->SetValue(Rectangle({0, 1}));
    rules.Select(*node);
    bool canPlay = false;
    ASSERT_EQ(Allowed(*node, {2, 1}, canPlay), (rt::Vector2{2, 1}));
    const rt::Vector2 q = Allowed(*node, {5, 1}, canPlay);
    EXPECT_TRUE(canPlay);
    // The area, shrunk by its edge margin, starts at x 4.0001.
    EXPECT_LE(q.x, 4.0001f);
    EXPECT_GT(q.x, 4 - 0.02f);
}

TEST_F(PlayPositionRulesTest, TheWalkStopsAtTheLevelsEdgeAndReachesAnOpenPointer) {
    // One zone over x -10 .. 10; a circle of radius 0.5 leaves it past x 9.5001.
    const std::vector<LevelZone> zones{LevelZone({0, 0}, {10, 10})};
    const std::vector<DataCommon::NoActionArea> none;
    NoActionWalk walk;
    const rt::Vector2 edge = walk.Walk({0, 0}, {20, 0}, {0.5f, 0.5f}, Circle(0.5f), *info, zones, none);
    EXPECT_GT(edge.x, 9.5f - NoActionWalk::kMinimalPrecision);
    EXPECT_LE(edge.x, 9.5001f);
    EXPECT_FLOAT_EQ(edge.y, 0);
    // Nothing in the way: the walk ends on the pointer.
    EXPECT_EQ(walk.Walk({0, 0}, {3, -2}, {0.5f, 0.5f}, Circle(0.5f), *info, zones, none),
              (rt::Vector2{3, -2}));
    // A first step that is refused ends its axis where it started.
    const rt::Vector2 stuck = walk.Walk({9.5f, 0}, {20, 4}, {0.5f, 0.5f}, Circle(0.5f), *info, zones, none);
    EXPECT_FLOAT_EQ(stuck.x, 9.5f);
    EXPECT_FLOAT_EQ(stuck.y, 4);
}

TEST_F(PlayPositionRulesTest, PathFindingRefusesPointersOutsideItsRestrictedBoxBordersIncluded) {
    match.hero.center = {0, 0};
    match.hero.position = {0, -0.5f};
    auto* node = Make<PathFindingInteractionNode>();
    node->m_restrictPlayArea->SetValue(true);
    node->m_restrictedPlayAreaOffset->SetValue({0, 1});
    node->m_deltaXValue->SetValue(3);
    node->m_deltaYValue->SetValue(2);
    node->m_restrictedPlayAreaAddedHalfMargins->SetValue({0.5f, 0.5f});
    rules.Select(*node);
    EXPECT_EQ(match.graphBuilds, 1);
    match.path = {{._position = {0, -0.5f}}, {._position = {3, 0.5f}}};

    bool canPlay = true;
    EXPECT_EQ(Allowed(*node, {3.6f, 1}, canPlay), (rt::Vector2{3.6f, 1}));
    EXPECT_FALSE(canPlay);
    EXPECT_TRUE(match.pathQueries.empty());
    EXPECT_TRUE(rules.Preview({3.6f, 1}).playAreaRestricted);

    EXPECT_EQ(Allowed(*node, {3.5f, 1}, canPlay), (rt::Vector2{3, 0.5f}));
    EXPECT_EQ(match.pathQueries, (std::vector<rt::Vector2>{{3.5f, 1}}));
    const PlayPreview preview = rules.Preview({3, 0.5f});
    EXPECT_FALSE(preview.playAreaRestricted);
    ASSERT_NE(preview.path, nullptr);
    EXPECT_EQ(preview.path->size(), 2u);

    // The graph follows the hero once it stands somewhere new, not while it is in the air.
    match.hero.position = {1, -0.5f};
    match.hero.isGrounded = false;
    rules.FollowHero(false);
    EXPECT_EQ(match.graphBuilds, 1);
    match.hero.isGrounded = true;
    rules.FollowHero(false);
    rules.FollowHero(false);
    EXPECT_EQ(match.graphBuilds, 2);

    // A path of fewer than two points leaves the clamped pointer.
    match.path = {{._position = {0, 0}}};
    EXPECT_EQ(Allowed(*node, {1, 1}, canPlay), (rt::Vector2{1, 1}));
}

}  // namespace
