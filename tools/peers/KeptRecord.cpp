/*
 * Mirrors a JSON object in memory to a file: the constructor loads it, Take turns four kinds of
 * request into fields of it, and Keep sets one field directly. Both compare against what is
 * already held and reach Save only on a difference. With an empty path neither changes anything.
 */
#include "KeptRecord.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace Peers {

KeptRecord::KeptRecord(std::string path, std::string* error) : path_(std::move(path)) {
    if (path_.empty() || !std::filesystem::exists(path_)) return;
    std::ifstream in(path_);
    // With exceptions off, malformed text yields a discarded value, which is no object, so it
    // takes the same error branch as a valid array or number.
    nlohmann::json read = nlohmann::json::parse(in, nullptr, false);
    if (read.is_object()) {
        fields_ = std::move(read);
    } else if (error) {
        *error = "the kept record " + path_ + " is no JSON object; starting from the scenario's";
    }
}

bool KeptRecord::Concerns(const std::string& message) {
    return message == "AcceptEULAVersion" || message == "RequestCompleteTutorials" ||
           message == "RequestSetCheckpointTutorial" || message == "RequestClaimTutorialChest";
}

bool KeptRecord::Take(const std::string& message, const nlohmann::json& request) {
    if (!Keeps() || !request.is_object()) return false;
    nlohmann::json before = fields_;
    if (message == "AcceptEULAVersion") {
        fields_["eulaVersionAccepted"] = request.value("version", 0u);
    } else if (message == "RequestCompleteTutorials") {
        const auto ids = request.value("ids", std::vector<uint32_t>());
        const auto versions = request.value("versions", std::vector<uint32_t>());
        // Indexing creates a null entry when the field is absent; the next line makes it an array.
        nlohmann::json& done = fields_["completedTutorialsData"];
        if (!done.is_array()) done = nlohmann::json::array();
        for (size_t i = 0; i < ids.size(); ++i) {
            // The lists pair by position, and a missing version counts as 1: ids [7, 9] with
            // versions [3] store 7 at 3 and 9 at 1.
            const uint32_t version = i < versions.size() ? versions[i] : 1;
            auto same = std::find_if(done.begin(), done.end(), [&](const nlohmann::json& t) {
                return t.value("tutorialId", 0u) == ids[i];
            });
            if (same != done.end())
                (*same)["tutorialVersion"] = version;
            else
                done.push_back({{"tutorialId", ids[i]}, {"tutorialVersion", version}});
        }
    } else if (message == "RequestSetCheckpointTutorial") {
        fields_["currentTutorialCheckpoint"] = request.value("step", 0);
    } else if (message == "RequestClaimTutorialChest") {
        fields_["tutorialChestClaimed"] = true;
    } else {
        return false;
    }
    // A repeated request leaves the fields equal to the copy, so nothing is written.
    if (fields_ == before) return false;
    Save();
    return true;
}

void KeptRecord::Keep(const std::string& field, const nlohmann::json& value) {
    if (!Keeps() || fields_.value(field, nlohmann::json()) == value) return;
    fields_[field] = value;
    Save();
}

void KeptRecord::Save() const {
    const std::string temporary = path_ + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << fields_.dump(1) << "\n";
        if (!out) {
            std::cerr << "lobby: the kept record could not be written to " << temporary << std::endl;
            return;
        }
    }
    // The stream closed with the block above, flushing its text before the rename.
    std::error_code ec;
    std::filesystem::rename(temporary, path_, ec);
    if (ec)
        std::cerr << "lobby: the kept record could not replace " << path_ << ": " << ec.message()
                  << std::endl;
}

}  // namespace Peers
