// A busy match in the whole client offline, for the frame benchmarks and the frame count tests: a returning
// player (past the agreement and the tutorials before the main menu), the shipped game scene on the sample
// campaign's first stage, played through the developer session against the scripted game server, which keeps
// two heroes, 40 creatures and turrets and 12 shots moving (a prediction every 50 ms of real time). Run from
// the source folder (the sample stage is read from assets/samples/).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Log.h"
#include "Reflection.h"
#include "boot/ProgressSlider.h"
#include "cardmodel/Hero.h"
#include "content/assets/LDData.h"
#include "content/assets/ResourcesAssetManager.h"
#include "content/levels/GameOptionsManager.h"
#include "content/levels/TestLevels.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/ServicesProvider.h"
#include "lobby/offline/lobby/OfflineLobbyNeeds.h"
#include "playerrecord/Player.h"
#include "match/controller/GameController.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/analytics/KyEventLogQueueController.h"
#include "session/services/GameLiftNetworkingManager.h"
#include "session/services/LocalHostNetworkingManager.h"
#include "ui/Button.h"
#include "ui/Toggle.h"

#include "support/InProcessClient.h"

extern char** environ;

namespace ClientSupport::Busy {

using namespace CobbalEngine::Core;
namespace fs = std::filesystem;

inline constexpr int32_t kCrawler = -807329456;      // ObjectConfigs/Crawler
inline constexpr int32_t kTurret = 524972277;        // ObjectConfigs/Turret
inline constexpr int32_t kTurretShot = -1150360960;  // ObjectConfigs/TurretShot

struct Quiet {
    rt::Subscription sink = rt::Log::AddSink([](rt::LogType, std::string_view) {});
};

// The sample campaign's first stage with its layout, as the only chapter of the running asset service: the
// resources start carries no level design.
inline bool GiveTheClientTheSampleStage() {
    auto* assets = dynamic_cast<ResourcesAssetManager*>(ServicesManager::Get<IAssetManager>());
    std::ifstream in(fs::current_path() / "assets/samples/content/chapter1/stage_01_layout.json");
    if (!assets || !in) return false;
    std::string layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto* stage = rt::CreateInstance<test_levels::TextLevelInfo>();
    stage->SetId(1);
    stage->Set(std::move(layout));
    auto* chapter = rt::CreateInstance<test_levels::TestChapter>();
    chapter->Add(stage);
    auto* design = rt::CreateInstance<LDData>();
    design->_chapterInfos.emplace_back(chapter);
    assets->_ldData = rt::Ref<LDData>(design);
    return true;
}

// The player's data of this process, kept between the clients it starts.
inline const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("vantor-busy-match-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

// The game-server peer (beside this program) as a child process on a free port, with the given arguments
// (a scripted scenario, or the play mode over a content folder); stopped with the object. Its lines are read
// into a fixed buffer, so that a frame counting the process's allocations sees none of them.
class GameServerPeer {
public:
    explicit GameServerPeer(const std::vector<std::string>& arguments) {
        const std::string path =
            (fs::read_symlink("/proc/self/exe").parent_path() / "vantor-gameserver-peer").string();
        std::vector<std::string> args{path};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // Its first line says where it listens; the rest (one per received message) drains on a thread.
        FILE* lines = ::fdopen(out[0], "r");
        char line[256];
        if (lines && std::fgets(line, sizeof line, lines) && std::sscanf(line, "LISTENING %d", &port_) != 1)
            port_ = 0;
        drain_ = std::thread([lines] {
            char rest[256];
            while (lines && std::fgets(rest, sizeof rest, lines)) {
            }
            if (lines) std::fclose(lines);
        });
    }
    ~GameServerPeer() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
        if (drain_.joinable()) drain_.join();
    }
    GameServerPeer(const GameServerPeer&) = delete;
    GameServerPeer& operator=(const GameServerPeer&) = delete;
    int Port() const { return port_; }

private:
    pid_t pid_ = -1;
    int port_ = 0;
    std::thread drain_;
};

// The whole client in a player's data folder (this process's by default).
class Client {
public:
    explicit Client(const fs::path& folder = Folder()) : client_(ClientStart{folder, {}, {}}) {}
    void Step() { client_.Step(1.0f / 60); }
    rt::Application& App() { return client_.App(); }
    // Frames until `done`, with a little real time each for the peer's socket; false past the limit.
    template <class F>
    bool StepUntil(F done, int limit = 3600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    static bool In(const std::string& context) {
        auto* contexts = ServicesManager::Get<IContextManager>();
        return contexts && contexts->CurrentContext() == context && !contexts->InContextTransition();
    }
    // The agreement accepted through the boot screen's own controls, as a new player accepts it.
    bool AcceptTheAgreement() {
        ProgressSlider* screen = rt::FindObjectOfType<ProgressSlider>();
        if (!screen || !StepUntil([&] {
                return screen->AssetsLoaded() && screen->_eulaPanel &&
                       screen->_eulaPanel->IsActiveInHierarchy();
            }))
            return false;
        screen->_acceptEulaToggle->SetIsOn(true);
        screen->_eulaPlayGameButton->Press();
        return true;
    }
    // Past the opening tweens and the event log's first batch, which goes out once the start's records have
    // waited the queue's interval: a steady frame is what follows.
    void Settle() {
        using Kyr::Mobile::Services::KyEventLogQueueController;
        const int settle = static_cast<int>((KyEventLogQueueController::EventLogQueueFlushIntervalS + 1) * 60);
        for (int i = 0; i < settle; ++i) Step();
    }

private:
    InProcessClient client_;
};

// Makes the record in `folder` a player's past the agreement and the tutorials before the main menu.
inline bool MakeReturningPlayerIn(const fs::path& folder) {
    Client client(folder);
    if (!client.AcceptTheAgreement()) return false;
    IPlayerResourcesManager* player = ServicesManager::Get<IPlayerResourcesManager>();
    TutorialManager* tutorials = nullptr;
    if (!client.StepUntil([&] {
            tutorials = dynamic_cast<TutorialManager*>(ServicesManager::Get<ITutorialManager>());
            return tutorials && tutorials->HasTutorialBeenLoaded() && player->GetTutorialCollectionId() > 0;
        }))
        return false;
    for (Tutorial* tutorial : tutorials->GetRuntimeTutorials()) player->CompleteTutorial(tutorial);
    player->SendCompletedTutorials();
    using ProjectVantor::MobileLobby::OfflineTutorialCollections;
    if (auto last = OfflineTutorialCollections::Get().LastLevelBeforeMainMenu(player->GetTutorialCollectionId()))
        player->SetLevelDone(-*last);
    return player->LastTutorialLevelBeforeMainMenuCompleted();
}

// Once per process: a player past the agreement and the tutorials before the main menu.
inline bool MakeReturningPlayer() {
    static const bool made = MakeReturningPlayerIn(Folder());
    return made;
}

// The busy match for the running player's deck, written to a file of the folder; empty when the deck's hero
// does not resolve.
inline std::string WriteScenario() {
    auto* player = ServicesManager::Get<IPlayerResourcesManager>();
    const auto* deck = player ? player->GetCurrentDeck() : nullptr;
    auto* hero =
        deck ? ServicesManager::Get<IAssetManager>()->GetHeroByUniqueIDHash(deck->m_heroIdHashCode) : nullptr;
    if (!hero || !hero->GetPlayerConfig() || !hero->PowerCard() || deck->m_cardIdHashCodes.size() < 5)
        return {};
    const int32_t heroConfig = hero->GetPlayerConfig()->GetUniqueIdHashCode();
    rt::Json objects = rt::Json::array();
    uint32_t index = 2;
    auto add = [&](int32_t config, uint32_t owner, float x, float y, const char* type) {
        // A slot's first object is generation 1 (a hero is made whatever its generation).
        objects.push_back({{"index", index++},
                           {"generation", 1},
                           {"configGUIDHash", config},
                           {"playerId", owner},
                           {"x", x},
                           {"y", y},
                           {"objectType", type}});
    };
    add(heroConfig, 2, 4, 0, "Player");
    add(heroConfig, 3, 36, 0, "Player");
    for (int i = 0; i < 30; ++i) add(kCrawler, i % 2 ? 2 : 3, 6.0f + i, (i % 5) * 0.8f, "ObjectGeneric");
    for (int i = 0; i < 10; ++i) add(kTurret, i % 2 ? 2 : 3, 8.0f + 2.5f * i, 3, "ObjectGeneric");
    for (int i = 0; i < 12; ++i) add(kTurretShot, i % 2 ? 2 : 3, 10.0f + 2 * i, 2, "Projectile");
    rt::Json s;
    s["accept"] = {{"chapterId", 0}, {"levelId", 1}, {"isPvP", false}, {"isPvAi", false}};
    s["localPlayerId"] = 2;
    s["objects"] = objects;
    s["hand"] = std::vector<int32_t>(deck->m_cardIdHashCodes.begin(), deck->m_cardIdHashCodes.begin() + 4);
    s["nextCard"] = deck->m_cardIdHashCodes.at(4);
    s["deck"] = deck->m_cardIdHashCodes;
    s["powerGUIDHash"] = hero->PowerCard()->GetUniqueIdHashCode();
    s["mana"] = 10.0;
    s["predictionIntervalMs"] = 50;
    s["predictions"] = -1;
    const std::string path = (Folder() / "busy-match.json").string();
    std::ofstream(path) << s.dump();
    return path;
}

// The game server's session of the match: while it lives, the game scene's session is the developer one,
// pointed at the peer; the production session comes back with its end.
class BusyMatch {
public:
    // Starts the match from the client's main menu; Failure() says what went wrong, if anything did.
    explicit BusyMatch(Client& client) {
        if (!client.StepUntil([] { return Client::In("Contexts/MainMenu"); })) {
            failure_ = "the main menu was not reached";
            return;
        }
        if (!GiveTheClientTheSampleStage()) {
            failure_ = "the sample stage could not be read (run from the source folder)";
            return;
        }
        const std::string scenario = WriteScenario();
        if (scenario.empty()) {
            failure_ = "the current deck's hero does not resolve";
            return;
        }
        server_ = std::make_unique<GameServerPeer>(std::vector<std::string>{"--scenario", scenario});
        if (server_->Port() <= 0) {
            failure_ = "the game-server peer did not start";
            return;
        }
        const int port = server_->Port();
        ServicesProvider::RegisterCreateMethod<ProjectVantor::Session::GameLiftNetworkingManager>([port] {
            auto* session = rt::CreateInstance<ProjectVantor::Session::LocalHostNetworkingManager>();
            session->_port = port;
            ServicesManager::Instance()->RegisterService<INetworkingManager>(session);
        });
        sessionReplaced_ = true;
        GameOptionsManager* options = GameOptionsManager::Instance();
        options->PvE = {true, false};
        options->ChapterIndex = 0;
        options->LevelId = 1;
        auto* contexts = ServicesManager::Get<IContextManager>();
        contexts->RequestContextChange("Contexts/EmptyScene");
        contexts->RequestContextChange("Contexts/Game");
        using ProjectVantor::Match::GameController;
        if (!client.StepUntil([] {
                auto* c = GameController::Instance();
                return Client::In("Contexts/Game") && c && c->SimulationTime() > 1.0f;
            })) {
            failure_ = "the match did not start";
            return;
        }
        client.Settle();
    }
    ~BusyMatch() {
        if (!sessionReplaced_) return;
        ServicesProvider::RegisterCreateMethod<ProjectVantor::Session::GameLiftNetworkingManager>([] {});
        ProjectVantor::Session::GameLiftNetworkingManager::RegisterLoad();
    }
    BusyMatch(const BusyMatch&) = delete;
    BusyMatch& operator=(const BusyMatch&) = delete;

    const std::string& Failure() const { return failure_; }
    // The match's object views now.
    static int MatchObjects() {
        using ProjectVantor::Match::GameController;
        int views = 0;
        if (auto* controller = GameController::Instance())
            for (uint32_t i = 0; i < ProjectVantor::Match::ObjectTable::kObjectCount; ++i)
                views += controller->Objects().ViewAt(i) != nullptr;
        return views;
    }

private:
    std::unique_ptr<GameServerPeer> server_;
    std::string failure_;
    bool sessionReplaced_ = false;
};

}  // namespace ClientSupport::Busy
