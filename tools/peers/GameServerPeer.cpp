// The scripted game server: plays one match per client from a scenario file: accept (or refuse), the
// match's bundles, the acknowledgement once the client is ready, the start-up instant batch, the intro
// stamps, predictions at a fixed rate restating every live object, an answer to each card play, and a game
// over in a prediction. With --play it plays instead the match the client joins, by the simple rules of
// PlayMatch, and prints "MATCH OVER ..." with the result at its end. Prints "LISTENING <port>", then
// "RECEIVED <message>" for each client message. See docs/peers.md.
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <deque>
#include <iostream>

#include "JsonFields.h"
#include "PeerScript.h"
#include "PlayMatch.h"
#include "net/messaging/ClientGameServer.h"
#include "net/simulation/ObjectHandle.h"

using namespace Peers;
namespace GS = Kyr::Mobile::Messaging::ClientGameServer;
using Kyr::Ulm::UlmMessageEnums::SimulationType;

namespace {

// Serves clients one after another on a single thread. In the scripted mode Session resets the
// match state, then loops: frames go to Handle, due scheduled work runs, and Prediction sends the
// scenario's objects, each kept as a LiveObject. Handle also starts the match and answers card
// plays. Begin and End bracket the batches, stamped with a simulated time that moves on only in
// Prediction. Moment looks up scripted faults at named points, and these outlast a session. The
// play mode goes through PlaySession instead and keeps its match state in a PlayMatch.
struct LiveObject {
    uint32_t handle = 0;
    int32_t configGUIDHash = 0;
    uint8_t playerId = 0;
    float x = 0, y = 0;
    std::string objectType = "Hero";
};

// Searches the list of message types for the id. The result is both printed and used by Handle as
// the name of a fault moment, so a scenario's fault must use the same spelling. An id that is not
// in the list gets a text made from its number.
std::string NameOf(uint16_t type) {
    std::string name;
    GS::Messages::ForEach([&]<class M>() {
        if (M::TypeId == type) name = std::string(M::Name());
    });
    return name.empty() ? "0x" + std::to_string(type) : name;
}

class GameServerPeer {
public:
    // Members are initialised in the order of their declaration, so s_ must stay declared before
    // faults_: ParseFaults reads the scenario after it has been moved into s_.
    GameServerPeer(Options options, nlohmann::json scenario)
        : o_(std::move(options)), s_(std::move(scenario)), faults_(ParseFaults(s_)) {
        // Content is loaded once here and shared by each later match. Without heroes or cards
        // there is nothing to play, so the constructor throws and main exits with 1.
        if (o_.play) {
            std::vector<std::string> log;
            content_ = PlayContent::Load(o_.contentPath.empty() ? "assets/resources" : o_.contentPath, &log);
            for (const auto& line : log) Log(o_, line);
            if (content_.heroes.empty() || content_.cards.empty())
                throw std::runtime_error("no heroes or cards in the content folder " + o_.contentPath);
        }
    }

    void Serve(PeerListener& listener) {
        for (;;) {
            // A parent id of 1 means that the process which started this peer has gone and init
            // has adopted it. Leaving then keeps a peer from outliving its test. The short accept
            // timeout brings the loop back here regularly, and both session loops make the same
            // check.
            if (getppid() == 1) return;
            int fd = listener.Accept(std::chrono::milliseconds(50));
            // The session runs to its end before the next Accept, so one client is served at a
            // time.
            if (fd >= 0) o_.play ? PlaySession(fd) : Session(fd);
        }
    }

private:
    // One match of the play mode: the rules step every tick and send their prediction.
    void PlaySession(int fd) {
        PeerConnection c(fd);
        // The match sends through a reference to c, so c must be declared first: locals are
        // destroyed in reverse order, and the connection then outlives the match.
        PlayMatch match(
            content_, [&c](const Kyr::Mobile::Core::KyMessage& m) { c.Send(m); }, o_.matchSeconds);
        const auto tick = std::chrono::milliseconds(static_cast<int>(PlayMatch::kTickSeconds * 1000));
        auto nextTick = Clock::now() + tick;
        // The loop goes on after the match is over, until the connection closes; this flag keeps
        // the result from being printed on each pass.
        bool told = false;
        while (c.Open()) {
            if (getppid() == 1) return;
            for (auto& frame : c.Receive(std::chrono::milliseconds(2))) {
                const std::string name = NameOf(frame.type);
                std::cout << "RECEIVED " << name << std::endl;
                GS::MsgConnect join;
                GS::MsgReady ready;
                GS::MsgPlayCard play;
                GS::MsgPlayPower power;
                GS::MsgTutorial step;
                if (frame.As(join)) {
                    match.Join(join);
                    const auto& level = match.LevelPlayed();
                    Log(o_, "gameserver: play " + std::string(join.isPvp ? "PvP" : "PvE") + " chapter " +
                                std::to_string(join.chapterId) + " level " + std::to_string(join.levelId) +
                                ", " + std::to_string(level.right - level.left) + " wide, " +
                                (level.timeLimit > 0 ? std::to_string(level.timeLimit) + " s"
                                                     : std::string("no time limit")));
                } else if (frame.As(ready)) {
                    match.Ready(ready);
                } else if (frame.type == GS::MsgPreGameTutorialComplete::TypeId) {
                    match.IntroDone();
                } else if (frame.As(play)) {
                    const bool taken = match.PlayCard(play);
                    Log(o_, "gameserver: card " + std::to_string(play.cardIndex) + " at (" +
                                std::to_string(play.playPosition.x) + ", " + std::to_string(play.playPosition.y) +
                                (taken ? ") played" : ") refused"));
                } else if (frame.As(power)) {
                    if (!match.PlayPower(power)) Log(o_, "gameserver: the power play was refused");
                } else if (frame.As(step)) {
                    if (match.TutorialStep(step.tutorialStepId))
                        std::cout << "TUTORIAL STEP " << step.tutorialStepId << " played" << std::endl;
                }
            }
            if (Clock::now() >= nextTick) {
                match.Tick();
                // Adding to the planned time, not to the current one, keeps the average rate:
                // after a delay the loop runs one tick per pass until it has caught up. Prediction
                // pacing in Session works the other way.
                nextTick += tick;
            }
            if (match.Over() && !told) {
                told = true;
                const uint8_t w = match.Winner();
                std::cout << "MATCH OVER "
                          << (w == PlayMatch::kLocalPlayer ? "won"
                              : w == PlayMatch::kNoWinner  ? "draw"
                                                           : "lost")
                          << " (winner " << int(w) << ", loss reason " << int(match.LossReasonSent())
                          << ", match time " << match.Time() << " s, cards played " << match.CardsPlayed()
                          << ")" << std::endl;
            }
        }
    }

    void Session(int fd) {
        PeerConnection c(fd);
        // The connection is a local of this method, and Moment, Send and the scheduled work use c_
        // without a null check. They may run only while a session is active.
        c_ = &c;
        // From here to the draw pile, everything one match changes is set back, so a client that
        // reconnects starts the scenario from its beginning. faults_ is left out on purpose of
        // this reset: a fault marked as fired stays so.
        state_ = {};
        schedule_.Clear();
        objects_.clear();
        predictionsSent_ = 0;
        playsAnswered_ = 0;
        playing_ = false;
        over_ = false;
        time_ = 0;
        for (const auto& o : s_.value("objects", nlohmann::json::array())) {
            LiveObject live;
            // The handle is built from index and generation, and events name their object by it.
            // Two objects in a scenario need different pairs, and leaving both out gives index 2,
            // generation 0.
            live.handle =
                ProjectVantor::DataModel::ObjectHandle(o.value("index", 2u), o.value("generation", 0u))
                    .m_handle;
            live.configGUIDHash = o.value("configGUIDHash", 0);
            live.playerId = o.value("playerId", uint8_t{2});
            live.x = o.value("x", 0.0f);
            live.y = o.value("y", 0.0f);
            live.objectType = o.value("objectType", std::string("Hero"));
            objects_.push_back(live);
        }
        hand_ = s_.value("hand", std::vector<int32_t>{101, 102, 103, 104});
        next_ = s_.value("nextCard", 105);
        // The rest of the deck, in the order it is drawn after the next card.
        drawPile_.clear();
        // Cards already in the hand or waiting as next are left out by value, so further copies of
        // them in the deck are dropped too. With hand 101 to 104, next 105 and a deck of 101 to
        // 108, the pile is 106, 107, 108.
        for (int32_t card : s_.value("deck", std::vector<int32_t>{}))
            if (std::find(hand_.begin(), hand_.end(), card) == hand_.end() && card != next_)
                drawPile_.push_back(card);
        mana_ = s_.value("mana", 5.0f);
        // A fault at this point ends the session before any message has been read.
        if (Moment("connect")) return;
        int intervalMs = s_.value("predictionIntervalMs", 100);
        // Already due, so the first prediction goes out in the same pass that handles the client's
        // ready message, unless a fault holds it back.
        auto nextPrediction = Clock::now();
        while (c.Open()) {
            if (getppid() == 1) return;
            // While stalled, nothing is read, scheduled or sent, though the connection stays open.
            // The short sleep keeps the loop from spinning.
            if (state_.Stalled()) {
                usleep(2000);
                continue;
            }
            for (auto& frame : c.Receive(std::chrono::milliseconds(2))) {
                Handle(frame);
                // Handling a frame can trigger a fault that closes the connection; the remaining
                // frames of this read are then dropped.
                if (!c.Open()) break;
            }
            if (!c.Open()) break;
            if (!state_.silent) schedule_.RunDue();
            if (playing_ && !over_ && !state_.silent && Clock::now() >= nextPrediction) {
                Prediction();
                // Counted from now, so a late prediction moves the later ones back and does not
                // cause a burst.
                nextPrediction = Clock::now() + std::chrono::milliseconds(intervalMs);
            }
        }
        c_ = nullptr;
    }

    // Runs the fault scripted for a named point, if there is one: "connect", the name of a
    // received message, or "prediction:" with a number that starts at 1. True tells the caller
    // that the fault takes the place of its normal work. Refuse and disconnect are handled here
    // and marked as fired; other actions go to ApplyCommonFault.
    bool Moment(const std::string& at) {
        Fault* f = FaultAt(faults_, at);
        if (!f) return false;
        Log(o_, "gameserver: fault " + f->action + " at " + at);
        if (f->action == "refuse") {
            f->fired = true;
            // Goes straight to the connection, not through Send, so the message leaves even when
            // the peer has been made silent.
            c_->Send(GS::MsgRefuseClient{});
            return true;
        }
        if (f->action == "disconnect") {
            f->fired = true;
            c_->Send(GS::MsgDisconnectClient{});
            return true;
        }
        return ApplyCommonFault(*f, *c_, state_);
    }

    // Normal match traffic goes through here, so one flag can mute the peer while it keeps reading
    // and the connection stays open.
    void Send(const Kyr::Mobile::Core::KyMessage& m) {
        if (!state_.silent) c_->Send(m);
    }

    // Fills the fields that the events share. The end of -1 leaves an event open-ended. The start
    // is the caller's choice and may lie before the current time, while serverSimulatedAt is the
    // time of sending.
    GS::SimulationEventFields Base(uint32_t target, float start) const {
        GS::SimulationEventFields f;
        f.target = target;
        f.startTimestamp = start;
        f.endTimestamp = -1;
        f.serverSimulatedAt = time_;
        return f;
    }

    // Opens a batch stamped with the current simulated time. Events sent before the matching End
    // must carry the same simulation type, and batches are not nested here.
    void Begin(SimulationType type) {
        GS::MsgSimulationEventBatchBegin b;
        b.simulationType = type;
        b.currentServerSimulationTime = time_;
        b.currentServerSimulationTimeScale = 1;
        Send(b);
    }
    void End(SimulationType type) {
        GS::MsgSimulationEventBatchEnd e;
        e.simulationType = type;
        Send(e);
    }

    // Call this inside an instant batch, after hand_, next_ and mana_ have been updated. The mana
    // before the play is worked out backwards: with 5 mana and a card that costs 2, mana_ is
    // already 3, so the event says start 5, now 3, spent 2. StartMatch passes 0, which makes start
    // and current mana equal.
    void SendHandAndMana(float spent) {
        GS::MsgManaEventMessage mana;
        mana.simulationType = SimulationType::Instant;
        mana.manaEventFields.startMana = mana_ + spent;
        mana.manaEventFields.mana = mana_;
        mana.manaEventFields.manaSpent = spent;
        mana.manaEventFields.simulationEventFields = Base(s_.value("localPlayerId", 2u), time_);
        Send(mana);
        GS::MsgPlayerHandEventMessage hand;
        hand.simulationType = SimulationType::Instant;
        hand.playerHandEventFields.handSize = static_cast<uint8_t>(hand_.size());
        hand.playerHandEventFields.cardGUIDHashes = hand_;
        hand.playerHandEventFields.nextCardGUIDHash = next_;
        hand.playerHandEventFields.simulationEventFields = Base(s_.value("localPlayerId", 2u), time_);
        Send(hand);
    }

    // The order matters: first the acknowledgement, then the batch with power, mana and hand, then
    // the stamps, which go out after the batch is closed. playing_ is set last, so no prediction
    // or card answer can come before the start-up state.
    void StartMatch() {
        Send(GS::MsgAcknowledge{});
        Begin(SimulationType::Instant);
        GS::MsgPlayerPowerEventMessage power;
        power.simulationType = SimulationType::Instant;
        power.playerPowerEventFields.powerGUIDHash = s_.value("powerGUIDHash", 900);
        power.playerPowerEventFields.simulationEventFields = Base(s_.value("localPlayerId", 2u), 0);
        Send(power);
        SendHandAndMana(0);
        End(SimulationType::Instant);
        // The intro stamps: the intro, the countdown, the clock start.
        for (float stamp : {-1000.0f, -3.0f, 0.0f}) {
            GS::MsgGameStartEventMessage start;
            start.simulationType = SimulationType::Instant;
            start.simulationEventFields = Base(0, stamp);
            Send(start);
        }
        playing_ = true;
    }

    void Prediction() {
        // Numbered one ahead because the counter goes up only after the objects are sent. A fault
        // that leaves the connection open does not cancel the prediction.
        if (Moment("prediction:" + std::to_string(predictionsSent_ + 1)) && !c_->Open()) return;
        // Simulated time counts predictions, not the wall clock. At 100 ms the first batch is
        // stamped 0.1 and the second 0.2, however long the client took. It moves before Begin so
        // that the batch and its events carry the new time.
        time_ += s_.value("predictionIntervalMs", 100) / 1000.0f;
        Begin(SimulationType::Prediction);
        for (auto& o : objects_) {
            // Objects live in predictions: each one restates every live object from its spawn, without end.
            GS::MsgObjectLifetimeEventMessage spawn;
            spawn.simulationType = SimulationType::Prediction;
            auto& life = spawn.objectLifetimeEventFields;
            life.objectType = o.objectType;
            life.configGUIDHash = o.configGUIDHash;
            life.startPosition = {o.x, o.y};
            life.playerID = o.playerId;
            // The lifetime starts at 0 in each prediction, so the client is told of the same spawn
            // again and not of a new one. The trajectory below starts at the current time instead.
            life.cardEventFields.simulationEventFields = Base(o.handle, 0);
            Send(spawn);
            GS::MsgLinearTrajectoryEventMessage move;
            move.simulationType = SimulationType::Prediction;
            auto& f = move.linearTrajectoryEventFields;
            f.velocity = {0.5f, 0};
            // Taken from the scenario each time: the stored position does not change during a
            // match.
            f.trajectoryEventFields.startPosition = {o.x, o.y};
            f.trajectoryEventFields.endPosition = {o.x, o.y};
            f.trajectoryEventFields.trajectoryType = "DeliberateSingleAnim";
            f.trajectoryEventFields.cardEventFields.simulationEventFields = Base(o.handle, time_);
            Send(move);
        }
        ++predictionsSent_;
        int total = s_.value("predictions", 5);
        // A match that ends after its plays lasts as long as its client takes to make them, however slow.
        int afterPlays = s_.value("gameOverAfterPlays", -1);
        // Either limit can end the match, and a negative value turns that limit off. By default
        // the fifth prediction carries the game over. Predictions sent in answer to card plays
        // count towards the total, so a scenario that waits for plays should set "predictions" to
        // -1 or high enough.
        if ((total >= 0 && predictionsSent_ >= total) || (afterPlays >= 0 && playsAnswered_ >= afterPlays)) {
            GS::MsgGameOverEventMessage over;
            over.simulationType = SimulationType::Prediction;
            const auto& g = s_.value("gameOver", nlohmann::json::object());
            over.gameOverEventFields.winnerId = g.value("winnerId", uint8_t{2});
            over.gameOverEventFields.lossReason = g.value("lossReason", uint8_t{0});
            over.gameOverEventFields.simulationEventFields = Base(0, time_);
            Send(over);
            // Set inside the batch, but the game over is itself a prediction event, so End must
            // still close the batch before the result message follows. From now on Session sends
            // no predictions and Handle ignores card plays.
            over_ = true;
        }
        End(SimulationType::Prediction);
        if (over_) {
            Send(GS::MsgGameResult{});
            int closeMs = s_.value("disconnectAfterGameOverMs", -1);
            // The callback uses c_ later, which holds because the schedule runs only inside
            // Session's loop and is cleared when the next session begins. Without the setting, the
            // peer leaves closing to the client.
            if (closeMs >= 0) schedule_.After(closeMs, [this] { c_->Send(GS::MsgDisconnectClient{}); });
        }
    }

    void Handle(const Frame& frame) {
        const std::string name = NameOf(frame.type);
        std::cout << "RECEIVED " << name << std::endl;
        // Comes after the RECEIVED line and before any answer: a fault named after a message
        // replaces the reply, but the message still shows in the output.
        if (Moment(name)) return;
        if (frame.type == GS::MsgConnect::TypeId) {
            const auto& a = s_.value("accept", nlohmann::json::object());
            GS::MsgAcceptClient accept;
            accept.chapterId = a.value("chapterId", int16_t{0});
            accept.levelId = a.value("levelId", uint16_t{1});
            accept.isPvP = a.value("isPvP", true);
            accept.isPvAi = a.value("isPvAi", false);
            Send(accept);
            // The bundle list follows the accept message and is built from the scenario's own
            // JSON. Without the key, no list is sent.
            if (s_.contains("bundles")) {
                auto bundles = MakeMessage<GS::Messages>("BundlesForGame", s_.at("bundles"));
                Send(*bundles);
            }
        } else if (frame.type == GS::MsgReady::TypeId) {
            StartMatch();
        } else if (frame.type == GS::MsgPlayCard::TypeId && playing_ && !over_) {
            GS::MsgPlayCard play;
            if (!frame.As(play)) return;
            // An index outside the hand is answered as card 0, and the same test below then leaves
            // hand, pile and mana as they were.
            int32_t card = play.cardIndex >= 0 && play.cardIndex < static_cast<int32_t>(hand_.size())
                               ? hand_[play.cardIndex]
                               : 0;
            float cost = s_.value("cardCost", 2.0f);
            Begin(SimulationType::Instant);
            GS::MsgCardPlayedEventMessage played;
            played.simulationType = SimulationType::Instant;
            auto& f = played.cardPlayedEventFields;
            f.cardGUIDHash = card;
            f.position = play.playPosition;
            f.playerId = s_.value("localPlayerId", uint8_t{2});
            f.cardEventFields.simulationEventFields = Base(0, time_);
            Send(played);
            if (play.cardIndex >= 0 && play.cardIndex < static_cast<int32_t>(hand_.size())) {
                // The waiting card takes the played card's slot, so the other indexes stay valid
                // for the client's next play.
                hand_[play.cardIndex] = next_;
                if (s_.contains("deck")) {
                    // A played card goes under the deck; the next card comes from its top.
                    drawPile_.push_back(card);
                    next_ = drawPile_.front();
                    drawPile_.pop_front();
                } else {
                    // Without a deck the ids simply count up: 105, then 106.
                    next_ += 1;
                }
                // Mana stops at zero, and a card is not refused for costing more than is left.
                mana_ = std::max(0.0f, mana_ - cost);
            }
            SendHandAndMana(cost);
            End(SimulationType::Instant);
            // Counted before the prediction below, so with "gameOverAfterPlays" at 1 the answer to
            // the first play already carries the game over, without waiting for the interval.
            ++playsAnswered_;
            Prediction();
        }
    }

    Options o_;
    nlohmann::json s_;
    // Filled only with --play; the scripted mode leaves it empty.
    PlayContent content_;
    // Each fault fires once per run of the peer, so a reconnecting client meets a healthy peer.
    PeerConnection* c_ = nullptr;
    std::vector<Fault> faults_;
    FaultState state_;
    Schedule schedule_;
    std::vector<LiveObject> objects_;
    std::vector<int32_t> hand_;
    std::deque<int32_t> drawPile_;
    int32_t next_ = 0;
    float mana_ = 0;
    // Simulated seconds since the session began.
    float time_ = 0;
    int predictionsSent_ = 0;
    int playsAnswered_ = 0;
    bool playing_ = false, over_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    // Writing to a socket whose client has gone would otherwise kill the process. Ignored, the
    // write fails with an error and the peer lives on to serve the next client.
    std::signal(SIGPIPE, SIG_IGN);
    Options options = ParseOptions(argc, argv,
                                   "usage: vantor-gameserver-peer (--scenario FILE | --play [--content DIR] "
                                   "[--match-seconds N]) [--port N] "
                                   "[--verbose]");
    try {
        // Without a scenario file the object is empty, and each setting read with value() takes
        // its default.
        nlohmann::json scenario =
            options.scenarioPath.empty() ? nlohmann::json::object() : LoadScenario(options.scenarioPath);
        // The line below prints the port from the listener, not from the options, so a test reads
        // the one really in use.
        PeerListener listener(options.port);
        std::cout << "LISTENING " << listener.Port() << std::endl;
        GameServerPeer(options, scenario).Serve(listener);
    } catch (const std::exception& e) {
        std::cerr << "vantor-gameserver-peer: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
