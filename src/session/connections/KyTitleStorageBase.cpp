/*
 * Fetches one published file, keeps a copy on disk and decides when that copy may be used again.
 * MakeRequest asks the backend for the slot; OnListed then either loads the local copy or starts a
 * download, and OnDownloaded writes the file, then its stamp, and loads it. Unless the storage is
 * destroyed first, an answer ends in LoadFile or RaiseFailure. The file and its stamp in the
 * key-value store belong together: both are named after slot and branch.
 */
#include "KyTitleStorageBase.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "KeyValueStore.h"
#include "Paths.h"
#include "Reflection.h"
#include "TSSDownloadDataUtils.h"
#include "TitleStorageConfig.h"
#include "engine/debugging/Debug.h"

using CobbalEngine::Debug;

namespace {

bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

std::string SlotName(TitleStorageSlotType slot) {
    switch (slot) {
        case TitleStorageSlotType::LobbyConnection:
            return "LobbyConnection";
        case TitleStorageSlotType::CDN:
            return "CDN";
    }
    // A value without a name of its own still gives a distinct file name: 7 becomes "7".
    return std::to_string(static_cast<int32_t>(slot));
}

}  // namespace

KyTitleStorageBase::~KyTitleStorageBase() {
    *_alive = false;
}

std::string KyTitleStorageBase::Branch() const {
    const TitleStorageConfig* config = TitleStorageConfig::Current();
    return config ? config->FullBranch() : std::string();
}

std::optional<std::string> KyTitleStorageBase::Build() const {
    const TitleStorageConfig* config = TitleStorageConfig::Current();
    // A blank build becomes no build at all, so the backend is never asked for one made of spaces.
    if (!config || IsBlank(config->Build)) return std::nullopt;
    return config->Build;
}

std::string KyTitleStorageBase::FileName() const {
    // Slot CDN on branch "Main" gives "tss_cdn_main". The build is not part of the name, so copies
    // of different builds share one file, and the stamp has to record which build it was.
    std::string name = fmt::format("tss_{}_{}", SlotName(_slotType), Branch());
    // The parameter is unsigned char because std::tolower is not defined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string KyTitleStorageBase::FilePath() const {
    return fmt::format("{}/{}.{}", rt::Paths::PersistentDataPath(), FileName(), FileType());
}

bool KyTitleStorageBase::AreBuildsTheSame(const std::string& left, const std::string& right) {
    bool leftBlank = IsBlank(left), rightBlank = IsBlank(right);
    // One blank side is a difference, two are a match: "" and " " are the same, "" and "1.2" are
    // not.
    if (leftBlank || rightBlank) return leftBlank == rightBlank;
    return left == right;
}

void KyTitleStorageBase::MakeRequest() {
    ITitleStorageBackend* backend = ITitleStorageBackend::Current();
    if (!backend) {
        Debug::LogError("[KyTitleStorage] No title-storage service is available");
        RaiseFailure(orbit::OrbitError::Unknown);
        return;
    }
    // The member _alive is the only strong reference, so lock() fails once the storage is
    // destroyed and the lambda leaves its dangling this alone.
    std::weak_ptr<bool> alive = _alive;
    backend->Get(
        Platform(), static_cast<int32_t>(_slotType), Branch(), Build(),
        [this, alive](orbit::OrbitError error, std::shared_ptr<ITitleStorageBackend::DownloadData> data) {
            if (alive.lock()) OnListed(error, std::move(data));
        });
}

std::optional<KyTitleStorageBase::VersionData> KyTitleStorageBase::ReadStamp(std::string_view text) {
    const std::optional<rt::Json> json = rt::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    VersionData stamp;
    // Missing fields keep their defaults, so a stamp of {} reads as a blank build at time 0.
    rt::FromJson(*json, stamp);
    return stamp;
}

bool KyTitleStorageBase::LocalCopyIsCurrent(int64_t storageSeconds, bool storageTimeKnown) const {
    auto& store = rt::KeyValueStore::Default();
    if (!store.HasKey(PlayerPrefKey())) return false;
    const std::optional<VersionData> read = ReadStamp(store.GetString(PlayerPrefKey()));
    if (!read) {
        Debug::LogWarning("[KyTitleStorage] The stamp of " + FileName() +
                          " is unreadable; downloading again");
        return false;
    }
    const VersionData& stamp = *read;
    // The stamp is kept apart from the file and can outlive it, so a stamp alone does not count as
    // a copy.
    if (!std::filesystem::exists(FilePath())) return false;
    // A newer storage copy always wins, also when the builds are the same.
    if (storageTimeKnown) return stamp.LastUpdatedTime >= storageSeconds;
    // Builds decide only when the storage's time is unknown. With a known time the numbers decide
    // alone: a stamp of 1700 is current for 1700, but 1701 means a download.
    return AreBuildsTheSame(stamp.Build, Build().value_or(""));
}

void KyTitleStorageBase::OnListed(orbit::OrbitError error,
                                  std::shared_ptr<ITitleStorageBackend::DownloadData> data) {
    if (error != orbit::OrbitError::Success || !data) {
        // Success without data has no error code to pass on, so it is reported as Unknown.
        RaiseFailure(error != orbit::OrbitError::Success ? error : orbit::OrbitError::Unknown);
        return;
    }
    _data = data;
    auto seconds = TSSDownloadDataUtils::GetLastUpdateSeconds(data->GetLastUpdated());
    if (!seconds) {
        Debug::LogWarning("[KyTitleStorage] Unreadable last-updated time \"" + data->GetLastUpdated() +
                          "\" of " + FileName());
    }
    if (LocalCopyIsCurrent(seconds.value_or(0), seconds.has_value())) {
        LoadFile();
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // The lambda keeps its own share of data, so a second MakeRequest that replaces _data does not
    // take it away from a running download.
    data->Download([this, alive, data](orbit::OrbitError downloadError) {
        if (alive.lock()) OnDownloaded(downloadError, data);
    });
}

void KyTitleStorageBase::OnDownloaded(orbit::OrbitError error,
                                      std::shared_ptr<ITitleStorageBackend::DownloadData> data) {
    if (error != orbit::OrbitError::Success) {
        RaiseFailure(error);
        return;
    }
    std::vector<uint8_t> bytes = data->GetDownloadedFile();
    const std::string path = FilePath();
    const std::string temporary = path + ".tmp";
    {
        std::error_code ec;
        // A folder that cannot be made shows up below, as a stream that failed to open.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closed before the test, because closing flushes the buffer and a write error may show
        // only then.
        out.close();
        if (!out) {
            Debug::LogError("[KyTitleStorage] Could not write " + path);
            std::filesystem::remove(temporary, ec);
            RaiseFailure(orbit::OrbitError::Unknown);
            return;
        }
        // The old copy is replaced only by a whole new one.
        std::filesystem::rename(temporary, path, ec);
        if (ec) {
            Debug::LogError("[KyTitleStorage] Could not replace " + path + ": " + ec.message());
            RaiseFailure(orbit::OrbitError::Unknown);
            return;
        }
    }
    // The stamp follows the file: a stop between the two leaves the older stamp, which costs at
    // most another download. An unreadable time is stored as 0, so a later listing with a time
    // above 0 downloads again, while one without a time compares builds.
    VersionData stamp{Build().value_or(""),
                      TSSDownloadDataUtils::GetLastUpdateSeconds(data->GetLastUpdated()).value_or(0)};
    auto& store = rt::KeyValueStore::Default();
    store.SetString(PlayerPrefKey(), rt::ToJson(stamp).dump());
    store.Save();
    LoadFile();
}
