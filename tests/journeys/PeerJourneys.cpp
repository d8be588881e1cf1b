/*
 * Prepares the input of the scripted peers and drives the client through the steps that the
 * journeys on them share. WriteMatchScenario reads the running client's services, so the client
 * must be started before it; a match journey then starts the peer on that file, holds a
 * DeveloperSession for the peer's port and enters the stage. For an online journey the lobby
 * record comes from an offline run that is stopped again, and the SDK world has to name the
 * lobby's port before SignInOnlineAtTheMainMenu starts the client. Failure is told by the return
 * value: an empty path, a null record or false.
 */
#include "PeerJourneys.h"

#include <fstream>

#include "JourneySteps.h"
#include "cardmodel/Hero.h"
#include "boot/ProgressSlider.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "playerrecord/Player.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "tutorialdefinitions/Tutorial.h"
#include "tutorialdefinitions/TutorialCollection.h"
#include "rendering/Screen.h"
#include "session/connections/KyLobbyConnectionController.h"
#include "session/SessionRegistration.h"

namespace Journeys {

using CobbalEngine::Core::IAssetManager;
using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;

// Each lookup depends on the one before, so a missing player, deck or hero ends in the same null
// hero and one message. The returned path is what a peer process takes as its scenario.
std::string WriteMatchScenario(const std::filesystem::path& folder, const MatchScript& script) {
    auto* player = ServicesManager::Get<IPlayerResourcesManager>();
    auto* assets = ServicesManager::Get<IAssetManager>();
    const auto* deck = player ? player->GetCurrentDeck() : nullptr;
    auto* hero = deck ? assets->GetHeroByUniqueIDHash(deck->m_heroIdHashCode) : nullptr;
    // Five cards are the least that work: the first four become the hand and the fifth, at index
    // 4, the next card.
    if (!hero || !hero->GetPlayerConfig() || !hero->PowerCard() || deck->m_cardIdHashCodes.size() < 5) {
        std::fprintf(stderr, "[journey] the current deck's hero, power or cards do not resolve\n");
        return {};
    }
    // Both heroes are built from this one configuration, so the rival is a copy of the player's
    // own hero.
    const int32_t config = hero->GetPlayerConfig()->GetUniqueIdHashCode();
    rt::Json s;
    s["accept"] = {{"chapterId", 0}, {"levelId", 1}, {"isPvP", script.isPvP}, {"isPvAi", false}};
    // The local player is 2 and the rival 3; the objects and the winner below use the same two
    // numbers.
    s["localPlayerId"] = 2;
    // On free ground of the sample stage (its platforms stand at x 5 to 11, 20 to 26, 27 to 34 and 36): the
    // scripted heroes walk slowly to the right, and a card that needs free ground is played beside them.
    s["objects"] = rt::Json::array({{{"index", 2},
                                     {"configGUIDHash", config},
                                     {"playerId", 2},
                                     {"x", 12.0},
                                     {"y", 0.0},
                                     {"objectType", "Player"}},
                                    {{"index", 3},
                                     {"configGUIDHash", config},
                                     {"playerId", 3},
                                     {"x", 34.5},
                                     {"y", 0.0},
                                     {"objectType", "Player"}}});
    // With a deck of A, B, C, D, E, F the hand is A to D, the next card is E, and the deck entry
    // still lists all six.
    s["hand"] = std::vector<int32_t>(deck->m_cardIdHashCodes.begin(), deck->m_cardIdHashCodes.begin() + 4);
    s["nextCard"] = deck->m_cardIdHashCodes.at(4);
    s["deck"] = deck->m_cardIdHashCodes;
    s["powerGUIDHash"] = hero->PowerCard()->GetUniqueIdHashCode();
    s["mana"] = 10.0;
    s["cardCost"] = 1.0;
    s["predictionIntervalMs"] = 20;
    s["predictions"] = script.predictions;
    s["gameOverAfterPlays"] = script.gameOverAfterPlays;
    // A win names player 2, the local one, and a loss names player 3.
    s["gameOver"] = {{"winnerId", script.localPlayerWins ? 2 : 3}, {"lossReason", 0}};
    s["faults"] = rt::Json::parse(script.faults);
    const std::string path = (folder / "gameserver.json").string();
    // The stream is a temporary, closed at the end of this statement, so the file is written out
    // before a peer is given its path.
    std::ofstream(path) << s.dump();
    return path;
}

// The session choice outlives this object's constructor as global state, so the object must stay
// in scope for the whole match; its destructor puts the production session back.
DeveloperSession::DeveloperSession(int port) {
    ProjectVantor::Session::PlayOnTheLocalServer(port);
}

DeveloperSession::~DeveloperSession() {
    ProjectVantor::Session::UseTheProductionSession();
}

bool StartStageFromTheChapterMap(JourneyDriver& d, int pin) {
    // The player's level that lists the campaign, reached as a reward would reach it.
    ProjectVantor::MobileLobby::FakeMobileLobby::Instance().SetExperience(100);
    // The new experience gets two frames to reach the menu before the button is tapped.
    d.Frames(2);
    if (!d.Tap("MainMenuCanvas/MainMenu/MainMenuContent/PveButton")) return false;
    char pinName[16];
    // Two digits at least: pin 1 becomes LevelPin_01 and pin 12 LevelPin_12.
    std::snprintf(pinName, sizeof pinName, "LevelPin_%02d", pin);
    return d.WaitForContext("Contexts/Pve") &&
           d.Tap("Pve/PveContent/Slides/WorldSlide(Clone)/ExploreButton") &&
           d.WaitForContext("Contexts/PveMap") &&
           d.Tap(std::string(
                     "Pve/PveMap/PveMapContent/MapScroll/MapContent/ChapterMap(Clone)/MissionButtons/") +
                 pinName) &&
           d.WaitForContext("Contexts/PveLevelInfo") &&
           d.Tap("PveLevelInfo/PveLevelInfoContent/Box/StartButton") &&
           d.WaitForContext("Contexts/Game", 3000);
}

bool PlayHandCard(JourneyDriver& d, int index, const std::function<int()>& played) {
    // Shares of the screen's width and height, tried in this order. On a 1000 x 500 screen the
    // first drop is at 500, 300 and the second at 350, 300.
    static constexpr float kSpots[][2] = {{0.5f, 0.6f},  {0.35f, 0.6f}, {0.65f, 0.6f},
                                          {0.5f, 0.45f}, {0.25f, 0.5f}, {0.75f, 0.5f}};
    // Taken once for all the spots, so a play that is counted late, during the next spot's wait,
    // still ends the search with success.
    const int before = played();
    const std::string card = "Game/MatchCanvas/HUD/Card section/Cards container/Card slot " +
                             std::to_string(index) + "/Card " + std::to_string(index);
    for (const auto& spot : kSpots) {
        // What covers the match for a while (a screen that waits on a slow load) is waited out, not dragged
        // into.
        if (!d.WaitUntilUncovered(card) ||
            !d.Drag(card, {rt::Screen::GetWidth() * spot[0], rt::Screen::GetHeight() * spot[1]}))
            return false;
        // The count comes from the caller, so a play shows some frames after the drop; a spot is
        // given up after 300 frames without one.
        for (int frame = 0; frame < 300 && played() == before; ++frame) d.Frames(1);
        if (played() > before) return true;
        d.Note("the card took no play there: the next spot");
    }
    return false;
}

nlohmann::json LobbyRecordOfAReturningPlayer(JourneyDriver& d, const std::function<void()>& beforeStop) {
    d.Start();
    // Stays null until the first field is set, which is how the early return tells a caller that
    // there is no record.
    nlohmann::json record;
    if (!AcceptTheAgreement(d) || !CompleteTheTutorialsThroughTheRecord(d)) {
        d.Stop();
        return record;
    }
    // These services belong to the running client, so everything is copied into the record before
    // the stop below.
    auto* player = ServicesManager::Get<IPlayerResourcesManager>();
    auto* tutorials =
        dynamic_cast<TutorialManager*>(ServicesManager::Get<CobbalEngine::Core::ITutorialManager>());
    // SignInOnlineAtTheMainMenu waits for this same version to recognise that the record has
    // arrived.
    record["eulaVersionAccepted"] = ProgressSlider::CURRENT_EULA_VERSION;
    record["playerLevel"] = 5;
    record["experience"] = 100;
    record["currentArena"] = 1;
    record["topArena"] = 1;
    record["lastTutorialLevelCompleted"] = true;
    record["tutorialCollectionSet"] = true;
    record["tutorialCollectionId"] = player->GetTutorialCollectionId();
    // Made an array first, so a player without cards gets an empty list and not a missing field;
    // the heroes and tutorials are treated alike.
    record["cards"] = nlohmann::json::array();
    if (const auto* cards = player->GetUnlockedGadgets())
        for (const auto& c : *cards)
            record["cards"].push_back({{"cardId", c.m_idHashCode}, {"cardLevel", c.m_level}});
    record["heroes"] = nlohmann::json::array();
    if (const auto* heroes = player->GetUnlockedHeroes())
        for (const auto& h : *heroes)
            record["heroes"].push_back({{"heroId", h.m_idHashCode}, {"heroLevel", h.m_level}});
    if (const auto* deck = player->GetCurrentDeck())
        record["decks"] = {{{"heroId", deck->m_heroIdHashCode}, {"cardIds", deck->m_cardIdHashCodes}}};
    // The deck list holds the current deck alone, so its index is 0.
    record["currentDeckIndex"] = 0;
    record["completedTutorialsData"] = nlohmann::json::array();
    if (TutorialCollection* collection = tutorials ? tutorials->GetCurrentTutorialCollection() : nullptr)
        for (const auto& t : collection->m_tutorials)
            if (t)
                record["completedTutorialsData"].push_back(
                    {{"tutorialId", t->m_tutorialId}, {"tutorialVersion", t->m_tutorialVersion}});
    if (beforeStop) beforeStop();
    d.Stop();
    return record;
}

bool WriteTheSdkWorld(JourneyDriver& d, int lobbyPort) {
    const std::filesystem::path state = d.Folder() / "orbitsdk" / "state.json";
    // A state left by an earlier run is kept and changed, and the seed serves when there is none.
    const std::filesystem::path from =
        std::filesystem::exists(state)
            ? state
            : std::filesystem::path(SessionTest::SourceDir()) / "assets/orbitsdk/OrbitSdkSeed.json";
    std::ifstream in(from, std::ios::binary);
    // With exceptions off, a missing or broken file gives a discarded value, which is no object
    // and ends here.
    nlohmann::json world = nlohmann::json::parse(in, nullptr, false);
    if (!world.is_object()) return false;
    nlohmann::json& files = world["titleStorage"];
    if (!files.is_array()) files = nlohmann::json::array();
    // Drops the former entry of slot 1, so a second call with another port replaces the lobby and
    // does not add one. An entry without a slot reads as 0 and stays; erase already returns the
    // next position.
    for (auto it = files.begin(); it != files.end();)
        it = it->value("slot", 0) == 1 ? files.erase(it) : it + 1;
    files.push_back({{"platform", "googleplay"},
                     {"slot", 1},
                     {"branch", "test"},
                     {"build", ""},
                     {"lastUpdated", "Mon Dec 28 06:00:00 2026"},
                     {"content", {{"hostname", "127.0.0.1"}, {"port", lobbyPort}}}});
    // An output stream does not create folders, and on the first run this one may not exist.
    std::filesystem::create_directories(state.parent_path());
    std::ofstream(state, std::ios::trunc) << world.dump(1);
    d.Note("title storage names the lobby 127.0.0.1:" + std::to_string(lobbyPort));
    return true;
}

bool LobbyConnected() {
    using ProjectVantor::Session::KyLobbyConnectionController;
    // Asked from the first frames on, when there may be no controller yet, so its existence is
    // tested first.
    return KyLobbyConnectionController::HasInstance() &&
           KyLobbyConnectionController::Instance()->IsConnectedToLobby();
}

bool SignInOnlineAtTheMainMenu(JourneyDriver& d, PeerProcess& lobby) {
    // A peer without a port did not start, and there is nothing to dial.
    if (lobby.Port() <= 0) return false;
    // The extra service and the pace are set before the start, since the boot is what uses them.
    d.SetExtraBootServices({std::string(LobbyPlayerResourcesManager::StaticType().fullName)});
    d.SetRealTimePerFrame(std::chrono::milliseconds(1));
    d.Start();
    auto recordArrived = [] {
        // The cast fails for any other resources manager, so an offline player's matching version
        // cannot pass for the lobby's record.
        auto* player =
            dynamic_cast<LobbyPlayerResourcesManager*>(ServicesManager::Get<IPlayerResourcesManager>());
        return player && player->GetEulaVersionAccepted() == ProgressSlider::CURRENT_EULA_VERSION;
    };
    // The client dials by itself: the platform-services group carries the lobby controller.
    return d.WaitFor(LobbyConnected, "the lobby connected", 3000) &&
           d.WaitFor([&] { return lobby.Received("Register") > 0; }, "the player registered", 3000) &&
           d.WaitFor(recordArrived, "the lobby's player record", 3000) &&
           d.WaitFor([&] { return lobby.Received("RequestStaticData") > 0; }, "the static data asked",
                     3000) &&
           d.WaitForContext("Contexts/MainMenu", 3000);
}

}  // namespace Journeys
