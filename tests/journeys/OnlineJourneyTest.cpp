// The online client over the scripted peers: signed in through the stand-in SDK, whose title storage names
// the lobby peer; the lobby's player record and static data, matchmaking, a PvP match on the game-server
// peer with a card played, the lobby's result and the trophies on the main menu; and the lobby going silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "JourneySteps.h"
#include "PeerJourneys.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "session/connections/KyLobbyConnectionController.h"

namespace {

namespace fs = std::filesystem;
using namespace Journeys;
using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;
using ProjectVantor::Session::KyLobbyConnectionController;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stand-in SDK's world in the journey's folder names the lobby peer in the lobby slot of the branch the
// shipped title-storage configuration asks for.
bool NameTheLobby(JourneyDriver& d, int port) {
    const fs::path state = d.Folder() / "orbitsdk" / "state.json";
    nlohmann::json world = nlohmann::json::parse(
        ReadFile(fs::exists(state) ? state : fs::path(SessionTest::SourceDir()) / "assets/orbitsdk/OrbitSdkSeed.json"), nullptr, false);
    if (!world.is_object()) return false;
    nlohmann::json& files = world["titleStorage"];
    if (!files.is_array()) files = nlohmann::json::array();
    for (auto it = files.begin(); it != files.end();) it = it->value("slot", 0) == 1 ? files.erase(it) : it + 1;
    files.push_back({{"platform", "googleplay"},
                     {"slot", 1},
                     {"branch", "test"},
                     {"build", ""},
                     {"lastUpdated", "Mon Dec 28 06:00:00 2026"},
                     {"content", {{"hostname", "127.0.0.1"}, {"port", port}}}});
    fs::create_directories(state.parent_path());
    std::ofstream(state, std::ios::trunc) << world.dump(1);
    d.Note("title storage names the lobby 127.0.0.1:" + std::to_string(port));
    return true;
}

struct LobbyScript {
    int gameServerPort = 1;
    int heartbeatIntervalMs = 200;
    std::string faults = "[]";
};

std::string WriteLobbyScenario(const fs::path& folder, const LobbyScript& script) {
    nlohmann::json s;
    s["heartbeatIntervalMs"] = script.heartbeatIntervalMs;
    s["answers"]["Register"] = {{{"message", "PlayerData"}, {"fields", {{"eulaVersionAccepted", 3}}}}};
    s["findMatch"] = {{"statuses", {"Looking", "Found"}},
                      {"statusDelayMs", 10},
                      {"foundMatch",
                       {{"address", "127.0.0.1"},
                        {"port", script.gameServerPort},
                        {"playerId", "player-online"},
                        {"sessionId", "gsess-online"}}}};
    s["matchResult"] = {{"delayMs", 400}, {"fields", {{"winner", true}, {"trophyCount", 31}}}};
    s["faults"] = nlohmann::json::parse(script.faults);
    const std::string path = (folder / "lobby.json").string();
    std::ofstream(path) << s.dump();
    return path;
}

bool LobbyConnected() {
    return KyLobbyConnectionController::HasInstance() && KyLobbyConnectionController::Instance()->IsConnectedToLobby();
}

void BootOnline(JourneyDriver& d) {
    d.SetExtraBootServices({std::string(LobbyPlayerResourcesManager::StaticType().fullName)});
}

bool OnlineRecordArrived() {
    auto* player = dynamic_cast<LobbyPlayerResourcesManager*>(ServicesManager::Get<IPlayerResourcesManager>());
    return player && player->GetEulaVersionAccepted() == 3;
}

TEST(Journeys, OnlineTheLobbyPeerSignsThePlayerInAndSendsItsRecord) {
    JourneyDriver d("online");
    PeerProcess lobby("vantor-lobby-peer", WriteLobbyScenario(d.Folder(), {}));
    ASSERT_GT(lobby.Port(), 0) << "the lobby peer did not start";
    ASSERT_TRUE(NameTheLobby(d, lobby.Port()));
    BootOnline(d);
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));
    d.Start();
    // The platform-services group carries no lobby connection controller; the first reach makes it.
    KyLobbyConnectionController::Instance();
    ASSERT_TRUE(d.WaitFor(LobbyConnected, "the lobby connected", 3000));
    ASSERT_TRUE(d.WaitFor([&] { return lobby.Received("Register") > 0; }, "the player registered", 3000));
    ASSERT_TRUE(d.WaitFor(OnlineRecordArrived, "the lobby's player record", 3000));
    ASSERT_TRUE(d.WaitFor([&] { return lobby.Received("RequestStaticData") > 0; }, "the static data asked", 3000));
}

}  // namespace
