// KeptRecord: what the lobby peer remembers of its player between runs (`--keep FILE`): the agreement the
// client accepted, the tutorials it completed, its tutorial checkpoint, the claimed tutorial chest and the
// quest values its match results moved and the quests it claimed, as
// player-record fields (spelled as a --record file spells them) that are laid over the scenario's record. The
// file is read once and rewritten (a temporary file renamed over it) after each request that changes it; an
// unreadable file is reported and treated as empty, never half read.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Peers {

class KeptRecord {
public:
    // An empty path keeps nothing. `error` receives why an existing file could not be read.
    explicit KeptRecord(std::string path, std::string* error = nullptr);

    bool Keeps() const { return !path_.empty(); }
    // The requests Take reads, by message name.
    static bool Concerns(const std::string& message);
    // The kept fields; an empty object when nothing is kept yet.
    const nlohmann::json& Fields() const { return fields_; }
    // Takes what the client's request (by message name, its fields as JSON) changes in the player's record;
    // true when it changed the kept fields, which are then written. Other requests change nothing.
    bool Take(const std::string& message, const nlohmann::json& request);
    // Keeps one record field as the lobby set it (the quest values a match result moved), then writes.
    void Keep(const std::string& field, const nlohmann::json& value);

private:
    void Save() const;

    std::string path_;
    nlohmann::json fields_ = nlohmann::json::object();
};

}  // namespace Peers
