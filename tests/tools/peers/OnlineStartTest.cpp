// The client executable started online from its command line: title storage in its data folder names the
// scripted lobby, and with --online it signs in there and reaches the main menu; without it, it never dials.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "session/SessionTestSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path Client() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "vantor";
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stand-in SDK's world of a new install (the shipped seed), its title storage naming the lobby's port.
void WriteTheSdkWorld(const fs::path& data, int lobbyPort) {
    nlohmann::json world =
        nlohmann::json::parse(ReadFile(SessionTest::SourceDir() + "/assets/orbitsdk/OrbitSdkSeed.json"));
    for (auto& file : world["titleStorage"])
        if (file.value("slot", 0) == 1 && file.value("branch", std::string()) == "test")
            file["content"]["port"] = lobbyPort;
    fs::create_directories(data / "orbitsdk");
    std::ofstream(data / "orbitsdk" / "state.json") << world.dump(1);
}

// The client run headless in `data` until `done` holds or it ends (bounded by its frames); its log.
std::string RunTheClient(const fs::path& data, std::vector<std::string> args, int frames,
                         const std::function<bool()>& done) {
    args.insert(args.begin(), {Client().string(), "--headless", "--frames", std::to_string(frames)});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string dataVariable = "VANTOR_DATA=" + data.string();
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("VANTOR_DATA=", 0) != 0) env.push_back(*e);
    env.push_back(dataVariable.data());
    env.push_back(nullptr);
    const std::string log = (data / "client.log").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {};
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (done()) {
            ::kill(pid, SIGTERM);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ReadFile(log);
}

TEST(OnlineStartTest, WithOnlineTheClientSignsInOnTheLobbyTitleStorageNamesAndReachesTheMainMenu) {
    if (!fs::exists(Client())) GTEST_SKIP() << "the client is not built beside the tests";
    // The desk's lobby, with a returning player: the agreement accepted and the first-time tutorial done.
    nlohmann::json scenario =
        nlohmann::json::parse(ReadFile(SessionTest::SourceDir() + "/tools/peers/play/lobby.json"));
    auto& record = scenario["answers"]["Register"][0]["fields"];
    record["eulaVersionAccepted"] = 1;
    record["lastTutorialLevelCompleted"] = true;
    record["completedTutorialsData"] = {{{"tutorialId", 100}, {"tutorialVersion", 1}},
                                        {{"tutorialId", 200}, {"tutorialVersion", 1}}};
    const fs::path folder = fs::temp_directory_path() / ("vantor-online-start-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "lobby.json") << scenario.dump();
    // The tables it names beside it.
    for (const auto& file : scenario.value("staticRowsFiles", nlohmann::json::array()))
        fs::copy_file(SessionTest::SourceDir() + "/tools/peers/play/" + file.get<std::string>(),
                      folder / file.get<std::string>(), fs::copy_options::overwrite_existing);

    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool online;
    };
    for (const Case& c : {Case{"--online", {"--online"}, true}, Case{"a plain start", {}, false}}) {
        SCOPED_TRACE(c.what);
        SessionTest::PeerProcess lobby("vantor-lobby-peer", (folder / "lobby.json").string());
        ASSERT_GT(lobby.Port(), 0);
        const fs::path data = folder / (c.online ? "online" : "offline");
        fs::create_directories(data);
        WriteTheSdkWorld(data, lobby.Port());
        const auto atTheMainMenu = [&] {
            return ReadFile(data / "client.log").find("Requesting context: Contexts/MainMenu") !=
                   std::string::npos;
        };
        // Bounded by its frames: 1,800 at 60 a second end it after 30 s whatever happens.
        const std::string log =
            RunTheClient(data, c.args, c.online ? 1800 : 300, [&] { return c.online && atTheMainMenu(); });
        if (c.online) {
            EXPECT_NE(log.find("Requesting context: Contexts/MainMenu"), std::string::npos)
                << log.substr(0, 4000);
            EXPECT_EQ(lobby.Received("Register"), 1);
            EXPECT_GT(lobby.Received("RequestStaticData"), 0);
        } else {
            // The offline start never dials, even with a lobby named and listening; its new player stays at
            // the agreement.
            EXPECT_EQ(lobby.Received("Register"), 0);
            EXPECT_EQ(log.find("Requesting context: Contexts/MainMenu"), std::string::npos);
        }
    }
    fs::remove_all(folder);
}

}  // namespace
