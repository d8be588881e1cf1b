// Shared support of the session tests: a fresh application on the test clock with the services manager,
// the connection popup and the two connection controllers; a recording match controller and sign-in; and
// the scripted peers started as processes on free loopback ports.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Application.h"
#include "GameObject.h"
#include "KeyValueStore.h"
#include "LogCapture.h"
#include "Paths.h"
#include "Time.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/INetworkingManager.h"
#include "engine/core/ServicesManager.h"
#include "net/NetRegistration.h"
#include "net/messaging/ClientMobileLobby.h"
#include "net/messaging/ClientVantorLobby.h"
#include "session/SessionRegistration.h"
#include "session/connections/KyGameServerConnectionController.h"
#include "session/connections/KyLobbyConnectionController.h"
#include "session/connections/TitleStorageConfig.h"
#include "session/errors/ConnectionErrorPopup.h"
#include "session/errors/LobbyAuthenticationLink.h"
#include "session/services/MatchControllerLink.h"

extern char** environ;

namespace SessionTest {

using namespace ProjectVantor::Session;
using Popup = ConnectionErrorPopup;
using PopupError = ConnectionErrorPopup::ConnectionError;
using Reason = Kyr::Ulm::UlmMessageEnums::DisconnectReason;
using Events = CobbalEngine::Core::INetworkingManager::SimulationEvents;

inline std::string SourceDir() {
    return std::filesystem::current_path().string();
}

inline std::string ScenarioPath(const std::string& name) {
    return SourceDir() + "/tests/session/scenarios/" + name;
}

// A peer program of build/bin, started with a scenario on a free port; its stdout lines are collected.
class PeerProcess {
public:
    PeerProcess(const std::string& program, const std::string& scenario,
                std::vector<std::string> extra = {}) {
        std::string path = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
        std::vector<std::string> args{path, "--scenario", scenario};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2], in[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        if (::pipe2(in, O_CLOEXEC) != 0) {
            ::close(out[0]);
            ::close(out[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        ::close(in[0]);
        fd_ = out[0];
        commands_ = in[1];
        reader_ = std::thread([this] { ReadLines(); });
        // The peer says where it listens, or ends: an event either way, however loaded the machine is (a
        // minute guards against a peer that does neither).
        std::unique_lock g(lock_);
        changed_.wait_for(g, std::chrono::minutes(1), [this] { return port_ != 0 || ended_; });
    }
    ~PeerProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (reader_.joinable()) reader_.join();
        if (fd_ >= 0) ::close(fd_);
        if (commands_ >= 0) ::close(commands_);
    }
    int Port() const { return port_; }
    // Writes one command line to the peer's standard input; false when it cannot be written.
    bool Command(const std::string& line) {
        // A peer that has ended must fail the write, not stop the test process.
        ::signal(SIGPIPE, SIG_IGN);
        const std::string text = line + "\n";
        return commands_ >= 0 &&
               ::write(commands_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    }
    int Received(const std::string& name) const {
        std::lock_guard g(lock_);
        return CountLocked(name);
    }
    // Waits for the peer's line that it received the message `count` times (the peer writes it before it
    // answers, so once the client has the answer the line is on its way). False when the peer ended first,
    // or after a minute as a guard against a hang.
    bool WaitReceived(const std::string& name, int count = 1) const {
        std::unique_lock g(lock_);
        return changed_.wait_for(g, std::chrono::minutes(1),
                                 [&] { return CountLocked(name) >= count || ended_; }) &&
               CountLocked(name) >= count;
    }

    // The lines the peer wrote so far that start with `prefix`, in order.
    std::vector<std::string> LinesStartingWith(const std::string& prefix) const {
        std::lock_guard g(lock_);
        std::vector<std::string> found;
        for (auto& l : lines_)
            if (l.rfind(prefix, 0) == 0) found.push_back(l);
        return found;
    }

private:
    int CountLocked(const std::string& name) const {
        int n = 0;
        for (auto& l : lines_) n += l == "RECEIVED " + name;
        return n;
    }
    void ReadLines() {
        std::string line;
        char c;
        while (::read(fd_, &c, 1) == 1) {
            if (c != '\n') {
                line += c;
                continue;
            }
            std::lock_guard g(lock_);
            if (line.rfind("LISTENING ", 0) == 0) port_ = std::stoi(line.substr(10));
            lines_.push_back(line);
            line.clear();
            changed_.notify_all();
        }
        std::lock_guard g(lock_);
        ended_ = true;
        changed_.notify_all();
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    int commands_ = -1;
    std::atomic<int> port_{0};
    std::atomic<bool> ended_{false};
    std::thread reader_;
    mutable std::mutex lock_;
    mutable std::condition_variable changed_;
    std::vector<std::string> lines_;
};

// The match controller as the session sees it: builds at once, records the batches it is handed.
class RecordingMatch : public MatchControllerLink {
public:
    double TimeSinceStartup() const override { return rt::Time::GetRealtimeSinceStartup(); }
    float SimulationTime() const override { return 0; }
    bool IsGameOver() const override { return gameOver; }
    std::string LocalId() const override { return localId; }
    void InitializeLevel(std::pair<bool, bool> pve, int32_t chapter, int32_t level,
                         std::function<void()> onBuilt) override {
        built.push_back({chapter, level});
        pveBuilt = pve;
        if (buildAtOnce)
            onBuilt();
        else
            pendingBuild = std::move(onBuilt);
    }
    void Initialize() override {
        ++initialized;
        auto* session = CobbalEngine::Core::ServicesManager::Get<CobbalEngine::Core::INetworkingManager>();
        instantToken =
            session->onMessageReceived().Subscribe([this](const Events& e) { instants.push_back(e); });
        predictionToken =
            session->onPredictionReceived().Subscribe([this](const Events& e) { predictions.push_back(e); });
    }
    void SetConnectionLost() override { ++connectionLost; }

    bool gameOver = false;
    bool buildAtOnce = true;
    std::string localId;
    std::vector<std::pair<int32_t, int32_t>> built;
    std::pair<bool, bool> pveBuilt{};
    std::function<void()> pendingBuild;
    int initialized = 0;
    int connectionLost = 0;
    std::vector<Events> instants, predictions;
    rt::Subscription instantToken, predictionToken;
};

// Sign-in that registers with the lobby once it is connected and counts as authenticated on player data.
class RecordingAuth : public LobbyAuthenticationLink {
public:
    RecordingAuth() {
        connected_ = KyLobbyConnectionController::RegisterForLobbyConnected([this] {
            ++registrations;
            KyLobbyConnectionController::Instance()->SendMessageToLobby(
                Kyr::Mobile::Messaging::ClientMobileLobby::MsgRegister{});
        });
        playerData_ =
            Kyr::Mobile::Messaging::ClientVantorLobby::MessageHandlers::OnMsgPlayerDataReceived().Subscribe(
                [this](const auto&) {
                    authenticated = true;
                    authenticatedEvent.Invoke();
                });
    }
    bool IsAuthenticated() const override { return authenticated; }
    std::string AuthenticatedUserId() const override { return authenticated ? "user-42" : ""; }
    void StartAutomaticAuthenticationFlow() override { ++flowRestarts; }
    rt::Event<>& OnAuthenticatedWithLobby() override { return authenticatedEvent; }

    bool authenticated = false;
    int registrations = 0;
    int flowRestarts = 0;
    rt::Event<> authenticatedEvent;

private:
    rt::Subscription connected_, playerData_;
};

class SessionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        CobbalEngine::Core::RegisterEngineCoreTypes();
        Kyr::Mobile::RegisterNetTypes();
        RegisterSessionTypes();
        app_ = std::make_unique<rt::Application>();
        dir_ = std::filesystem::temp_directory_path() /
               ("vantor_session_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        oldPersistent_ = rt::Paths::PersistentDataPath();
        rt::Paths::SetPersistentDataPath(dir_.string());
        rt::KeyValueStore::ResetDefault((dir_ / "prefs.json").string());
        config_ = std::make_shared<TitleStorageConfig>();
        config_->Initialize();
        config_->SetTitleStorageUsage(TitleStorageUsageType::BYPASS);
        TitleStorageConfig::SetCurrent(config_);
        MatchControllerLink::SetCurrent(&match_);
        CobbalEngine::Core::ServicesManager::Instance();
        auto* popupObject = rt::GameObject::Create("ConnectionErrorPopup");
        popup_ = popupObject->AddComponent<ConnectionErrorPopup>();
        Step();
    }
    void TearDown() override {
        MatchControllerLink::SetCurrent(nullptr);
        LobbyAuthenticationLink::SetCurrent(nullptr);
        app_.reset();
        rt::ObjectTable::DestroyAll();
        TitleStorageConfig::SetCurrent(nullptr);
        rt::KeyValueStore::ResetDefault(
            (std::filesystem::temp_directory_path() / "vantor_session_unused.json").string());
        rt::Paths::SetPersistentDataPath(oldPersistent_);
        std::filesystem::remove_all(dir_);
    }

    // Creates the lobby controller (it connects on its first frame) pointed at the port.
    KyLobbyConnectionController* StartLobby(int port) {
        config_->FallbackConnectionInfo = {"127.0.0.1", port};
        auto* go = rt::GameObject::Create("KyLobbyConnectionController");
        auto* lobby = go->AddComponent<KyLobbyConnectionController>();
        Step();
        return lobby;
    }
    KyGameServerConnectionController* StartGameServerController() {
        auto* go = rt::GameObject::Create("KyGameServerConnectionController");
        return go->AddComponent<KyGameServerConnectionController>();
    }

    void Step(float delta = 0.02f) { app_->Step(delta); }
    // Steps frames (a little real time each, for the sockets) until the condition holds; false after a
    // bounded number of frames.
    template <class F>
    bool Until(F&& condition, int maxFrames = 2000, float delta = 0.02f) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step(delta);
        }
        return condition();
    }
    // Steps frames for roughly this much real time without a condition.
    void Settle(int frames = 50) {
        for (int i = 0; i < frames; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
    }

    bool PopupShows(PopupError error) const {
        return Popup::IsPopupVisible() && popup_->CurrentDisplayedError() == error;
    }

    std::unique_ptr<rt::Application> app_;
    std::filesystem::path dir_;
    std::string oldPersistent_;
    std::shared_ptr<TitleStorageConfig> config_;
    RecordingMatch match_;
    ConnectionErrorPopup* popup_ = nullptr;
};

}  // namespace SessionTest
