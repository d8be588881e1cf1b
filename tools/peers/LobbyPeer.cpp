// The scripted lobby: answers authentication, player data, static data, matchmaking (statuses, then the
// game server of the match), the match result, store-purchase fulfilments and heartbeats from a scenario
// file, one client at a time.
// Prints "LISTENING <port>" once it listens. A line "matchResult" on its standard input sends the scenario's
// match result at once (what the lobby does when the game server reports the end of a match); "matchResult"
// followed by a JSON object sends it with those fields over the scenario's. The result names the level and
// the kind of the match last asked for, unless the scenario's fields do; "cardsPlayed N" before it tells how
// many cards the match played, for the daily quests the scenario counts. Each --record file is laid over the
// player record the scenario sends, so that one scenario serves a player at any point of the game; with
// --keep the player's progress (agreement, tutorials) is kept in a file between runs and laid over it too.
// See docs/peers.md.
#include <poll.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <utility>

#include "JsonFields.h"
#include "KeptRecord.h"
#include "LobbyPurchases.h"
#include "PeerScript.h"
#include "net/messaging/ClientMobileLobby.h"
#include "net/messaging/ClientVantorLobby.h"
#include "net/staticdata/StaticDataTableTypes.h"

using namespace Peers;
namespace Mobile = Kyr::Mobile::Messaging::ClientMobileLobby;
namespace Vantor = Kyr::Mobile::Messaging::ClientVantorLobby;
using Kyr::Mobile::Core::KyMessage;

namespace {

std::string NameOf(uint16_t type) {
    std::string name;
    auto look = [&]<class M>() {
        if (M::TypeId == type) name = std::string(M::Name());
    };
    Mobile::Messages::ForEach(look);
    Vantor::Messages::ForEach(look);
    return name.empty() ? "0x" + std::to_string(type) : name;
}

std::unique_ptr<KyMessage> Make(const std::string& name, const nlohmann::json& fields) {
    try {
        return MakeMessage<Vantor::Messages>(name, fields);
    } catch (const std::exception& vantor) {
        try {
            return MakeMessage<Mobile::Messages>(name, fields);
        } catch (const std::exception&) {
            // The game family's reason (a bad field) says more than the account family's missing name.
            throw std::runtime_error(vantor.what());
        }
    }
}

// The tables of each file that "staticRowsFiles" names (beside the scenario) join its "staticRows"; a table
// the scenario spells itself stays as it is.
void IncludeStaticRows(nlohmann::json& scenario, const std::filesystem::path& folder) {
    if (!scenario.contains("staticRowsFiles")) return;
    const auto& files = scenario.at("staticRowsFiles");
    if (!files.is_array()) throw std::runtime_error("staticRowsFiles must be an array of file names");
    nlohmann::json& rows = scenario["staticRows"];
    if (rows.is_null()) rows = nlohmann::json::object();
    for (const auto& file : files) {
        const std::string path = (folder / file.get<std::string>()).string();
        const nlohmann::json tables = LoadScenario(path).value("staticRows", nlohmann::json::object());
        if (!tables.is_object()) throw std::runtime_error("staticRows of " + path + " is not an object");
        for (const auto& [table, list] : tables.items())
            if (!rows.contains(table)) rows[table] = list;
    }
}

class LobbyPeer {
public:
    LobbyPeer(Options options, nlohmann::json scenario, KeptRecord kept)
        : o_(std::move(options)), s_(std::move(scenario)), faults_(ParseFaults(s_)), kept_(std::move(kept)) {}

    void Serve(PeerListener& listener) {
        for (;;) {
            if (getppid() == 1) return;
            int fd = listener.Accept(std::chrono::milliseconds(50));
            if (fd < 0) continue;
            Session(fd);
        }
    }

private:
    void Session(int fd) {
        PeerConnection c(fd);
        state_ = {};
        schedule_.Clear();
        Log(o_, "lobby: client connected");
        if (Moment(c, "connect")) return;
        int heartbeatMs = s_.value("heartbeatIntervalMs", 0);
        auto nextHeartbeat = Clock::now() + std::chrono::milliseconds(heartbeatMs);
        while (c.Open()) {
            if (getppid() == 1) return;
            if (state_.Stalled()) {
                usleep(2000);
                continue;
            }
            for (auto& frame : c.Receive(std::chrono::milliseconds(5))) {
                Handle(c, frame);
                if (!c.Open()) break;
            }
            if (!state_.silent) schedule_.RunDue();
            if (!state_.silent) ReadCommands(c);
            if (heartbeatMs > 0 && !state_.silent && Clock::now() >= nextHeartbeat) {
                c.Send(Mobile::MsgHeartbeat{});
                nextHeartbeat = Clock::now() + std::chrono::milliseconds(heartbeatMs);
            }
        }
        Log(o_, "lobby: client gone");
    }

    // Runs the fault scheduled for this moment; true when the moment ends the exchange.
    bool Moment(PeerConnection& c, const std::string& at) {
        Fault* f = FaultAt(faults_, at);
        if (!f) return false;
        Log(o_, "lobby: fault " + f->action + " at " + at);
        if (f->action == "refuse") {
            f->fired = true;
            c.Close();
            return true;
        }
        if (f->action == "disconnect") {
            f->fired = true;
            Mobile::MsgDisconnect d;
            if (auto r =
                    Kyr::Mobile::Core::EnumFromName<Kyr::Ulm::UlmMessageEnums::DisconnectReason>(f->reason))
                d.reason = *r;
            c.Send(d);
            return true;
        }
        return ApplyCommonFault(*f, c, state_);
    }

    void SendLater(PeerConnection& c, int delayMs, std::shared_ptr<KyMessage> m) {
        schedule_.After(delayMs, [&c, m] { c.Send(*m); });
    }

    // Commands arrive a line at a time on the standard input; they are read without waiting and no more
    // once it ends.
    void ReadCommands(PeerConnection& c) {
        if (!commandsOpen_) return;
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0) return;
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            commandsOpen_ = false;
            return;
        }
        // A line longer than any command is junk: dropped whole.
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] != '\n') {
                if (command_.size() < 512) command_ += buffer[i];
                continue;
            }
            if (command_.rfind("cardsPlayed ", 0) == 0) {
                cardsPlayed_ = std::max(0, std::atoi(command_.c_str() + 12));
            } else if (command_ == "matchResult") {
                SendMatchResult(c, 0);
            } else if (command_.rfind("matchResult ", 0) == 0) {
                auto fields = nlohmann::json::parse(command_.substr(12), nullptr, false);
                if (fields.is_object())
                    SendMatchResult(c, 0, fields);
                else
                    Log(o_, "lobby: the match result's fields are not a JSON object");
            } else if (!command_.empty()) {
                Log(o_, "lobby: unknown command " + command_);
            }
            command_.clear();
        }
    }

    void SendMatchResult(PeerConnection& c, int delayMs,
                         const nlohmann::json& over = nlohmann::json::object()) {
        if (!s_.contains("matchResult")) {
            Log(o_, "lobby: the scenario has no match result");
            return;
        }
        const auto& r = s_.at("matchResult");
        nlohmann::json fields = lastMatch_;
        fields.update(r.value("fields", nlohmann::json::object()));
        // The fields of the kind of the match ("PvP", "PvE"), then the command's.
        const auto& byMode = r.value("byMode", nlohmann::json::object());
        if (auto it = byMode.find(lastMatch_.value("gameMode", std::string())); it != byMode.end())
            fields.update(*it);
        fields.update(over);
        if (!over.contains("questProgress")) CountQuests(r.value("counts", nlohmann::json::object()), fields);
        try {
            SendLater(c, delayMs, Make("MatchResult", fields));
        } catch (const std::exception& e) {
            Log(o_, std::string("lobby: no match result: ") + e.what());
        }
    }

    // The daily quests the scenario counts (quest id: "matches" or "cardsPlayed") move by a won match outside
    // the first-time tutorial (a negative level), as the client's quests count: their new totals go out as
    // the match's quest progress and the record's quest values, and the player's record (the PlayerData
    // answers, and the kept file) holds them from now on.
    void CountQuests(const nlohmann::json& counts, nlohmann::json& fields) {
        const int32_t cardsPlayed = std::exchange(cardsPlayed_, 0);
        if (!counts.is_object() || counts.empty()) return;
        if (!fields.value("winner", false) || fields.value("levelId", 0) < 0) return;
        if (!questValuesRead_) {
            questValuesRead_ = true;
            for (const auto& send : s_.value("answers", nlohmann::json::object()).value("Register", nlohmann::json::array()))
                if (send.value("message", std::string()) == "PlayerData")
                    for (const auto& q : send.value("fields", nlohmann::json::object())
                                             .value("questValues", nlohmann::json::array()))
                        questValues_[q.value("questId", std::string())] = q.value("questValue", 0);
        }
        nlohmann::json progress = nlohmann::json::array(), values = nlohmann::json::array();
        for (const auto& [quest, what] : counts.items()) {
            const int64_t by = what == "matches" ? 1 : what == "cardsPlayed" ? cardsPlayed : 0;
            const int64_t total = questValues_[quest] += by;
            progress.push_back({{"questType", 1}, {"questId", quest}, {"progress", total}});
        }
        for (const auto& [quest, total] : questValues_)
            values.push_back({{"questId", quest}, {"questValue", total}});
        fields["questProgress"] = progress;
        fields["questValues"] = values;
        try {
            LayRecordOver(s_, {{"questValues", values}});
        } catch (const std::exception&) {
            // A scenario without a player record has nothing to keep them in.
        }
        kept_.Keep("questValues", values);
    }

    void Handle(PeerConnection& c, const Frame& frame) {
        const std::string name = NameOf(frame.type);
        std::cout << "RECEIVED " << name << std::endl;
        if (kept_.Keeps() && KeptRecord::Concerns(name) &&
            kept_.Take(name, FieldsOfFrame<Vantor::Messages>(frame)))
            LayRecordOver(s_, kept_.Fields());
        if (Moment(c, name)) return;
        if (frame.type == Mobile::MsgHeartbeat::TypeId) return;
        if (frame.type == Vantor::MsgFindMatch::TypeId) {
            FindMatch(c, frame);
            return;
        }
        const auto& answers = s_.value("answers", nlohmann::json::object());
        if (frame.type == Vantor::MsgRequestStaticData::TypeId && !answers.contains(name)) {
            SendStaticData(c);
            return;
        }
        if (frame.type == Mobile::MsgFulfillStorePurchase::TypeId && !answers.contains(name)) {
            for (auto& m : AnswerStorePurchase(s_, frame)) SendLater(c, 0, m);
            return;
        }
        if (!answers.contains(name)) return;
        nlohmann::json request;
        for (const auto& a : answers.at(name)) {
            nlohmann::json fields = a.value("fields", nlohmann::json::object());
            // "copy": answer fields taken from the request's, by answer field name: the request field. A
            // name starting with "/" is a path into nested fields ("/chest/name": "/chestList/0/name").
            const nlohmann::json copy = a.value("copy", nlohmann::json::object());
            for (const auto& [to, from] : copy.items()) {
                if (request.is_null()) {
                    request = FieldsOfFrame<Vantor::Messages>(frame);
                    if (request.is_null()) request = FieldsOfFrame<Mobile::Messages>(frame);
                }
                if (!request.is_object() || !from.is_string()) continue;
                const std::string source = from.get<std::string>();
                const nlohmann::json* value = nullptr;
                try {
                    const auto pointer = nlohmann::json::json_pointer(source.rfind('/', 0) == 0 ? source : "/" + source);
                    if (request.contains(pointer)) value = &request.at(pointer);
                    if (!value) continue;
                    fields[nlohmann::json::json_pointer(to.rfind('/', 0) == 0 ? to : "/" + to)] = *value;
                } catch (const nlohmann::json::exception& e) {
                    Log(o_, "lobby: the copy " + to + " <- " + source + " is not a path: " + e.what());
                }
            }
            SendLater(c, a.value("delayMs", 0), Make(a.at("message").get<std::string>(), fields));
        }
        if (frame.type == Vantor::MsgRequestGiveRewards::TypeId) UpdateRedeemedQuest(c, frame);
    }

    // The player's record as the scenario's register answer sends it; null when it has none.
    nlohmann::json* Record() {
        auto answers = s_.find("answers");
        if (answers == s_.end() || !answers->contains("Register")) return nullptr;
        for (auto& send : answers->at("Register"))
            if (send.value("message", std::string()) == "PlayerData" && send.contains("fields"))
                return &send.at("fields");
        return nullptr;
    }

    // A redeemed quest changes the player's record, as the lobby's quest update tells the client: a
    // daily-type quest (by its slot across the current, extra and event lists) is completed now and no
    // longer ready; a mission or an achievement moves from the redeemable quests to the completed ones.
    // The record (the register answers, and the kept file) holds the change from then on, so a claimed
    // quest is not offered again.
    void UpdateRedeemedQuest(PeerConnection& c, const Frame& frame) {
        const nlohmann::json request = FieldsOfFrame<Vantor::Messages>(frame);
        nlohmann::json* record = Record();
        if (!request.is_object() || !record) return;
        const auto caller = static_cast<Kyr::Ulm::UlmMessageEnums::GiveRewardsType>(request.value("caller", 0));
        const std::string questId = request.value("questId", std::string());
        nlohmann::json changed = nlohmann::json::object(), update = nlohmann::json::object();
        if (caller == Kyr::Ulm::UlmMessageEnums::GiveRewardsType::DailyQuest) {
            size_t slot = request.value("level", 0u);
            for (const auto& [list, flag] : {std::pair{"currentDailyQuests", "updateCurrentDailyQuests"},
                                             std::pair{"extraDailyQuests", "updateExtraDailyQuests"},
                                             std::pair{"specialEventDailyQuests", "updateSpecialEventDailyQuests"}}) {
                nlohmann::json quests = record->value(list, nlohmann::json::array());
                if (slot >= quests.size()) {
                    slot -= quests.size();
                    continue;
                }
                if (quests[slot].value("questId", std::string()) != questId) return;
                quests[slot]["readyToRedeem"] = false;
                quests[slot]["completedTime"] = static_cast<uint64_t>(::time(nullptr));
                changed[list] = quests;
                update[list] = quests;
                update[flag] = true;
                if (std::string(list) == "specialEventDailyQuests")
                    update["specialEventDailyQuestsRewards"] =
                        record->value("specialEventDailyQuestsRewards", nlohmann::json::array());
                break;
            }
        } else if (caller == Kyr::Ulm::UlmMessageEnums::GiveRewardsType::Quest) {
            nlohmann::json redeemable = nlohmann::json::array();
            bool found = false;
            for (const auto& q : record->value("redeemableQuests", nlohmann::json::array())) {
                if (q == questId)
                    found = true;
                else
                    redeemable.push_back(q);
            }
            if (!found) return;
            // The record the client registers with has no completed list: the lobby's updates carry it.
            completedQuests_.push_back(questId);
            changed = {{"redeemableQuests", redeemable}};
            update = {{"redeemableQuests", redeemable}, {"completedQuests", completedQuests_},
                      {"updateRedeemable", true}, {"updateCompleted", true}};
        }
        if (changed.empty()) return;
        LayRecordOver(s_, changed);
        for (const auto& [field, value] : changed.items()) kept_.Keep(field, value);
        SendLater(c, 0, Make("UpdatePlayerQuests", update));
    }

    void SendStaticData(PeerConnection& c) {
        // One payload per static table kind; empty tables unless the scenario gives their bytes
        // ("staticData", by kind number) or their rows ("staticRows", by kind name, each row spelled as its
        // record declares its fields).
        const auto& given = s_.value("staticData", nlohmann::json::object());
        const auto& rows = s_.value("staticRows", nlohmann::json::object());
        for (int type = 201; type <= 227; ++type) {
            auto m = std::make_shared<Vantor::MsgGenericStaticDataPayload>();
            m->type = static_cast<decltype(m->type)>(type);
            if (auto it = given.find(std::to_string(type)); it != given.end())
                m->data = it->get<std::vector<uint8_t>>();
            else if (auto named = rows.find(std::string(Kyr::Mobile::Core::EnumToString(m->type)));
                     named != rows.end())
                m->data = EncodeRows(m->type, *named);
            SendLater(c, 0, m);
        }
    }

    // The rows of one table kind as the payload carries them: each record's fields in wire order, one
    // after another. A row with an unknown field stops the peer, as a canned answer's would.
    static std::vector<uint8_t> EncodeRows(Kyr::Mobile::StaticData::TableType type, const nlohmann::json& rows) {
        using Tables = Kyr::Mobile::StaticData::AllStaticTables;
        if (!rows.is_array()) throw std::runtime_error("staticRows of a table must be an array");
        Kyr::Mobile::Core::KyBinaryWriter writer;
        [&]<size_t... I>(std::index_sequence<I...>) {
            auto one = [&]<class Table>() {
                if (Table::Type != type) return;
                for (const auto& row : rows) {
                    typename Table::Record record{};
                    JsonFieldReader reader(row, std::string(Kyr::Mobile::Core::EnumToString(type)));
                    record.Fields(reader);
                    reader.CheckAllUsed();
                    Kyr::Mobile::Core::Serialize(writer, record);
                }
            };
            (one.template operator()<std::tuple_element_t<I, Tables>>(), ...);
        }(std::make_index_sequence<std::tuple_size_v<Tables>>{});
        const auto data = writer.Data();
        return {data.begin(), data.end()};
    }

    void FindMatch(PeerConnection& c, const Frame& frame) {
        Vantor::MsgFindMatch request;
        if (frame.As(request)) {
            // A stage's result names its level, the first-time tutorial's (a negative chapter) as a
            // negative id, as the player's record keeps them.
            const int32_t level = request.requestedPVELevel;
            lastMatch_ = {{"levelId", request.requestedChapter < 0 ? -level : level},
                          {"gameMode", request.isPvP ? "PvP" : "PvE"}};
        }
        const auto& fm = s_.value("findMatch", nlohmann::json::object());
        if (!fm.value("answer", true)) return;
        int delay = fm.value("statusDelayMs", 0);
        int at = 0;
        for (const auto& status : fm.value("statuses", nlohmann::json::array({"Looking", "Found"}))) {
            SendLater(c, at += delay, Make("FindMatchStatus", {{"status", status}}));
        }
        if (fm.contains("failWith")) {
            SendLater(c, at += delay, Make("FindMatchStatus", {{"status", fm.at("failWith")}}));
            return;
        }
        nlohmann::json found = fm.value("foundMatch", nlohmann::json::object());
        if (!found.contains("address")) found["address"] = "127.0.0.1";
        if (o_.gameServerPort) found["port"] = o_.gameServerPort;
        SendLater(c, at += delay, Make("FoundMatch", found));
        schedule_.After(at, [this, &c] { Moment(c, "afterFoundMatch"); });
        // Unless the result waits for its command, it follows the found match after its delay.
        if (s_.contains("matchResult") && !s_.at("matchResult").value("onCommand", false))
            SendMatchResult(c, at + s_.at("matchResult").value("delayMs", 0));
    }

    Options o_;
    nlohmann::json s_;
    // Each fault fires once per run of the peer, so a reconnecting client meets a healthy peer.
    std::vector<Fault> faults_;
    FaultState state_;
    Schedule schedule_;
    bool commandsOpen_ = true;
    std::string command_;
    nlohmann::json lastMatch_ = nlohmann::json::object();
    KeptRecord kept_;
    int32_t cardsPlayed_ = 0;  // told before the result, by its command
    bool questValuesRead_ = false;
    std::map<std::string, int64_t> questValues_;  // by quest id, from the record the scenario answers
    std::vector<std::string> completedQuests_;  // the missions and achievements claimed in this run
};

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    Options options =
        ParseOptions(argc, argv,
                     "usage: vantor-lobby-peer --scenario FILE [--record FILE]... [--keep FILE] [--port N] "
                     "[--game-server-port N] [--verbose]");
    try {
        nlohmann::json scenario = LoadScenario(options.scenarioPath);
        IncludeStaticRows(scenario, std::filesystem::path(options.scenarioPath).parent_path());
        for (const auto& record : options.recordPaths) LayRecordOver(scenario, LoadScenario(record));
        std::string why;
        KeptRecord kept(options.keepPath, &why);
        if (!why.empty()) std::cerr << "vantor-lobby-peer: " << why << std::endl;
        if (!kept.Fields().empty()) LayRecordOver(scenario, kept.Fields());
        PeerListener listener(options.port);
        std::cout << "LISTENING " << listener.Port() << std::endl;
        LobbyPeer(options, scenario, std::move(kept)).Serve(listener);
    } catch (const std::exception& e) {
        std::cerr << "vantor-lobby-peer: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
