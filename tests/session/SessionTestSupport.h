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
#include "PeerProcessTestSupport.h"

namespace SessionTest {

using namespace ProjectVantor::Session;
using Popup = ConnectionErrorPopup;
using PopupError = ConnectionErrorPopup::ConnectionError;
using Reason = Kyr::Ulm::UlmMessageEnums::DisconnectReason;
using Events = CobbalEngine::Core::INetworkingManager::SimulationEvents;

// The match controller as the session sees it: builds at once, records the batches it is handed.
class RecordingMatch : public MatchControllerLink {
public:
    bool HasController() const override { return true; }
    double TimeSinceStartup() const override { return rt::Time::GetRealtimeSinceStartup(); }
    float SimulationTime() const override { return 0; }
    bool IsGameOver() const override { return gameOver; }
    std::string LocalId() const override { return localId; }
    // Records the request before the callback runs, so code called from onBuilt already finds the
    // level in `built`. With buildAtOnce the callback runs inside this call; otherwise it waits in
    // pendingBuild until the test invokes it.
    void InitializeLevel(std::pair<bool, bool> pve, int32_t chapter, int32_t level,
                         std::function<void()> onBuilt) override {
        built.push_back({chapter, level});
        pveBuilt = pve;
        if (buildAtOnce)
            onBuilt();
        else
            pendingBuild = std::move(onBuilt);
    }
    // Needs the networking manager registered as a service by now. The handlers capture this
    // recorder, so it has to outlive its subscriptions.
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
    // Empty until a level is requested with buildAtOnce false; a test must check or arrange that
    // before calling it.
    std::function<void()> pendingBuild;
    int initialized = 0;
    int connectionLost = 0;
    // Kept apart by the event they came from, each in order of arrival, so a test can tell a
    // received message from a prediction.
    std::vector<Events> instants, predictions;
    rt::Subscription instantToken, predictionToken;
};

// Stands in for the match layer: the session reaches `match` (no match when null) until the next call.
struct ForwardingMatch final : MatchControllerLink {
    // Registration takes ownership of a link, but tests keep their match as a member or local.
    // This wrapper is what gets owned and destroyed, while the match itself is only referenced and
    // must live as long as the wrapper is registered.
    explicit ForwardingMatch(MatchControllerLink& to) : to(to) {}
    bool HasController() const override { return to.HasController(); }
    double TimeSinceStartup() const override { return to.TimeSinceStartup(); }
    float SimulationTime() const override { return to.SimulationTime(); }
    bool IsGameOver() const override { return to.IsGameOver(); }
    std::string LocalId() const override { return to.LocalId(); }
    void InitializeLevel(std::pair<bool, bool> pve, int32_t chapter, int32_t level,
                         std::function<void()> onBuilt) override {
        to.InitializeLevel(pve, chapter, level, std::move(onBuilt));
    }
    void Initialize() override { to.Initialize(); }
    void SetConnectionLost() override { to.SetConnectionLost(); }
    MatchControllerLink& to;
};
// The link that was registered before is dropped, not handed back. The fixture has already saved
// the one from before the test, so TearDown still restores that one.
inline void UseMatch(MatchControllerLink* match) {
    MatchControllerLink::Register(match ? std::make_unique<ForwardingMatch>(*match) : nullptr);
}

// Sign-in that registers with the lobby once it is connected and counts as authenticated on player data.
class RecordingAuth : public LobbyAuthenticationLink {
public:
    // Both steps of the sign-in hang on events: the lobby connection triggers the register
    // message, and the player data that comes back completes it. Create this object before the
    // lobby connects, or the registration may be missed.
    RecordingAuth() {
        connected_ = KyLobbyConnectionController::RegisterForLobbyConnected([this] {
            ++registrations;
            KyLobbyConnectionController::Instance()->SendMessageToLobby(
                Kyr::Mobile::Messaging::ClientMobileLobby::MsgRegister{});
        });
        playerData_ =
            Kyr::Mobile::Messaging::ClientVantorLobby::MessageHandlers::OnMsgPlayerDataReceived().Subscribe(
                [this](const auto&) {
                    // The flag is set before the event is raised, so a listener that asks
                    // IsAuthenticated or for the user id gets the signed-in answer.
                    authenticated = true;
                    authenticatedEvent.Invoke();
                });
    }
    bool IsAuthenticated() const override { return authenticated; }
    std::string AuthenticatedUserId() const override { return authenticated ? "user-42" : ""; }
    // Only counted: no sign-in is started, so a test can check that the session asked for one
    // without the state changing.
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
    // Builds the surroundings from the bottom up: types, application, folder and store,
    // configuration, match link, then the popup. A test may call TearDown and SetUp again in its
    // own body to get fresh surroundings, but match_ is a member that neither of them clears, so
    // its counters and flags carry over.
    void SetUp() override {
        CobbalEngine::Core::RegisterEngineCoreTypes();
        Kyr::Mobile::RegisterNetTypes();
        RegisterSessionTypes();
        app_ = std::make_unique<rt::Application>();
        // Process id and test name together keep the folders of parallel runs and of different
        // tests apart; removing it first clears what an aborted run with the same name left
        // behind.
        dir_ = std::filesystem::temp_directory_path() /
               ("vantor_session_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The data path is shared by the process, so the old one is remembered for TearDown.
        oldPersistent_ = rt::Paths::PersistentDataPath();
        rt::Paths::SetPersistentDataPath(dir_.string());
        rt::KeyValueStore::ResetDefault((dir_ / "prefs.json").string());
        config_ = std::make_shared<TitleStorageConfig>();
        config_->Initialize();
        config_->SetTitleStorageUsage(TitleStorageUsageType::BYPASS);
        TitleStorageConfig::SetCurrent(config_);
        // The returned link is whatever was registered before the test; it is kept so that
        // TearDown can put it back.
        previousMatch_ = MatchControllerLink::Register(std::make_unique<ForwardingMatch>(match_));
        CobbalEngine::Core::ServicesManager::Instance();
        auto* popupObject = rt::GameObject::Create("ConnectionErrorPopup");
        popup_ = popupObject->AddComponent<ConnectionErrorPopup>();
        // One frame runs so that the new popup has been through its first update before the test
        // begins.
        Step();
    }
    // The match link is put back first, which removes the wrapper that refers to match_. The
    // application goes before the remaining objects are destroyed, and the configuration stays
    // until they are gone.
    void TearDown() override {
        MatchControllerLink::Register(std::move(previousMatch_));
        LobbyAuthenticationLink::SetCurrent(nullptr);
        app_.reset();
        rt::ObjectTable::DestroyAll();
        TitleStorageConfig::SetCurrent(nullptr);
        // The default store is moved to a path outside the test folder before that folder is
        // deleted, so it no longer points at a file inside it.
        rt::KeyValueStore::ResetDefault(
            (std::filesystem::temp_directory_path() / "vantor_session_unused.json").string());
        rt::Paths::SetPersistentDataPath(oldPersistent_);
        std::filesystem::remove_all(dir_);
    }

    // Creates the lobby controller (it connects on its first frame) pointed at the port.
    KyLobbyConnectionController* StartLobby(int port) {
        // The port is written before the controller exists, because the frame run below is the one
        // in which it connects.
        config_->FallbackConnectionInfo = {"127.0.0.1", port};
        auto* go = rt::GameObject::Create("KyLobbyConnectionController");
        auto* lobby = go->AddComponent<KyLobbyConnectionController>();
        Step();
        return lobby;
    }
    // Runs no frame and does not connect, so the caller can register its handlers first and then
    // call Connect itself.
    KyGameServerConnectionController* StartGameServerController() {
        auto* go = rt::GameObject::Create("KyGameServerConnectionController");
        return go->AddComponent<KyGameServerConnectionController>();
    }

    void Step(float delta = 0.02f) { app_->Step(delta); }
    // Steps frames (a little real time each, for the sockets) until the condition holds; false after a
    // bounded number of frames.
    template <class F>
    bool Until(F&& condition, int maxFrames = 2000, float delta = 0.02f) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // defaults allow 2000 frames: at least 4 s of real time for the sockets, and 40 s on the
        // test clock, which may also let the session's own timeouts expire.
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step(delta);
        }
        // The last frame may have made the condition true, so it is tested once more.
        return condition();
    }
    // Steps frames for roughly this much real time without a condition.
    void Settle(int frames = 50) {
        // The default 50 frames take at least 100 ms of real time and move the test clock by one
        // second. It suits checks that something does not happen, where there is no condition to
        // wait for.
        for (int i = 0; i < frames; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
    }

    // Visibility is asked as well, so an error remembered by a popup that is closed does not count
    // as shown.
    bool PopupShows(PopupError error) const {
        return Popup::IsPopupVisible() && popup_->CurrentDisplayedError() == error;
    }

    std::unique_ptr<rt::Application> app_;
    std::filesystem::path dir_;
    std::string oldPersistent_;
    std::shared_ptr<TitleStorageConfig> config_;
    // Lives as long as the fixture, longer than the wrapper around it, which TearDown unregisters.
    RecordingMatch match_;
    std::unique_ptr<MatchControllerLink> previousMatch_;
    // Not owned: the component belongs to its game object and is gone after TearDown, until SetUp
    // creates a new one.
    ConnectionErrorPopup* popup_ = nullptr;
};

}  // namespace SessionTest
