// The controller driven by recorded batches through the real wire decoder: start-up stamps, hand and
// power, predictions with lifetimes and trajectories, a card play and a game over; the clock, the merge
// rule, the creation and destruction rules and the dispatch.
#include "../MatchTestSupport.h"

#include "Time.h"

namespace match_test {
namespace {

namespace Ev = ProjectVantor::Messages;
// Keys into the card and configuration tables that SetUp fills. Events carry only these numbers,
// so a key missing from the tables, such as the 12345 used further down, makes the lookup fail.
constexpr int32_t kPower = 900, kCardA = 901, kCardB = 902, kNext = 903, kHeroConfig = 800, kShot = 801,
                  kCrate = 802;

// The builders each return one encoded frame, and Instant and Prediction deliver a list of frames
// to the session as one batch. Some effects, such as countdown stamps and snaps, show as soon as
// the batch arrives; timed events are played by the Frame() calls that follow.
class PlaybackTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        for (auto [hash, cost] : {std::pair{kPower, 2}, {kCardA, 3}, {kCardB, 4}, {kNext, 5}}) {
            // The fixture owns the cards and the asset table gets raw pointers. Growing the vector
            // moves the unique_ptrs but not the cards, so the stored addresses stay valid.
            cards.push_back(MakeCard(cost, 1));
            assets->cards[hash] = cards.back().get();
        }
        heroConfig = rt::CreateInstance<PlayerConfig>();
        shotConfig = rt::CreateInstance<ProjectileConfig>();
        crateConfig = rt::CreateInstance<DefaultConfig>();
        assets->configs[kHeroConfig] = heroConfig;
        assets->configs[kShot] = shotConfig;
        assets->configs[kCrate] = crateConfig;
    }

    // The stamp selects what the event means: -3 to -1 are countdown steps and 0 starts the clock.
    // Index and generation are 0 because the event belongs to no object.
    std::vector<uint8_t> GameStart(float stamp, float end = 120) {
        return Server::Frame(Server::Event<Wire::MsgGameStartEventMessage>(SimulationType::Instant,
                                                                           Server::Fields(0, 0, stamp, end)));
    }
    // An end of -1 makes the lifetime open-ended. Index and generation together identify the
    // object, and simulatedAt is the server time at which the prediction was computed, which the
    // merge rule reads.
    std::vector<uint8_t> Lifetime(const char* kind, uint32_t index, uint32_t gen, int32_t config, float start,
                                  float end, rt::Vector2 at, uint8_t owner, float simulatedAt = 0) {
        Wire::ObjectLifetimeEventFields f;
        f.objectType = kind;
        f.configGUIDHash = config;
        f.startPosition = {at.x, at.y};
        f.playerID = owner;
        f.cardEventFields.simulationEventFields = Server::Fields(index, gen, start, end, simulatedAt);
        return Server::Frame(
            Server::Event<Wire::MsgObjectLifetimeEventMessage>(SimulationType::Prediction, f));
    }
    // The end must lie after the start, because the velocity is distance over duration: from (0,
    // 0) to (5, 0) between 0.5 and 1.0 gives 5 / 0.5 = 10 units per second. Index and generation
    // must match those of the lifetime that the path is meant to move.
    std::vector<uint8_t> Linear(uint32_t index, uint32_t gen, float start, float end, rt::Vector2 from,
                                rt::Vector2 to) {
        Wire::LinearTrajectoryEventFields f;
        f.velocity = {(to.x - from.x) / (end - start), (to.y - from.y) / (end - start)};
        f.trajectoryEventFields.startPosition = {from.x, from.y};
        f.trajectoryEventFields.endPosition = {to.x, to.y};
        f.trajectoryEventFields.trajectoryType = "Neutral";
        f.trajectoryEventFields.cardEventFields.simulationEventFields =
            Server::Fields(index, gen, start, end);
        return Server::Frame(
            Server::Event<Wire::MsgLinearTrajectoryEventMessage>(SimulationType::Prediction, f));
    }
    void Instant(const std::vector<std::vector<uint8_t>>& frames, float serverTime = 0) {
        server.Batch(SimulationType::Instant, serverTime, 1, frames, *session);
    }
    // The server time has no default here, since the header also feeds the clock sync: a value
    // ahead of the client pulls the simulation start earlier.
    void Prediction(const std::vector<std::vector<uint8_t>>& frames, float serverTime) {
        server.Batch(SimulationType::Prediction, serverTime, 1, frames, *session);
    }
    // The local hero (2), the opponent (3), through power, hand and mana instants, with the clock started.
    void StartMatch() {
        // The start goes in its own batch at real time 0, so simulation time and real time agree
        // in the tests that build on this.
        Instant({GameStart(0)});
        Wire::PlayerPowerEventFields power;
        power.powerGUIDHash = kPower;
        // The object index of this event, 2, is what tells the controller which hero is the local
        // one.
        power.simulationEventFields = Server::Fields(2, 1, 0, 0);
        Wire::PlayerHandEventFields hand;
        hand.handSize = 2;
        hand.cardGUIDHashes = {kCardA, kCardB};
        hand.nextCardGUIDHash = kNext;
        hand.simulationEventFields = Server::Fields(2, 1, 0, 0);
        Wire::ManaEventFields mana;
        mana.mana = 3;
        mana.simulationEventFields = Server::Fields(2, 1, 0, 0);
        Instant(
            {Server::Frame(Server::Event<Wire::MsgPlayerPowerEventMessage>(SimulationType::Instant, power)),
             Server::Frame(Server::Event<Wire::MsgPlayerHandEventMessage>(SimulationType::Instant, hand)),
             Server::Frame(Server::Event<Wire::MsgManaEventMessage>(SimulationType::Instant, mana))});
        // Runs one step of 0.02 s, so callers continue with the clock already moving.
        Frame();
    }

    std::vector<std::unique_ptr<Card>> cards;
    PlayerConfig* heroConfig = nullptr;
    ProjectileConfig* shotConfig = nullptr;
    DefaultConfig* crateConfig = nullptr;
};

TEST_F(PlaybackTest, IntroAndCountdownStampsThenClockStart) {
    Instant({GameStart(-1000)});
    EXPECT_EQ(session->sent, std::vector<std::string>{"EndPreGameTutorial"});  // no blocking listener
    EXPECT_FALSE(hud.Has("Countdown 0"));
    // The countdown number is the stamp without its sign, so -3 shows "Countdown 3". The far
    // earlier -1000 above must not show any step.
    for (float stamp : {-3.0f, -2.0f, -1.0f}) Instant({GameStart(stamp)});
    EXPECT_TRUE(hud.Has("Countdown 3") && hud.Has("Countdown 2") && hud.Has("Countdown 1"));
    // Real time passes while the clock is not started; simulation time has to stay 0 instead of
    // counting these 0.5 s.
    Frame(0.5f);
    EXPECT_EQ(controller->SimulationStartTime(), GameController::kClockNotStarted);  // the clock reads 0
    EXPECT_EQ(controller->SimulationTime(), 0);
    Instant({GameStart(0)});
    // The start is the real time at which stamp 0 arrived, here 0.5. After another 0.25 s the
    // clock reads 0.75 - 0.5 = 0.25.
    EXPECT_FLOAT_EQ(controller->SimulationStartTime(), 0.5f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(controller->SimulationTime(), 0.25f);
}

TEST_F(PlaybackTest, PowerInstantNamesTheLocalHeroAndHandFillsTheSlots) {
    // Neither the id nor a hero object is known before the power event. StartMatch supplies the
    // id, but the hero object itself needs a lifetime event as well.
    EXPECT_EQ(controller->LocalPlayerController(), nullptr);
    StartMatch();
    EXPECT_EQ(controller->LocalPlayerId(), 2u);
    EXPECT_EQ(controller->Hand()[0], assets->cards[kCardA]);
    EXPECT_EQ(controller->Hand()[1], assets->cards[kCardB]);
    EXPECT_EQ(controller->Hand()[2], nullptr);  // hand size 2 empties slots 2 and 3
    EXPECT_EQ(controller->Hand()[3], nullptr);
    EXPECT_EQ(controller->NextCard(), assets->cards[kNext]);
    EXPECT_EQ(controller->Power(), assets->cards[kPower]);
    EXPECT_FLOAT_EQ(controller->CurrentMana(), 3);
    EXPECT_TRUE(hud.Has("SetCard 3 none") && hud.Has("SetPowerCard card") && hud.Has("SetMana 3"));
}

TEST_F(PlaybackTest, GoldenStreamCreatesMovesAndRemovesObjectsInTheirFrames) {
    StartMatch();
    // All four events travel in one batch. The trajectory shares index 10 and generation 1 with
    // the shot's lifetime, which is how it finds the object to move.
    Prediction({Lifetime("Player", 2, 1, kHeroConfig, 0, -1, {1, 1}, 2),
                Lifetime("Player", 3, 1, kHeroConfig, 0, -1, {9, 1}, 3),
                Lifetime("Projectile", 10, 1, kShot, 0.5f, 1.0f, {0, 0}, 2),
                Linear(10, 1, 0.5f, 1.0f, {0, 0}, {5, 0})},
               0);
    EXPECT_TRUE(controller->HasPendingPrediction());
    Frame();  // t = 0.02: the heroes exist, the shot waits for 0.5
    ASSERT_NE(View(2), nullptr);
    ASSERT_NE(View(3), nullptr);
    EXPECT_TRUE(View(2)->isLocal);
    EXPECT_FALSE(View(3)->isLocal);
    EXPECT_EQ(controller->LocalPlayerController(), View(2));
    EXPECT_EQ(controller->RemotePlayerController(), View(3));
    EXPECT_EQ(controller->Objects().ViewAt(10), nullptr);
    while (controller->SimulationTime() < 0.49f) Frame();
    Frame();  // past 0.5 (lifetimes play up to a fixed step early)
    ASSERT_NE(View(10), nullptr);
    EXPECT_EQ(controller->Objects().GenerationAt(10), 1u);
    // Keep the pointer: once the shot is destroyed its slot is empty, and the view can only be
    // examined through this variable.
    FakeView* shot = View(10);
    // The expected place is computed from the clock rather than from a frame count. At t = 0.52,
    // for example, x is 0.02 * 10 = 0.2.
    const float t = controller->SimulationTime();
    EXPECT_NEAR(shot->position.x, (t - 0.5f) * 10, 1e-3f);  // on the linear path from (0, 0) to (5, 0)
    while (controller->SimulationTime() < 1.0f) Frame();
    // The frame at or past the end: moved to the end, destroyed and back in its pool the same frame.
    EXPECT_EQ(controller->Objects().ViewAt(10), nullptr);
    EXPECT_TRUE(shot->returned);
    // The last frame may run past the end, and at t = 1.02 the bare path would give 5.2. The view
    // must stop at the trajectory's end position instead.
    EXPECT_NEAR(shot->position.x, 5, 1e-4f);
    EXPECT_EQ(controller->PlaybackCount(), 2u);  // the open-ended hero lifetimes stay
    std::vector<std::string> expected{"Init",   "Timescale1.000000", "Destroyed",
                                      "Sound0", "OnDeath",           "ReturnToPool"};
    // The whole sequence is compared, so an extra, missing or reordered call fails. ReturnToPool
    // has to come last, after the death calls have reached the view.
    EXPECT_EQ(shot->calls, expected);
}

TEST_F(PlaybackTest, ClockSyncMovesTheStartEarlierOnlyAndLogsTheAheadCaseOnce) {
    StartMatch();  // the clock started at real time 0; one frame of 0.02 s ran
    // Derives the client time from the start stamp and real time, so a change made by SyncTime is
    // visible at once, without running another frame.
    auto client = [&] {
        return static_cast<float>(rt::Time::GetRealtimeSinceStartup()) - controller->SimulationStartTime();
    };
    // 0.02 from StartMatch plus 0.88 puts the client at 0.9.
    Frame(0.88f);
    rt::LogCapture log;
    controller->SyncTime(1.0f);  // client 0.9, server 1.0: moved back by 0.1
    EXPECT_NEAR(client(), 1.0f, 1e-4f);
    EXPECT_TRUE(log.HasFragment("TimeSync: "));
    Frame(0.1f);  // client 1.1, server 1.0: ahead by less than 0.2, nothing
    const float start = controller->SimulationStartTime();
    rt::LogCapture quiet;
    controller->SyncTime(1.0f);
    EXPECT_EQ(controller->SimulationStartTime(), start);
    EXPECT_TRUE(quiet.Lines().empty());
    Frame(0.2f);  // client 1.3: ahead by 0.3, logged once for the run of headers, never moved
    rt::LogCapture ahead;
    controller->SyncTime(1.0f);
    controller->SyncTime(1.0f);
    EXPECT_EQ(controller->SimulationStartTime(), start);
    int lines = 0;
    // Adds 1 for each matching line, because a plain search could not tell one report from two.
    for (const auto& line : ahead.Lines())
        lines += line.text.find("Client ahead of server") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(PlaybackTest, HeadersBeforeTheClockStartsChangeNothingAndLogNothing) {
    const auto aheadLines = [](const rt::LogCapture& log) {
        int lines = 0;
        for (const auto& line : log.Lines())
            lines += line.text.find("Client ahead of server") != std::string::npos;
        return lines;
    };
    rt::LogCapture before;
    // The headers carry 5.0 and 6.0 while no clock runs. If the sync wrote a start time here, the
    // clock would count as started before stamp 0 arrived.
    Instant({GameStart(-3)}, 5.0f);
    Instant({GameStart(-2)}, 6.0f);
    controller->SyncTime(0);
    EXPECT_EQ(controller->SimulationStartTime(), GameController::kClockNotStarted);
    EXPECT_EQ(aheadLines(before), 0) << "an unstarted clock reported as a client ahead of the server";
    // The first header after the start that finds the client ahead is still logged.
    Instant({GameStart(0)});
    Frame(0.5f);
    // The client is at 0.5 and the server at 0.1, so it is 0.4 ahead and past the 0.2 tolerance.
    // The line must appear, which shows that the earlier headers did not use up the single report.
    rt::LogCapture after;
    controller->SyncTime(0.1f);
    EXPECT_EQ(aheadLines(after), 1);
}

TEST_F(PlaybackTest, PredictionsMergeAndTheLatestListWins) {
    StartMatch();
    // Builds the events of the second prediction, all stamped as computed at 5. That stamp, not
    // the header time, is the point where the old list is cut.
    auto at = [&](float s, float e, uint32_t index) {
        return Lifetime("ObjectGeneric", index, 1, kCrate, s, e, {0, 0}, 0, 5);
    };
    // No Frame() runs between the two batches, so this list is still unprocessed when the next one
    // arrives and the two are merged.
    Prediction({Lifetime("ObjectGeneric", 20, 1, kCrate, 4, 5, {0, 0}, 0),
                Lifetime("ObjectGeneric", 21, 1, kCrate, 6, 7, {0, 0}, 0),
                Lifetime("ObjectGeneric", 22, 1, kCrate, 3, -1, {0, 0}, 0)},
               0);
    rt::LogCapture log;
    Prediction({at(5, 6, 30)}, 0);  // computed at 5 (its events' stamp), header at the client's time
    EXPECT_TRUE(log.Has(
        "New prediction received, while unprocessed predictions still in queue. Merging predictions."));
    Frame();
    // Kept: the 4.0 event; dropped: the 6.0 and the open-ended 3.0 events; then the second prediction's.
    EXPECT_EQ(controller->PlaybackCount(), 2u);
    while (controller->SimulationTime() < 4.0f) Frame();
    // Object 20 comes from the first list and still appears on time. Object 22 would have begun at
    // 3, so its absence at 4 shows that it was dropped and is not just waiting.
    EXPECT_NE(controller->Objects().ViewAt(20), nullptr);
    EXPECT_EQ(controller->Objects().ViewAt(22), nullptr);
}

TEST_F(PlaybackTest, AnObjectThePredictionNoLongerNamesIsDestroyedAndADriftedOneSnapped) {
    StartMatch();
    Prediction({Lifetime("ObjectGeneric", 40, 1, kCrate, 0, -1, {0, 0}, 0),
                Lifetime("ObjectGeneric", 41, 1, kCrate, 0, -1, {0, 0}, 0),
                Lifetime("ObjectGeneric", 42, 1, kCrate, 0, -1, {0, 0}, 0)},
               0);
    Frame();
    ASSERT_TRUE(View(40) && View(41) && View(42));
    // Must be set before the second prediction, because the view's way out is decided when it is
    // destroyed.
    View(42)->animatedExit = true;
    FakeView* gone = View(42);
    // 0.4 away: no snap; 0.6 away: snap with reset; 42 is missing: destroyed.
    rt::LogCapture log;
    Prediction({Lifetime("ObjectGeneric", 40, 1, kCrate, 0, -1, {0.4f, 0}, 0, 1),
                Lifetime("ObjectGeneric", 41, 1, kCrate, 0, -1, {0.6f, 0}, 0, 1)},
               1);
    // These checks run before any frame: the new prediction is compared with the living objects
    // when it arrives. The distance that counts lies between where the view is and where the
    // prediction puts it.
    EXPECT_FLOAT_EQ(View(40)->position.x, 0);
    EXPECT_FLOAT_EQ(View(41)->position.x, 0.6f);
    EXPECT_EQ(View(41)->calls.back(), "Snap");
    // View2 is the view of object 42, the only one that the second prediction leaves out.
    EXPECT_TRUE(log.Has("Object \"View2\" not found in prediction. Destroying object."));
    Frame();
    EXPECT_FALSE(gone->returned);  // an animated exit returns to its pool 5 s later
    // 260 frames of 0.02 s make 5.2 s, just past the 5 s delay.
    for (int k = 0; k < 260; ++k) Frame();
    EXPECT_TRUE(gone->returned);
    EXPECT_EQ(controller->Objects().ViewAt(42), nullptr);
}

TEST_F(PlaybackTest, EventsOfAStaleGenerationNeverReachTheNewObject) {
    StartMatch();
    Prediction({Lifetime("ObjectGeneric", 50, 1, kCrate, 0, -1, {0, 0}, 0)}, 0);
    Frame();
    FakeView* first = View(50);
    // The same index returns with generation 2, next to a trajectory still addressed to generation
    // 1. If only the index were matched, that path of 1 unit per second would pull x from 3 down
    // to about 0.1.
    Prediction(
        {Lifetime("ObjectGeneric", 50, 2, kCrate, 0, -1, {3, 3}, 0), Linear(50, 1, 0, 10, {0, 0}, {10, 0})},
        0.1f);
    Frame();
    ASSERT_NE(View(50), first);
    EXPECT_TRUE(first->returned);
    EXPECT_EQ(View(50)->position.x, 3);  // the generation-1 trajectory does not move the new object
}

TEST_F(PlaybackTest, AMissingConfigurationLeavesTheSlotEmptyAndTheNewViewInItsPool) {
    StartMatch();
    Prediction({Lifetime("ObjectGeneric", 60, 1, kCrate, 0, -1, {0, 0}, 0)}, 0);
    Frame();
    FakeView* old = View(60);
    // No configuration is registered under 12345. The generation change still removes the old
    // object, while the new one cannot be set up.
    Prediction({Lifetime("ObjectGeneric", 60, 2, 12345, 0, -1, {0, 0}, 0)}, 0.1f);
    Frame();
    EXPECT_TRUE(old->returned);
    EXPECT_EQ(controller->Objects().ViewAt(60), nullptr);
    // The newest view was taken from the pool before the set-up failed, so it has to be handed
    // back or it would be lost to the pool.
    EXPECT_TRUE(pools.made.back()->returned);
    // The alive list must agree with the slots; an index left here would lead to an empty slot.
    EXPECT_EQ(std::count(controller->Objects().AliveObjectsIndexes().begin(),
                         controller->Objects().AliveObjectsIndexes().end(), 60u),
              0);
}

TEST_F(PlaybackTest, AHeroLifetimeBeforeTheLocalIdWaitsWithoutRecordingItsSlot) {
    Instant({GameStart(0)});
    Prediction({Lifetime("Player", 2, 1, kHeroConfig, 0, -1, {1, 1}, 2)}, 0);
    // The waiting event is tried again over several frames. Recording the index at every try would
    // leave repeated entries, which the exact list at the end of the test would reveal.
    for (int k = 0; k < 5; ++k) Frame();
    EXPECT_EQ(controller->Objects().ViewAt(2), nullptr);
    EXPECT_TRUE(controller->Objects().AliveObjectsIndexes().empty());
    Wire::PlayerPowerEventFields power;
    power.powerGUIDHash = kPower;
    power.simulationEventFields = Server::Fields(2, 1, 0, 0);
    Instant({Server::Frame(Server::Event<Wire::MsgPlayerPowerEventMessage>(SimulationType::Instant, power))});
    // No second prediction is sent: the hero is created from the lifetime that has been waiting,
    // once the power event has named the local id.
    Frame();
    Frame();
    ASSERT_NE(View(2), nullptr);
    EXPECT_EQ(controller->Objects().AliveObjectsIndexes(), std::vector<uint32_t>{2});
}

TEST_F(PlaybackTest, GameOverInAPredictionDecidesTheOutcomeOnce) {
    StartMatch();
    Prediction({Lifetime("Player", 2, 1, kHeroConfig, 0, -1, {1, 1}, 2)}, 0);
    Frame();
    Wire::GameOverEventFields over;
    over.winnerId = 2;
    over.simulationEventFields = Server::Fields(0, 0, 0.1f, 0.1f);
    const auto frame =
        Server::Frame(Server::Event<Wire::MsgGameOverEventMessage>(SimulationType::Prediction, over));
    // Adds one listener, so that the empty list after game over proves a removal.
    auto token = controller->Cards().onCardSelected.Subscribe([](int32_t) {});
    ASSERT_EQ(controller->Cards().onCardSelected.Count(), 1u);
    // The hero's lifetime is repeated because an object missing from a new prediction is
    // destroyed, and the win animation below needs this view.
    Prediction({Lifetime("Player", 2, 1, kHeroConfig, 0, -1, {1, 1}, 2), frame}, 0.05f);
    while (controller->SimulationTime() < 0.12f) Frame();
    EXPECT_TRUE(controller->GameOver());
    EXPECT_TRUE(controller->Cards().onCardSelected.Empty());  // listeners are dropped at game over
    EXPECT_FALSE(controller->Cards().m_canDeselectCard);
    EXPECT_TRUE(hud.Has("Banner 0 2"));
    // The same game over event arrives again after it has been played. The outcome is already
    // decided, so no second banner may follow.
    Prediction({Lifetime("Player", 2, 1, kHeroConfig, 0, -1, {1, 1}, 2), frame}, 0.2f);
    Frame();
    EXPECT_EQ(std::count_if(hud.calls.begin(), hud.calls.end(),
                            [](const std::string& c) { return c.find("Banner") != std::string::npos; }),
              1);
    // The camera's zoom starts the end of the sequence: win animation, then the HUD 5 s later.
    controller->StartCoroutine(controller->OnCameraZoomedOnPlayerDuringGameOver());
    Frame();
    EXPECT_EQ(View(2)->calls.back(), "Win");
    // 5.2 s of frames, enough to pass the 5 s wait before the HUD changes.
    for (int k = 0; k < 260; ++k) Frame();
    EXPECT_TRUE(hud.Has("SetGameOver 0"));
}

TEST_F(PlaybackTest, AHandLargerThanItsHashesFillsOnlyTheSlotsItCarries) {
    Wire::PlayerHandEventFields hand;
    // The size claims four cards but the list carries two. Filling has to stop at the list's end,
    // as reading by size alone would run past the vector.
    hand.handSize = 4;
    hand.cardGUIDHashes = {kCardA, kCardB};
    hand.simulationEventFields = Server::Fields(2, 1, 0, 0);
    Instant({Server::Frame(Server::Event<Wire::MsgPlayerHandEventMessage>(SimulationType::Instant, hand))});
    Frame();
    EXPECT_EQ(controller->Hand()[1], assets->cards[kCardB]);
    EXPECT_EQ(controller->Hand()[2], nullptr);
    EXPECT_EQ(controller->Hand()[3], nullptr);
}

TEST_F(PlaybackTest, AnEmptyPredictionDoesNotWipeThePlayingList) {
    StartMatch();
    Prediction(
        {Lifetime("ObjectGeneric", 70, 1, kCrate, 0, -1, {0, 0}, 0), Linear(70, 1, 0, 50, {0, 0}, {50, 0})},
        0);
    Frame();
    ASSERT_EQ(controller->PlaybackCount(), 2u);
    rt::LogCapture log;
    // An empty list does not mean that every object is gone: taking it literally would drop both
    // events and leave the crate without its path.
    Prediction({}, 0.1f);
    Frame();
    EXPECT_EQ(controller->PlaybackCount(), 2u);
    EXPECT_TRUE(log.HasFragment("An empty prediction was received while events were playing"));
}

TEST_F(PlaybackTest, ANewTimeScaleReachesEveryAliveObjectOnce) {
    StartMatch();
    Prediction({Lifetime("ObjectGeneric", 71, 1, kCrate, 0, -1, {0, 0}, 0),
                Lifetime("Projectile", 72, 1, kShot, 0, -1, {0, 0}, 2)},
               0);
    Frame();
    // Matches the full call text. The scale that a view receives on creation is recorded as
    // 1.000000, so it is not counted here.
    auto count = [&](uint32_t i, const std::string& call) {
        return std::count(View(i)->calls.begin(), View(i)->calls.end(), call);
    };
    // A batch without events still carries a time scale in its header. The second one repeats 0.5,
    // and an unchanged scale must not be sent to the views again.
    server.Batch(SimulationType::Prediction, 0.05f, 0.5f, {}, *session);
    server.Batch(SimulationType::Prediction, 0.05f, 0.5f, {}, *session);
    EXPECT_EQ(count(71, "Timescale0.500000"), 1);
    EXPECT_EQ(count(72, "Timescale0.500000"), 1);
    EXPECT_FLOAT_EQ(controller->CurrentTimeScale(), 0.5f);
}

TEST_F(PlaybackTest, InstantEventOfAnotherKindIsLoggedAndTheBatchGoesOn) {
    rt::LogCapture log;
    // The lifetime is a prediction event placed in an instant batch. It goes first, so the
    // countdown from the second frame shows that rejecting it does not end the batch.
    Instant({Lifetime("Player", 2, 1, kHeroConfig, 0, -1, {1, 1}, 2), GameStart(-3)});
    EXPECT_TRUE(
        log.Has("An invalid simulation event was received as part of an instant message. Event type was "
                "ObjectLifetime"));
    EXPECT_TRUE(hud.Has("Countdown 3"));
}

}  // namespace
}  // namespace match_test
