// The match sessions' own rules: batching, the watchdog's boundary, matchmaking statuses, what disposal
// withdraws, leaving the game context, and the developer session's delayed connect.
#include "../SessionTestSupport.h"

#include "PeerWire.h"

#include "Clock.h"
#include "Reflection.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/NullContextManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "net/simulation/SimulationEventFactory.h"
#include "net/simulation/SimulationEvents.h"
#include "session/services/GameLiftNetworkingManager.h"
#include "session/services/LocalHostNetworkingManager.h"
#include "session/services/SimulationEventBatches.h"

namespace SessionTest {
namespace {

namespace GS = Kyr::Mobile::Messaging::ClientGameServer;
namespace Vantor = Kyr::Mobile::Messaging::ClientVantorLobby;
using CobbalEngine::Core::INetworkingManager;
using CobbalEngine::Core::ServicesManager;
using Kyr::Ulm::UlmMessageEnums::SimulationType;
using ProjectVantor::Messages::SimulationEventFactory;

// Both helpers wrap a default-constructed message, since the batching tests tell events apart by
// kind, count and pointer and never read their fields.
std::shared_ptr<const ProjectVantor::Messages::SimulationEvent> GameStart() {
    return SimulationEventFactory::Create(GS::MsgGameStartEventMessage{});
}
std::shared_ptr<const ProjectVantor::Messages::SimulationEvent> Mana() {
    return SimulationEventFactory::Create(GS::MsgManaEventMessage{});
}

// Stands in for the listeners of the two event kinds. Each raise is stored as a copy of the whole
// list, so a test can check how many raises there were, how many events each held, and that a
// later batch did not change an earlier list.
class BatchesTest : public ::testing::Test {
protected:
    SimulationEventBatches::Raised instant, prediction;
    std::vector<Events> instants, predictions;
    // Members are initialised in declaration order, so the two events and the two vectors exist
    // before these lambdas subscribe and capture them. Keep the subscriptions last.
    rt::Subscription a = instant.Subscribe([this](const Events& e) { instants.push_back(e); });
    rt::Subscription b = prediction.Subscribe([this](const Events& e) { predictions.push_back(e); });
};

TEST_F(BatchesTest, ABatchIsRaisedWholeAtItsEndAndStaysWithTheListener) {
    // The argument is the developer flag (the lone-event test passes its `developer` case here),
    // so false gives the production rules.
    SimulationEventBatches batches(false);
    rt::LogCapture log;
    batches.Begin(SimulationType::Prediction);
    batches.Route(SimulationType::Prediction, Mana(), instant, prediction);
    batches.Route(SimulationType::Prediction, Mana(), instant, prediction);
    // Routing into an open batch only collects. Both events wait for End, which raises them as one
    // list of two.
    EXPECT_TRUE(predictions.empty());
    batches.End(SimulationType::Prediction, instant, prediction);
    batches.Begin(SimulationType::Prediction);
    batches.Route(SimulationType::Prediction, GameStart(), instant, prediction);
    batches.End(SimulationType::Prediction, instant, prediction);
    ASSERT_EQ(predictions.size(), 2u);
    EXPECT_EQ(predictions[0].size(), 2u);  // the first list is untouched by the second batch
    EXPECT_EQ(predictions[1].size(), 1u);
    EXPECT_TRUE(instants.empty());
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 0);
}

// The lists are reused from batch to batch: a batch that ends while another is being raised (a listener that
// pumps the connection) must neither empty nor overwrite the list being raised.
TEST_F(BatchesTest, ABatchEndedWhileAnotherIsRaisedLeavesTheRaisedListWhole) {
    SimulationEventBatches batches(false);
    const auto first = Mana();
    std::vector<const ProjectVantor::Messages::SimulationEvent*> seenAfterNested;
    bool nested = false;
    // The sizes expected below rely on the fixture's recorder, subscribed earlier, being called
    // first: it stores the outer list of two before this listener raises the nested list of one.
    // In the other order the two entries of `predictions` would be swapped.
    rt::Subscription pumping = prediction.Subscribe([&](const Events& raised) {
        // The nested End raises `prediction` again and so re-enters this listener. Without the
        // flag it would recurse without end.
        if (nested) return;
        nested = true;
        batches.Begin(SimulationType::Prediction);
        batches.Route(SimulationType::Prediction, GameStart(), instant, prediction);
        batches.End(SimulationType::Prediction, instant, prediction);
        // The raised list is read only after the nested batch has ended, when reused storage would
        // already have been cleared or overwritten. Comparing the first pointer with `first` also
        // catches a list that kept its size but changed its content.
        for (const auto& e : raised) seenAfterNested.push_back(e.get());
    });
    batches.Begin(SimulationType::Prediction);
    batches.Route(SimulationType::Prediction, first, instant, prediction);
    batches.Route(SimulationType::Prediction, Mana(), instant, prediction);
    batches.End(SimulationType::Prediction, instant, prediction);
    ASSERT_EQ(seenAfterNested.size(), 2u);
    EXPECT_EQ(seenAfterNested[0], first.get());
    ASSERT_EQ(predictions.size(), 2u);
    EXPECT_EQ(predictions[0].size(), 2u);
    EXPECT_EQ(predictions[1].size(), 1u);

    // The next batch starts empty on the reused lists.
    batches.Begin(SimulationType::Prediction);
    batches.Route(SimulationType::Prediction, Mana(), instant, prediction);
    batches.End(SimulationType::Prediction, instant, prediction);
    ASSERT_EQ(predictions.size(), 3u);
    EXPECT_EQ(predictions[2].size(), 1u);
    // Collected counts what waits for the next End, so it must be back at zero once the batch has
    // been raised.
    EXPECT_EQ(batches.Collected(SimulationType::Prediction), 0u);
}

TEST_F(BatchesTest, IrregularBracketsAreLoggedAndPlayedOn) {
    SimulationEventBatches batches(false);
    rt::LogCapture log;
    batches.Begin(SimulationType::Instant);
    batches.Route(SimulationType::Instant, Mana(), instant, prediction);
    // A second Begin logs an error but keeps what was already collected: the one event before it
    // and the one after it come out together as a single list of two.
    batches.Begin(SimulationType::Instant);
    batches.Route(SimulationType::Instant, Mana(), instant, prediction);
    batches.End(SimulationType::Instant, instant, prediction);
    EXPECT_TRUE(log.Has("New instant SimulationEvent batch opened while the prevoius one is still open!"));
    ASSERT_EQ(instants.size(), 1u);
    EXPECT_EQ(instants[0].size(), 2u);
    // No batch is open any more, so this End logs, yet it still raises. Listeners get an empty
    // list and must cope with one.
    batches.End(SimulationType::Instant, instant, prediction);
    EXPECT_TRUE(log.Has("Tried to close SimulationEvent batch without opening it!"));
    ASSERT_EQ(instants.size(), 2u);
    EXPECT_TRUE(instants[1].empty());
    // A kind that is neither instant nor prediction: dropped.
    batches.Route(static_cast<SimulationType>(7), Mana(), instant, prediction);
    EXPECT_EQ(instants.size(), 2u);
    EXPECT_TRUE(predictions.empty());
}

TEST_F(BatchesTest, LoneEventsAreRaisedAloneAndOnlyAGameStartGoesUnremarkedInProduction) {
    struct Case {
        bool developer;
        bool gameStart;
        bool error;
    };
    // In production a lone game start passes without an error and a lone mana event does not. With
    // the developer flag even the game start is an error, so the exemption belongs to production
    // alone. The receipt line, in contrast, depends only on the developer flag.
    for (const Case& c : {Case{false, true, false}, Case{false, false, true}, Case{true, true, true}}) {
        SimulationEventBatches batches(c.developer);
        rt::LogCapture log;
        // The vector belongs to the fixture and outlives each case, so it is emptied to let the
        // count of one below refer to this case only.
        instants.clear();
        batches.Route(SimulationType::Instant, c.gameStart ? GameStart() : Mana(), instant, prediction);
        ASSERT_EQ(instants.size(), 1u);
        EXPECT_EQ(instants[0].size(), 1u);
        EXPECT_EQ(log.Has("Message received outside of batch!"), c.error);
        EXPECT_EQ(log.Has("Message Received : Instant"), c.developer);
    }
}

// Notes the context changes asked for without carrying them out. Requests and pushes go to
// separate lists, so order is checked within each list but not between the two.
class RecordingContexts : public CobbalEngine::Core::NullContextManager {
public:
    void RequestContextChange(std::string_view c) override { requests.emplace_back(c); }
    void AddToPreviousContextsStack(std::string_view c) override { pushed.emplace_back(c); }
    std::vector<std::string> requests, pushed;
};

class MatchSessionTest : public SessionFixture {
protected:
    // Gives each context tag a different value, so that a recorded request shows which tag was
    // used. The session is only created here: registering it as the networking service is what
    // starts matchmaking. A test that does not register it destroys it itself.
    GameLiftNetworkingManager* MakeSession() {
        auto* s = rt::CreateInstance<GameLiftNetworkingManager>();
        s->_pvpContextTag = "Contexts/MainMenu";
        s->_pveContextTag = "Contexts/PveLevel";
        s->_pveMapContextTag = "Contexts/PveMap";
        s->_emptySceneContextTag = "Contexts/EmptyScene";
        return s;
    }
    // Sets the authentication link before the lobby starts, then pumps until the peer has
    // authenticated, so a session registered afterwards finds a working lobby. The link is handed
    // over as a raw pointer and the fixture keeps the ownership.
    void ConnectLobby(PeerProcess& peer) {
        auth_ = std::make_unique<RecordingAuth>();
        LobbyAuthenticationLink::SetCurrent(auth_.get());
        StartLobby(peer.Port());
        ASSERT_TRUE(Until([&] { return auth_->authenticated; }));
    }
    // The base teardown runs first because the current authentication link was set to the object
    // `auth_` owns. Releasing it earlier could leave the teardown with a dangling pointer.
    void TearDown() override {
        SessionFixture::TearDown();
        auth_.reset();
    }
    std::unique_ptr<RecordingAuth> auth_;
};

TEST_F(MatchSessionTest, TheWatchdogFiresOnceAfterTenSecondsOfRealTimeWithoutEvents) {
    StartGameServerController();
    auto* session = MakeSession();
    double now = 100.0;
    // The session takes its time from the match controller's TimeSinceStartup. Reading it through
    // a pointer to the local `now` lets the test move time by hand, independently of the 0.02 s
    // passed to OnFixedUpdate.
    struct Clocked : RecordingMatch {
        double* now;
        double TimeSinceStartup() const override { return *now; }
    } match;
    match.now = &now;
    UseMatch(&match);
    session->OnFixedUpdate(0.02f);  // disarmed before Ready
    // Ready arms the watchdog by stamping lastSimulationTime with the current time, here 100.
    session->Ready();
    EXPECT_EQ(session->lastSimulationTime, 100.0);
    // Exactly ten seconds have passed (110 - 100), which is still allowed: the limit must be
    // exceeded, not just reached.
    now = 110.0;
    session->OnFixedUpdate(0.02f);
    EXPECT_EQ(session->lastSimulationTime, 100.0);
    // At 10.001 s the watchdog fires and sets lastSimulationTime to -1, the disarmed value. Later
    // updates then have nothing to measure from until Ready stamps the field again.
    now = 110.001;
    session->OnFixedUpdate(0.02f);
    EXPECT_EQ(session->lastSimulationTime, -1);
    // Without a match controller it never fires.
    session->Ready();
    // The second Ready stamped 110.001. With no match controller left, the update at 500 must
    // leave that stamp alone although far more than ten seconds seem to have passed. Clearing the
    // pointer also matters because `match` is a local that ends with this test.
    UseMatch(nullptr);
    now = 500;
    session->OnFixedUpdate(0.02f);
    EXPECT_EQ(session->lastSimulationTime, 110.001);
    rt::DestroyImmediate(session);
}

TEST_F(MatchSessionTest, WithoutALobbyMatchmakingFailsAtOnceWithE1003) {
    // Registering starts matchmaking, and no lobby was connected in this test, so the failure
    // needs no message from a peer.
    ServicesManager::Instance()->RegisterService<INetworkingManager>(MakeSession());
    ASSERT_TRUE(PopupShows(PopupError::MatchNotFound));
    EXPECT_EQ(popup_->Shown().code, "E1003");
    EXPECT_EQ(popup_->Shown().mainMessage, Popup::ERROR_MATCH_MAIN);
    EXPECT_TRUE(popup_->Shown().buttonShown);
    // The popup made the session leave: the null session serves.
    EXPECT_EQ(dynamic_cast<GameLiftNetworkingManager*>(ServicesManager::Get<INetworkingManager>()), nullptr);
}

TEST_F(MatchSessionTest, FindMatchStatusesEndMatchmakingOrOnlyLog) {
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_quiet.json"));
    ConnectLobby(lobbyPeer);
    using S = Kyr::Ulm::UlmMessageEnums::FindMatchStatus;
    // Every round registers a new session, because a status that ends matchmaking also makes the
    // session leave its service slot.
    for (S status : {S::Looking, S::Found, S::PVELocked, S::ExceededMaxLevel, S::ExceededCurrentChapter,
                     S::Failed, S::Cancelled, S::TimedOut}) {
        SCOPED_TRACE(Kyr::Mobile::Core::EnumToString(status));
        if (Popup::IsPopupVisible()) popup_->Hide();
        ServicesManager::Instance()->RegisterService<INetworkingManager>(MakeSession());
        // With the lobby connected, registering alone shows no popup. One that appears below
        // therefore comes from the status.
        ASSERT_FALSE(Popup::IsPopupVisible());
        Vantor::MsgFindMatchStatus m;
        m.status = status;
        // The status is handed straight to the message handler instead of being sent by the peer,
        // whose part here is to keep the lobby connected.
        Vantor::MessageHandlers::HandleMsgFindMatchStatus(m);
        // Looking and Found are progress reports and must only be logged. The other six statuses
        // listed above end the search with the popup.
        bool ends = status != S::Looking && status != S::Found;
        EXPECT_EQ(PopupShows(PopupError::MatchNotFound), ends);
        Step();
    }
}

TEST_F(MatchSessionTest, AJoinWithoutAWordForThirtySecondsEndsAsAMatchNotFound) {
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_quiet.json"));
    ConnectLobby(lobbyPeer);
    double now = 100.0;
    struct Clocked : RecordingMatch {
        double* now;
        double TimeSinceStartup() const override { return *now; }
    } match;
    match.now = &now;
    UseMatch(&match);
    auto* session = MakeSession();
    ServicesManager::Instance()->RegisterService<INetworkingManager>(session);
    ASSERT_FALSE(Popup::IsPopupVisible());
    // The join may stay silent for 30 s from now: 100 + 30 = 130.
    EXPECT_EQ(session->joinDeadline, 130.0);
    now = 129.0;
    session->OnFixedUpdate(0.02f);
    EXPECT_FALSE(Popup::IsPopupVisible());
    // Each status of the lobby says it still looks: the bound runs from the last one.
    Vantor::MsgFindMatchStatus looking;
    looking.status = Kyr::Ulm::UlmMessageEnums::FindMatchStatus::Looking;
    // Handled at 129, this status moves the deadline from 130 to 159. The check at 158 is past the
    // first deadline and must stay quiet, while the one at 159.5 is past the second and must end
    // the join.
    Vantor::MessageHandlers::HandleMsgFindMatchStatus(looking);
    now = 158.0;
    session->OnFixedUpdate(0.02f);
    EXPECT_FALSE(Popup::IsPopupVisible());
    now = 159.5;
    session->OnFixedUpdate(0.02f);
    EXPECT_TRUE(PopupShows(PopupError::MatchNotFound));
    EXPECT_EQ(popup_->Shown().code, "E1003");
    // `match` lives on this test's stack and the fixture's teardown runs after it is gone, so the
    // pointer is withdrawn here.
    UseMatch(nullptr);
}

TEST_F(MatchSessionTest, ADisposedSessionIsReachedByNothing) {
    PeerProcess gameServer("vantor-gameserver-peer", ScenarioPath("gameserver_match.json"));
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_no_match.json"));
    ConnectLobby(lobbyPeer);
    auto* server = StartGameServerController();
    // Makes the fixture's match hold the level build back as `pendingBuild` until the test runs
    // it, which leaves a window for disposing of the session in the middle of loading.
    match_.buildAtOnce = false;
    // Counts the handlers of one game-server event as a sample of what the session subscribes.
    // Other code may hold handlers too, so the checks compare with the count taken before any
    // session existed.
    auto fxHandlers = [] {
        return Kyr::Mobile::Core::ReceivedEvent<GS::MsgFxBehaviourEventMessage>().Count();
    };
    const size_t before = fxHandlers();

    // Disposed during matchmaking: a later lobby loss or match found must not reach it.
    ServicesManager::Instance()->RegisterService<INetworkingManager>(MakeSession());
    // Waiting for the request to reach the lobby makes sure that the session is disposed during
    // matchmaking and not before it began.
    ASSERT_TRUE(Until([&] { return lobbyPeer.Received("FindMatch") == 1; }));
    ServicesManager::Instance()->UnregisterService<INetworkingManager>();
    KyLobbyConnectionController::OnLobbyDisconnected().Invoke();
    Vantor::MsgFoundMatch found;
    found.address = "127.0.0.1";
    found.port = static_cast<uint32_t>(gameServer.Port());
    Vantor::MessageHandlers::HandleMsgFoundMatch(found);
    EXPECT_FALSE(Popup::IsPopupVisible());
    // The id is still -1, so the found match opened no connection for the disposed session. The
    // same message does start a join further down, where a live session is registered.
    EXPECT_EQ(server->GameServerConnectionId, -1);

    // Disposed while loading: every game-server handler it subscribed is withdrawn, the server left.
    ServicesManager::Instance()->RegisterService<INetworkingManager>(MakeSession());
    Vantor::MessageHandlers::HandleMsgFoundMatch(found);
    ASSERT_TRUE(Until([&] { return match_.pendingBuild != nullptr; }));
    EXPECT_EQ(fxHandlers(), before + 1);
    ServicesManager::Instance()->UnregisterService<INetworkingManager>();
    EXPECT_EQ(fxHandlers(), before);
    match_.pendingBuild();  // the level build completing late sends nothing
    // The Disconnect is awaited first and then more time is given, so that a Ready wrongly sent by
    // the late build would have arrived before the count of zero is checked.
    ASSERT_TRUE(Until([&] { return gameServer.Received("Disconnect") == 1; }));
    Settle(20);
    EXPECT_EQ(gameServer.Received("Ready"), 0);
    EXPECT_FALSE(Popup::IsPopupVisible());
}

// The test plays the game server on the peers' wire (frames decoded as the server reads them): the join
// names the found match and the options, the loadout the deck and the signed-in user, and each command its
// own fields.
TEST_F(MatchSessionTest, TheJoinTheLoadoutAndTheCommandsCarryWhatTheServerNeeds) {
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_no_match.json"));
    ConnectLobby(lobbyPeer);
    // Port 0 lets the system pick a free port, which the found match below then names.
    Peers::PeerListener listener(0);
    std::unique_ptr<Peers::PeerConnection> server;
    std::vector<Peers::Frame> frames;
    // Accepts the client's connection on the first call that finds one, adds newly arrived frames
    // to `frames`, and rebuilds `out` from all frames so far. Frames are never removed, so message
    // types can be asked for in any order and the result is a total since the connection. The 1 ms
    // waits keep it usable inside Until, which has to go on pumping the client.
    auto received = [&]<class M>(std::vector<M>& out) {
        if (!server) {
            if (int fd = listener.Accept(std::chrono::milliseconds(1)); fd >= 0)
                server = std::make_unique<Peers::PeerConnection>(fd);
        }
        if (server)
            for (auto& f : server->Receive(std::chrono::milliseconds(1))) frames.push_back(std::move(f));
        out.clear();
        for (const auto& f : frames)
            if (M m; f.As(m)) out.push_back(m);
        return out.size();
    };
    auto* options = GameOptionsManager::Instance();
    // The options and the deck reader are global to the process. The old values are copied when
    // `restore` is built, before the changes below, and put back by the destructor, which also
    // runs when an ASSERT returns early.
    struct Restore {
        GameOptionsManager* o;
        std::pair<bool, bool> pve = o->PvE;
        int32_t level = o->LevelId, chapter = o->ChapterIndex;
        uint32_t tutorial = o->TutorialCollectionId;
        ~Restore() {
            o->PvE = pve;
            o->LevelId = level;
            o->ChapterIndex = chapter;
            o->TutorialCollectionId = tutorial;
            PlayerLoadout::CurrentDeckReader() = ReadCurrentDeck;
        }
    } restore{options};
    options->PvE = {true, false};
    options->LevelId = 7;
    options->ChapterIndex = 2;
    options->TutorialCollectionId = 4;
    const std::vector<int32_t> deck{101, 102, 103, 104, 105, 106, 107, 108};
    PlayerLoadout::CurrentDeckReader() = [deck] { return PlayerLoadout{11, deck}; };

    ServicesManager::Instance()->RegisterService<INetworkingManager>(MakeSession());
    ASSERT_TRUE(Until([&] { return lobbyPeer.Received("FindMatch") == 1; }));
    Vantor::MsgFoundMatch found;
    found.address = "127.0.0.1";
    found.port = listener.Port();
    found.playerId = "player-1";
    found.sessionId = "session-1";
    Vantor::MessageHandlers::HandleMsgFoundMatch(found);
    std::vector<GS::MsgConnect> joins;
    ASSERT_TRUE(Until([&] { return received(joins) == 1; }));
    EXPECT_EQ(joins[0].playerId, "player-1");
    EXPECT_EQ(joins[0].sessionId, "session-1");
    EXPECT_FALSE(joins[0].isPvp);
    EXPECT_EQ(joins[0].levelId, 7);
    EXPECT_EQ(joins[0].chapterId, 2);
    EXPECT_EQ(joins[0].tutorialId, 4u);

    // The server's level is built, not the options'; the loadout follows the build.
    GS::MsgAcceptClient accept;
    accept.chapterId = 1;
    accept.levelId = 9;
    accept.isPvP = false;
    accept.isPvAi = true;
    ASSERT_TRUE(server->Send(accept));
    std::vector<GS::MsgReady> readies;
    ASSERT_TRUE(Until([&] { return received(readies) == 1; }));
    ASSERT_EQ(match_.built.size(), 1u);
    EXPECT_EQ(match_.built[0], (std::pair<int32_t, int32_t>{1, 9}));
    EXPECT_EQ(match_.pveBuilt, (std::pair<bool, bool>{true, true}));
    const GS::MsgReady& ready = readies[0];
    EXPECT_EQ(ready.heroGUIDHash, 11);
    EXPECT_EQ(ready.gadgetsGUIDHash, deck);
    EXPECT_EQ(ready.gadgetsLevel.size(), deck.size());
    EXPECT_EQ(ready.ouid, "user-42");
    EXPECT_EQ(ready.displayName, "Player Name");
    EXPECT_EQ(ready.deckUUID, 0);

    auto* session = ServicesManager::Get<INetworkingManager>();
    session->PlayCard(-1, {2.5f, -1.0f});
    session->PlayPower({0.5f, 3.0f});
    session->StartTutorialStep(12);
    session->SetAIDisabled(true);
    session->EndPreGameTutorial();
    // This command is sent last. Messages on one connection arrive in order, so once it is here
    // the four before it are already in `frames`, and they are checked below without further
    // waiting.
    std::vector<GS::MsgPreGameTutorialComplete> introOver;
    ASSERT_TRUE(Until([&] { return received(introOver) == 1; }));
    std::vector<GS::MsgPlayCard> cards;
    std::vector<GS::MsgPlayPower> powers;
    std::vector<GS::MsgTutorial> steps;
    std::vector<GS::MsgSetAIDisabled> ai;
    ASSERT_EQ(received(cards), 1u);
    EXPECT_EQ(cards[0].cardIndex, -1);
    EXPECT_EQ(cards[0].playPosition.x, 2.5f);
    EXPECT_EQ(cards[0].playPosition.y, -1.0f);
    ASSERT_EQ(received(powers), 1u);
    EXPECT_EQ(powers[0].playPosition.x, 0.5f);
    EXPECT_EQ(powers[0].playPosition.y, 3.0f);
    ASSERT_EQ(received(steps), 1u);
    EXPECT_EQ(steps[0].tutorialStepId, 12);
    ASSERT_EQ(received(ai), 1u);
    EXPECT_TRUE(ai[0].disableAI);
    ServicesManager::Instance()->UnregisterService<INetworkingManager>();
}

TEST_F(MatchSessionTest, AFoundMatchJoinsItsServerWhenNoGameServerLinkExistsYet) {
    PeerProcess gameServer("vantor-gameserver-peer", ScenarioPath("gameserver_match.json"));
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_no_match.json"));
    ConnectLobby(lobbyPeer);
    // Unlike its neighbours, this test does not call StartGameServerController. The found match
    // itself has to bring the link into being before the join can go out.
    ASSERT_FALSE(KyGameServerConnectionController::HasInstance());
    ServicesManager::Instance()->RegisterService<INetworkingManager>(MakeSession());
    ASSERT_TRUE(Until([&] { return lobbyPeer.Received("FindMatch") == 1; }));
    Vantor::MsgFoundMatch found;
    found.address = "127.0.0.1";
    found.port = static_cast<uint32_t>(gameServer.Port());
    Vantor::MessageHandlers::HandleMsgFoundMatch(found);
    EXPECT_TRUE(Until([&] { return gameServer.Received("Connect") == 1; }));
    EXPECT_FALSE(Popup::IsPopupVisible());
    ServicesManager::Instance()->UnregisterService<INetworkingManager>();
}

TEST_F(MatchSessionTest, LeavingTheGameContextReturnsToTheMenuOfTheMatchKind) {
    struct Case {
        std::pair<bool, bool> pve;
        std::vector<std::string> requests, pushed;
    };
    // Only the pair {true, false} returns to the map, with the level's context pushed on the
    // previous-contexts stack. {true, true} goes to the main menu just as {false, false} does, so
    // testing the first flag alone would be wrong. The empty scene is requested first in all three
    // cases.
    for (const Case& c :
         {Case{{false, false}, {"Contexts/EmptyScene", "Contexts/MainMenu"}, {}},
          Case{{true, true}, {"Contexts/EmptyScene", "Contexts/MainMenu"}, {}},
          Case{{true, false}, {"Contexts/EmptyScene", "Contexts/PveMap"}, {"Contexts/PveLevel"}}}) {
        // A new recorder for each case starts with empty lists, so requests of an earlier case
        // cannot be counted again.
        auto* contexts = rt::CreateInstance<RecordingContexts>();
        ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IContextManager>(contexts);
        GameOptionsManager::Instance()->PvE = c.pve;
        auto* session = MakeSession();
        ServicesManager::Instance()->RegisterService<INetworkingManager>(session);  // no lobby: fails, leaves
        EXPECT_EQ(contexts->requests, c.requests);
        EXPECT_EQ(contexts->pushed, c.pushed);
        if (Popup::IsPopupVisible()) popup_->Hide();
        Step();
    }
}

TEST_F(MatchSessionTest, TheDeveloperSessionDisposedBeforeItsConnectNeverConnects) {
    auto* server = StartGameServerController();
    auto* session = rt::CreateInstance<LocalHostNetworkingManager>();
    ServicesManager::Instance()->RegisterService<INetworkingManager>(session);
    // Half a second is inside the one-second delay before the developer session connects, so the
    // connect is still pending when the session is disposed.
    Step(0.5f);
    ServicesManager::Instance()->UnregisterService<INetworkingManager>();
    // Ten steps of 0.3 s add three seconds, well past the moment the connect was due. A delayed
    // call that outlived the session would have run by then and changed the id from -1.
    for (int i = 0; i < 10; ++i) Step(0.3f);
    EXPECT_EQ(server->GameServerConnectionId, -1);
}

TEST_F(MatchSessionTest, TheDeveloperSessionKeepsABoundedQueueOfUnreadBuffers) {
    auto* session = rt::CreateInstance<LocalHostNetworkingManager>();
    // The session is not registered and no frame is stepped, so the buffers pile up. The size must
    // stop at the limit; which buffers are given up is not checked here.
    for (int i = 0; i < 100; ++i) session->FromServer({uint8_t(i)}, 1);
    EXPECT_EQ(session->QueuedBuffers(), LocalHostNetworkingManager::kMaxQueuedBuffers);
    rt::DestroyImmediate(session);
}

}  // namespace
}  // namespace SessionTest

namespace SessionTest {
namespace {

TEST_F(MatchSessionTest, TheDeveloperSessionLeavesTheLocalServerWithOneDisconnect) {
    PeerProcess gameServer("vantor-gameserver-peer", ScenarioPath("gameserver_match.json"),
                           {"--port", "7777"});
    // The session's port is left at its default in this test, so the peer has to listen on 7777
    // itself. If another process holds that port, the test is skipped, not failed.
    if (gameServer.Port() != 7777) GTEST_SKIP() << "port 7777 is taken on this machine";
    auto* server = StartGameServerController();
    match_.buildAtOnce = false;
    ServicesManager::Instance()->RegisterService<INetworkingManager>(
        rt::CreateInstance<LocalHostNetworkingManager>());
    for (int i = 0; i < 6; ++i) Step(0.25f);  // the connect waits one scaled second
    ASSERT_TRUE(Until([&] { return gameServer.Received("Connect") == 1; }));
    EXPECT_TRUE(server->IsConnectedToGameServer());
    ServicesManager::Instance()->UnregisterService<INetworkingManager>();
    // The wait accepts one or more, and the exact count is taken only after settling. A second
    // Disconnect that arrives a little later is thus still caught.
    ASSERT_TRUE(Until([&] { return gameServer.Received("Disconnect") >= 1; }));
    Settle(20);
    EXPECT_EQ(gameServer.Received("Disconnect"), 1);
    EXPECT_FALSE(Popup::IsPopupVisible());
}

}  // namespace
}  // namespace SessionTest

namespace SessionTest {
namespace {

// The offline record's player service: no lobby to lose, so closing a popup opens no lobby popup.
class OfflinePlayer : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(OfflinePlayer, CobbalEngine::Core::NullPlayerResourcesManager, "Tests.Session.OfflinePlayer")
public:
    bool ShouldConnectToLobby() override { return false; }
    // The class has no fields of its own to reflect, so the visitor goes straight on to the base.
    template <class V>
    void Reflect(V& v) {
        NullPlayerResourcesManager::Reflect(v);
    }
};
RT_OBJECT_JSON(OfflinePlayer)

// A local server that stops answering (stopped, or hung) ends the developer session's wait like the
// production one's: the join after 30 s without the acceptance, the match after 10 s without an event, both
// on the machine's clock; the player is told (E1002) and the game context is left for the menus.
TEST_F(MatchSessionTest, TheDeveloperSessionGivesUpASilentLocalServerAndLeavesTheMatch) {
    struct Case {
        const char* scenario;
        const char* awaited;  // the last message the server hears before it falls silent
        double bound;
    };
    // Registered once, before the loop, because both cases close a popup at their end.
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(
        rt::CreateInstance<OfflinePlayer>());
    StartGameServerController();
    for (const Case& c : {Case{"gameserver_silent_join.json", "Connect", 30.0},
                          Case{"gameserver_silent.json", "Ready", 10.0}}) {
        SCOPED_TRACE(c.scenario);
        PeerProcess gameServer("vantor-gameserver-peer", ScenarioPath(c.scenario));
        // The session measures its silence on this clock, which moves only through Advance. The 30
        // s and 10 s bounds are therefore crossed without waiting for them, and independently of
        // the scaled time that Step passes.
        rt::ManualClock serverClock;
        auto* contexts = rt::CreateInstance<RecordingContexts>();
        ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IContextManager>(contexts);
        auto* session = rt::CreateInstance<LocalHostNetworkingManager>();
        session->_port = gameServer.Port();
        session->_serverClock = &serverClock;
        session->_exit = {"Contexts/MainMenu", "Contexts/Pve", "Contexts/PveMap", "Contexts/EmptyScene"};
        ServicesManager::Instance()->RegisterService<INetworkingManager>(session);
        for (int i = 0; i < 6; ++i) Step(0.25f);  // the connect waits one scaled second
        ASSERT_TRUE(Until([&] { return gameServer.Received(c.awaited) == 1; }));
        Settle(30);  // the events sent before the silence
        // Stops half a second short of the bound, at 29.5 s or 9.5 s of silence, where nothing may
        // happen yet. The further second makes it 30.5 s or 10.5 s and must end the wait.
        serverClock.Advance(c.bound - 0.5);
        Settle(5);
        EXPECT_FALSE(Popup::IsPopupVisible());
        serverClock.Advance(1.0);
        ASSERT_TRUE(Until([&] { return PopupShows(PopupError::ServerConnectionFailed); }));
        EXPECT_EQ(popup_->Shown().code, "E1002");
        EXPECT_TRUE(popup_->Shown().buttonShown);
        EXPECT_EQ(contexts->requests, (std::vector<std::string>{"Contexts/EmptyScene", "Contexts/MainMenu"}));
        EXPECT_EQ(dynamic_cast<LocalHostNetworkingManager*>(ServicesManager::Get<INetworkingManager>()),
                  nullptr);
        // Closed here so that the next case's check for no popup before its bound starts from a
        // clear screen.
        popup_->Hide();
        Step();
    }
}

}  // namespace
}  // namespace SessionTest
