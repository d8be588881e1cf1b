// What the journeys over the scripted peers share: the sample chapter given to the running client's asset
// service, a game-server scenario for the player's current deck, and the developer session pointed at a peer.
#pragma once

#include <functional>

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "../session/SessionTestSupport.h"
#include "JourneyDriver.h"

namespace Journeys {

using SessionTest::PeerProcess;

struct MatchScript {
    bool isPvP = false;
    int predictions = 150;  // before the scripted game over (-1: never)
    int gameOverAfterPlays = -1;  // the game over follows that many plays instead (-1: not by plays)
    bool localPlayerWins = true;
    std::string faults = "[]";  // the scenario's "faults" list, as JSON
};
// A game-server scenario for the running player's current deck (its hero, power and first five cards), in
// `folder`; empty (with a log line) when the deck's hero cannot be resolved.
std::string WriteMatchScenario(const std::filesystem::path& folder, const MatchScript& script);

// While it lives, the game scene's production session is replaced by the developer session on
// 127.0.0.1:`port`, as a developer's configuration does.
class DeveloperSession {
public:
    explicit DeveloperSession(int port);
    ~DeveloperSession();
    DeveloperSession(const DeveloperSession&) = delete;
    DeveloperSession& operator=(const DeveloperSession&) = delete;
};

// From the main menu through the PvE section and the chapter map to the stage of `pin`'s level info and its
// play button, into the match; true once the game context is entered. The offline player is first given the
// level that lists the campaign.
bool StartStageFromTheChapterMap(JourneyDriver& d, int pin);

// Plays the hand card at `index` as a player would: dropped in the middle of the level and, where the card
// refuses that place (what is allowed depends on where the heroes stand by then), on the next spot along the
// level, until `played` counts one more play. False when no spot took it.
bool PlayHandCard(JourneyDriver& d, int index, const std::function<int()>& played);

// The online client's set-up: the lobby's record of a returning player made offline in `d`'s folder (the
// owned cards and heroes, the current deck, every tutorial done, the agreement's version; the client is
// stopped afterwards, after `beforeStop` ran on the player's running client), empty when the player could not
// be made.
nlohmann::json LobbyRecordOfAReturningPlayer(JourneyDriver& d, const std::function<void()>& beforeStop = {});
// The stand-in SDK's world in the journey's folder (from the shipped seed the first time), as the client
// reads it at its next start: its title storage names the lobby at 127.0.0.1:`lobbyPort`.
bool WriteTheSdkWorld(JourneyDriver& d, int lobbyPort);
// The lobby connection controller exists and is connected.
bool LobbyConnected();
// The online client booted against `lobby` up to the main menu: signed in, the lobby's record and static
// data received. The SDK world must name the lobby (WriteTheSdkWorld).
bool SignInOnlineAtTheMainMenu(JourneyDriver& d, PeerProcess& lobby);

}  // namespace Journeys
