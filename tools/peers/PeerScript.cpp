/*
 * Prepares what a peer runs from and carries out its timed and injected behaviour. The options
 * name a scenario, which is parsed into JSON, may be changed in place by player records, and
 * yields the list of faults. At a named moment a peer looks up a fault with FaultAt and hands it
 * to ApplyCommonFault, which marks it fired or gives it back for the peer to handle itself.
 * Schedule holds delayed actions until RunDue is called; nothing here runs on a thread or timer of
 * its own.
 */
#include "PeerScript.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <stdexcept>

namespace Peers {

Options ParseOptions(int argc, char** argv, const char* usage) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it. The following
        // argument is taken whatever it looks like: in "--port --verbose" the second word is read
        // as the number, fails to parse and ends in the usage exit.
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << usage << "\n";
                std::exit(2);
            }
            return argv[++i];
        };
        try {
            if (a == "--scenario")
                o.scenarioPath = next();
            else if (a == "--port")
                o.port = static_cast<uint16_t>(std::stoul(next()));
            else if (a == "--game-server-port")
                o.gameServerPort = static_cast<uint16_t>(std::stoul(next()));
            else if (a == "--record")
                o.recordPaths.push_back(next());
            else if (a == "--keep")
                o.keepPath = next();
            else if (a == "--verbose")
                o.verbose = true;
            else if (a == "--play")
                o.play = true;
            else if (a == "--content")
                o.contentPath = next();
            else if (a == "--match-seconds")
                o.matchSeconds = std::stof(next());
            else
                throw std::invalid_argument(a);
        } catch (const std::exception&) {
            // Unknown flags and numbers that std::stoul or std::stof cannot read both arrive here
            // as exceptions.
            std::cerr << usage << "\n";
            std::exit(2);
        }
    }
    if (o.scenarioPath.empty() && !o.play) {
        std::cerr << usage << "\n";
        std::exit(2);
    }
    return o;
}

nlohmann::json LoadScenario(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read scenario " + path);
    // With exceptions turned off, bad syntax gives a discarded value, which is not an object, so
    // the next check covers broken and wrongly shaped files alike.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) throw std::runtime_error("scenario " + path + " is not a JSON object");
    return json;
}

namespace {

// The record's lists whose entries name what they are about: laid over entry by entry, by that id.
const std::map<std::string, std::string> kListsById = {{"cards", "cardId"},
                                                       {"heroes", "heroId"},
                                                       {"fogSections", "sectionId"},
                                                       {"completedTutorialsData", "tutorialId"}};

// Merges in place. With cards [{cardId 7, level 1}] in the scenario and [{cardId 7, level 3},
// {cardId 9}] in the record, card 7 ends at level 3, keeps its other keys, and card 9 is appended.
// The search is repeated for each entry, so one appended earlier can be matched by a later one
// with the same id.
void LayFieldsOver(nlohmann::json& fields, const nlohmann::json& record) {
    for (const auto& [name, value] : record.items()) {
        const auto byId = kListsById.find(name);
        if (byId == kListsById.end() || !value.is_array() || !fields.contains(name) ||
            !fields[name].is_array()) {
            fields[name] = value;
            continue;
        }
        nlohmann::json& list = fields[name];
        for (const auto& entry : value) {
            auto same = std::find_if(list.begin(), list.end(), [&](const nlohmann::json& e) {
                return e.is_object() && entry.is_object() &&
                       e.value(byId->second, nlohmann::json()) == entry.value(byId->second, nlohmann::json());
            });
            if (same != list.end())
                same->update(entry);
            else
                list.push_back(entry);
        }
    }
}

}  // namespace

void LayRecordOver(nlohmann::json& scenario, const nlohmann::json& record) {
    bool laid = false;
    auto answers = scenario.find("answers");
    if (answers != scenario.end() && answers->is_object())
        for (auto& [name, sends] : answers->items())
            for (auto& send : sends)
                if (send.value("message", std::string()) == "PlayerData") {
                    // A PlayerData without "fields" gets them here: operator[] inserts a null,
                    // which turns into an object on the first field assigned.
                    LayFieldsOver(send["fields"], record);
                    laid = true;
                }
    if (!laid) throw std::runtime_error("the scenario sends no PlayerData to lay the record over");
}

std::vector<Fault> ParseFaults(const nlohmann::json& scenario) {
    std::vector<Fault> faults;
    for (const auto& f : scenario.value("faults", nlohmann::json::array())) {
        Fault fault;
        // The moment and the action are required, since at() throws when a key is missing; the
        // delay and the reason fall back to 0 and empty.
        fault.at = f.at("at").get<std::string>();
        fault.action = f.at("action").get<std::string>();
        fault.ms = f.value("ms", 0);
        fault.reason = f.value("reason", std::string());
        faults.push_back(fault);
    }
    return faults;
}

void Schedule::RunDue() {
    // The time is read once, so an action that schedules more work for a later moment leaves it to
    // the next call.
    auto now = Clock::now();
    while (!items_.empty() && items_.begin()->first <= now) {
        // The action is moved out and its entry erased before it runs, so it may add entries or
        // clear the schedule without destroying itself midway.
        auto action = std::move(items_.begin()->second);
        items_.erase(items_.begin());
        action();
    }
}

// The result points into the vector, so it holds only until that vector is changed. Two faults at
// the same moment are handed out one by one, in list order, as each is marked fired.
Fault* FaultAt(std::vector<Fault>& faults, const std::string& at) {
    for (auto& f : faults)
        if (!f.fired && f.at == at) return &f;
    return nullptr;
}

bool ApplyCommonFault(Fault& fault, PeerConnection& connection, FaultState& state) {
    fault.fired = true;
    if (fault.action == "drop") {
        connection.Close();
        return true;
    }
    if (fault.action == "stall") {
        state.stalledUntil = Clock::now() + std::chrono::milliseconds(fault.ms);
        return true;
    }
    if (fault.action == "garbage") {
        // A well-framed message of a type no family has, then its junk.
        connection.SendRaw({0, 0, 0, 8, 0xFF, 0xEE, 0xDE, 0xAD, 0xBE, 0xEF, 0x01, 0x02});
        return false;
    }
    if (fault.action == "oversized") {
        connection.SendRaw({0x7F, 0xFF, 0xFF, 0xFF, 0x01, 0x02});
        return true;
    }
    if (fault.action == "silent") {
        state.silent = true;
        return true;
    }
    // Actions not handled above, such as refuse and disconnect, are put back to unfired so that
    // the peer can still act on the same fault.
    fault.fired = false;
    return false;
}

void Log(const Options& options, const std::string& line) {
    if (options.verbose) std::cerr << line << std::endl;
}

}  // namespace Peers
