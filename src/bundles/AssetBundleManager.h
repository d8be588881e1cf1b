// AssetBundleManager: makes the content-delivery server's asset bundles available. At start-up it fetches
// the map's hash file and, when the hash differs from the stored one, the compressed bundle map; it measures
// what is left to download, waits for the player's consent, writes the audio banks to the persistent folder
// and downloads either the tutorial set or every bundle (a bundle is fetched again only when its checksum
// changes). It loads bundles with their dependencies (one task per bundle however many callers wait for
// it), unloads them (keeping never-unloaded ones and dependencies still used by other loaded bundles), bends
// names to the device's sprite variant, and follows the screen contexts' bundle lists.
//
// With m_useCDN the content root comes first from the content-delivery slot of title storage (the SDK must
// be initialised); a failed request is logged and made again after RetryDelay, without limit, and counts as
// a failing transfer (TransferRetries) until the root arrives.
//
// Faults end visibly: a bundle map that does not decode or breaks its invariants, a content root that is
// not an http(s) address, and a title storage configured to be bypassed are error lines and
// startupFailed(); a bundle that fails to load is an error line and its waiters get no callback. Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "AssetBundleMap.h"
#include "ContextAssetBundles.h"
#include "Event.h"
#include "engine/core/IAssetBundleManager.h"
#include "engine/core/ScriptableService.h"
#include "engine/tasks/TransferRetries.h"
#include "platform/sdk/OrbitError.h"
#include "session/connections/TitleStorageConfig.h"

namespace CobbalEngine::Tasks {
class TasksManager;
class AsyncTask;
}  // namespace CobbalEngine::Tasks

namespace rt {
class KeyValueStore;
}  // namespace rt

namespace CobbalEngine::AssetBundles {

enum class BundleSource : int32_t { ApplicationStorage = 0, DownloadStorage = 1 };

class AssetBundleManager : public Core::ScriptableService<AssetBundleManager, Core::IAssetBundleManager> {
    RT_OBJECT(AssetBundleManager, BaseScriptableService, "CobbalEngine.AssetBundles.AssetBundleManager")
public:
    static constexpr const char* BUNDLE_MAP_HASHCODE_KEY = "BUNDLE_MAP_HASHCODE_KEY";
    static constexpr const char* COMPRESSED_BUNDLE_MAP_SAVE_KEY = "COMPRESSED_BUNDLE_MAP_SAVE_KEY";
    static constexpr const char* BUNDLEMAP_HASHCODE_FILENAME = "BundleMapHashcode.txt";
    static constexpr const char* BUNDLEMAP_UNCOMPRESSED_FILENAME = "BundleMapUncompressed.txt";
    static constexpr const char* BUNDLEMAP_COMPRESSED_FILENAME = "BundleMapCompressed.txt";
    static constexpr const char* BUNDLE_CRC_TAG = "Bundle_Crc_";
    // The downloaded content's records (the map, its hash, the bundles fetched) live in a store of their own
    // beside the player's ("content-cache.json" next to the default store), so a map of any size never takes
    // the room of the player's record.
    static constexpr const char* CONTENT_CACHE_FILE = "content-cache.json";
    static rt::KeyValueStore& ContentCache();

    // Configured values.
    BundleSource m_androidBundleSource = BundleSource::DownloadStorage;
    std::string m_localStorageFolder = "Bundles/";
    std::string m_webStorageBaseUrl;
    bool m_useCDN = true;
    std::string m_androidUrl = "Android/";
    std::string m_gameSceneContextTag;
    std::vector<ContextAssetBundles> m_contextAssetBundles;

    // Where the player record's answers come from; by default the player-resources service.
    std::function<bool()> hasReceivedPlayerData;
    std::function<bool()> lastTutorialLevelBeforeMainMenuCompleted;
    // The title-storage configuration (the SDK controller's); without one, m_useCDN cannot start.
    std::function<TitleStorageConfig*()> titleStorageConfigData;
    // Whether `context` lies below `ancestor` in the screen contexts' tree. An entry with sub-contexts also
    // applies to the contexts below its tag, whose names need not contain it; without the hook only the
    // names count.
    std::function<bool(std::string_view context, std::string_view ancestor)> contextIsBelow;

    static void RegisterCreateMethod();
    // The creation function RegisterCreateMethod installs: the configured asset, with titleStorageConfigData
    // answering the run's configuration.
    static void LoadForClient();
    // The manager LoadForClient registers, not yet registered (its start-up begins at registration); null
    // with an error line when the asset is missing.
    static AssetBundleManager* MakeForClient();
    // contextIsBelow of the client: the registered context manager's tree (false without one).
    static bool ContextIsBelowInTheContextTree(std::string_view context, std::string_view ancestor);

    // IAssetBundleManager
    void SetVariant(std::string_view variant) override;
    void RemoveVariant(std::string_view variant) override;
    void LoadBundlesForContext(std::string_view newContext) override;
    void UnloadCurrentContextWhenNewContextChangeCompleted() override;
    int32_t GetLoadingOperationsForContext(std::string_view context) override;
    bool isDownloadingFinished() const override { return _assetDownloadingFinished; }
    void UnloadAllBundles() override;
    const std::map<std::string, int64_t>* GetAssetBundlesLoadingTime() override {
        return &_bundlesLoadingTime;
    }

    const AssetBundleMap* assetBundleMap() const { return _assetBundleMap ? &*_assetBundleMap : nullptr; }
    bool isDownloadingStarted() const { return _assetDownloadingStarted; }
    bool isDownloadingSkipped() const { return _assetDownloadingSkipped; }
    bool isAudioDownloadingStarted() const { return _audioAssetDownloadingStarted; }
    // Start-up ended on a fault (a bundle map that could not be read); the reason was logged.
    bool startupFailed() const { return _startupFailed; }
    bool ShowAcceptDownloadPopup() const { return _showAcceptDownloadPopup; }
    void ShowAcceptDownloadPopup(bool show) { _showAcceptDownloadPopup = show; }
    int64_t DataSizeToDownloadInKB() const { return _dataSizeToDownloadInKB; }
    bool AcceptedToDownloadMoreData() const { return _acceptedToDownloadMoreData; }
    void AcceptedToDownloadMoreData(bool accepted) { _acceptedToDownloadMoreData = accepted; }
    const std::map<std::string, ContextAssetBundles, std::less<>>& ContextAssetBundlesDictionary() const {
        return _contextAssetBundlesDictionary;
    }
    int32_t TutorialID() const { return _tutorialID; }
    BundleSource bundleSource() const { return m_androidBundleSource; }
    const std::string& BundlePlatformFolder() const { return m_androidUrl; }
    std::string ApplicationStoragePath() const;
    const std::string& DownloadStorageUrl();

    // Set by the boot screen while the pre-menu tutorial is played with content still missing: the bundles
    // of each match then start the full download pass in the background.
    static inline bool m_downloadAllBundlesInBackground = false;
    // Launches the full pass in the background when the boot screen asked for it.
    void OnBundlesForGameLoaded() { OnBundlesForGameLoaded(m_downloadAllBundlesInBackground); }
    void OnBundlesForGameLoaded(bool downloadAllBundlesInBackground);
    // Logs the error "Asset bundle <name> not found".
    void LogErrorBundleNotFound(const std::string& bundleName) const;

    void LoadBundle(const BundleDefinition& definition, BundleLoadedCallback onComplete,
                    bool loadDependencies, int32_t myLoadingId,
                    std::function<void()> actionWhenDependenciesLoaded, bool initialLoading);
    void UnloadBundle(const std::string& bundleName, BundleUnloadedCallback onComplete,
                      bool unloadDependencies, bool forceUnload);
    std::string GetCorrectVariant(const std::string& assetBundleName) const;
    const std::vector<ContextAssetBundles>& GetContextAssetBundles(std::string_view context);

    bool IsLoaded(std::string_view bundleName) const {
        return _loadedBundles.count(std::string(bundleName)) != 0;
    }
    bool IsLoading(std::string_view bundleName) const {
        return _loadingBundles.count(std::string(bundleName)) != 0;
    }
    rt::AssetBundle* LoadedBundle(std::string_view bundleName) const;
    const std::vector<std::string>& currentVariants() const { return _currentVariants; }
    const std::set<std::string>& neverUnloadedBundles() const { return _neverUnloadedBundles; }

    void OnInitialize() override;
    // A replaced manager stops listening to title storage and to context changes at once.
    void OnDispose() override;

    template <class V>
    void Reflect(V& v) {
        BaseScriptableService::Reflect(v);
        v("m_androidBundleSource", m_androidBundleSource);
        v("m_localStorageFolder", m_localStorageFolder);
        v("m_webStorageBaseUrl", m_webStorageBaseUrl);
        v("m_useCDN", m_useCDN);
        v("m_androidUrl", m_androidUrl);
        v("m_gameSceneContextTag", m_gameSceneContextTag);
        v("m_contextAssetBundles", m_contextAssetBundles);
    }

private:
    rt::Routine MakeTitleStorageRequestCo();
    void OnConnectionInfoFileLoaded(KyTitleStorage<CDNInfo>& storage);
    void OnConnectionInfoTitleStorageFailure(orbit::OrbitError error);
    rt::Routine RetryTitleStorageRequestCo();
    rt::Routine OnInitializeAsync();
    rt::Routine DownloadNecessaryAssetsCo(bool downloadTutorialOnly);
    // Reads _compressedBundleMapText into the map. A failure stops start-up with an error line, unless
    // errorOut is given: it then only receives the reason.
    bool CreateBundleMapAsset(std::string* errorOut = nullptr);
    bool ShouldDownloadBundle(const BundleDefinition& definition) const;
    void DownloadBundleIfNeeded(const BundleDefinition& definition, bool downloadDependencies,
                                BundleLoadedCallback onComplete);
    void DownloadAllBundlesIfNeeded();
    int64_t SizeOfBundlesToDownloadInKB() const;
    void OnBundleDownloaded(const std::string& assetId);
    void OnAudioBundleDownloaded(const std::string& assetId, rt::AssetBundle* bundle);
    void OnDepencencyLoaded(int32_t myLoadingId, const std::function<void()>& actionWhenDependenciesLoaded,
                            bool initialLoading);
    void OnBundleTaskCompleted(const std::string& bundleName, bool success, rt::AssetBundle* bundle,
                               const std::string& error);
    void UnloadBundlesForContext(const std::string& previousContext, const std::string& newContext);
    bool InBranch(std::string_view context, const ContextAssetBundles& entry) const;
    void UnloadPreviousContext();
    void AddNeverUnloadedBundles();
    int32_t NewLoadingId() const;
    bool StillNeededByOtherLoaded(const std::string& bundleName, const std::string& except) const;
    Tasks::TasksManager& TasksFor(bool initialLoading) const;

    std::string _spritesVariant = "hd";
    std::optional<AssetBundleMap> _assetBundleMap;
    bool _assetDownloadingStarted = false;
    bool _assetDownloadingFinished = false;
    bool _assetDownloadingSkipped = false;
    bool _audioAssetDownloadingStarted = false;
    bool _showAcceptDownloadPopup = false;
    bool _startupFailed = false;
    int64_t _dataSizeToDownloadInKB = 0;
    bool _acceptedToDownloadMoreData = false;
    std::map<std::string, rt::Ref<rt::AssetBundle>> _loadedBundles;
    std::map<std::string, std::vector<ActionsWhenLoaded>> _loadingBundles;
    std::map<std::string, int64_t> _bundlesLoadingTime;
    std::vector<std::string> _currentVariants;
    // Keyed by context tag; the order of m_contextAssetBundles is kept in _contextOrder.
    std::map<std::string, ContextAssetBundles, std::less<>> _contextAssetBundlesDictionary;
    std::vector<std::string> _contextOrder;
    std::unordered_map<int32_t, int32_t> _dependenciesTracker;
    int32_t _tutorialID = 0;
    std::optional<std::string> _currentContext;
    std::string _bundleMapDownloadHashcode;
    std::string _compressedBundleMapText;
    std::set<std::string> _neverUnloadedBundles;
    std::string _currentContextSaved;
    std::vector<ContextAssetBundles> _contextAssetBundles;
    rt::Subscription _contextChangeCompleted;
    rt::Subscription _onCdnFileLoaded;
    rt::Subscription _onCdnFailure;
    // Title-storage failures in a row: each retry waits longer, up to the retry cap.
    int _titleStorageFailures = 0;
    // Counted as a failing transfer from a failed title-storage request until the content root arrives.
    Tasks::TransferRetries::Mark _contentRootFailing;
    // Counted as a failing transfer while the server's bundle map does not read and is asked for again.
    Tasks::TransferRetries::Mark _bundleMapFailing;
};

}  // namespace CobbalEngine::AssetBundles
