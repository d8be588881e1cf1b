// TitleStorageConfig: how this build uses title storage, the fallback addresses, and the request object of
// each slot. One configuration serves the whole run (Current): loaded from the resource "TitleStorageConfig"
// on first use unless the platform services installed theirs. A missing resource is a start-up error.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "CDNInfo.h"
#include "KyTitleStorage.h"
#include "Object.h"
#include "net/network/ConnectionInfo.h"

// EXCLUSIVE: title storage only; FALLBACK: the fallback lobby address when it fails; BYPASS: never asked.
enum class TitleStorageUsageType : int32_t { EXCLUSIVE = 0, FALLBACK = 1, BYPASS = 2 };

class TitleStorageConfig {
public:
    std::string Branch = "test";
    std::string BranchTag;
    std::string Build;  // blank: none
    TitleStorageUsageType PublicTitleStorageUsage = TitleStorageUsageType::EXCLUSIVE;
    TitleStorageUsageType EditorTitleStorageUsage = TitleStorageUsageType::EXCLUSIVE;
    Kyr::Mobile::Network::ConnectionInfo FallbackConnectionInfo{"127.0.0.1", 24100};
    CDNInfo FallbackCDNInfo{1, "http://127.0.0.1:1337/"};
    // The round-trip answers and the lobby pinger run only in builds that turn this on, and then only on
    // the "test" branch or with BYPASS.
    bool NetworkDiagnostics = false;

    template <class V>
    void Reflect(V& v) {
        v("Branch", Branch);
        v("BranchTag", BranchTag);
        v("Build", Build);
        v("PublicTitleStorageUsage", PublicTitleStorageUsage);
        v("EditorTitleStorageUsage", EditorTitleStorageUsage);
        v("FallbackConnectionInfo", FallbackConnectionInfo);
        v("FallbackCDNInfo", FallbackCDNInfo);
        v("NetworkDiagnostics", NetworkDiagnostics);
    }

    // Throws std::runtime_error when the resource is missing or unreadable.
    static std::shared_ptr<TitleStorageConfig> LoadFromResources();
    static TitleStorageConfig* Current();
    static void SetCurrent(std::shared_ptr<TitleStorageConfig> config);

    // Creates the two request objects.
    void Initialize();

    TitleStorageUsageType TitleStorageUsage() const { return PublicTitleStorageUsage; }
    void SetTitleStorageUsage(TitleStorageUsageType usage) { PublicTitleStorageUsage = usage; }
    // Branch, or "Branch-BranchTag" when the tag is not blank.
    std::string FullBranch() const;
    // Round-trip answers and pinging: turned on by the build and by BYPASS or the "test" branch.
    bool DiagnosticsEnabled() const {
        return NetworkDiagnostics &&
               (TitleStorageUsage() == TitleStorageUsageType::BYPASS || Branch == "test");
    }

    // The slots' request objects; null until Initialize or set.
    KyTitleStorage<Kyr::Mobile::Network::ConnectionInfo>* ConnectionInfoStorage() const {
        return _connectionInfoStorage.get();
    }
    void SetConnectionInfoStorage(std::shared_ptr<KyTitleStorage<Kyr::Mobile::Network::ConnectionInfo>> s) {
        _connectionInfoStorage = std::move(s);
    }
    KyTitleStorage<CDNInfo>* CDNInfoStorage() const { return _cdnInfoStorage.get(); }
    void SetCDNInfoStorage(std::shared_ptr<KyTitleStorage<CDNInfo>> storage) {
        _cdnInfoStorage = std::move(storage);
    }

private:
    std::shared_ptr<KyTitleStorage<Kyr::Mobile::Network::ConnectionInfo>> _connectionInfoStorage;
    std::shared_ptr<KyTitleStorage<CDNInfo>> _cdnInfoStorage;
};
