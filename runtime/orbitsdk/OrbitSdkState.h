// OrbitSdkState: the stand-in SDK's persistent world as one JSON document: accounts, wallets per user and
// currency, catalogs, entitlements, title-storage files, legal documents per country and received event-log
// batches. It lives in <folder>/state.json; a folder without one starts from the seed file. Every change is
// written at once, atomically (temporary file, then rename), so a crash never leaves half a state.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace rt::orbitsdk {

class OrbitSdkState {
public:
    // Loads <folder>/state.json, or the seed when the folder has none; "{build_dir}" in texts of the seed
    // becomes `buildDir`. False (and an empty world) when neither can be read.
    bool Open(const std::string& folder, const std::string& seedPath, const std::string& buildDir);
    void Save() const;
    const std::string& Folder() const { return folder_; }

    nlohmann::json& Data() { return data_; }

private:
    std::string folder_;
    nlohmann::json data_ = nlohmann::json::object();
};

}  // namespace rt::orbitsdk
