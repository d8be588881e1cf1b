// The playback alone, over events made in place and a handler set that records what reaches it: the merge
// of two predictions, what a frame plays and drops, the catch-up before a new list, the waits (objectives,
// content loading) and the dispatch by kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "match/playback/EventPlayback.h"
#include "net/simulation/LinearScaleEvent.h"
#include "net/simulation/LinearTrajectoryEvent.h"
#include "net/simulation/PhysicsTrajectoryEvent.h"
#include "net/simulation/ScaleStartToEndEvent.h"

namespace {

using namespace ProjectVantor::Match;
namespace Ev = ProjectVantor::Messages;
namespace Rec = Kyr::Mobile::Messaging::ClientGameServer;

// Events built by the small factories go through Receive, which holds them as a pending
// prediction, then TakePending, which makes them the playing list, and Play, which runs one frame
// at a given time. Recorder stands in for the game behind the handlers and turns each call into a
// line of text, so a test compares both what was reached and in which order. TakePending has to
// come between Receive and Play, or the new events stay pending. Dispatch is also called directly,
// to check routing without a list.
constexpr float kStep = 0.02f;

// Packs the target as the generation above a 12-bit index, so index 7 gives 4096 + 7 = 4103. An
// index above 4095 would spill into the generation. An end of -1 marks an event as open-ended, and
// simulatedAt is the server moment that merging and catching up work from.
Rec::SimulationEventFields Fields(uint32_t index, float start, float end, float simulatedAt = 0) {
    Rec::SimulationEventFields f;
    f.target = (1u << 12) | index;  // generation 1
    f.startTimestamp = start;
    f.endTimestamp = end;
    f.serverSimulatedAt = simulatedAt;
    return f;
}
EventPtr Stun(uint32_t index, float start, float end, float simulatedAt = 0) {
    return std::make_shared<const Ev::StunEvent>(Fields(index, start, end, simulatedAt));
}
// Unlike the stun, a lifetime names its target as an object of the prediction, which
// PredictionObjects and PredictedExistingObject depend on.
EventPtr Lifetime(uint32_t index, float start, float end, float simulatedAt) {
    Rec::ObjectLifetimeEventFields f;
    f.objectType = "ObjectGeneric";
    f.cardEventFields.simulationEventFields = Fields(index, start, end, simulatedAt);
    return std::make_shared<const Ev::ObjectLifetimeEvent>(f);
}
EventPtr Linear(uint32_t index, float start, float end) {
    Rec::LinearTrajectoryEventFields f;
    f.trajectoryEventFields.trajectoryType = "Neutral";
    f.trajectoryEventFields.cardEventFields.simulationEventFields = Fields(index, start, end);
    return std::make_shared<const Ev::LinearTrajectoryEvent>(f);
}

// Records "<handler> <target index> @<time>" for every event that reaches it.
class Recorder final : public PlaybackHandlers {
public:
    bool ContentLoading() const override { return loading; }
    bool LocalHeroExists() const override { return hero; }
    void PredictedExistingObject(const Ev::ObjectLifetimeEvent& e) override { Note("Existing", e, -1); }
    // Keeps the shared pointer itself and not a copy of the event, so a test can compare
    // addresses.
    void SetGameOver(const std::shared_ptr<const Ev::GameOverEvent>& e) override {
        gameOver = e;
        Note("SetGameOver", *e, -1);
    }
    void Trajectory(const Ev::TrajectoryEvent& e, float now) override { Note("Trajectory", e, now); }
    void Stun(const Ev::StunEvent& e, float now) override { Note("Stun", e, now); }
    void ObjectLifetime(const Ev::ObjectLifetimeEvent& e, float now) override { Note("Lifetime", e, now); }
    void IsObjective(const Ev::IsObjectiveEvent& e) override { Note("IsObjective", e, -1); }
    void Scale(const Ev::ScaleEvent& e, float now) override { Note("Scale", e, now); }
    void StickToObject(const Ev::StickToObjectEvent& e, float now) override { Note("Stick", e, now); }

    // A negative time stands for a handler that is given none and leaves the suffix out. Otherwise
    // the text is cut to four characters, so 2.5 becomes "2.500000" and then "2.50"; times of 10
    // or more would show fewer decimals.
    void Note(const char* what, const Ev::SimulationEvent& e, float now) {
        std::string line = std::string(what) + " " + std::to_string(e.Target().m_index);
        if (now >= 0) line += " @" + std::to_string(now).substr(0, 4);
        seen.push_back(line);
    }
    // Empties the record as it returns it, so each check sees only the calls made since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    // These defaults let everything play. A test flips them between frames, and the playback sees
    // the change through ContentLoading and LocalHeroExists.
    bool loading = false, hero = true;
    std::shared_ptr<const Ev::GameOverEvent> gameOver;
    std::vector<std::string> seen;
};

// Start times serve as the identity of events in a list, in list order, so events that share a
// start cannot be told apart here.
std::vector<float> Starts(const EventList& list) {
    std::vector<float> out;
    for (const EventPtr& e : list) out.push_back(e->StartTimestamp());
    return out;
}

TEST(EventPlaybackTest, ASecondPredictionBeforeTheFrameKeepsOnlyWhatStartedBeforeItsMoment) {
    EventPlayback playback;
    Recorder handlers;
    playback.Receive({Stun(1, 4, 5), Stun(2, 6, 7), Stun(3, 3, -1)}, handlers);
    rt::LogCapture log;
    // The new moment, 5, comes from simulatedAt. Only the stun that started at 4 is kept, and the
    // new events follow it, giving 4, 5, 5.5.
    playback.Receive({Stun(4, 5, 6, 5), Stun(5, 5.5f, 6, 5)}, handlers);
    EXPECT_TRUE(log.Has(
        "New prediction received, while unprocessed predictions still in queue. Merging predictions."));
    // 6.0 starts after the new moment (5.0) and the open-ended one may be restated: both give way.
    EXPECT_EQ(Starts(playback.PendingPrediction()), (std::vector<float>{4, 5, 5.5f}));

    // An empty prediction while one is pending replaces it.
    playback.Receive({}, handlers);
    // Pending and empty is a different state from nothing pending, so both are checked.
    EXPECT_TRUE(playback.HasPendingPrediction());
    EXPECT_TRUE(playback.PendingPrediction().empty());
}

TEST(EventPlaybackTest, TheLatestPredictionNamesItsObjectsAndHandsOverThoseThatAlreadyExisted) {
    EventPlayback playback;
    Recorder handlers;
    // Object 7 started at 1, before its moment of 2, and 4095 at 0, before 1, so both are handed
    // over. Object 8 starts exactly at its moment and is not. The calls come from the end of the
    // list to its front, so 4095 is noted before 7.
    playback.Receive({Lifetime(7, 1, -1, 2), Lifetime(8, 2, -1, 2), Stun(9, 0, 1), Lifetime(4095, 0, -1, 1)},
                     handlers);
    // Only a lifetime that started before the server's moment is an object the client may already show.
    EXPECT_EQ(handlers.Take(), (std::vector<std::string>{"Existing 4095", "Existing 7"}));
    EXPECT_TRUE(playback.PredictionObjects().test(7) && playback.PredictionObjects().test(8));
    EXPECT_FALSE(playback.PredictionObjects().test(9));  // a stun names no object
    EXPECT_EQ(playback.PredictionObjects().count(), 3u);
    // Taking the first prediction leaves nothing pending, so the next Receive is not a merge. The
    // object set is then replaced, not extended, and 7 drops out.
    playback.TakePending(kStep, handlers);
    playback.Receive({Lifetime(8, 2, -1, 3)}, handlers);
    EXPECT_FALSE(playback.PredictionObjects().test(7));
}

TEST(EventPlaybackTest, AFramePlaysWhatHasStartedAndDropsWhatIsInstantaneousOrEnded) {
    EventPlayback playback;
    Recorder handlers;
    playback.Receive({Stun(1, 1.01f, 1.01f),  // instantaneous, half a step ahead: plays now
                      Linear(2, 1.01f, 2),    // lasting, half a step ahead: waits for its start
                      Lifetime(3, 1.01f, -1, 0),  // a lifetime plays up to a step early and stays
                      Linear(4, 0.5f, 1.5f), Stun(5, 0.5f, -1)},
                     handlers);
    ASSERT_TRUE(playback.TakePending(kStep, handlers));
    playback.Play(1, kStep, handlers);
    EXPECT_EQ(handlers.Take(),
              (std::vector<std::string>{"Stun 1 @1.00", "Lifetime 3 @1.00", "Trajectory 4 @1.00", "Stun 5 @1.00"}));
    // Only the instantaneous stun has gone. The trajectory that has not begun, the lifetime, the
    // running trajectory and the open-ended stun remain in their original order.
    EXPECT_EQ(Starts(playback.Events()), (std::vector<float>{1.01f, 1.01f, 0.5f, 0.5f}));
    playback.Play(1.5f, kStep, handlers);  // the trajectory's last evaluation, at its end
    EXPECT_EQ(handlers.Take(), (std::vector<std::string>{"Trajectory 2 @1.50", "Lifetime 3 @1.50",
                                                         "Trajectory 4 @1.50", "Stun 5 @1.50"}));
    // The trajectory that ended at 1.5 was evaluated once more in this frame and only then
    // removed. The open-ended stun stays.
    EXPECT_EQ(Starts(playback.Events()), (std::vector<float>{1.01f, 1.01f, 0.5f}));
}

TEST(EventPlaybackTest, ANewListFirstCatchesTheOldOneUpToTheMomentItWasPredictedFrom) {
    EventPlayback playback;
    Recorder handlers;
    playback.Receive({Linear(1, 0, 10)}, handlers);
    playback.TakePending(kStep, handlers);
    playback.Play(1, kStep, handlers);
    // Discards the notes of the frame at 1, so that the later check sees only the catch-up call.
    handlers.Take();
    playback.Receive({Linear(2, 3, 4), Stun(3, 3, 5, 2.5f)}, handlers);
    playback.Receive({}, handlers);  // empty: replaces the pending one, but must not wipe the playing list
    rt::LogCapture log;
    EXPECT_FALSE(playback.TakePending(kStep, handlers));
    EXPECT_TRUE(log.Has("An empty prediction was received while events were playing; it is ignored."));
    EXPECT_EQ(Starts(playback.Events()), (std::vector<float>{0}));

    playback.Receive({Stun(3, 3, 5, 2.5f), Linear(2, 3, 4)}, handlers);
    EXPECT_TRUE(playback.TakePending(kStep, handlers));
    // The old trajectory was last evaluated at 1 and is brought to 2.5, the stun's server moment,
    // before its list is replaced. The new events start at 3 and are not played by TakePending
    // itself.
    EXPECT_EQ(handlers.Take(), (std::vector<std::string>{"Trajectory 1 @2.50"}));
    EXPECT_EQ(Starts(playback.Events()), (std::vector<float>{3, 3}));
    EXPECT_FALSE(playback.HasPendingPrediction());
}

TEST(EventPlaybackTest, ObjectivesWaitForTheHeroAndNothingPlaysWhileContentLoads) {
    EventPlayback playback;
    Recorder handlers;
    Rec::IsObjectiveEventFields objective;
    objective.objectiveCategory = "MainObjective";
    objective.simulationEventFields = Fields(6, 0, 0);
    playback.Receive({std::make_shared<const Ev::IsObjectiveEvent>(objective), Stun(1, 0, 0)}, handlers);
    playback.TakePending(kStep, handlers);
    handlers.loading = true;
    playback.Play(1, kStep, handlers);
    EXPECT_TRUE(handlers.Take().empty());
    // Both events are instantaneous and a second past their start, yet a frame during loading must
    // neither play nor drop them, or they would be lost.
    EXPECT_EQ(playback.Events().size(), 2u);
    handlers.loading = false;
    handlers.hero = false;
    playback.Play(1, kStep, handlers);
    EXPECT_EQ(handlers.Take(), (std::vector<std::string>{"Stun 1 @1.00"}));
    EXPECT_EQ(playback.Events().size(), 1u);  // the objective, neither played nor dropped
    handlers.hero = true;
    // The objective started at 0 and still plays at 1.1, so waiting for the hero does not make it
    // expire. Once played, it is dropped like any instantaneous event.
    playback.Play(1.1f, kStep, handlers);
    EXPECT_EQ(handlers.Take(), (std::vector<std::string>{"IsObjective 6"}));
    EXPECT_TRUE(playback.Events().empty());
}

TEST(EventPlaybackTest, EachKindReachesItsHandlerAndAKindPredictionsNeverCarryIsLogged) {
    Recorder handlers;
    Rec::PhysicsTrajectoryEventFields physics;
    physics.trajectoryEventFields.trajectoryType = "Neutral";
    physics.trajectoryEventFields.cardEventFields.simulationEventFields = Fields(11, 0, 1);
    Rec::ScaleStartToEndEventFields startToEnd;
    startToEnd.scaleEventFields.scalingAxis = "X";
    startToEnd.scaleEventFields.simulationEventFields = Fields(12, 0, 1);
    Rec::LinearScaleEventFields linearScale;
    linearScale.scaleEventFields.scalingAxis = "X";
    linearScale.scaleEventFields.simulationEventFields = Fields(13, 0, 1);
    Rec::StickToObjectEventFields stick;
    stick.trajectoryEventFields.trajectoryType = "Neutral";
    stick.trajectoryEventFields.cardEventFields.simulationEventFields = Fields(14, 0, 1);
    // Linear and physics trajectories share one handler, as do both scale kinds. The stick event's
    // fields wrap trajectory fields as well, but it must reach its own handler and not Trajectory.
    const struct {
        EventPtr event;
        std::string reached;
    } cases[] = {
        {Linear(10, 0, 1), "Trajectory 10 @0.50"},
        {std::make_shared<const Ev::PhysicsTrajectoryEvent>(physics), "Trajectory 11 @0.50"},
        {std::make_shared<const Ev::ScaleStartToEndEvent>(startToEnd), "Scale 12 @0.50"},
        {std::make_shared<const Ev::LinearScaleEvent>(linearScale), "Scale 13 @0.50"},
        {std::make_shared<const Ev::StickToObjectEvent>(stick), "Stick 14 @0.50"},
        {Stun(15, 0, 1), "Stun 15 @0.50"},
    };
    for (const auto& c : cases) {
        EventPlayback::Dispatch(c.event, 0.5f, handlers);
        EXPECT_EQ(handlers.Take(), std::vector<std::string>{c.reached});
    }

    // The game-over handler keeps the very event the list holds.
    Rec::GameOverEventFields over;
    over.simulationEventFields = Fields(2, 0, 0);
    const EventPtr gameOver = std::make_shared<const Ev::GameOverEvent>(over);
    EventPlayback::Dispatch(gameOver, 0, handlers);
    EXPECT_EQ(handlers.gameOver.get(), gameOver.get());
    EXPECT_EQ(handlers.Take(), std::vector<std::string>{"SetGameOver 2"});

    rt::LogCapture log;
    EventPlayback playback;
    // This kind goes through the whole path of receiving, taking and playing, because the frame
    // must log it and still remove it from the list.
    playback.Receive({std::make_shared<const Ev::GameStartEvent>(Fields(0, 0, 0))}, handlers);
    playback.TakePending(kStep, handlers);
    playback.Play(0, kStep, handlers);
    EXPECT_TRUE(log.Has("An invalid simulation event was received as part of a prediction. Event type was "
                        "GameStarted"));
    EXPECT_TRUE(playback.Events().empty());  // instantaneous: dropped all the same
    EXPECT_TRUE(handlers.Take().empty());
}

}  // namespace
