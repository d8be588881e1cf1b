// KyTitleStorageBase: one slot of the platform's title storage (a small configuration file published per
// platform, branch and build). MakeRequest asks for the slot's file; the answer comes later, on the main
// thread: OnFileLoaded of the typed storage (KyTitleStorage<T>) once the file is loaded, or
// OnTitleStorageFailure with the SDK's error code. A listed file is used from its local copy (persistent data
// folder, stamped in the key-value store) when that copy is current, else downloaded and stamped first.
// A copy is current when the stamp's time is not older than the storage's last-updated time; with the same
// build it is also current when the storage gives no usable time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Event.h"
#include "Object.h"
#include "platform/sdk/ITitleStorageBackend.h"
#include "platform/sdk/OrbitError.h"

enum class TitleStorageSlotType : int32_t { LobbyConnection = 1, CDN = 2 };

class KyTitleStorageBase {
public:
    // The stamp of a local copy, stored as JSON under PlayerPrefKey.
    struct VersionData {
        std::string Build;
        int64_t LastUpdatedTime = 0;  // Unix seconds of the storage's copy when it was written
        RT_FIELDS(Build, LastUpdatedTime)
    };

    explicit KyTitleStorageBase(TitleStorageSlotType slotType) : _slotType(slotType) {}
    KyTitleStorageBase(const KyTitleStorageBase&) = delete;
    KyTitleStorageBase& operator=(const KyTitleStorageBase&) = delete;
    virtual ~KyTitleStorageBase();

    TitleStorageSlotType SlotType() const { return _slotType; }
    virtual std::string Platform() const { return "googleplay"; }
    virtual std::string FileType() const = 0;
    virtual void MakeRequest();

    // Derived names, recomputed from the current configuration on every use.
    std::string Branch() const;
    std::optional<std::string> Build() const;  // empty when the configured build is blank
    std::string FileName() const;              // "tss_<slot>_<branch>", lower case
    std::string PlayerPrefKey() const { return FileName(); }
    std::string FilePath() const;

    // A stamp as stored; empty when the text is not a JSON object (within the JSON reader's limits).
    static std::optional<VersionData> ReadStamp(std::string_view text);

    // Blank (empty or white space) builds are the same; otherwise ordinal equality.
    static bool AreBuildsTheSame(const std::string& left, const std::string& right);

    const std::shared_ptr<ITitleStorageBackend::DownloadData>& Data() const { return _data; }

    rt::Event<orbit::OrbitError> OnTitleStorageFailure;

protected:
    // The slot's file is loaded: tells the listeners. JSON slots read FilePath first; a file that cannot be
    // read or parsed raises OnTitleStorageFailure instead.
    virtual void LoadFile() = 0;
    void RaiseFailure(orbit::OrbitError error) { OnTitleStorageFailure.Invoke(error); }

private:
    void OnListed(orbit::OrbitError error, std::shared_ptr<ITitleStorageBackend::DownloadData> data);
    void OnDownloaded(orbit::OrbitError error, std::shared_ptr<ITitleStorageBackend::DownloadData> data);
    bool LocalCopyIsCurrent(int64_t storageSeconds, bool storageTimeKnown) const;

    TitleStorageSlotType _slotType;
    std::shared_ptr<ITitleStorageBackend::DownloadData> _data;
    // Tells SDK callbacks still in flight that this storage is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
