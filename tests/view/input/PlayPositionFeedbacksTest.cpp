// The play-position previews: what each targeting kind asks the hero view to draw or hide for the position
// the card-play rules decided (the rules themselves are tested with the match).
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
#include "match/cardplay/PlayPositionRules.h"
#include "match/controller/GameController.h"
#include "view/input/AimFeedback.h"
#include "view/input/MatchVisualFeedbacks.h"
#include "view/input/VisualFeedbacksManager.h"

namespace {

using namespace ProjectVantor;
using namespace ProjectVantor::View;
using namespace ProjectVantor::CardModel;
using AreaType = DataCommon::NoActionArea::Type;

// Records the preview calls by name.
class RecordingPreviews final : public IHeroPreviews {
public:
    // Calls in the order they came. Some entries carry a suffix, the geometry kind as a number or
    // animate or still, so that one comparison covers both the order and the kind.
    std::vector<std::string> calls;
    // Arguments of the latest aim call. They keep their values when the aim line is hidden, so a
    // test reads them right after the show it means.
    rt::Vector2 lastAimStart, lastAimDirection;
    float lastAimDistance = 0;
    rt::Vector2 lastPlayAt;
    // Written by the aim line and by the play-at-position preview alike, so it belongs to
    // whichever of the two was called last.
    bool lastCanPlay = false;

    void ShowFeedbackGeometry(rt::Vector2, const Area&, bool, UIFeedbackGeometry kind, bool, bool,
                              const std::string&, float) override {
        // The number is the enumerator's value. Reordering UIFeedbackGeometry changes these
        // strings, and the expected lists below with them.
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
        // The path itself is not recorded. The tests learn whether a path was drawn or hidden, not
        // its shape.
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

// One match for the card model's rules, the play-position rules and the previews: the same zones and areas,
// plus a predicate that only the card model sees.
class FakeMatch final : public TargetingContext, public Match::IPlayPositionMatch, public IFeedbackContext {
public:
    // The starting hero stands at (0, 0) with his middle one unit above, so center is position
    // plus centerOffset. Tests change these fields directly.
    Match::PlayHero hero{.center = {0, 1}, .centerOffset = {0, 1}, .position = {0, 0}};
    // One zone large enough that no position used in these tests falls outside it.
    std::vector<LevelZone> zones{LevelZone({0, 0}, {100, 100})};
    std::vector<DataCommon::NoActionArea> areas;
    // Asked only by the card model's zone check below. Setting it makes the card refuse a point
    // that the play-position rules, which read the zones themselves, would accept.
    std::function<bool(Vector2)> ruleRefuses = [](Vector2) { return false; };
    // The answer to every path query, whatever the target. A test sets it before it asks the rules
    // for a position.
    std::vector<Match::PathPoint> path;
    std::vector<rt::Vector2> pathQueries;
    int graphBuilds = 0;
    RecordingPreviews previews;
    std::vector<bool> aimIcon;

    // TargetingContext
    std::optional<LocalHeroState> LocalHero() const override {
        // Built from the same hero that Hero() returns, so the card model and the play-position
        // rules cannot disagree about where he is.
        return LocalHeroState{.center = hero.center,
                              .position = hero.position,
                              .isGrounded = hero.isGrounded,
                              .hasMovedDuringLastUpdate = hero.hasMovedDuringLastUpdate};
    }
    bool IsOutsideLevelZones(Vector2 p, const Area& area) const override {
        // The extra refusal comes first, then the real zone check runs on the same zones that
        // LevelZones() hands out.
        return ruleRefuses(p) || NoActionAreaUtils::IsOutsideLevelZones(zones, p, area, nullptr);
    }
    bool IsTargetInNoActionArea(const CardInfoNode& info, Vector2 p, const Area& area) const override {
        return NoActionAreaUtils::IsTargetInNoActionArea(areas, info, p, area, nullptr);
    }
    // Each point is its own closest node, so nothing is snapped to a grid and the expected
    // positions stay exact.
    std::optional<Vector2> GetClosestPathNode(Vector2 p) const override { return p; }
    // No graph is built; the request is only counted, and the paths come from the prepared list.
    void GenerateShortestPaths(const ShortestPathsRequest&) override { ++graphBuilds; }

    // IPlayPositionMatch
    std::optional<Match::PlayHero> Hero() const override { return hero; }
    std::span<const LevelZone> LevelZones() const override { return zones; }
    // The span points into the vector. Adding an area may move the elements, so tests add areas
    // between calls and never while a span is in use.
    std::span<const DataCommon::NoActionArea> NoActionAreas() const override { return areas; }
    const std::vector<Match::PathPoint>& GetShortestPath(rt::Vector2 p, bool) override {
        // The target is noted but does not influence the result, which is a reference to the
        // prepared path.
        pathQueries.push_back(p);
        return path;
    }
    rt::Vector2 PathAccessibilitySize() const override { return {50, 50}; }

    // IFeedbackContext
    IHeroPreviews& Previews() override { return previews; }
    // One entry per call, repeats included, so a test can see how often the icon was set as well
    // as its last state.
    void ShowAimIcon(bool show) override { aimIcon.push_back(show); }
    void SetAimIconCanPlay(bool) override {}
    // A factor of 1 leaves the speed in the air unchanged.
    float FollowPathAirSpeedMultiplier() const override { return 1; }
};

// Joins the real rules and the real feedback manager on one fake match. Only the match and the
// drawing are replaced, so a test follows a pointer position through the rules to the preview
// calls.
class PlayPositionFeedbacksTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCardModelTypes();
        // The registration takes over the fake match and hands back the context that was there
        // before. owned is empty from here on, but match stays valid because the object itself has
        // not moved.
        previous = TargetingContext::Register(std::move(owned));
        // The card that the rules check positions for. The cast relies on the ID, which names the
        // same type. Card model types are registered first so that the node can be created from
        // it.
        info = static_cast<CardInfoNode*>(Node::Create(canvas, CardInfoNode::ID, {0, 0}));
        ASSERT_NE(info, nullptr);
    }
    // Puts the earlier context back. The fake match comes back as the unused result and is
    // destroyed here, so match, rules and manager must not be used afterwards.
    void TearDown() override { TargetingContext::Register(std::move(previous)); }

    template <class Kind>
    Kind* Make() {
        // The ID comes from the same type as the cast, so the two cannot get out of step.
        auto* node = static_cast<Kind*>(Node::Create(canvas, Kind::ID, {0, 0}));
        // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and
        // this function has to return a pointer.
        EXPECT_NE(node, nullptr);
        return node;
    }
    // What the controller does on a selection and in a frame: the rules decide, the previews draw.
    void Select(CardInteractionNode& node) {
        rules.Select(node);
        manager.Initialize(node);
    }
    // Also changes state: the rules remember the last valid position, which a later Show may draw
    // in place of the one it is given.
    rt::Vector2 Allowed(CardInteractionNode& node, rt::Vector2 pointer, bool& canPlay) {
        return rules.GetAllowedPlayPosition(pointer, canPlay, *info, node);
    }
    // The rules follow the hero first and then build the preview, so that the preview starts from
    // where the hero is in this frame.
    void Show(rt::Vector2 position, bool inHand, bool canPlay) {
        rules.FollowHero(inHand);
        manager.ShowInteractionFeedbacks(rules.Preview(position), inHand, canPlay);
    }
    static Area Circle(float radius) { return Area(AreaShape::CIRCLE, radius, {0, 0}, {0, 0}); }

    // Registered as the match card targeting reads from SetUp to TearDown.
    std::unique_ptr<FakeMatch> owned = std::make_unique<FakeMatch>();
    // Members are initialised in the order of declaration. owned has to stand before this
    // reference, and this reference before rules and manager, which are built from it.
    FakeMatch& match = *owned;
    std::unique_ptr<TargetingContext> previous;
    Match::PlayPositionRules rules{match};
    VisualFeedbacksManager manager{match};
    NodeCanvas canvas;
    CardInfoNode* info = nullptr;
};

// The manager keeps one feedback object per targeting kind and switches between them on
// Initialize. Before the first selection there is no current one, so showing and hiding both do
// nothing.
TEST_F(PlayPositionFeedbacksTest, NothingIsShownBeforeTheFirstSelectionAndEachKindHasItsPreview) {
    manager.ShowInteractionFeedbacks(rules.Preview({1, 1}), false, true);
    manager.HideInteractionFeedbacks(true);
    EXPECT_TRUE(match.previews.calls.empty());

    CardInteractionNode* nodes[] = {
        Make<AimAtPositionInteractionNode>(),  Make<DirectionInteractionNode>(),
        Make<PlayAtPositionInteractionNode>(), Make<ThrowInteractionNode>(),
        Make<PlayAnywhereInteractionNode>(),   Make<PathFindingInteractionNode>(),
    };
    std::vector<CardInteractionFeedbacks*> seen;
    for (CardInteractionNode* node : nodes) {
        // Only the manager is told about the node. The rules play no part in which feedback object
        // belongs to a kind.
        manager.Initialize(*node);
        ASSERT_NE(manager.CurrentCardInteractionFeedbacks(), nullptr);
        EXPECT_EQ(manager.CurrentCardInteractionFeedbacks(), manager.FeedbacksFor(*node));
        // Compares the new object with those of all earlier kinds, so no two of the six kinds may
        // share one.
        for (CardInteractionFeedbacks* other : seen)
            EXPECT_NE(other, manager.CurrentCardInteractionFeedbacks());
        seen.push_back(manager.CurrentCardInteractionFeedbacks());
    }
    // The same kind again reuses its object.
    manager.Initialize(*nodes[0]);
    // Going back to the first kind must find its earlier object again and not make a second one.
    EXPECT_EQ(manager.CurrentCardInteractionFeedbacks(), seen[0]);
}

// The play area is drawn in both situations. Only the aim line and the icon trade places when the
// pointer enters the hand strip.
TEST_F(PlayPositionFeedbacksTest, AimAtPositionDrawsItsLineOutsideTheStripAndTheIconOverIt) {
    match.hero.center = {0, 0};
    auto* aim = Make<AimAtPositionInteractionNode>();
    // The range sets the length of the line. The pointer is only 2 above the hero's middle, yet a
    // distance of 3 is expected below.
    aim->m_range->SetValue(3);
    Area playArea = Circle(0.5f);
    playArea.m_offset = {0, 1};
    aim->m_playArea->SetValue(playArea);
    Select(*aim);
    // Outside the hand strip the aim line runs from the start along the direction, with the hint icon hidden;
    // over the strip the line goes and the icon shows.
    match.previews.calls.clear();
    bool canPlay = false;
    // The pointer is straight above the hero, so the direction must come out as exactly (0, 1).
    const rt::Vector2 q = Allowed(*aim, {0, 2}, canPlay);
    Show(q, false, true);
    EXPECT_EQ(match.previews.lastAimDirection, (rt::Vector2{0, 1}));
    EXPECT_NEAR(match.previews.lastAimDistance, 3, 1e-5f);
    Show(q, true, true);
    // The first two entries come from the show outside the strip, the other three from the one
    // over it. Hiding the aim line twice in one frame is part of the expected list.
    EXPECT_EQ(match.previews.calls,
              (std::vector<std::string>{"ShowFeedbackGeometry:0", "ShowAimAtPositionRenderer",
                                        "ShowFeedbackGeometry:0", "HideAimAtPositionRenderer",
                                        "HideAimAtPositionRenderer"}));
    // Each show sets the icon once. The list was not cleared after the selection, so it also
    // proves that selecting the card leaves the icon alone.
    EXPECT_EQ(match.aimIcon, (std::vector<bool>{false, true}));
}

// The frame is drawn in both shows and only its animation depends on the strip. The geometry of
// kind 2 goes with it each time, and hiding removes both.
TEST_F(PlayPositionFeedbacksTest, PlayAnywhereFramesTheHeroAndAnimatesOnlyOutsideTheStrip) {
    auto* anywhere = Make<PlayAnywhereInteractionNode>();
    Select(*anywhere);
    match.previews.calls.clear();
    Show({4, 3.5f}, false, true);
    Show({4, 3.5f}, true, true);
    // Hiding must undo exactly what the shows put up: the frame and the kind 2 geometry.
    manager.HideInteractionFeedbacks(false);
    EXPECT_EQ(match.previews.calls,
              (std::vector<std::string>{"ShowInteractionTargetFrame:animate", "ShowFeedbackGeometry:2",
                                        "ShowInteractionTargetFrame:still", "ShowFeedbackGeometry:2",
                                        "HideInteractionTargetFrame", "HideFeedbackGeometry:2"}));
}

// When the card refuses the new spot, the preview stays at the last spot that was accepted, drawn
// in the colour of an unplayable card instead of disappearing.
TEST_F(PlayPositionFeedbacksTest, PlayAtPositionDrawsTheLastValidSpotUnplayableWhenTheRuleRefuses) {
    // An area that admits no card stands around x 5. The first pointer at (2, 3) is clear of it,
    // the second at (5, 0) is not.
    match.areas.emplace_back(rt::Vector2{5, 1}, rt::Vector2{1, 5}, AreaType::NoCardArea, 1);
    auto* node = Make<PlayAtPositionInteractionNode>();
    node->m_playArea->SetValue(Circle(0.5f));
    Select(*node);
    bool canPlay = false;
    // This accepted position is what the rules must remember for the refused one that follows.
    const rt::Vector2 lastValid = Allowed(*node, {2, 3}, canPlay);
    ASSERT_TRUE(canPlay);
    // Refuses everything below y 2. The remembered spot at y 3 still passes, while the pointer at
    // (5, 0) does not.
    match.ruleRefuses = [](Vector2 p) { return p.y < 2; };
    const rt::Vector2 q = Allowed(*node, {5, 0}, canPlay);
    EXPECT_FALSE(canPlay);
    Show(q, false, canPlay);
    // Show is given q, but the preview must carry the remembered position.
    EXPECT_EQ(match.previews.lastPlayAt, lastValid);
    EXPECT_FALSE(match.previews.lastCanPlay);
}

// Three reasons for not drawing a path are told apart: outside the card's box and at rest the path
// is hidden, while over the hand strip no preview call is made at all.
TEST_F(PlayPositionFeedbacksTest, APathOutsideTheCardsBoxOrAtRestIsHiddenAndAFoundPathIsDrawn) {
    match.hero.center = {0, 0};
    match.hero.position = {0, -0.5f};
    auto* node = Make<PathFindingInteractionNode>();
    node->m_restrictPlayArea->SetValue(true);
    node->m_restrictedPlayAreaOffset->SetValue({0, 1});
    // The box reaches 3 to each side, and the added margin of 0.5 makes that 3.5. A pointer at x
    // 3.6 is outside and one at exactly 3.5 still inside. Both are at y 1, the height of the box's
    // offset, so only x decides.
    node->m_deltaXValue->SetValue(3);
    node->m_deltaYValue->SetValue(2);
    node->m_restrictedPlayAreaAddedHalfMargins->SetValue({0.5f, 0.5f});
    Select(*node);
    // A start at the hero's position and one end point. The end differs from the pointer on
    // purpose, to show which of the two the rules return.
    match.path = {{._position = {0, -0.5f}}, {._position = {3, 0.5f}}};
    match.previews.calls.clear();

    bool canPlay = true;
    // Called for its effect on the rules, which note that the pointer is outside the box. The
    // returned position is not needed.
    Allowed(*node, {3.6f, 1}, canPlay);
    Show({3.6f, 1}, false, false);
    // Only the first call is compared, so further calls after it are left open.
    EXPECT_EQ(match.previews.calls.front(), "HidePathRenderer");

    match.previews.calls.clear();
    // The allowed position is the end of the found path, (3, 0.5), and not the pointer at (3.5,
    // 1).
    EXPECT_EQ(Allowed(*node, {3.5f, 1}, canPlay), (rt::Vector2{3, 0.5f}));
    Show({3, 0.5f}, false, canPlay);
    EXPECT_EQ(match.previews.calls.front(), "UpdatePathRenderer");
    // Over the hand strip the path is not drawn.
    match.previews.calls.clear();
    Show({3, 0.5f}, true, canPlay);
    EXPECT_TRUE(match.previews.calls.empty());
    // The free move resting on the hero is no move: its path from the hero's middle to its feet goes.
    match.previews.calls.clear();
    Match::PlayPreview resting = rules.Preview({0, -0.5f});
    // The flag is set by hand on a finished preview, so this checks only how the feedback treats a
    // resting move and not how the rules detect one.
    resting.resting = true;
    manager.ShowInteractionFeedbacks(resting, false, false);
    EXPECT_EQ(match.previews.calls.front(), "HidePathRenderer");
}

// The shipped previews object joins the game scene's controller, keeps the aim icon hidden, and leaves the
// controller's views when it goes.
TEST(MatchVisualFeedbacksTest, ShippedPreviewsJoinTheControllerAndLeaveIt) {
    auto app = std::make_unique<rt::Application>();
    ProjectVantor::RegisterClientTypes();
    // The controller exists before the previews are made, so that they can find it in their first
    // step.
    auto* controller = rt::GameObject::Create("Game")->AddComponent<Match::GameController>();
    auto* prefab = rt::Resources::Load<rt::GameObject>("Prefabs/Match/Views/VisualFeedbacks");
    ASSERT_NE(prefab, nullptr);
    rt::GameObject* previews = rt::Instantiate(prefab);
    // The previews join the controller while the application runs, so one step has to pass before
    // Views() is read.
    app->Step(0.02f);
    auto* component = previews->GetComponent<MatchVisualFeedbacks>();
    ASSERT_NE(component, nullptr);
    // Kept as the interface type so that it can be compared with the controller's pointer.
    const Match::IVisualFeedbacks* manager = &component->Manager();
    EXPECT_EQ(controller->Views().feedbacks, manager);
    ASSERT_TRUE(AimFeedback::HasInstance());
    // The icon's object must exist and be inactive: its instance can be found although nothing is
    // shown yet.
    EXPECT_FALSE(AimFeedback::Instance()->GetGameObject()->IsActiveSelf());
    // Without a local hero a selected card previews nothing and refuses nothing it cannot know.
    NodeCanvas canvas;
    auto* node = static_cast<PlayAtPositionInteractionNode*>(
        Node::Create(canvas, PlayAtPositionInteractionNode::ID, {0, 0}));
    ASSERT_NE(node, nullptr);
    controller->Views().feedbacks->Initialize(*node);
    // The second argument says that the pointer is over the hand strip, which is enough to show
    // the icon even though the match has no local hero.
    controller->Views().feedbacks->ShowInteractionFeedbacks(
        controller->Cards().PlayPosition().Preview({1, 1}), true, true);
    EXPECT_TRUE(AimFeedback::Instance()->GetGameObject()->IsActiveSelf());
    controller->Views().feedbacks->HideInteractionFeedbacks(true);
    EXPECT_FALSE(AimFeedback::Instance()->GetGameObject()->IsActiveSelf());
    // The destruction and the departure from the controller are complete after the next step, so
    // the check waits for it.
    rt::Destroy(previews);
    app->Step(0.02f);
    // Only the address is compared. The object behind manager belonged to the destroyed previews
    // and must not be used any more.
    EXPECT_NE(controller->Views().feedbacks, manager);
    // The same order as in the other preview tests: the application first, then the objects that
    // are left.
    app.reset();
    rt::ObjectTable::DestroyAll();
}

}  // namespace
