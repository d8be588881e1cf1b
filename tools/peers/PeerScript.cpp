#include "PeerScript.h"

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
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) throw std::runtime_error("scenario " + path + " is not a JSON object");
    return json;
}

std::vector<Fault> ParseFaults(const nlohmann::json& scenario) {
    std::vector<Fault> faults;
    for (const auto& f : scenario.value("faults", nlohmann::json::array())) {
        Fault fault;
        fault.at = f.at("at").get<std::string>();
        fault.action = f.at("action").get<std::string>();
        fault.ms = f.value("ms", 0);
        fault.reason = f.value("reason", std::string());
        faults.push_back(fault);
    }
    return faults;
}

void Schedule::RunDue() {
    auto now = Clock::now();
    while (!items_.empty() && items_.begin()->first <= now) {
        auto action = std::move(items_.begin()->second);
        items_.erase(items_.begin());
        action();
    }
}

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
    fault.fired = false;
    return false;
}

void Log(const Options& options, const std::string& line) {
    if (options.verbose) std::cerr << line << std::endl;
}

}  // namespace Peers
