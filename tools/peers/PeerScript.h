// PeerScript: what the two peers share: the command line, the scenario file, the clock of scheduled sends
// and the faults a scenario can inject at a named moment ("at"): drop (close at once), stall (neither read
// nor write for "ms"), garbage (a frame of an unknown type and junk bytes), oversized (a length above any
// cap), silent (send nothing more, keep reading), refuse (refuse the client), disconnect (the peer's own
// disconnect message, with "reason" for the lobby).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PeerWire.h"

namespace Peers {

using Clock = std::chrono::steady_clock;

struct Fault {
    std::string at;
    std::string action;
    int ms = 0;
    std::string reason;
    bool fired = false;
};

struct Options {
    std::string scenarioPath;
    uint16_t port = 0;
    uint16_t gameServerPort = 0;           // lobby: overrides the found match's port
    std::vector<std::string> recordPaths;  // lobby: player-record files laid in turn over its PlayerData
    std::string keepPath;                  // lobby: the player's progress kept between runs (KeptRecord)
    bool verbose = false;
    bool play = false;        // game server: the play mode (PlayMatch) instead of a scripted match
    std::string contentPath;  // play mode: the content folder (assets/resources)
    float matchSeconds = 0;   // play mode: a shorter time limit than the level's (0: the level's)
};

// Parses --scenario, --port, --game-server-port, --record, --keep, --verbose, --play, --content,
// --match-seconds; exits with a usage line on bad
// arguments. A scenario is needed unless --play is given.
Options ParseOptions(int argc, char** argv, const char* usage);
nlohmann::json LoadScenario(const std::string& path);
// Lays the fields of `record` (a player record's fields by their message names) over those of every
// PlayerData answer of the scenario, so that one scenario serves a player at any point of the game: a field
// replaces the scenario's, except in the lists of cards, heroes, fog sections and completed tutorials, where
// an entry is laid over the scenario's entry of the same id (or added). Throws when the scenario sends no
// PlayerData.
void LayRecordOver(nlohmann::json& scenario, const nlohmann::json& record);
std::vector<Fault> ParseFaults(const nlohmann::json& scenario);

// Sends and actions due later, in time order.
class Schedule {
public:
    void At(Clock::time_point when, std::function<void()> action) { items_.emplace(when, std::move(action)); }
    void After(int ms, std::function<void()> action) {
        At(Clock::now() + std::chrono::milliseconds(ms), std::move(action));
    }
    void RunDue();
    void Clear() { items_.clear(); }

private:
    std::multimap<Clock::time_point, std::function<void()>> items_;
};

// The shared fault actions; true when the fault consumed the moment (the peer does nothing else for it).
struct FaultState {
    bool silent = false;
    Clock::time_point stalledUntil{};
    bool Stalled() const { return Clock::now() < stalledUntil; }
};
bool ApplyCommonFault(Fault& fault, PeerConnection& connection, FaultState& state);
// The first unfired fault at this moment, or null.
Fault* FaultAt(std::vector<Fault>& faults, const std::string& at);

void Log(const Options& options, const std::string& line);

}  // namespace Peers
