// Topology events against a small level, the once-per-event rules of lasting events, trajectories
// evaluated at chosen times, and the outcome of a game over.
#include "../MatchTestSupport.h"
#include "../SmallLevel.h"

#include <cmath>

#include "Reflection.h"
#include "content/levels/TestLevels.h"

namespace match_test {
namespace {

using test_levels::TestChapter;
using test_levels::TextLevelInfo;

using CobbalEngine::Core::GameplayEvent;
namespace Ev = ProjectVantor::Messages;

using small_level::CountingLevelView;
using small_level::kLayout;

// Feeds a controller that has loaded a small text level with server events, and checks the level
// state, views, HUD calls and announcements that result. SetUp must load the level and start the
// match before any event is played. Play sends one event and runs a frame; Object only queues a
// lifetime, which Predict later sends together with the events that refer to it. Several tests
// send the same event twice or let it last over many frames, because its effect has to happen
// once.
class LevelEventsTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // The level view has to be in place before InitializeLevel runs, so that the pieces built
        // with the level are counted in it too.
        controller->SetViews(MatchViews{.pools = &pools, .hud = &hud, .level = &levelView});
        auto* info = rt::CreateInstance<TextLevelInfo>();
        info->Set(kLayout);
        auto* chapter = rt::CreateInstance<TestChapter>();
        chapter->Add(info);
        assets->chapters = {chapter};
        controller->StartCoroutine(controller->InitializeLevel({true, false}, 0, 1, [] {}));
        Frame();
        Frame();
        // The level loads in a coroutine, which gets two frames to finish. A fatal failure here
        // also keeps the test body from running on a controller without a level.
        ASSERT_TRUE(controller->CurrentLevel().has_value());
        server.Batch(SimulationType::Instant, 0, 1,
                     {Server::Frame(Server::Event<Wire::MsgGameStartEventMessage>(
                         SimulationType::Instant, Server::Fields(0, 0, 0, 600)))},
                     *session);
    }
    template <class M>
    void Play(const typename M::EventRecordType& record) {
        // Each call is a prediction of its own at server time 0, holding just this event. Playing
        // a record twice therefore delivers it in two separate batches.
        server.Batch(SimulationType::Prediction, 0, 1,
                     {Server::Frame(Server::Event<M>(SimulationType::Prediction, record))}, *session);
        Frame();
    }
    template <class R>
    static R Record(float start = 0, float end = 0) {
        // Works only for records that hold simulationEventFields directly; lifetimes and
        // trajectories nest it inside cardEventFields and are filled by hand. With the default
        // times the event starts and ends at 0, while Record(0, 1) gives one that lasts a second.
        R r;
        r.simulationEventFields = Server::Fields(0, 0, start, end);
        return r;
    }

    // The power event on slot 2 is what makes the local player known: LocalPlayerId is 0 before it
    // and 2 afterwards.
    void StartLocalPlayer() {
        Wire::PlayerPowerEventFields power;
        power.simulationEventFields = Server::Fields(2, 1, 0, 0);
        server.Batch(
            SimulationType::Instant, 0, 1,
            {Server::Frame(Server::Event<Wire::MsgPlayerPowerEventMessage>(SimulationType::Instant, power))},
            *session);
        Frame();
    }
    // A live generic object in slot `index` at the given position.
    FakeView* Object(uint32_t index, rt::Vector2 at) {
        // One config serves all the generic objects of a test. It is registered under 777, the
        // hash the lifetimes below carry, before any of them is sent.
        if (!crate) {
            crate = rt::CreateInstance<DefaultConfig>();
            assets->configs[777] = crate;
        }
        Wire::ObjectLifetimeEventFields f;
        f.objectType = "ObjectGeneric";
        f.configGUIDHash = 777;
        f.startPosition = {at.x, at.y};
        // The end of -1 leaves the lifetime open, so the object stays for the whole test.
        f.cardEventFields.simulationEventFields = Server::Fields(index, 1, 0, -1);
        lifetimes.push_back(
            Server::Frame(Server::Event<Wire::MsgObjectLifetimeEventMessage>(SimulationType::Prediction, f)));
        // There is no view to return yet, as the lifetime is only queued. After Predict and a
        // frame the tests fetch it with View(index).
        return nullptr;
    }
    // Sends the lifetimes gathered so far together with the given events, as one prediction.
    void Predict(std::vector<std::vector<uint8_t>> extra, float serverTime = 0) {
        // Works on a copy, so the queued lifetimes stay available for a later prediction. They are
        // placed ahead of the extra events, which may name these objects as targets.
        std::vector<std::vector<uint8_t>> all = lifetimes;
        all.insert(all.end(), extra.begin(), extra.end());
        server.Batch(SimulationType::Prediction, serverTime, 1, all, *session);
    }

    CountingLevelView levelView;
    DefaultConfig* crate = nullptr;
    std::vector<std::vector<uint8_t>> lifetimes;
};

TEST_F(LevelEventsTest, APlatformGroupIsRemovedWithItsDoorsTilesAndWallAreasThenRebuilt) {
    // The area counts are compared with this starting value, so the test does not depend on how
    // many areas the layout has in total.
    const size_t areas = controller->NoActionAreas().size();
    EXPECT_EQ(controller->Platforms2D().size(), 2u);
    EXPECT_EQ(controller->LaserDoors().size(), 1u);
    EXPECT_EQ(controller->BlockingTiles().size(), 1u);
    auto remove = Record<Wire::RemovePlatforms2DEventFields>();
    remove.platformsGroupID = 7;
    Play<Wire::MsgRemovePlatforms2DEventMessage>(remove);
    EXPECT_TRUE(controller->Platforms2D().empty());
    EXPECT_TRUE(controller->LaserDoors().empty());
    EXPECT_TRUE(controller->BlockingTiles().empty());
    EXPECT_EQ(controller->NoActionAreas().size(), areas - 1);  // the wall's no-card area
    // The one-dimensional platform is not part of the removed group and has to survive.
    EXPECT_EQ(controller->Platforms1D().size(), 1u);
    EXPECT_EQ(levelView.destroyed, 3);                     // the door and the tile's two parts
    Play<Wire::MsgRemovePlatforms2DEventMessage>(remove);  // again: nothing held for the group
    EXPECT_EQ(levelView.destroyed, 3);
    auto enable = Record<Wire::EnablePlatforms2DEventFields>();
    enable.platformsGroupID = 7;
    Play<Wire::MsgEnablePlatforms2DEventMessage>(enable);
    Play<Wire::MsgEnablePlatforms2DEventMessage>(enable);  // already present: nothing
    EXPECT_EQ(controller->Platforms2D().size(), 2u);
    EXPECT_EQ(controller->LaserDoors().size(), 1u);
    EXPECT_EQ(controller->NoActionAreas().size(), areas);
    // Group 0 cannot be enabled by an event: the count stays at the 2 platforms restored for group
    // 7.
    enable.platformsGroupID = 0;
    Play<Wire::MsgEnablePlatforms2DEventMessage>(enable);
    EXPECT_EQ(controller->Platforms2D().size(), 2u);
}

TEST_F(LevelEventsTest, NoHeroAreasAreEnabledOnceAndTheirCollidersOutliveTheirRemoval) {
    const size_t areas = controller->NoActionAreas().size(), colliders = controller->ColliderAreas().size();
    auto remove = Record<Wire::RemoveNoActionAreasEventFields>();
    // The group and the type are both set, as the event selects areas by the pair; type 2 is the
    // kind shown with the NoHeroArea visual.
    remove.noActionAreasGroupID = 3, remove.noActionAreasType = 2;
    Play<Wire::MsgRemoveNoActionAreasEventMessage>(remove);
    EXPECT_EQ(controller->NoActionAreas().size(), areas - 1);
    EXPECT_EQ(controller->ColliderAreas().size(), colliders);
    auto enable = Record<Wire::EnableNoActionAreasEventFields>();
    enable.noActionAreasGroupID = 3, enable.noActionAreasType = 2;
    // Taken after the removal and before the two enable events, so the single extra visual
    // expected below shows that the second event built nothing.
    const int visuals = levelView.made[ZoneVisualKind::NoHeroArea];
    Play<Wire::MsgEnableNoActionAreasEventMessage>(enable);
    Play<Wire::MsgEnableNoActionAreasEventMessage>(enable);
    EXPECT_EQ(controller->NoActionAreas().size(), areas);
    EXPECT_EQ(levelView.made[ZoneVisualKind::NoHeroArea], visuals + 1);
    // The removal left the old collider in place and the enable event added a new one, so a remove
    // and enable cycle takes the count from n to n + 1. The second enable event adds none.
    EXPECT_EQ(controller->ColliderAreas().size(), colliders + 1);
}

TEST_F(LevelEventsTest, LockZonesLockInOrderOnlyForTheMatchingCount) {
    auto lock = Record<Wire::LockZoneEventFields>();
    // The number has to equal the count of zones still unlocked. With 3 zones left an event for 2
    // is ignored, and an event for 3 locks one. Its repeat then meets only 2 zones and is ignored
    // in turn, which keeps a resent event from locking a second zone.
    lock.autoLockZonesNumber = 2;
    Play<Wire::MsgLockZoneEventMessage>(lock);
    EXPECT_EQ(controller->AutoLockZones().size(), 3u);
    lock.autoLockZonesNumber = 3;
    Play<Wire::MsgLockZoneEventMessage>(lock);
    Play<Wire::MsgLockZoneEventMessage>(lock);
    ASSERT_EQ(controller->AutoLockZones().size(), 2u);
    // The remaining zones move up after a lock, so index 0 now holds the zone centred at x 2.
    EXPECT_FLOAT_EQ(controller->AutoLockZones()[0].Center().x, 2);
    EXPECT_EQ(controller->Platforms2D().size(), 3u);  // the locked zone became a solid box
}

TEST_F(LevelEventsTest, GoalZonesFromEventsAreGroupOneAndRemovedTogether) {
    auto goal = Record<Wire::EnableGoalZonesEventFields>();
    // The position is the lower left corner, not the centre: {10, 4} with size {2, 2} gives the
    // centre {11, 5} and half extents {1, 1}.
    goal.position = {10, 4}, goal.size = {2, 2};
    Play<Wire::MsgEnableGoalZonesEventMessage>(goal);
    Play<Wire::MsgEnableGoalZonesEventMessage>(goal);
    ASSERT_EQ(controller->GoalZones().size(), 1u);
    EXPECT_EQ(controller->GoalZones()[0].Center(), (rt::Vector2{11, 5}));
    EXPECT_EQ(controller->GoalZones()[0].HalfExtends(), (rt::Vector2{1, 1}));
    EXPECT_EQ(controller->GoalZones()[0].GroupId(), 1);
    // A different position makes this more than a repeat of the first event. The single removal
    // after it must leave no zone from either.
    goal.position = {20, 4};
    Play<Wire::MsgEnableGoalZonesEventMessage>(goal);
    Play<Wire::MsgRemoveGoalZonesEventMessage>(Record<Wire::RemoveGoalZonesEventFields>());
    EXPECT_TRUE(controller->GoalZones().empty());
}

TEST_F(LevelEventsTest, ALastingCannonEventHighlightsAndAnnouncesOnce) {
    // The event lasts from 0 to 1 and is sent a single time, so any repetition comes from the
    // controller handling it again in later frames.
    auto cannon = Record<Wire::EnableCannonTriggerAreasEventFields>(0, 1);
    cannon.cannonTriggerAreasGroupID = 2;
    server.Batch(SimulationType::Prediction, 0, 1,
                 {Server::Frame(Server::Event<Wire::MsgEnableCannonTriggerAreasEventMessage>(
                     SimulationType::Prediction, cannon))},
                 *session);
    // At 0.02 s a frame this covers 0.4 s, so the event is still running in the last frame.
    for (int k = 0; k < 20; ++k) Frame();
    // This is the total over all the frames. Building the highlights anew in each frame would give
    // far more than 2.
    EXPECT_EQ(levelView.made[ZoneVisualKind::CannonTriggerHighlight], 2);
    EXPECT_EQ(std::count(events->fired.begin(), events->fired.end(),
                         std::to_string(int(GameplayEvent::CannonBecameActive)) + ":0"),
              1);
}

TEST_F(LevelEventsTest, ALastingPointEventCountsOnce) {
    StartLocalPlayer();
    auto points = Record<Wire::PointCollectedEventFields>(0, 1);
    // The points go to player 2, the local player started above. Counting the event in every frame
    // would add 4 each time, up to 80 after 20 frames, instead of the 4 expected below.
    points.playerId = 2, points.pointsNumber = 4;
    server.Batch(SimulationType::Prediction, 0, 1,
                 {Server::Frame(
                     Server::Event<Wire::MsgPointCollectedEventMessage>(SimulationType::Prediction, points))},
                 *session);
    for (int k = 0; k < 20; ++k) Frame();
    EXPECT_EQ(controller->CollectCount(), 4);
    EXPECT_EQ(std::count(events->fired.begin(), events->fired.end(),
                         std::to_string(int(GameplayEvent::PointCollected)) + ":0"),
              1);
    // Calls are matched by their ending, so the check does not depend on what the HUD recorded in
    // front of the name.
    EXPECT_EQ(std::count_if(hud.calls.begin(), hud.calls.end(),
                            [](const std::string& c) { return c.ends_with(":GoalCounter"); }),
              1);
}

// Fills the part shared by the homing, orbit and Bezier records. The index is the slot of the
// object that moves, while a target is named separately in the record around it.
Wire::TrajectoryEventFields TrajectoryFields(uint32_t index, float start, float end) {
    Wire::TrajectoryEventFields f;
    f.trajectoryType = "Neutral";
    f.cardEventFields.simulationEventFields = Server::Fields(index, 1, start, end);
    return f;
}

TEST_F(LevelEventsTest, HomingAndOrbitsMoveByTheirClosedForms) {
    Object(20, {0, 0});
    Object(21, {4, 0});    // homing target
    Object(22, {10, 10});  // orbit centre
    Object(23, {0, 0});    // orbiter
    Object(24, {5, 5});    // sits on its aim point
    Wire::HomingTrajectoryEventFields homing;
    // A target id holds the slot in its low 12 bits and the second argument of Fields above them:
    // slot 21 with 1 gives 21 + 4096 = 4117. An id without the upper part would not match the
    // object queued by Object.
    homing.homingTarget = 21 + (1u << 12);
    homing.speed = 2;
    homing.trajectoryEventFields = TrajectoryFields(20, 0, -1);
    Wire::RotateAroundTrajectoryEventFields orbit;
    orbit.centerTarget = 22 + (1u << 12);
    // With no angular speed the orbiter keeps its starting angle, so its place follows from the
    // centre and the start offset alone.
    orbit.speedInRadians = 0;
    orbit.trajectoryEventFields = TrajectoryFields(23, 0, -1);
    orbit.trajectoryEventFields.startPosition = {1, 0};
    Wire::HomingTrajectoryEventFields away;
    // The object is its own target, so the direction to the aim point has length zero and cannot
    // be normalized. The negative speed makes this the moving away case.
    away.homingTarget = 24 + (1u << 12);
    away.speed = -2;
    away.trajectoryEventFields = TrajectoryFields(24, 0, -1);
    Predict({Server::Frame(
                 Server::Event<Wire::MsgHomingTrajectoryEventMessage>(SimulationType::Prediction, homing)),
             Server::Frame(Server::Event<Wire::MsgRotateAroundTrajectoryEventMessage>(
                 SimulationType::Prediction, orbit)),
             Server::Frame(
                 Server::Event<Wire::MsgHomingTrajectoryEventMessage>(SimulationType::Prediction, away))});
    // Just one frame, because the expected positions of the homing objects are those after a
    // single step.
    Frame();
    const float step = rt::Time::GetFixedDeltaTime();
    // Homing: |Speed| x step towards the target each call.
    EXPECT_NEAR(View(20)->position.x, 2 * step, 1e-5f);
    // Orbit with no follow speed: centre (its centre, 0.5 above its position) + offset + the rotated start.
    EXPECT_NEAR(View(23)->position.x, 11, 1e-4f);
    // The centre object at {10, 10} has its own centre at {10, 10.5}. Adding the start offset {1,
    // 0} puts the orbiter's centre at {11, 10.5} and its position at {11, 10}.
    EXPECT_NEAR(View(23)->position.y, 10.5f - 0.5f,
                1e-4f);  // the view's centre is set; its position is 0.5 lower
    // Moving away from an aim point it sits on: straight up.
    EXPECT_NEAR(View(24)->position.x, 5, 1e-5f);
    EXPECT_NEAR(View(24)->position.y, 5 + 2 * step, 1e-5f);
}

TEST_F(LevelEventsTest, BezierCurvesAreKeptPerEventAndDroppedWhenTheirEventEnds) {
    Object(2, {0, 0});
    Object(3, {0, 0});
    // Builds a framed event whose two control points and speed are always the same, so the curves
    // differ only in slot and time span.
    auto bezier = [](uint32_t index, float start, float end) {
        Wire::QuadraticBezierTrajectoryEventFields f;
        f.controlPoint2 = {1, 2}, f.controlPoint3 = {2, 0}, f.speed = 1;
        f.trajectoryEventFields = TrajectoryFields(index, start, end);
        return Server::Frame(
            Server::Event<Wire::MsgQuadraticBezierTrajectoryEventMessage>(SimulationType::Prediction, f));
    };
    // Start 1.0 on slot 3 and start 2.0 on slot 2 share 1.0 + 3 = 2.0 + 2 under a sum key.
    Predict({bezier(3, 0.01f, 0.5f), bezier(2, 0.02f, 0.3f)});
    // Three frames reach about 0.06, later than both starts (0.01 and 0.02) and well before the
    // first end at 0.3, so both curves must be held at once.
    for (int k = 0; k < 3; ++k) Frame();
    EXPECT_EQ(controller->BezierCurveCount(), 2u);
    while (controller->SimulationTime() < 0.6f) Frame();
    // By 0.6 both events, ending at 0.3 and 0.5, are over. A curve still counted here would stay
    // behind after its event.
    EXPECT_EQ(controller->BezierCurveCount(), 0u);
}

TEST_F(LevelEventsTest, TheOutcomeNeverCountsAWinForAnUnknownLocalPlayer) {
    struct Case {
        uint32_t local;  // 0: not known yet
        std::pair<bool, bool> pve;
        uint8_t winner;
        GameOverType result;
    };
    // The cases with an unknown local player come first, because a player once started stays known
    // for the rest of the test. Winner 0 equals the unknown id 0 and must still be a loss. Winner
    // 255 means nobody won: a draw, except with the PvE pair {true, false}, where it is a loss.
    const Case cases[] = {
        {0, {true, false}, 0, GameOverType::Lost},    {0, {false, false}, 0, GameOverType::Lost},
        {0, {false, false}, 255, GameOverType::Draw}, {2, {false, false}, 2, GameOverType::Won},
        {2, {true, false}, 255, GameOverType::Lost},  {2, {false, false}, 255, GameOverType::Draw},
        {2, {true, true}, 255, GameOverType::Draw},   {2, {false, false}, 3, GameOverType::Lost},
    };
    for (const Case& c : cases) {
        // Runs a single time, at the first case with local player 2; from then on the ids agree.
        if (c.local != controller->LocalPlayerId()) StartLocalPlayer();
        controller->PvE = c.pve;
        Wire::GameOverEventFields f;
        f.winnerId = c.winner;
        // The event is handed straight to GetGameOverResult and never goes through the session, so
        // the match does not end and the cases do not affect each other.
        const Ev::GameOverEvent event(f);
        EXPECT_EQ(controller->GetGameOverResult(event), c.result) << c.local << " " << int(c.winner);
    }
}

TEST_F(LevelEventsTest, AHeroThatNeverLandsHoldsTheResultAndIsReportedOnce) {
    StartLocalPlayer();
    PlayerConfig* hero = rt::CreateInstance<PlayerConfig>();
    assets->configs[800] = hero;
    Wire::ObjectLifetimeEventFields f;
    // Built by hand because Object makes only generic objects with the crate config. Slot 2 is the
    // local player's, which makes this the local hero.
    f.objectType = "Player";
    f.configGUIDHash = 800;
    f.cardEventFields.simulationEventFields = Server::Fields(2, 1, 0, -1);
    lifetimes.push_back(
        Server::Frame(Server::Event<Wire::MsgObjectLifetimeEventMessage>(SimulationType::Prediction, f)));
    Wire::GameOverEventFields over;
    over.winnerId = 2;
    over.simulationEventFields = Server::Fields(0, 0, 0, 0);
    // The hero's lifetime and the game over travel in one prediction, so the hero exists when the
    // match ends.
    Predict({Server::Frame(Server::Event<Wire::MsgGameOverEventMessage>(SimulationType::Prediction, over))});
    Frame();
    ASSERT_TRUE(controller->GameOver());
    // Keeps the hero in the air, the condition the coroutine started next waits on before it shows
    // the result.
    View(2)->grounded = false;
    controller->StartCoroutine(controller->OnCameraZoomedOnPlayerDuringGameOver());
    rt::LogCapture log;
    for (int k = 0; k < 700; ++k) Frame();  // 14 s
    // The wait passes 10 s with about 4 s, or 200 frames, to spare. A message repeated in each of
    // those frames would push the count far above 1.
    EXPECT_EQ(log.Count("Game over is waiting for the local hero to land (more than 10 s so far)"), 1);
    // The message is only a report: the result is still held back after 14 s, as no timeout ends
    // the wait.
    EXPECT_FALSE(hud.Has("SetGameOver 0"));
    View(2)->grounded = true;
    // Once the hero is on the ground the result has 260 frames, about 5.2 s, to reach the HUD.
    for (int k = 0; k < 260; ++k) Frame();
    EXPECT_TRUE(hud.Has("SetGameOver 0"));
}

}  // namespace
}  // namespace match_test
