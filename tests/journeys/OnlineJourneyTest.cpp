// The online client over the scripted peers: signed in through the stand-in SDK, whose title storage names
// the lobby peer; the lobby's player record and static data, matchmaking, a PvP match on the game-server
// peer with cards played to its game over, the lobby's result with trophies and a chest, both shown on the
// main menu; and the lobby going silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "JourneySteps.h"
#include "PeerJourneys.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/LoadingTimesTools.h"
#include "match/controller/GameController.h"
#include "progression/tutorial/TutorialManager.h"
#include "tutorialdefinitions/Tutorial.h"
#include "tutorialdefinitions/TutorialCollection.h"

namespace {

namespace fs = std::filesystem;
using namespace Journeys;
using CobbalEngine::Core::ITutorialManager;
using ProjectVantor::Match::GameController;

// A file that cannot be opened gives an empty string, not an error. The caller parses with
// exceptions off, so such text becomes a discarded value that fails its is_object() test.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A returning player made offline, as the lobby would keep it: the owned cards and heroes, the current deck,
// every tutorial done and the agreement's version.
// Also writes the game-server scenario of a PvP match for that player's deck into `gameServerScenario`.
nlohmann::json ReturningPlayerForTheLobby(JourneyDriver& d, std::string& gameServerScenario) {
    // The record is the return value, while the scenario's path comes back through the reference,
    // set inside the callback. If the callback does not run, the path stays empty, which the match
    // journey asserts against before starting its server.
    return LobbyRecordOfAReturningPlayer(d, [&] {
        MatchScript match;
        match.isPvP = true;
        gameServerScenario = WriteMatchScenario(d.Folder(), match);
        // The first arena is 30 wide: the two heroes stand on its ground at either end.
        nlohmann::json scenario = nlohmann::json::parse(ReadFile(gameServerScenario), nullptr, false);
        // Indexing a missing "objects" key inserts null, whose size is 0, so a scenario of another
        // shape is left as it was written. With two heroes, 4 and 26 put each 4 units from its end
        // of the 30-wide ground.
        if (scenario.is_object() && scenario["objects"].size() == 2) {
            scenario["objects"][0]["x"] = 4.0;
            scenario["objects"][1]["x"] = 26.0;
            // Rewrites the same path, so the name already stored stays valid. The temporary stream
            // closes at the end of the statement, before a peer is given the file.
            std::ofstream(gameServerScenario, std::ios::trunc) << scenario.dump();
        }
    });
}

// What the two journeys vary in the lobby's behaviour; the defaults describe a match that is won.
// WriteLobbyScenario copies the values into a file, so changes made after that call do not reach
// the lobby.
struct LobbyScript {
    nlohmann::json player = nlohmann::json::object();
    // The match journey replaces this with its peer's real port. The silent-lobby journey asks for
    // no match and leaves it alone.
    int gameServerPort = 1;
    int heartbeatIntervalMs = 200;
    int trophiesAfterTheMatch = 31;
    std::string chestWon = "Chest_PvP_Wood";
    // JSON text, not a plain name: it is parsed when the scenario is written, and malformed text
    // throws there.
    std::string faults = "[]";
};

// Turns the script into the JSON file the lobby peer is started with and returns its path. The
// folder is the journey's own, so two journeys do not overwrite each other's lobby.json.
std::string WriteLobbyScenario(const fs::path& folder, const LobbyScript& script) {
    nlohmann::json s;
    s["heartbeatIntervalMs"] = script.heartbeatIntervalMs;
    // The outer braces make an array holding one message object, so a Register is answered with a
    // list of one: the player's record.
    s["answers"]["Register"] = {{{"message", "PlayerData"}, {"fields", script.player}}};
    // The found match carries the game server's port, so that server must be running before this
    // file is written.
    s["findMatch"] = {{"statuses", {"Looking", "Found"}},
                      {"statusDelayMs", 10},
                      {"foundMatch",
                       {{"address", "127.0.0.1"},
                        {"port", script.gameServerPort},
                        {"playerId", "player-online"},
                        {"sessionId", "gsess-online"}}}};
    // Sent when the journey says the match is over, as a lobby does once its game server reports the end.
    s["matchResult"] = {{"onCommand", true},
                        {"fields",
                         {{"winner", true},
                          {"trophyCount", script.trophiesAfterTheMatch},
                          {"topTrophyCount", script.trophiesAfterTheMatch},
                          {"currentArena", 1},
                          {"topArena", 1},
                          {"pvpMatchesWonCount", 1},
                          {"currentPvPChestsCount", 1},
                          {"totalPvPChestsCount", 1},
                          {"currentPvpChests", {script.chestWon}}}}};
    s["faults"] = nlohmann::json::parse(script.faults);
    const std::string path = (folder / "lobby.json").string();
    std::ofstream(path) << s.dump();
    return path;
}

// The setup is a chain: the offline player yields the deck and the match scenario, the scenario
// starts the game server, its port goes into the lobby's script, and the lobby's port goes into
// the SDK world the client signs in through. Reordering these steps breaks the hand-over.
TEST(Journeys, OnlineSignInMatchmakingAndAPvpMatchPlayedToTheLobbysResult) {
    JourneyDriver d("online");
    LobbyScript script;
    std::string gameServerScenario;
    script.player = ReturningPlayerForTheLobby(d, gameServerScenario);
    ASSERT_TRUE(script.player.contains("decks")) << "no returning player to keep on the lobby";
    ASSERT_FALSE(gameServerScenario.empty());
    PeerProcess server("vantor-gameserver-peer", gameServerScenario);
    ASSERT_GT(server.Port(), 0) << "the game-server peer did not start";
    script.gameServerPort = server.Port();
    PeerProcess lobby("vantor-lobby-peer", WriteLobbyScenario(d.Folder(), script));
    ASSERT_TRUE(WriteTheSdkWorld(d, lobby.Port()));
    ASSERT_TRUE(SignInOnlineAtTheMainMenu(d, lobby));

    d.Note("matchmaking from the PvP section");
    ASSERT_TRUE(d.Tap("MainMenuCanvas/MainMenu/MainMenuContent/PvpButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Pvp"));
    using Timers = ProjectVantor::Services::LoadingTimesTools;
    // Checked before the press so that the timer found running afterwards can only have been
    // started by it.
    ASSERT_FALSE(Timers::StartTime(Timers::LoadingID::MATCHMAKING));
    ASSERT_TRUE(d.Tap("Pvp/ArenaStrip/StripContent/Viewport/Slides/ArenaSlideTemplate(Clone)/PlayButton"));
    EXPECT_TRUE(Timers::StartTime(Timers::LoadingID::MATCHMAKING)) << "the wait for a match is timed from the press";
    ASSERT_TRUE(
        d.WaitFor([&] { return lobby.Received("FindMatch") > 0; }, "the lobby asked for a match", 3000));
    ASSERT_TRUE(d.WaitFor([&] { return server.Received("Connect") > 0; }, "the game server joined", 3000));
    ASSERT_TRUE(d.WaitForContext("Contexts/Game", 3000));

    d.Note("the match on the game server the lobby named");
    ASSERT_TRUE(d.WaitFor(
        [] {
            auto* c = GameController::Instance();
            return c && c->SimulationTime() > 0;
        },
        "the match clock running", 3000));
    EXPECT_TRUE(GameOptionsManager::Instance()->PvP());
    EXPECT_FALSE(Timers::StartTime(Timers::LoadingID::MATCHMAKING)) << "stopped once the arena's level was loaded";
    // A full bar means the first card's play does not hang on how fast mana has grown since the
    // clock started.
    ASSERT_TRUE(
        d.WaitFor([&] { return d.ReadText("Game/MatchCanvas/HUD/Card section/Mana bar/Mana text") == "10"; },
                  "the mana bar full"));
    // Counts the PlayCard messages that reached the server, so a play is judged by what arrived
    // there and not by the client's own view.
    const auto played = [&] { return server.Received("PlayCard"); };
    ASSERT_TRUE(PlayHandCard(d, 0, played)) << "the first card was never played";
    ASSERT_TRUE(d.WaitFor([] { return !GameController::Instance()->CardIsBeingPlayed(); },
                          "the first card's play over"));
    // Waits out the first play, then uses another slot, so the second play does not depend on what
    // slot 0 holds by now.
    ASSERT_TRUE(PlayHandCard(d, 2, played)) << "the second card was never played";
    ASSERT_TRUE(d.WaitFor([] { return GameController::Instance() && GameController::Instance()->GameOver(); },
                          "the game over", 6000));

    d.Note("the lobby's result of the match");
    // The client waits for the lobby's word before its result screen.
    d.Frames(120);
    // The 120 frames matter: checked right at the game over, this would pass even for a client
    // that opened the result screen a moment too early.
    EXPECT_NE(d.CurrentContext(), "Contexts/PvpResult") << "the result screen came before the lobby's result";
    // The script marks the result as sent on command, so the lobby has held it back until this
    // call.
    ASSERT_TRUE(lobby.Command("matchResult"));
    ASSERT_TRUE(d.WaitForContext("Contexts/PvpResult", 3000));
    auto* options = GameOptionsManager::Instance();
    EXPECT_EQ(options->GameOverResult, GameOptionsManager::GameOverType::Won);
    EXPECT_EQ(options->NewPvpChest, script.chestWon);
    ASSERT_TRUE(d.WaitFor([&] { return !d.InTransition(); }, "the result screen settled"));
    // The lobby sends a total, 31, and the screen shows it as a gain, "+31". The two agree for a
    // player who begins with no trophies; a starting count in the record would need a different
    // expectation.
    EXPECT_EQ(d.ReadText("ResultCanvas/PvpResult/Panel/Trophy count"),
              "+" + std::to_string(script.trophiesAfterTheMatch));
    EXPECT_TRUE(d.Find("ResultCanvas/PvpResult/Panel/Chest reward")) << "the won chest is not shown";
    // The match's session is gone and told the game server so.
    EXPECT_TRUE(d.WaitFor([&] { return server.Received("Disconnect") > 0; }, "the session's disconnect"));

    d.Note("back on the main menu's PvP section: the trophies and the new chest");
    ASSERT_TRUE(d.Tap("ResultCanvas/PvpResult/Panel/Continue button"));
    ASSERT_TRUE(d.WaitForContext("Contexts/Pvp", 3000));
    ASSERT_TRUE(d.WaitFor([&] { return !d.InTransition(); }, "the PvP section settled"));
    // Polls because the text may be refreshed after the section has opened. On a timeout the text
    // actually shown is printed.
    EXPECT_TRUE(d.WaitFor(
        [&] {
            return d.ReadText("Pvp/PvpContent/TrophyBar/Trophies") ==
                   std::to_string(script.trophiesAfterTheMatch);
        },
        "the trophies on the PvP section", 120))
        << d.ReadText("Pvp/PvpContent/TrophyBar/Trophies");
    ASSERT_TRUE(d.Tap("Pvp/PvpContent/ChestsButton"));
    ASSERT_TRUE(d.WaitForContext("Contexts/PvpChests"));
    EXPECT_TRUE(d.WaitFor([&] { return d.Find("PvpChests/PvpChestsContent/PvpChestPanel/Slot0") != nullptr; },
                          "the new chest in its slot", 120));
    // Meaningful only after Slot0 has appeared, since an unfilled panel would lack Slot1 as well.
    // The result lists one chest, so one slot is expected.
    EXPECT_FALSE(d.Find("PvpChests/PvpChestsContent/PvpChestPanel/Slot1")) << "one chest was won, not two";
    EXPECT_FALSE(SessionTest::Popup::IsPopupVisible());
}

// No game server is started, as the journey stays on the main menu. It checks both sides of the
// silence limit: still connected shortly before it, the E1001 popup after it, then a new
// registration.
TEST(Journeys, OnlineALobbyGoneSilentShowsE1001AndTheClientSignsInAgain) {
    JourneyDriver d("lobby-silent");
    LobbyScript script;
    std::string gameServerScenario;
    script.player = ReturningPlayerForTheLobby(d, gameServerScenario);
    ASSERT_TRUE(script.player.contains("decks")) << "no returning player to keep on the lobby";
    // After the record the lobby says nothing more: no heartbeat ever comes.
    script.heartbeatIntervalMs = 0;
    PeerProcess lobby("vantor-lobby-peer", WriteLobbyScenario(d.Folder(), script));
    ASSERT_TRUE(WriteTheSdkWorld(d, lobby.Port()));
    ASSERT_TRUE(SignInOnlineAtTheMainMenu(d, lobby));
    EXPECT_FALSE(SessionTest::Popup::IsPopupVisible());

    d.Note("a minute without a heartbeat");
    // Fifty frames of one second each make 50 seconds, just short of the minute, so the connection
    // must still be up and no popup shown.
    d.Frames(50, 1.0f);
    EXPECT_TRUE(LobbyConnected()) << "the lobby was closed before a minute of silence";
    EXPECT_FALSE(SessionTest::Popup::IsPopupVisible());
    ASSERT_TRUE(d.WaitForText("E1001", 1200));
    EXPECT_EQ(d.CurrentContext(), "Contexts/MainMenu");

    d.Note("the reconnection meets a healthy lobby");
    // The peer's count runs from its start and the first sign-in already made one, so two means
    // the client registered again.
    ASSERT_TRUE(
        d.WaitFor([&] { return lobby.Received("Register") >= 2; }, "the player registered again", 3000));
    // Both conditions must hold in the same frame: a restored connection with the popup still up,
    // or a closed popup with no lobby, does not count as recovered.
    ASSERT_TRUE(d.WaitFor([] { return LobbyConnected() && !SessionTest::Popup::IsPopupVisible(); },
                          "the popup gone with the lobby back", 3000));
}

}  // namespace
