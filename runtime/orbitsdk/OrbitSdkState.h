// OrbitSdkState: the stand-in SDK's persistent world as one JSON document: accounts, wallets per user and
// currency, catalogs, entitlements, title-storage files, legal documents per country and received event-log
// batches. It lives in <folder>/state.json; a folder without one starts from the seed file. Every change is
// written at once, atomically (temporary file, then rename), so a crash never leaves half a state. A state
// file that cannot be read (not JSON, larger or deeper than the limits below, a member the SDK reads holding
// a value of the wrong kind) is moved aside (".corrupt" suffix) and told in Notice(), never silently replaced
// by the seed; a document past the limits is never written.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace rt::orbitsdk {

class OrbitSdkState {
public:
    // What a state or seed document may hold; the same limits as the client's other JSON readers.
    static constexpr size_t kMaxDocumentBytes = 8u << 20;
    static constexpr size_t kMaxDepth = 64;

    // Loads <folder>/state.json, or the seed when the folder has none (or has one that cannot be read, which
    // is then kept aside); "{build_dir}" in texts of the seed becomes `buildDir`. False (and an empty world)
    // when neither can be read.
    bool Open(const std::string& folder, const std::string& seedPath, const std::string& buildDir);
    // False (and a Notice) when the document could not be written, the previous file then stays.
    bool Save();
    const std::string& Folder() const { return folder_; }

    nlohmann::json& Data() { return data_; }

    // What went wrong with the files since the last TakeNotice, for the SDK's log; empty when nothing did.
    const std::string& Notice() const { return notice_; }
    std::string TakeNotice() { return std::exchange(notice_, {}); }

    // Parses a document within the limits; discarded (and the reason in `why`) otherwise.
    static nlohmann::json Parse(std::string_view text, std::string* why);

private:
    void Tell(const std::string& line);

    std::string folder_;
    nlohmann::json data_ = nlohmann::json::object();
    std::string notice_;
};

}  // namespace rt::orbitsdk
