// The match session's network paths. RoundTripPlayCard: a card play sent to the scripted game server over
// loopback until the server's card-played event is dispatched back on the client's pump. ReceiveBatches:
// the client's receive path for one batch of 50 event frames (decode, dispatch to the handlers, event
// objects, batching, hand-over), the work of one batch of a 60-per-second stream; "core_percent_at_60Hz"
// is the share of one core, in percent, that 60 such batches a second take.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "net/messaging/ClientGameServer.h"
#include "net/network/KyConnectionManager.h"
#include "net/simulation/SimulationEventFactory.h"
#include "session/services/SimulationEventBatches.h"

// Passed to posix_spawn so that the peer inherits this process's environment.
extern char** environ;

namespace {

namespace GS = Kyr::Mobile::Messaging::ClientGameServer;
using Kyr::Mobile::Core::KyBinaryReader;
using Kyr::Mobile::Core::KyBinaryWriter;
using Kyr::Ulm::UlmMessageEnums::SimulationType;
using ProjectVantor::Session::SimulationEventBatches;

// Owns the server child process and its scenario file. A failed start is not thrown from the pipe
// or spawn steps but shows as Port() == 0, which the caller has to test before connecting.
class GameServerPeer {
public:
    // Writes the scenario, starts the peer with its standard output on a pipe, then blocks until
    // the peer's first line ends or the pipe closes. That line carries the port, so once it has
    // been read the port is known without polling.
    GameServerPeer() {
        // The process id in the name keeps two runs at the same time from sharing a scenario file.
        scenario_ = (std::filesystem::temp_directory_path() / ("bench_gs_" + std::to_string(::getpid()) + ".json")).string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the peer is started to read it.
        std::ofstream(scenario_) << R"({"predictions": -1, "predictionIntervalMs": 1000000,
            "objects": [{"index": 2, "configGUIDHash": 11}], "hand": [101, 102, 103, 104]})";
        // The peer is looked up beside the running executable, not in the working directory, so
        // the benchmark can be started from anywhere. The /proc link makes this Linux-specific.
        std::string path = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vantor-gameserver-peer").string();
        std::vector<std::string> args{path, "--scenario", scenario_};
        // The pointers refer to the strings in args, which must therefore stay unchanged until the
        // spawn call has returned. The closing null marks the end of the array.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (::pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // In the child, descriptor 1 becomes the pipe's write end and the read end is closed, so
        // the peer's ordinary output reaches the loop below.
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // posix_spawn returns an error number and may leave the pid unspecified on failure, so it
        // is set back to -1, the value the destructor takes as no child.
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // The parent's write end is closed by now. If the spawn failed or the peer exits early, no
        // writer is left, read returns 0 and the loop ends instead of hanging.
        std::string line;
        char c;
        while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
        // rfind with position 0 is a prefix test. The prefix is 10 characters long, so "LISTENING
        // 4000" gives 4000; with another first line the port stays 0.
        if (line.rfind("LISTENING ", 0) == 0) port_ = std::stoi(line.substr(10));
        // The peer's further lines are not read; the pipe is closed so its writes cannot block it.
        ::close(out[0]);
    }
    // The guard matters because kill with pid -1 would signal every process the user may signal.
    // waitpid reaps the child, so no zombie remains and the peer has ended before its scenario
    // file is removed.
    ~GameServerPeer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        std::filesystem::remove(scenario_);
    }
    int Port() const { return port_; }

private:
    std::string scenario_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// Runs the client's main-thread update until done() holds, or returns false after about five
// seconds. It spins without sleeping, so no sleep interval is added to the measured latency.
template <class F>
bool PumpUntil(Kyr::Mobile::Network::KyConnectionManager& manager, F&& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the clock and before pumping, so one that already holds
    // returns true at once.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        manager.UpdateOnMainThread();
    }
    return true;
}

// Connects and completes the handshake untimed, then times one card play at a time. SIGPIPE is
// ignored so that writing to a closed connection yields an error instead of ending the program.
void RoundTripPlayCard(benchmark::State& state) {
    ::signal(SIGPIPE, SIG_IGN);
    GameServerPeer peer;
    if (peer.Port() == 0) {
        state.SkipWithError("the game-server peer did not start");
        return;
    }
    Kyr::Mobile::Network::KyConnectionManager manager;
    auto connection = manager.ConnectTo("127.0.0.1", peer.Port());
    connection->RegisterIncomingMessageBufferHandler(&GS::ClientGameServerMessageHandler::HandleBuffer);
    // Declared before the two subscriptions whose lambdas capture them by reference, so the
    // counters outlive both.
    int acknowledged = 0, played = 0;
    auto a = GS::MessageHandlers::OnMsgAcknowledgeReceived().Subscribe([&](const auto&) { ++acknowledged; });
    auto p = GS::MessageHandlers::OnMsgCardPlayedEventMessageReceived().Subscribe([&](const auto&) { ++played; });
    if (!PumpUntil(manager, [&] { return connection->IsConnected(); })) {
        state.SkipWithError("no connection");
        return;
    }
    connection->SendMessage(GS::MsgConnect{});
    connection->SendMessage(GS::MsgReady{});
    // Waiting for the acknowledgement here keeps the handshake out of the first timed round trip.
    if (!PumpUntil(manager, [&] { return acknowledged == 1; })) {
        state.SkipWithError("no acknowledgement");
        return;
    }
    GS::MsgPlayCard play;
    play.cardIndex = 1;
    for (auto _ : state) {
        // Taken before sending, so an answer handled at any later point counts. With played at 7,
        // the pump runs until it reaches 8, which keeps a single play in flight.
        int before = played;
        connection->SendMessage(play);
        if (!PumpUntil(manager, [&] { return played > before; })) {
            state.SkipWithError("no answer");
            return;
        }
    }
    manager.IntendedClose(connection->ConnectionId());
}
// Much of a round trip is spent in the peer process and the kernel, which this thread's CPU time
// would miss, so wall time is used.
BENCHMARK(RoundTripPlayCard)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Builds 52 frames: the opening bracket, 50 moves and the closing bracket. The order matters,
// since ReceiveBatches replays them as they stand.
std::vector<std::vector<uint8_t>> BatchFrames() {
    std::vector<std::vector<uint8_t>> frames;
    auto add = [&](const Kyr::Mobile::Core::KyMessage& m) {
        KyBinaryWriter w;
        m.Serialize(w);
        // Without the length prefix, as the connection hands a frame to the factories.
        frames.emplace_back(w.Data().begin() + 4, w.Data().end());
    };
    GS::MsgSimulationEventBatchBegin begin;
    begin.simulationType = SimulationType::Prediction;
    add(begin);
    for (int i = 0; i < 50; ++i) {
        GS::MsgLinearTrajectoryEventMessage move;
        move.simulationType = SimulationType::Prediction;
        move.linearTrajectoryEventFields.trajectoryEventFields.trajectoryType = "DeliberateSingleAnim";
        // Targets run from 2 to 51, so each move in the batch has its own.
        move.linearTrajectoryEventFields.trajectoryEventFields.cardEventFields.simulationEventFields.target =
            static_cast<uint32_t>(2 + i);
        add(move);
    }
    GS::MsgSimulationEventBatchEnd end;
    end.simulationType = SimulationType::Prediction;
    add(end);
    return frames;
}

// Replays prebuilt frames without a socket. HandleBuffer decodes, CallHandler runs the handlers
// subscribed below, and these feed the batches object, which reports through the prediction
// listener.
void ReceiveBatches(benchmark::State& state) {
    auto frames = BatchFrames();
    SimulationEventBatches batches(false);
    // Route and End take both outputs, but every frame is marked Prediction, so only that one has
    // a listener.
    SimulationEventBatches::Raised instant, prediction;
    size_t received = 0;
    auto listener = prediction.Subscribe([&](const auto& events) { received += events.size(); });
    // The session's handlers: each event message becomes its event and is batched; brackets open and close.
    std::vector<rt::Subscription> handlers;
    // The vector keeps the subscriptions alive through the loop. Being declared last, it is
    // destroyed before the objects its lambdas refer to.
    handlers.push_back(GS::MessageHandlers::OnMsgLinearTrajectoryEventMessageReceived().Subscribe(
        [&](const GS::MsgLinearTrajectoryEventMessage& m) {
            batches.Route(m.simulationType, ProjectVantor::Messages::SimulationEventFactory::Create(m), instant, prediction);
        }));
    handlers.push_back(GS::MessageHandlers::OnMsgSimulationEventBatchBeginReceived().Subscribe(
        [&](const GS::MsgSimulationEventBatchBegin& m) { batches.Begin(m.simulationType); }));
    handlers.push_back(GS::MessageHandlers::OnMsgSimulationEventBatchEndReceived().Subscribe(
        [&](const GS::MsgSimulationEventBatchEnd& m) { batches.End(m.simulationType, instant, prediction); }));
    for (auto _ : state) {
        for (const auto& frame : frames) {
            // A new reader starts at the frame's first byte, which lets the same frames serve
            // every iteration.
            KyBinaryReader reader(frame);
            auto decoded = GS::ClientGameServerMessageHandler::HandleBuffer(reader);
            decoded.message->CallHandler();
        }
    }
    benchmark::DoNotOptimize(received);
    // elapsed / (iterations / 6000) = 60 batches' time per second, in percent of one core.
    state.counters["core_percent_at_60Hz"] = benchmark::Counter(static_cast<double>(state.iterations()) / 6000.0,
                                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Without UseRealTime the counter's rate is taken over CPU time. At 100 microseconds a batch, 6000
// iterations take 0.6 s and the inverted rate reads 0.6 percent.
BENCHMARK(ReceiveBatches)->Unit(benchmark::kMicrosecond);

}  // namespace
