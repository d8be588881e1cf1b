/*
 * Fetches the bundle map and the bundles it lists, and keeps the loaded bundles in step with the
 * current context. Start-up from download storage is a chain of coroutines: content root, map
 * hash, map, consent, audio bundles, then the tutorial set or the whole map. The download pass and
 * the context changes both end in LoadBundle, which shares one task among the requests for a
 * bundle and counts dependencies down before loading the bundle that needs them. Checksums in the
 * content cache decide what is fetched again. OnInitialize has to come before the context calls,
 * since it fills their dictionary.
 */
#include "AssetBundleManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "KeyValueStore.h"
#include "Log.h"
#include "Paths.h"
#include "Resources.h"
#include "TextAsset.h"
#include "bundles/AssetBundle.h"
#include "content/tables/StringZipper.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IContextManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/LoadingTimesTools.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/ServicesProvider.h"
#include "engine/core/WaitForRealSeconds.h"
#include "engine/tasks/AssetBundleDownloadTask.h"
#include "engine/tasks/AssetBundleLoadTask.h"
#include "engine/tasks/DownloadTask.h"
#include "engine/tasks/NetworkReachability.h"
#include "engine/tasks/RetryDelay.h"
#include "engine/tasks/TasksManager.h"
#include "platform/sdk/Orbit.h"
#include "ui/framework/contexts/ContextManager.h"

namespace CobbalEngine::AssetBundles {

namespace {

using Tasks::AsyncTask;

// An empty part is found in every text, so a context entry with an empty tag would match every
// context in InBranch.
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The part after the first "." and before the next one; empty without ".".
std::string_view VariantOf(std::string_view name) {
    // For "icons.4k.x" the rest is "4k.x" and the result "4k"; for "icons.4k" the second find
    // gives npos and substr keeps the whole rest. The result is a view into the argument, which
    // must outlive it.
    size_t dot = name.find('.');
    if (dot == std::string_view::npos) return {};
    std::string_view rest = name.substr(dot + 1);
    return rest.substr(0, rest.find('.'));
}

// Text that a text asset would show: the bytes when they are UTF-8 without NUL, else nothing (a binary bank).
bool IsText(const std::string& bytes) {
    // Walks one character at a time: the lead byte tells how many continuation bytes follow, and
    // each of those must have the form 10xxxxxx. The bytes C3 A9 pass, since C3 >> 5 is 6, which
    // asks for one more byte, and A9 & C0 is 80. A lone A9 matches no lead pattern and gives -1,
    // so the data counts as binary. Empty input is text.
    size_t i = 0;
    while (i < bytes.size()) {
        auto c = static_cast<unsigned char>(bytes[i]);
        if (c == 0) return false;
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + extra >= bytes.size() + (extra == 0 ? 1 : 0)) {
            if (extra != 0) return false;
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= bytes.size() || (static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

}  // namespace

// A service configuration that lists the manager gets the configured asset "Services/AssetBundleManager",
// reading the content root from the run's title-storage configuration (the one the SDK controller installs).
void AssetBundleManager::RegisterCreateMethod() {
    // Only the way to create the service is registered here; the asset is read when LoadForClient
    // is called.
    Core::ServicesProvider::RegisterCreateMethod<AssetBundleManager>(&LoadForClient);
}

// When the asset cannot be loaded nothing is registered, and MakeForClient has already logged why.
void AssetBundleManager::LoadForClient() {
    AssetBundleManager* made = MakeForClient();
    if (!made) return;
    if (auto* services = Core::ServicesManager::Instance())
        services->RegisterService<Core::IAssetBundleManager>(made);
}

AssetBundleManager* AssetBundleManager::MakeForClient() {
    // The asset's name is the type's own name, so renaming the type also moves the place where its
    // asset is looked for.
    const std::string path = "Services/" + StaticType().name;
    rt::Log::Info(path);
    auto* asset = rt::Resources::Load<AssetBundleManager>(path);
    if (!asset) {
        rt::Log::Error("Service resource missing or unreadable: " + path);
        return nullptr;
    }
    // The manager holds subscriptions and cannot be copied: a fresh one takes the asset's saved fields.
    AssetBundleManager* made = CopyOfSavedFields(*asset);
    // The configuration is asked for at each request and not kept. An exception becomes null here,
    // which MakeTitleStorageRequestCo treats like a missing slot: it logs and stops start-up, so
    // nothing is thrown into the coroutine.
    made->titleStorageConfigData = []() -> TitleStorageConfig* {
        try {
            return TitleStorageConfig::Current();
        } catch (const std::exception& e) {
            rt::Log::Error(std::string("[AssetBundleManager] No title-storage configuration: ") + e.what());
            return nullptr;
        }
    };
    made->contextIsBelow = &ContextIsBelowInTheContextTree;
    return made;
}

bool AssetBundleManager::ContextIsBelowInTheContextTree(std::string_view context, std::string_view ancestor) {
    // The walk begins at the parent, so a context is not below itself. An unknown tag, or a
    // context service of another class, gives no node and the answer false.
    auto* contexts = dynamic_cast<::ContextManager*>(Core::ServicesManager::Get<Core::IContextManager>());
    const ContextNode* node = contexts ? contexts->FindNode(context) : nullptr;
    for (node = node ? node->m_parentNode : nullptr; node; node = node->m_parentNode)
        if (node->m_context && node->m_context->m_contextTag == ancestor) return true;
    return false;
}

Tasks::TasksManager& AssetBundleManager::TasksFor(bool initialLoading) const {
    // The choice decides who sees the work: the download pass waits on the bundles manager, while
    // TaskManagerProgressSlider draws the progress of the main one. Each LoadBundle chain must
    // keep the same flag from start to end, or the incoming task added on one manager would be
    // removed from the other.
    auto* services = Core::ServicesManager::Instance();
    return initialLoading ? services->m_bundlesInitialLoadingTasksManager : services->m_mainTasksManager;
}

void AssetBundleManager::OnInitialize() {
    // The dictionary serves lookups by tag, and _contextOrder keeps the configured order for
    // GetContextAssetBundles. A tag goes into the order only when its emplace succeeded, so each
    // name there has a dictionary entry and the unchecked find in that method holds.
    _contextAssetBundlesDictionary.clear();
    _contextOrder.clear();
    for (const ContextAssetBundles& entry : m_contextAssetBundles) {
        if (!_contextAssetBundlesDictionary.emplace(entry.m_context, entry).second) {
            rt::Log::Error("[AssetBundleManager] The context " + entry.m_context +
                           " is listed twice; the later entry is ignored");
            continue;
        }
        _contextOrder.push_back(entry.m_context);
    }
    // Set before any map is read, because ShouldDownloadBundle and AddNeverUnloadedBundles both
    // depend on the variant.
    _spritesVariant = "sd";
    SetVariant("sd");
    // With another bundle source no map is downloaded here and none of the start-up coroutines
    // run.
    if (m_androidBundleSource != BundleSource::DownloadStorage) return;
    // With the CDN the root must arrive from title storage first, and OnConnectionInfoFileLoaded
    // then starts OnInitializeAsync. Otherwise the configured root, or the local folder, is used
    // at once.
    if (m_useCDN) {
        if (!titleStorageConfigData) {
            rt::Log::Error(
                "[AssetBundleManager] No title-storage configuration gives the content root; configure "
                "m_webStorageBaseUrl with m_useCDN off. Start-up stops");
            _startupFailed = true;
            return;
        }
        Core::CoroutineManager::StartCoroutine(MakeTitleStorageRequestCo(), this);
        return;
    }
    Core::CoroutineManager::StartCoroutine(OnInitializeAsync(), this);
}

void AssetBundleManager::OnDispose() {
    // The failing state is withdrawn so that it does not outlast the manager, and dropping the
    // tokens ends the callbacks that capture this.
    _contentRootFailing.Set(false);
    _onCdnFileLoaded = rt::Subscription();
    _onCdnFailure = rt::Subscription();
    _contextChangeCompleted = rt::Subscription();
}

rt::Routine AssetBundleManager::MakeTitleStorageRequestCo() {
    while (!Tasks::NetworkReachability::IsReachable()) co_yield nullptr;
    while (!orbit::Orbit::IsInitialized()) co_yield nullptr;
    // Asked for only after the SDK is initialized, and again on each retry, so a configuration
    // installed in the meantime is picked up.
    TitleStorageConfig* config = titleStorageConfigData();
    KyTitleStorage<CDNInfo>* storage = config ? config->CDNInfoStorage() : nullptr;
    if (!storage) {
        rt::Log::Error(
            "[AssetBundleManager] The title-storage configuration has no content-delivery slot. Start-up "
            "stops");
        _startupFailed = true;
        co_return;
    }
    // Replacing the tokens drops the previous subscriptions: a repeated run keeps one of each.
    _onCdnFileLoaded = storage->OnFileLoaded.Subscribe(
        [this](KyTitleStorage<CDNInfo>& s) { OnConnectionInfoFileLoaded(s); });
    _onCdnFailure = storage->OnTitleStorageFailure.Subscribe(
        [this](orbit::OrbitError error) { OnConnectionInfoTitleStorageFailure(error); });
    // Checked after subscribing but before the request, so in this mode no request is sent and
    // start-up is marked as failed.
    if (config->TitleStorageUsage() == TitleStorageUsageType::BYPASS) {
        rt::Log::Error("BYPASS has not been implemented yet for CDN TitleStorage.");
        _startupFailed = true;
        co_return;
    }
    storage->MakeRequest();
}

void AssetBundleManager::OnConnectionInfoFileLoaded(KyTitleStorage<CDNInfo>& storage) {
    // An answer of any content ends the failing state, even one whose root is refused below: the
    // transfer itself worked.
    _contentRootFailing.Set(false);
    const std::string& root = storage.DeserializedObject.root_url;
    // The root becomes the address of every download: only a web address is taken.
    if (root.rfind("http://", 0) != 0 && root.rfind("https://", 0) != 0) {
        rt::Log::Error(
            "[AssetBundleManager] The content root from title storage is not an http(s) address: \"" + root +
            "\". Start-up stops");
        _startupFailed = true;
        return;
    }
    m_webStorageBaseUrl = root;
    _titleStorageFailures = 0;
    // One start-up per process: a later answer of the same slot changes nothing.
    _onCdnFileLoaded = rt::Subscription();
    _onCdnFailure = rt::Subscription();
    Core::CoroutineManager::StartCoroutine(OnInitializeAsync(), this);
}

void AssetBundleManager::OnConnectionInfoTitleStorageFailure(orbit::OrbitError error) {
    // The counter goes up inside the log call, before RetryTitleStorageRequestCo reads it, so the
    // delay in the log and the delay waited come from the same count. The first failure uses 1,
    // the second 2, and a good answer sets it back to 0.
    rt::Log::Error("[AssetBundleManager] OnConnectionInfoTitleStorageFailure " +
                   orbit::OrbitErrorName(error) + ". Retrying" +
                   Tasks::RetryDelay::Describe(++_titleStorageFailures));
    _contentRootFailing.Set(true);
    Core::CoroutineManager::StartCoroutine(RetryTitleStorageRequestCo(), this);
}

rt::Routine AssetBundleManager::RetryTitleStorageRequestCo() {
    // The wait runs in real seconds. The whole request coroutine is then started again, so
    // reachability and the SDK's state are checked anew before the next attempt.
    co_yield Core::WaitForRealSeconds(Tasks::RetryDelay::SecondsAfter(_titleStorageFailures));
    Core::CoroutineManager::StartCoroutine(MakeTitleStorageRequestCo(), this);
}

std::string AssetBundleManager::ApplicationStoragePath() const {
    return (std::filesystem::path(rt::Paths::StreamingAssetsPath()) / m_androidUrl).string();
}

const std::string& AssetBundleManager::DownloadStorageUrl() {
    // Filled in on first use when nothing was configured, which turns the "download" into a read
    // from the local folder. File and bundle names are appended to this root as they are, so it
    // must bring its own trailing separator.
    if (m_webStorageBaseUrl.empty()) m_webStorageBaseUrl = ApplicationStoragePath();
    return m_webStorageBaseUrl;
}

rt::KeyValueStore& AssetBundleManager::ContentCache() {
    static std::unique_ptr<rt::KeyValueStore> cache;
    static uint64_t openedBeside = 0;
    auto& player = rt::KeyValueStore::Default();
    // The cache lies in the same folder as the player's store. When the default store is replaced
    // its generation changes, and the cache is opened again beside the new one. A reference from
    // an earlier call is dead after that, so callers should ask again and not keep it for long.
    if (!cache || openedBeside != rt::KeyValueStore::DefaultGeneration()) {
        openedBeside = rt::KeyValueStore::DefaultGeneration();
        const std::string path =
            (std::filesystem::path(player.Path()).parent_path() / CONTENT_CACHE_FILE).string();
        // The old store is closed before the new one opens, so two stores never have the same file
        // open at once.
        cache.reset();
        cache = std::make_unique<rt::KeyValueStore>(path);
        // An older client kept the map in the player's store: it goes, and is fetched again into this one.
        if (player.HasKey(COMPRESSED_BUNDLE_MAP_SAVE_KEY) || player.HasKey(BUNDLE_MAP_HASHCODE_KEY)) {
            player.DeleteKey(COMPRESSED_BUNDLE_MAP_SAVE_KEY);
            player.DeleteKey(BUNDLE_MAP_HASHCODE_KEY);
            player.Save();
        }
    }
    return *cache;
}

rt::Routine AssetBundleManager::OnInitializeAsync() {
    auto& main = TasksFor(false);
    // Only the small hash file is fetched first; it tells whether the stored map is still current.
    // The wait below ends on success alone, so nothing further down runs without a hash.
    auto hash = std::make_shared<Tasks::DownloadTask>(DownloadStorageUrl() + BUNDLEMAP_HASHCODE_FILENAME,
                                                      Tasks::DownloadTask::DownloadType::Text);
    main.StartTask(hash, false);
    while (hash->status() != AsyncTask::Status::Success) co_yield nullptr;
    _bundleMapDownloadHashcode = *hash->Text();

    auto& store = ContentCache();
    // DownloadNecessaryAssetsCo writes this hash only at the end of a full pass, so an equal one
    // means that an earlier run asked for the whole map. Start-up then ends here, with no consent,
    // audio or bundle pass. After a tutorial-only pass the key is not written, and the next start
    // takes the long way.
    if (store.HasKey(BUNDLE_MAP_HASHCODE_KEY) &&
        store.GetString(BUNDLE_MAP_HASHCODE_KEY) == _bundleMapDownloadHashcode) {
        _compressedBundleMapText = store.GetString(COMPRESSED_BUNDLE_MAP_SAVE_KEY);
        std::string error;
        if (CreateBundleMapAsset(&error)) {
            _assetDownloadingSkipped = true;
            co_return;
        }
        // A stored map that no longer reads would stop every later start-up too: drop it and fetch the
        // server's (once: a server map that does not read either stops start-up).
        rt::Log::Warning("[AssetBundleManager] The stored bundle map cannot be read: " + error +
                         ". It is dropped and downloaded again");
        // Both keys go together: a hash left behind without its map would lead the next start back
        // into this branch.
        store.DeleteKey(BUNDLE_MAP_HASHCODE_KEY);
        store.DeleteKey(COMPRESSED_BUNDLE_MAP_SAVE_KEY);
        store.Save();
    }

    // A map that does not read is asked for again, each wait longer, as for a server that cannot be reached:
    // the boot screen shows its retry text meanwhile.
    for (int failures = 0;;) {
        auto map = std::make_shared<Tasks::DownloadTask>(DownloadStorageUrl() + BUNDLEMAP_COMPRESSED_FILENAME,
                                                         Tasks::DownloadTask::DownloadType::Text);
        main.StartTask(map, false);
        while (map->status() != AsyncTask::Status::Success) co_yield nullptr;
        // The text is kept as received, because DownloadNecessaryAssetsCo later stores this same
        // compressed form beside the hash.
        _compressedBundleMapText = *map->Text();
        std::string error;
        if (CreateBundleMapAsset(&error)) break;
        rt::Log::Error("[AssetBundleManager] The bundle map cannot be read: " + error + ". Asking again" +
                       Tasks::RetryDelay::Describe(++failures));
        _bundleMapFailing.Set(true);
        co_yield Core::WaitForRealSeconds(Tasks::RetryDelay::SecondsAfter(failures));
    }
    _bundleMapFailing.Set(false);
    // The size is worked out before the popup flag is raised, so a screen that sees the flag finds
    // the final number. Nothing is downloaded until consent arrives through
    // _acceptedToDownloadMoreData.
    _dataSizeToDownloadInKB = SizeOfBundlesToDownloadInKB();
    _showAcceptDownloadPopup = true;

    while (!_acceptedToDownloadMoreData) co_yield nullptr;

    // The audio bundles come first, on the bundles manager, and the loop after them holds back the
    // rest until that manager is idle. Asset ids that the map does not define are passed over.
    _audioAssetDownloadingStarted = true;
    for (const std::string& assetId : _assetBundleMap->au) {
        const BundleDefinition* d = _assetBundleMap->DefinitionByAssetId(assetId);
        if (!d) continue;
        DownloadBundleIfNeeded(*d, true, [this](const std::string& id, rt::AssetBundle* bundle) {
            OnAudioBundleDownloaded(id, bundle);
        });
    }
    auto& bundles = TasksFor(true);
    while (bundles.isLoading()) co_yield nullptr;
    // The audio pass has filled this manager's progress; clearing it lets the bundle pass count
    // from the start again.
    bundles.ClearProgress();

    // Hooks that were set beforehand are kept, and the player service is needed only for those
    // still empty. Without it the choice between the tutorial set and the whole map cannot be
    // made, so start-up stops.
    if (!hasReceivedPlayerData || !lastTutorialLevelBeforeMainMenuCompleted) {
        auto* player = Core::ServicesManager::Get<Core::IPlayerResourcesManager>();
        if (!player) {
            rt::Log::Error(
                "[AssetBundleManager] No player-resources service; the download pass cannot begin");
            _startupFailed = true;
            co_return;
        }
        if (!hasReceivedPlayerData)
            hasReceivedPlayerData = [player] { return player->HasReceivedPlayerData(); };
        if (!lastTutorialLevelBeforeMainMenuCompleted)
            lastTutorialLevelBeforeMainMenuCompleted = [player] {
                return player->LastTutorialLevelBeforeMainMenuCompleted();
            };
    }
    while (!hasReceivedPlayerData()) co_yield nullptr;
    // Selects the first collection, index 0 of the ttC, ttH and ttO lists. It must be set before
    // the pass starts, because the tutorial branch reads it.
    _tutorialID = 1;
    Core::CoroutineManager::StartCoroutine(
        DownloadNecessaryAssetsCo(!lastTutorialLevelBeforeMainMenuCompleted()), this);
}

bool AssetBundleManager::CreateBundleMapAsset(std::string* errorOut) {
    // Two steps can fail, the unzipping and the parsing, and both end with no map at all. A caller
    // that passes errorOut gets the reason and decides itself, as OnInitializeAsync does when it
    // retries; without errorOut a failure stops start-up.
    auto text = StringZipper::UnzipString(_compressedBundleMapText);
    std::string error;
    if (!text.Ok()) {
        error = std::string("it does not decode (") + StringZipper::ToString(text.status) + ")";
    } else {
        _assetBundleMap = AssetBundleMap::Parse(text.text, error);
    }
    if (!text.Ok() || !_assetBundleMap) {
        _assetBundleMap.reset();
        if (errorOut) {
            *errorOut = error;
            return false;
        }
        _startupFailed = true;
        rt::Log::Error("[AssetBundleManager] The bundle map cannot be read: " + error + ". Start-up stops");
        return false;
    }
    AddNeverUnloadedBundles();
    return true;
}

bool AssetBundleManager::ShouldDownloadBundle(const BundleDefinition& definition) const {
    // The cache holds one entry per bundle, its value the tag followed by the map's checksum. If
    // "icons.sd" was stored with 123 and the map still says 123, it is not fetched; once the map
    // says 124 it is. A bundle without a match is fetched when its name has no variant, or when
    // its variant is a current one: with only "sd" set, "icons.4k" is left out.
    const std::string key = std::string(BUNDLE_CRC_TAG) + definition.n;
    auto& store = ContentCache();
    if (store.HasKey(key) &&
        store.GetString(key) == std::string(BUNDLE_CRC_TAG) + std::to_string(definition.c))
        return false;
    if (definition.n.find('.') == std::string::npos) return true;
    std::string variant(VariantOf(definition.n));
    return std::find(_currentVariants.begin(), _currentVariants.end(), variant) != _currentVariants.end();
}

void AssetBundleManager::DownloadBundleIfNeeded(const BundleDefinition& definition, bool downloadDependencies,
                                                BundleLoadedCallback onComplete) {
    // For a bundle that is already up to date onComplete is not called, so it must not be used to
    // wait for the end of a pass.
    if (!ShouldDownloadBundle(definition)) return;
    LoadBundle(
        definition,
        [this, onComplete = std::move(onComplete)](const std::string& assetId, rt::AssetBundle* bundle) {
            // The caller's callback runs before the checksum is recorded, so an audio bundle is
            // first written out and only then counted as fetched. A failed load reaches neither,
            // and the bundle is asked for again in a later pass.
            if (onComplete) onComplete(assetId, bundle);
            OnBundleDownloaded(assetId);
        },
        downloadDependencies, 0, {}, true);
}

void AssetBundleManager::OnBundleDownloaded(const std::string& assetId) {
    // The checksum comes from the map and not from the bundle, so without a definition there is
    // nothing to record.
    const BundleDefinition* d = _assetBundleMap ? _assetBundleMap->DefinitionByAssetId(assetId) : nullptr;
    if (!d) return;
    ContentCache().SetString(std::string(BUNDLE_CRC_TAG) + d->n,
                             std::string(BUNDLE_CRC_TAG) + std::to_string(d->c));
}

void AssetBundleManager::DownloadAllBundlesIfNeeded() {
    // Copy: loading may complete synchronously and nothing may change the map meanwhile, but stay safe.
    const std::vector<BundleDefinition> all = _assetBundleMap->def;
    // Dependencies are not followed, since the loop visits every bundle of the map anyway.
    for (const BundleDefinition& d : all) DownloadBundleIfNeeded(d, false, {});
}

int64_t AssetBundleManager::SizeOfBundlesToDownloadInKB() const {
    // Uses the same test as the download itself, so bundles already recorded and unused variants
    // do not count. Of three bundles of 300, 200 and 50 kB with the last one recorded, the result
    // is 500.
    int64_t total = 0;
    for (const BundleDefinition& d : _assetBundleMap->def) {
        if (ShouldDownloadBundle(d)) total += d.s;
    }
    return total;
}

rt::Routine AssetBundleManager::DownloadNecessaryAssetsCo(bool downloadTutorialOnly) {
    // Without a map there is nothing to ask for, and the started and finished flags stay as they
    // were.
    if (!_assetBundleMap) co_return;
    using Timers = ProjectVantor::Services::LoadingTimesTools;
    // A stored map hash tells that a full pass has ended before, so this one is timed as an
    // update. The key has to be read here, because the end of the pass writes it.
    const Timers::LoadingID timer = downloadTutorialOnly ? Timers::LoadingID::DL_ASSET_BUNDLE_TUTO
                                    : ContentCache().HasKey(BUNDLE_MAP_HASHCODE_KEY)
                                        ? Timers::LoadingID::DL_ASSET_BUNDLE_UPDATE
                                        : Timers::LoadingID::DL_ASSET_BUNDLE_ALL;
    Timers::StartTimer(timer);
    const AssetBundleMap& map = *_assetBundleMap;
    auto byName = [&](const std::string& name) {
        if (const BundleDefinition* d = map.DefinitionByBundleName(name))
            DownloadBundleIfNeeded(*d, true, {});
    };
    auto byAssetId = [&](const std::string& id) {
        if (const BundleDefinition* d = map.DefinitionByAssetId(id)) DownloadBundleIfNeeded(*d, true, {});
    };
    if (downloadTutorialOnly) {
        // Names and ids that are absent from the map are skipped by the two helpers, and a bundle
        // reached twice costs one task, since LoadBundle joins requests for the same name.
        for (const char* name : {"gamescene", "networklobby", "resultscreens", "tm", "gv"}) byName(name);
        for (const std::string* id : {&map.ui, &map.frMvtCd, &map.anZoP, &map.glZoP, &map.lsDrP, &map.bkTiP})
            byAssetId(*id);
        // Only the first entry of this list belongs to the tutorial set, and the list may be
        // empty.
        if (!map.la.empty()) byAssetId(map.la.front());
        byAssetId(map.defCfOb);
        // The card, hero and object lists of the collection, each in its own order.
        if (_tutorialID >= 1 && _tutorialID <= 5) {
            for (const auto* list :
                 {&map.ttC[_tutorialID - 1], &map.ttH[_tutorialID - 1], &map.ttO[_tutorialID - 1]})
                for (const std::string& id : *list) byAssetId(id);
        }
    } else {
        DownloadAllBundlesIfNeeded();
    }
    // Raised only after the requests are made. Raised earlier, it would let a reader see the pass
    // as started while the manager still had no work.
    _assetDownloadingStarted = true;
    auto& bundles = TasksFor(true);
    while (bundles.isLoading()) co_yield nullptr;
    Timers::StopTimer(timer);
    auto& store = ContentCache();
    // The hash and the map are stored by a full pass only. Written after the tutorial set, they
    // would make the next start skip the download with most of the map unasked for.
    if (!downloadTutorialOnly) {
        store.SetString(BUNDLE_MAP_HASHCODE_KEY, _bundleMapDownloadHashcode);
        store.SetString(COMPRESSED_BUNDLE_MAP_SAVE_KEY, _compressedBundleMapText);
    }
    // Saved in both cases, so the checksums recorded during a tutorial pass spare those bundles in
    // the full one. The finished flag follows the save.
    store.Save();
    _assetDownloadingFinished = true;
}

void AssetBundleManager::OnBundlesForGameLoaded(bool downloadAllBundlesInBackground) {
    // Fetches the rest of the map after a tutorial-only pass; bundles whose checksum is already
    // recorded are passed over.
    if (downloadAllBundlesInBackground)
        Core::CoroutineManager::StartCoroutine(DownloadNecessaryAssetsCo(false), this);
}

void AssetBundleManager::OnAudioBundleDownloaded(const std::string& assetId, rt::AssetBundle* bundle) {
    // The asset id serves as the asset's name inside the bundle. A bundle without such a text
    // asset writes nothing.
    auto* asset = bundle ? bundle->LoadAsset<rt::TextAsset>(assetId) : nullptr;
    if (!asset) return;
    // The name comes from downloaded content: it must stay one file inside the persistent folder.
    if (!IsSafeFileName(asset->GetName())) {
        rt::Log::Error("[AssetBundleManager] The audio asset name \"" + asset->GetName() +
                       "\" is not a plain file name; not written");
        return;
    }
    const std::string& bytes = asset->bytes();
    // The extension follows from the content: bytes that begin with "<?xml" give .xml, other text
    // and empty data .txt, and anything that is not text .bnk. An existing file of that name is
    // replaced.
    const bool text = IsText(bytes);
    std::string extension;
    if (text && !bytes.empty()) {
        extension = bytes.rfind("<?xml", 0) == 0 ? ".xml" : ".txt";
    } else {
        extension = bytes.empty() ? ".txt" : ".bnk";
    }
    const std::string path = rt::Paths::PersistentDataPath() + "/" + asset->GetName() + extension;
    std::error_code ec;
    std::filesystem::create_directories(rt::Paths::PersistentDataPath(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) rt::Log::Error("[AssetBundleManager] Could not write the audio file " + path);
}

// --- Loading --------------------------------------------------------------------------------------------

rt::AssetBundle* AssetBundleManager::LoadedBundle(std::string_view bundleName) const {
    auto it = _loadedBundles.find(std::string(bundleName));
    return it == _loadedBundles.end() ? nullptr : it->second.Get();
}

int32_t AssetBundleManager::NewLoadingId() const {
    static std::mt19937 random{std::random_device{}()};
    for (;;) {
        auto id = static_cast<int32_t>(random());
        // 0 is left out because LoadBundle and OnDepencencyLoaded take it as "nobody waits for
        // this bundle". An id still in the tracker is drawn again, or two bundles would count down
        // the same entry.
        if (id != 0 && !_dependenciesTracker.count(id)) return id;
    }
}

namespace {

// The map gives each bundle's size in kB, rounded up: a longer body is not that bundle. Without a size, a fixed
// cap; never more than the engine's own.
uint64_t MaxDownloadBytes(const BundleDefinition& definition) {
    constexpr uint64_t kWithoutSize = 64ull << 20;
    constexpr uint64_t kMost = 256ull << 20;
    // A size of 3 kB allows 3072 bytes. The comparison divides the cap instead of multiplying the
    // size, so a huge size cannot overflow: 300000 is more than 262144 and gives the cap of 256
    // MiB.
    if (definition.s <= 0) return kWithoutSize;
    if (static_cast<uint64_t>(definition.s) > kMost / 1024) return kMost;
    return static_cast<uint64_t>(definition.s) * 1024;
}

}  // namespace

void AssetBundleManager::LoadBundle(const BundleDefinition& definitionIn, BundleLoadedCallback onComplete,
                                    bool loadDependencies, int32_t myLoadingId,
                                    std::function<void()> actionWhenDependenciesLoaded, bool initialLoading) {
    // The definition may live in the map; copy what outlives reentrant calls.
    const BundleDefinition definition = definitionIn;
    // Four cases follow in order: the bundle is loaded, so the callers are answered at once; it
    // has dependencies, so they go first; it is already being loaded, so the request joins the
    // waiters; or a new task starts. The first case runs the callbacks before LoadBundle returns,
    // so callers must be ready for that.
    const std::string& n = definition.n;
    if (auto it = _loadedBundles.find(n); it != _loadedBundles.end()) {
        rt::AssetBundle* bundle = it->second.Get();
        if (myLoadingId != 0) OnDepencencyLoaded(myLoadingId, actionWhenDependenciesLoaded, initialLoading);
        if (onComplete) {
            const std::string* id = _assetBundleMap ? _assetBundleMap->AssetIdByBundleName(n) : nullptr;
            onComplete(id ? *id : std::string(), bundle);
        }
        return;
    }
    Tasks::TasksManager& tasks = TasksFor(initialLoading);
    if (loadDependencies && !definition.d.empty()) {
        // Registers the waiting bundle with the manager while its own task does not exist yet.
        // OnDepencencyLoaded takes the registration back when the last dependency has reported.
        tasks.AddIncomingTask();
        const int32_t id = NewLoadingId();
        // The count is the length of the list, so every entry must report exactly once, loaded,
        // failed or unknown. An entry listed twice counts twice and reports twice, the second time
        // as another waiter or as a loaded bundle.
        _dependenciesTracker[id] = static_cast<int32_t>(definition.d.size());
        // The bundle itself goes to the same manager as its dependencies: a download pass that waits for the
        // "bundles" manager then also waits for the bundles that had dependencies.
        auto reload = [this, definition, onComplete, initialLoading] {
            LoadBundle(definition, onComplete, false, 0, {}, initialLoading);
        };
        // Already loaded dependencies report inside this loop, so the last of them can run reload
        // before the loop returns. With two dependencies, the first brings the count to 1 and the
        // second to 0, and reload calls LoadBundle again with loadDependencies false, which goes
        // on to the task.
        for (const std::string& entry : definition.d) {
            const std::string name = GetCorrectVariant(entry);
            const BundleDefinition* dep =
                _assetBundleMap ? _assetBundleMap->DefinitionByBundleName(name) : nullptr;
            if (dep) {
                LoadBundle(*dep, {}, false, id, reload, initialLoading);
            } else {
                LogErrorBundleNotFound(name);
                // An unknown dependency is counted as done; otherwise the count would stay above 0
                // and the bundle would wait for ever.
                OnDepencencyLoaded(id, reload, initialLoading);
            }
        }
        return;
    }

    ActionsWhenLoaded waiter;
    waiter.m_onBundleLoaded = std::move(onComplete);
    if (actionWhenDependenciesLoaded) {
        waiter.m_onDependencyLoaded = [this, myLoadingId, action = std::move(actionWhenDependenciesLoaded),
                                       initialLoading] {
            OnDepencencyLoaded(myLoadingId, action, initialLoading);
        };
    }
    // A second request for a bundle on its way adds a waiter and no task. It is then served by the
    // manager of the first request, whatever its own initialLoading says.
    if (auto it = _loadingBundles.find(n); it != _loadingBundles.end()) {
        it->second.push_back(std::move(waiter));
        return;
    }
    // Entered before the task starts, because OnBundleTaskCompleted ignores a bundle that has no
    // waiter list.
    _loadingBundles[n].push_back(std::move(waiter));

    // The task can outlive the manager, so its callback holds a reference that it tests and not a
    // bare this.
    rt::Ref<AssetBundleManager> self(this);
    std::shared_ptr<AsyncTask> task;
    switch (m_androidBundleSource) {
        case BundleSource::ApplicationStorage:
            task = std::make_shared<Tasks::AssetBundleLoadTask>(
                (std::filesystem::path(ApplicationStoragePath()) / n).string(),
                [self, n](Tasks::AssetBundleLoadTask& t) {
                    if (self)
                        self->OnBundleTaskCompleted(n, t.status() == AsyncTask::Status::Success, t.bundle(),
                                                    t.error());
                },
                definition.c);
            break;
        case BundleSource::DownloadStorage: {
            auto download = std::make_shared<Tasks::AssetBundleDownloadTask>(
                DownloadStorageUrl() + n, definition.c, &tasks, initialLoading,
                [self, n](Tasks::AssetBundleDownloadTask& t) {
                    // A failed attempt resubmits itself; only the success counts here.
                    if (self && t.status() == AsyncTask::Status::Success)
                        self->OnBundleTaskCompleted(n, true, t.bundle(), {});
                });
            // The map's checksum and size: a damaged or endless body is a failed attempt, never cached.
            download->SetChecks(definition.c, MaxDownloadBytes(definition));
            task = std::move(download);
            break;
        }
        default:
            return;
    }
    tasks.StartTask(task, false);
}

void AssetBundleManager::OnBundleTaskCompleted(const std::string& bundleName, bool success,
                                               rt::AssetBundle* bundle, const std::string& error) {
    // The list is moved out and erased before any callback runs, since a callback may call
    // LoadBundle and change _loadingBundles. A completion without a list has already been handled
    // and is dropped.
    auto it = _loadingBundles.find(bundleName);
    if (it == _loadingBundles.end()) return;
    std::vector<ActionsWhenLoaded> waiters = std::move(it->second);
    _loadingBundles.erase(it);
    if (!success || !bundle) {
        // No bundle is not a loaded bundle: the waiters get no completion, but a bundle that waited on this
        // one as a dependency is not held back for ever.
        rt::Log::Error("[AssetBundleManager] The bundle " + bundleName +
                       " failed to load: " + (error.empty() ? std::string("no bundle") : error));
        for (ActionsWhenLoaded& w : waiters)
            if (w.m_onDependencyLoaded) w.m_onDependencyLoaded();
        return;
    }
    // Stored before the waiters are called, so a waiter that asks for the same bundle again finds
    // it loaded and starts no second task.
    _loadedBundles[bundleName] = bundle;
    const std::string* id = _assetBundleMap ? _assetBundleMap->AssetIdByBundleName(bundleName) : nullptr;
    const std::string assetId = id ? *id : std::string();
    for (ActionsWhenLoaded& w : waiters) {
        // The bundle's own callback comes before the dependency report, so whoever asked for this
        // bundle has seen it when the bundle depending on it goes on.
        if (w.m_onBundleLoaded) w.m_onBundleLoaded(assetId, bundle);
        if (w.m_onDependencyLoaded) w.m_onDependencyLoaded();
    }
}

void AssetBundleManager::OnDepencencyLoaded(int32_t myLoadingId,
                                            const std::function<void()>& actionWhenDependenciesLoaded,
                                            bool initialLoading) {
    if (myLoadingId == 0) return;
    auto it = _dependenciesTracker.find(myLoadingId);
    if (it == _dependenciesTracker.end()) return;
    // Only the report that brings the count to 0 passes. The entry is erased before the action
    // runs, so a late report with the same id finds nothing and cannot run the action twice.
    if (--it->second > 0) return;
    _dependenciesTracker.erase(it);
    // Copy: the action may be owned by a waiter list that the call below changes.
    std::function<void()> action = actionWhenDependenciesLoaded;
    if (action) action();
    // Comes after the action, which submits the waiting bundle's own task. In the other order the
    // manager could look idle in between, and the loop in DownloadNecessaryAssetsCo could end too
    // early.
    TasksFor(initialLoading).RemoveIncomingTask();
}

void AssetBundleManager::LogErrorBundleNotFound(const std::string& bundleName) const {
    rt::Log::Error("Asset bundle " + bundleName + " not found");
}

// --- Unloading ------------------------------------------------------------------------------------------

bool AssetBundleManager::StillNeededByOtherLoaded(const std::string& bundleName,
                                                  const std::string& except) const {
    // Looks through the dependency lists of the loaded bundles, with each name first turned into
    // the variant in use, because that is the name bundles are loaded under. Without a map no
    // dependency is known and the answer is false.
    if (!_assetBundleMap) return false;
    for (const auto& [name, bundle] : _loadedBundles) {
        if (name == except || name == bundleName) continue;
        const BundleDefinition* d = _assetBundleMap->DefinitionByBundleName(name);
        if (!d) continue;
        for (const std::string& dep : d->d)
            if (GetCorrectVariant(dep) == bundleName) return true;
    }
    return false;
}

void AssetBundleManager::UnloadBundle(const std::string& bundleNameIn, BundleUnloadedCallback onComplete,
                                      bool unloadDependencies, bool forceUnload) {
    // The argument may refer to the key that is erased below, so the name is copied first.
    const std::string bundleName = bundleNameIn;
    auto it = _loadedBundles.find(bundleName);
    // A bundle that is not loaded, or that is kept by the never-unloaded set, returns here without
    // calling onComplete.
    if (it == _loadedBundles.end()) return;
    if (!forceUnload && _neverUnloadedBundles.count(bundleName)) return;
    rt::Ref<rt::AssetBundle> bundle = it->second;
    // Erased before the dependencies are visited, so bundles that depend on each other cannot send
    // the recursion round in circles.
    _loadedBundles.erase(it);
    if (unloadDependencies && _assetBundleMap) {
        if (const BundleDefinition* d = _assetBundleMap->DefinitionByBundleName(bundleName)) {
            const std::vector<std::string> deps = d->d;
            for (const std::string& dep : deps) {
                const std::string name = GetCorrectVariant(dep);
                // A dependency that another loaded bundle still uses stays.
                if (StillNeededByOtherLoaded(name, bundleName)) continue;
                // With A and B both loaded and both using C, unloading A leaves C because B still
                // lists it, and unloading B afterwards releases it. The call is not forced, so a
                // never-unloaded dependency stays even when the bundle above it was forced out.
                UnloadBundle(name, {}, true, false);
            }
        }
    }
    if (bundle) bundle->Unload(true);
    if (onComplete) onComplete(bundleName);
}

void AssetBundleManager::UnloadAllBundles() {
    // The names are collected first because UnloadBundle erases from the map being walked.
    // Dependencies are not followed, as they are in the list themselves, and the force flag also
    // takes the never-unloaded bundles.
    std::vector<std::string> names;
    for (const auto& [name, bundle] : _loadedBundles) names.push_back(name);
    for (const std::string& name : names) UnloadBundle(name, {}, false, true);
}

// --- Variants -------------------------------------------------------------------------------------------

void AssetBundleManager::SetVariant(std::string_view variant) {
    // Each variant is held once, which is why RemoveVariant can stop after erasing one entry.
    if (std::find(_currentVariants.begin(), _currentVariants.end(), variant) == _currentVariants.end())
        _currentVariants.emplace_back(variant);
}

void AssetBundleManager::RemoveVariant(std::string_view variant) {
    auto it = std::find(_currentVariants.begin(), _currentVariants.end(), variant);
    if (it != _currentVariants.end()) _currentVariants.erase(it);
}

std::string AssetBundleManager::GetCorrectVariant(const std::string& assetBundleName) const {
    // Only the "4k" variant is replaced: with "sd" in use "icons.4k" becomes "icons.sd", while
    // "voice.en" and names without a dot come back unchanged.
    size_t dot = assetBundleName.find('.');
    if (dot == std::string::npos) return assetBundleName;
    if (VariantOf(assetBundleName) == "4k" && _spritesVariant != "4k")
        return assetBundleName.substr(0, dot) + "." + _spritesVariant;
    return assetBundleName;
}

void AssetBundleManager::AddNeverUnloadedBundles() {
    // The names are resolved with the sprite variant of this moment, so the variant has to be set
    // before the map is read.
    for (const std::string& name : _assetBundleMap->nev)
        _neverUnloadedBundles.insert(GetCorrectVariant(name));
}

// --- Contexts -------------------------------------------------------------------------------------------

const std::vector<ContextAssetBundles>& AssetBundleManager::GetContextAssetBundles(std::string_view context) {
    // The result lives in a member that the next call clears. Callers that run callbacks while
    // walking it, such as LoadBundlesForContext, therefore take a copy.
    _contextAssetBundles.clear();
    for (const std::string& tag : _contextOrder) {
        const ContextAssetBundles& entry = _contextAssetBundlesDictionary.find(tag)->second;
        if (entry.m_includeSubContexts ? InBranch(context, entry) : context == entry.m_context)
            _contextAssetBundles.push_back(entry);
    }
    return _contextAssetBundles;
}

bool AssetBundleManager::InBranch(std::string_view context, const ContextAssetBundles& entry) const {
    // The tag's text is tried first, so "menu_shop" counts as inside "menu" without any tree. Only
    // then is the context tree asked, through the hook, which may be unset.
    if (Contains(context, entry.m_context)) return true;
    return !context.empty() && contextIsBelow && contextIsBelow(context, entry.m_context);
}

int32_t AssetBundleManager::GetLoadingOperationsForContext(std::string_view context) {
    // Looks up the exact tag and leaves out entries that reach this context through a parent. The
    // number shrinks as LoadBundlesForContext and UnloadBundlesForContext drop entries from the
    // list.
    auto it = _contextAssetBundlesDictionary.find(context);
    return it == _contextAssetBundlesDictionary.end() ? 0
                                                      : static_cast<int32_t>(it->second.m_bundles->size());
}

void AssetBundleManager::LoadBundlesForContext(std::string_view newContextIn) {
    // Copied because the view may point into _currentContext, which the exchange overwrites.
    const std::string newContext(newContextIn);
    std::optional<std::string> previous = std::exchange(_currentContext, newContext);
    // The old context is unloaded before the new one is loaded. An empty previous tag means that
    // UnloadCurrentContextWhenNewContextChangeCompleted has taken over the unloading, so nothing
    // is released here.
    if (previous && !previous->empty()) UnloadBundlesForContext(*previous, newContext);
    const std::vector<ContextAssetBundles> entries = GetContextAssetBundles(newContext);
    for (const ContextAssetBundles& entry : entries) {
        // An entry that covers both contexts was loaded on the way into the branch and
        // UnloadBundlesForContext has left it alone, so loading it again would only repeat its
        // callbacks.
        if (entry.m_includeSubContexts && previous && InBranch(*previous, entry)) continue;
        // The entries are copies, but the list is reached through a pointer, so an entry erased
        // below is gone for later visits too.
        auto& list = *entry.m_bundles;
        for (size_t i = 0; i < list.size();) {
            BundleForContext b = list[i];
            const BundleDefinition* d =
                _assetBundleMap ? _assetBundleMap->DefinitionByBundleName(b.m_bundleName) : nullptr;
            if (!d) {
                LogErrorBundleNotFound(b.m_bundleName);
                ++i;
                continue;
            }
            // The entry is removed, or the index moved on, before LoadBundle runs, because a
            // bundle that is already loaded calls back at once. After an erase the index stays, as
            // the next entry has moved into its place. The copy b keeps the callback alive.
            if (b.m_ignoreAfterLoaded)
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
            LoadBundle(*d, b.m_onBundleLoaded, true, 0, {}, false);
        }
    }
}

void AssetBundleManager::UnloadBundlesForContext(const std::string& previousContext,
                                                 const std::string& newContext) {
    const std::vector<ContextAssetBundles> entries = GetContextAssetBundles(previousContext);
    for (const ContextAssetBundles& entry : entries) {
        // An entry that includes sub-contexts stays loaded while the new context is still in its
        // branch. An entry for one context only is unloaded even if the new context lists the same
        // bundles.
        if (entry.m_includeSubContexts && InBranch(newContext, entry)) continue;
        auto& list = *entry.m_bundles;
        for (size_t i = 0; i < list.size();) {
            BundleForContext b = list[i];
            if (b.m_ignoreAfterUnloaded)
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
            // Not forced, so never-unloaded bundles stay. Dependencies go as well, unless another
            // loaded bundle uses them.
            UnloadBundle(b.m_bundleName, b.m_onBundleUnloaded, true, false);
        }
    }
}

void AssetBundleManager::UnloadCurrentContextWhenNewContextChangeCompleted() {
    if (!_currentContext || _currentContext->empty()) return;
    // The tag is set aside and the current one emptied, so the next LoadBundlesForContext loads
    // the new bundles without unloading the old ones. UnloadPreviousContext does that once the
    // context change has completed.
    _currentContextSaved = *_currentContext;
    _currentContext = std::string();
    auto* contexts = Core::ServicesManager::Get<Core::IContextManager>();
    if (!contexts) return;
    _contextChangeCompleted =
        contexts->onContextChangeCompleted().Subscribe([this] { UnloadPreviousContext(); });
}

void AssetBundleManager::UnloadPreviousContext() {
    // The level art of the game scene is the asset service's to release.
    if (!m_gameSceneContextTag.empty() && _currentContextSaved == m_gameSceneContextTag) {
        if (auto* assets = Core::ServicesManager::Get<Core::IAssetManager>()) assets->UnloadEnvironment();
    }
    // The empty new context lies in no branch with a named tag, so entries that include
    // sub-contexts are released too. The subscription is dropped last, so this runs for one
    // context change and not for later ones.
    UnloadBundlesForContext(_currentContextSaved, std::string());
    _contextChangeCompleted = rt::Subscription();
}

}  // namespace CobbalEngine::AssetBundles
