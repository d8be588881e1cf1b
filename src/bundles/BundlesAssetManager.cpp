/*
 * Requests the game's asset bundles through AssetBundleManager and keeps the assets that come out
 * of them for look-up by id, hash or role. A loading programme such as LoadAll or
 * LoadBundlesForGame turns asset ids or hashes of the bundle map into bundle names and passes a
 * loader as the callback. The loader stores the asset, and for bundles that follow a context an
 * entry with load and unload callbacks joins that context's list. Bind has to succeed before the
 * map is used, and the asset look-ups start no loads, so they miss until the loader has run.
 */
#include "BundlesAssetManager.h"

#include <charconv>
#include <type_traits>

#include "GameObject.h"
#include "Log.h"
#include "Resources.h"
#include "StringHash.h"
#include "bundles/AssetBundle.h"
#include "cardmodel/CardModelAssets.h"
#include "content/assets/FreeMovementValues.h"
#include "bundles/AssetBundleManager.h"
#include "gamedata/GameConstants.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/ITutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/ServicesProvider.h"
#include "engine/debugging/LoggerUtilities.h"
#include "lobby/resources/LobbyData.h"
#include "net/messaging/ClientGameServer.h"

using CobbalEngine::AssetBundles::AssetBundleManager;
using CobbalEngine::AssetBundles::AssetBundleMap;
using CobbalEngine::AssetBundles::BundleDefinition;
using CobbalEngine::AssetBundles::BundleForContext;
using CobbalEngine::Core::ServicesManager;

namespace {

// Arena and chapter ids begin with their index: "0_Arena". Ids come from the downloaded map, so the index
// is checked: decimal digits, below the cap.
constexpr int32_t kMaxLevelIndex = 4096;

// "12_Forest" gives 12. Refused are "_Forest" (nothing before the underscore), "1a_Forest"
// (from_chars stops at the a, short of the underscore) and "4096_Forest" (at the cap). The cap
// matters because LoadArena and LoadChapter grow their lists to index + 1 slots.
std::optional<int32_t> LeadingIndex(std::string_view id) {
    const size_t underscore = id.find('_');
    if (underscore == std::string_view::npos || underscore == 0) return std::nullopt;
    int32_t index = -1;
    auto [end, error] = std::from_chars(id.data(), id.data() + underscore, index);
    if (error != std::errc() || end != id.data() + underscore || index < 0 || index >= kMaxLevelIndex)
        return std::nullopt;
    return index;
}

// Gives null instead of an element when index is out of range. index is 64 bits wide so that a
// caller can subtract from a 32-bit number without overflow, as GetPVPLevelInfo does.
template <class T>
T* At(std::vector<T>& list, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

}  // namespace

// The same function is registered for this type and as the default for IAssetManager, so both lead
// to the same choice: Load when Resources has an entry under Services/ with this type's name,
// Create otherwise.
void BundlesAssetManager::RegisterCreateMethod() {
    auto create = [] {
        if (rt::Resources::Exists("Services/" + StaticType().name))
            Load();
        else
            Create();
    };
    CobbalEngine::Core::ServicesProvider::RegisterCreateMethod<BundlesAssetManager>(create);
    CobbalEngine::Core::ServicesProvider::RegisterDefaultService<IAssetManager>(create);
}

void BundlesAssetManager::OnRegister() {
    // References by unique id inside cards and heroes name assets of the loaded bundles, where the asset is
    // named by that id.
    ProjectVantor::CardModel::CardModelAssets::SetResolver(
        [](std::string_view uniqueId, const rt::TypeInfo& type) -> rt::Object* {
            // A bundle can contain the id but not yield it as the wanted type; the search then
            // goes on to the next bundle. Null means that no bundle loaded at this moment has it,
            // so the answer can change as bundles come and go.
            for (rt::AssetBundle* bundle : rt::AssetBundle::GetAllLoadedAssetBundles())
                if (bundle->Contains(uniqueId))
                    if (rt::Object* found = bundle->LoadAsset(uniqueId, type)) return found;
            return nullptr;
        });
}

void BundlesAssetManager::OnUnregister() {
    // Takes back the resolver set by OnRegister, so references are no longer resolved through the
    // loaded bundles by that function.
    ProjectVantor::CardModel::CardModelAssets::SetResolver(nullptr);
}

// --- Binding and requests -------------------------------------------------------------------------------

bool BundlesAssetManager::Bind() {
    // Checks that the manager has its map before storing it in _assetBundleManager. Callers that
    // go on after a true result dereference Map() at once and rely on that order.
    auto* service = ServicesManager::Get<CobbalEngine::Core::IAssetBundleManager>();
    // A missing service is caught by the same test as one of another type, since dynamic_cast of a
    // null pointer gives null.
    auto* manager = dynamic_cast<AssetBundleManager*>(service);
    if (!manager) {
        rt::Log::Error(
            "[BundlesAssetManager] The asset-bundle service is not an AssetBundleManager; nothing is loaded");
        return false;
    }
    if (!manager->assetBundleMap()) {
        rt::Log::Error(
            "[BundlesAssetManager] The asset-bundle manager has no bundle map yet; nothing is loaded");
        return false;
    }
    _assetBundleManager = manager;
    return true;
}

// The map is asked for anew on each use instead of being kept, so the answer is null when no
// manager is held or when the manager has no map.
const AssetBundleMap* BundlesAssetManager::Map() const {
    AssetBundleManager* manager = _assetBundleManager.Get();
    return manager ? manager->assetBundleMap() : nullptr;
}

BundlesAssetManager::BundleLoadedCallback BundlesAssetManager::Bound(Loader loader) {
    // The callback holds a Ref rather than this, since a bundle may finish loading after this
    // object is gone; the call then does nothing. loader is a member-function pointer, applied to
    // the object that the Ref yields.
    rt::Ref<BundlesAssetManager> self(this);
    return [self, loader](const std::string& assetId, rt::AssetBundle* bundle) {
        if (BundlesAssetManager* me = self.Get()) (me->*loader)(assetId, bundle);
    };
}

// Builds the unload callback for an asset that is kept in a single field. The bundle name it is
// called with is ignored, because field already says what to empty.
template <class T>
BundlesAssetManager::BundleUnloadedCallback BundlesAssetManager::Clear(
    rt::Ref<T> BundlesAssetManager::*field) {
    rt::Ref<BundlesAssetManager> self(this);
    return [self, field](const std::string&) {
        if (BundlesAssetManager* me = self.Get()) me->*field = rt::Ref<T>();
    };
}

void BundlesAssetManager::RequestByName(const std::string& bundleName, BundleLoadedCallback onComplete,
                                        bool initialLoading) {
    AssetBundleManager* manager = _assetBundleManager.Get();
    const AssetBundleMap* map = Map();
    if (!manager || !map) return;
    // The variant is chosen before the look-up, because the map lists definitions under full
    // bundle names, suffix included.
    const std::string name = manager->GetCorrectVariant(bundleName);
    const BundleDefinition* definition = map->DefinitionByBundleName(name);
    // Like the download pass, a named part the content does not ship is skipped: it comes with the
    // application.
    if (!definition) {
        // onComplete is not called in this case, so the field or table it would fill stays as it
        // was.
        rt::Log::Info("[BundlesAssetManager] The content has no bundle " + name + "; nothing loaded for it");
        return;
    }
    manager->LoadBundle(*definition, std::move(onComplete), true, 0, {}, initialLoading);
}

void BundlesAssetManager::RequestByAssetId(const std::string& assetId, BundleLoadedCallback onComplete,
                                           bool initialLoading) {
    const AssetBundleMap* map = Map();
    // An empty id means that the map names no asset for the role and is passed over silently; an
    // id that is set but unknown is logged below.
    if (!map || assetId.empty()) return;
    const std::string* bundleName = map->BundleNameByAssetId(assetId);
    if (!bundleName) {
        rt::Log::Error("[BundlesAssetManager] No bundle of the map holds the asset " + assetId);
        return;
    }
    RequestByName(*bundleName, std::move(onComplete), initialLoading);
}

void BundlesAssetManager::AddEntry(const ContextAssetBundles& record, const std::string& bundleName,
                                   BundleLoadedCallback onLoaded, BundleUnloadedCallback onUnloaded,
                                   bool ignoreAfterLoaded, bool ignoreAfterUnloaded) {
    // record is const, but the list is reached through its pointer, so an entry added here also
    // shows in the manager's own record when record is a copy of it.
    auto& list = *record.m_bundles;
    // Running a programme again therefore does not pile up entries for the same bundle. An entry
    // without a loaded callback does not count as a duplicate, so one that stores the asset can
    // still be added beside it.
    for (const BundleForContext& entry : list)
        if (entry.m_bundleName == bundleName && entry.m_onBundleLoaded) return;
    list.push_back(
        {bundleName, std::move(onLoaded), std::move(onUnloaded), ignoreAfterLoaded, ignoreAfterUnloaded});
}

std::optional<BundlesAssetManager::ContextAssetBundles> BundlesAssetManager::ContextRecord(
    const std::string& tag, const char* role) const {
    // An empty result means either that no manager is held, which is silent here, or that the
    // context has no record, which is logged. LoadAll and LoadBundlesForGame then go on with a
    // list of their own.
    AssetBundleManager* manager = _assetBundleManager.Get();
    if (!manager) return std::nullopt;
    const auto& records = manager->ContextAssetBundlesDictionary();
    auto it = records.find(tag);
    if (it == records.end()) {
        rt::Log::Error("[BundlesAssetManager] The " + std::string(role) + " context \"" + tag +
                       "\" has no bundle list; its bundles load but do not follow the context");
        return std::nullopt;
    }
    // A copy shares the record's list.
    return it->second;
}

void BundlesAssetManager::LoadAndAddToContextAssetBundles(const ContextAssetBundles& contextAssetBundles,
                                                          int32_t assetIdHashCode,
                                                          BundleLoadedCallback onLoaded,
                                                          BundleUnloadedCallback onUnloaded,
                                                          bool ignoreAfterLoaded, bool ignoreAfterUnloaded,
                                                          bool initialLoading) {
    AssetBundleManager* manager = _assetBundleManager.Get();
    const AssetBundleMap* map = Map();
    // A null map and an unknown hash both leave bundleName null, so one test below covers them.
    // The hash has to come from rt::StringHash, which filled the map's table.
    const std::string* bundleName = map ? map->BundleNameByAssetIdHash(assetIdHashCode) : nullptr;
    if (!manager || !bundleName) {
        rt::Log::Error("LoadAndAddToContextAssetBundles asset bundle with Id " +
                       std::to_string(assetIdHashCode) + " not found. Asset not loaded");
        return;
    }
    const std::string name = manager->GetCorrectVariant(*bundleName);
    // onLoaded is copied here and moved in the next call; the other way round the request would
    // get a moved-from callback. Both calls use the variant's name, so the request and the context
    // entry mean the same bundle.
    RequestByName(name, onLoaded, initialLoading);
    AddEntry(contextAssetBundles, name, std::move(onLoaded), std::move(onUnloaded), ignoreAfterLoaded,
             ignoreAfterUnloaded);
}

// --- Loading programmes ---------------------------------------------------------------------------------

void BundlesAssetManager::LoadTutorialOnly() {
    // Without a map there is nothing to request, and Bind has already logged why. The requests
    // below add no context entries, so no unload callback is set up for what they load.
    if (!Bind()) return;
    const AssetBundleMap& map = *Map();
    RequestByName("resultscreens", {}, true);
    RequestByName("tm", Bound(&BundlesAssetManager::LoadTutorialManager), true);
    RequestByAssetId(map.gv, Bound(&BundlesAssetManager::LoadGameVariables), true);
    RequestByAssetId(map.ui, Bound(&BundlesAssetManager::LoadUIEditableDataManager), true);
    // The first level-art bundle is requested without a loader, so _loadedLevelArt stays
    // untouched; LoadEnvironment(0) asks for the same bundle again with one.
    if (!map.la.empty()) RequestByAssetId(map.la.front(), {}, true);
    // These four prefabs are requested outright here, whereas LoadAll lists them for the game
    // scene's context.
    RequestByAssetId(map.anZoP, Bound(&BundlesAssetManager::LoadAnimatedZonePrefab), true);
    RequestByAssetId(map.glZoP, Bound(&BundlesAssetManager::LoadGoalZonePrefab), true);
    RequestByAssetId(map.lsDrP, Bound(&BundlesAssetManager::LoadLaserDoorPrefab), true);
    RequestByAssetId(map.bkTiP, Bound(&BundlesAssetManager::LoadBlockingTilePrefab), true);
}

// Does three kinds of work: requests that stand alone, requests that are also listed for the home
// context, and entries for the game scene's context that are not requested here. Nothing happens
// when Bind fails.
void BundlesAssetManager::LoadAll() {
    if (!Bind()) return;
    const AssetBundleMap& map = *Map();
    RequestByName("mainmenu", {}, true);
    RequestByName("tm", Bound(&BundlesAssetManager::LoadTutorialManager), true);
    for (auto it = map.arn.rbegin(); it != map.arn.rend(); ++it)
        RequestByAssetId(*it, Bound(&BundlesAssetManager::LoadArena), true);
    for (auto it = map.ch.rbegin(); it != map.ch.rend(); ++it)
        RequestByAssetId(*it, Bound(&BundlesAssetManager::LoadChapter), true);

    std::optional<ContextAssetBundles> home = ContextRecord(m_homeContextTag, "home");
    ContextAssetBundles unregistered;  // a throw-away list when the home context has none
    const ContextAssetBundles& h = home ? *home : unregistered;
    // An empty role: the content ships no such asset.
    auto addHome = [&](const std::string& assetId, Loader loader, BundleUnloadedCallback onUnloaded) {
        if (assetId.empty()) return;
        // The shared function works with hashes, so the id is hashed first. An id that is set but
        // not held by the map is logged there and adds no entry.
        LoadAndAddToContextAssetBundles(h, rt::StringHash(assetId), Bound(loader), std::move(onUnloaded),
                                        false, false, true);
    };
    addHome(map.fgP, &BundlesAssetManager::LoadFogPrefab, Clear(&BundlesAssetManager::_fogPrefab));
    addHome(map.lvlP, &BundlesAssetManager::LoadLevelPinPrefab, Clear(&BundlesAssetManager::_levelPinPrefab));
    addHome(map.chGoP, &BundlesAssetManager::LoadChapterGameObjectPrefab,
            Clear(&BundlesAssetManager::_chapterGameObjectPrefab));
    addHome(map.pveP, &BundlesAssetManager::LoadPVEWorldSlidePrefab,
            Clear(&BundlesAssetManager::_pVEWorldSlidePrefab));
    addHome(map.ui, &BundlesAssetManager::LoadUIEditableDataManager,
            Clear(&BundlesAssetManager::_uiEditableDataManager));

    rt::Ref<BundlesAssetManager> self(this);
    // Captures a Ref, as Bound does, because the context entry may outlive this object. The
    // argument is a bundle name, which UnloadHero translates back into a hero id.
    auto unloadHero = [self](const std::string& name) {
        if (self) self->UnloadHero(name);
    };
    auto unloadCard = [self](const std::string& name) {
        if (self) self->UnloadCard(name);
    };
    // Resolved here if nothing asked for it yet (a start whose downloads were skipped reaches this first).
    if (const LobbyData* lobby = LobbyData::Instance()) {
        // Both lists are copied, so the loops stay valid even if something run by a request
        // changes the lobby's own lists.
        const std::vector<int32_t> heroes = lobby->m_availableHeroIdHashCodes;
        const std::vector<int32_t> cards = lobby->m_availableCardIdHashCodes;
        for (auto it = heroes.rbegin(); it != heroes.rend(); ++it)
            LoadAndAddToContextAssetBundles(h, *it, Bound(&BundlesAssetManager::LoadHero), unloadHero, false,
                                            false, true);
        for (auto it = cards.rbegin(); it != cards.rend(); ++it)
            LoadAndAddToContextAssetBundles(h, *it, Bound(&BundlesAssetManager::LoadCard), unloadCard, false,
                                            false, true);
    }
    // Stands outside the lobby test, so this card is loaded even when there is no LobbyData.
    if (!map.plHldCd.empty())
        LoadAndAddToContextAssetBundles(h, rt::StringHash(map.plHldCd), Bound(&BundlesAssetManager::LoadCard),
                                        unloadCard, false, false, true);

    // The game scene's templates load whenever its context is entered.
    if (std::optional<ContextAssetBundles> game = ContextRecord(m_gameSceneContextTag, "game scene")) {
        auto addGame = [&](const std::string& assetId, Loader loader, BundleUnloadedCallback onUnloaded) {
            // Adds to the context without a request, so LoadAll itself does not load these. An id
            // that the map does not hold is passed over without a log line, unlike in addHome.
            const std::string* bundleName = map.BundleNameByAssetId(assetId);
            if (!bundleName) return;
            AddEntry(*game, _assetBundleManager->GetCorrectVariant(*bundleName), Bound(loader),
                     std::move(onUnloaded), false, false);
        };
        addGame(map.anZoP, &BundlesAssetManager::LoadAnimatedZonePrefab,
                Clear(&BundlesAssetManager::_animatedZonePrefab));
        addGame(map.glZoP, &BundlesAssetManager::LoadGoalZonePrefab,
                Clear(&BundlesAssetManager::_goalZonePrefab));
        addGame(map.lsDrP, &BundlesAssetManager::LoadLaserDoorPrefab,
                Clear(&BundlesAssetManager::_laserDoorPrefab));
        addGame(map.bkTiP, &BundlesAssetManager::LoadBlockingTilePrefab,
                Clear(&BundlesAssetManager::_blockingTilePrefab));
        // The same asset is also a home entry. Each context has its own entry, so each carries its
        // own load and unload callbacks for it.
        addGame(map.ui, &BundlesAssetManager::LoadUIEditableDataManager,
                Clear(&BundlesAssetManager::_uiEditableDataManager));
    }

    // These requests are not listed for a context, so no unload callback empties their fields; a
    // later load overwrites them. Empty ids are passed over by RequestByAssetId.
    RequestByAssetId(map.cdDifTs, Bound(&BundlesAssetManager::LoadCardsDifficultyDataTSVFile), true);
    RequestByAssetId(map.ch1DifTs, Bound(&BundlesAssetManager::LoadChapter1StagesDifficultyTSVFile), true);
    RequestByAssetId(map.ch2DifTs, Bound(&BundlesAssetManager::LoadChapter2StagesDifficultyTSVFile), true);
    RequestByAssetId(map.ch3DifTs, Bound(&BundlesAssetManager::LoadChapter3StagesDifficultyTSVFile), true);
    RequestByAssetId(map.not_, Bound(&BundlesAssetManager::LoadNotificationTextTSVFile), true);
    RequestByAssetId(map.gv, Bound(&BundlesAssetManager::LoadGameVariables), true);
    RequestByAssetId(map.stDt, Bound(&BundlesAssetManager::LoadStoreData), true);
}

void BundlesAssetManager::LoadBundlesForGame(
    const Kyr::Mobile::Messaging::ClientGameServer::MsgBundlesForGame& message) {
    LoadBundlesForGame(message.objectConfigIdHashCodes, message.heroesIdHashCodes,
                       message.cardConfigIdHashCodes);
}

void BundlesAssetManager::LoadBundlesForGame(const std::vector<int32_t>& objectConfigIdHashCodes,
                                             const std::vector<int32_t>& heroesIdHashCodes,
                                             const std::vector<int32_t>& cardConfigIdHashCodes) {
    // Set before Bind is tried, so LoadingOfBundlesForGameCompleted can still come to an end when
    // binding fails, instead of answering false for good.
    m_bundlesForGameLoadingStarted = true;
    if (!_assetBundleManager && !Bind()) return;
    // Unloading has to come before the requests further down; after them it would work against the
    // very bundles they ask for. The card list takes no part in it.
    AssetBundleManager* manager = _assetBundleManager.Get();
    const AssetBundleMap& map = *Map();
    // The match's heroes and configurations are taken fresh from their bundles.
    for (const auto* list : {&objectConfigIdHashCodes, &heroesIdHashCodes})
        for (int32_t hash : *list)
            if (const std::string* name = map.BundleNameByAssetIdHash(hash))
                manager->UnloadBundle(manager->GetCorrectVariant(*name), {}, false, false);

    std::optional<ContextAssetBundles> game = ContextRecord(m_gameSceneContextTag, "game scene");
    ContextAssetBundles unregistered;
    const ContextAssetBundles& g = game ? *game : unregistered;
    rt::Ref<BundlesAssetManager> self(this);
    auto unloadConfig = [self](const std::string& name) {
        if (self) self->UnloadObjectConfig(name);
    };
    auto unloadHero = [self](const std::string& name) {
        if (self) self->UnloadHero(name);
    };
    auto unloadCard = [self](const std::string& name) {
        if (self) self->UnloadCard(name);
    };
    auto add = [&](int32_t hash, Loader loader, BundleUnloadedCallback onUnloaded) {
        // Unlike the home entries, these are marked ignoreAfterUnloaded and are requested with
        // initialLoading off.
        LoadAndAddToContextAssetBundles(g, hash, Bound(loader), std::move(onUnloaded), false, true, false);
    };
    for (int32_t hash : objectConfigIdHashCodes)
        add(hash, &BundlesAssetManager::LoadObjectConfig, unloadConfig);
    for (int32_t hash : heroesIdHashCodes) add(hash, &BundlesAssetManager::LoadHero, unloadHero);
    for (int32_t hash : cardConfigIdHashCodes) add(hash, &BundlesAssetManager::LoadCard, unloadCard);
    // These two are added whatever the message lists: GetFreeMovementCard needs the first, and
    // GetObjectConfigByUniqueIDHash falls back to the second. If the lists name them as well,
    // AddEntry keeps a single entry.
    if (!map.frMvtCd.empty()) add(rt::StringHash(map.frMvtCd), &BundlesAssetManager::LoadCard, unloadCard);
    if (!map.defCfOb.empty())
        add(rt::StringHash(map.defCfOb), &BundlesAssetManager::LoadObjectConfig, unloadConfig);
}

// Meant to be asked repeatedly. It answers false until LoadBundlesForGame has been called and the
// main tasks have stopped loading; from then on the stored flag answers true without looking at
// the tasks again.
bool BundlesAssetManager::LoadingOfBundlesForGameCompleted() {
    if (m_bundlesForGameLoadingCompleted) return true;
    if (!m_bundlesForGameLoadingStarted) return false;
    auto* services = ServicesManager::Instance();
    if (services && services->m_mainTasksManager.isLoading()) return false;
    // The manager is told a single time, because the flag set next ends later calls at the top. A
    // missing ServicesManager counts as nothing loading.
    if (AssetBundleManager* manager = _assetBundleManager.Get()) manager->OnBundlesForGameLoaded();
    m_bundlesForGameLoadingCompleted = true;
    return true;
}

void BundlesAssetManager::LoadCardAsset(int32_t cardIdHashCode) {
    // Bind is tried when no manager is held yet, so this can be the first call made after the map
    // has arrived. The card is loaded without a context entry.
    if (!_assetBundleManager && !Bind()) return;
    // A hash that the map does not know is dropped without a log line; the miss is reported when
    // GetCardByUniqueIDHash is asked for the card.
    const std::string* name = Map()->BundleNameByAssetIdHash(cardIdHashCode);
    if (name) RequestByName(*name, Bound(&BundlesAssetManager::LoadCard), false);
}

void BundlesAssetManager::LoadHeroAsset(int32_t heroIdHashCode) {
    if (!_assetBundleManager && !Bind()) return;
    // As in LoadCardAsset, an unknown hash ends quietly. GetHeroByUniqueIDHash does not log
    // either, so a caller learns of it just from the null.
    const std::string* name = Map()->BundleNameByAssetIdHash(heroIdHashCode);
    if (name) RequestByName(*name, Bound(&BundlesAssetManager::LoadHero), false);
}

// --- Loaders --------------------------------------------------------------------------------------------

void BundlesAssetManager::RecordNameKey(const std::string& key, const std::string& assetId,
                                        std::optional<CardRarity> rarity) {
    // The first asset id recorded for a key keeps it, so loading the same card again changes
    // nothing. The early return also skips the rarity, which means that a second asset with a key
    // already taken gets none on record.
    if (key.empty() || _uniqueIdByLocalizationKey.count(key)) return;
    _uniqueIdByLocalizationKey.emplace(key, assetId);
    if (rarity) _cardRarityByUniqueId[rt::StringHash(assetId)] = *rarity;
}

// A missing bundle or asset removes the card instead of storing null. Both tables are changed
// together, so look-ups by id and by hash agree.
void BundlesAssetManager::LoadCard(const std::string& cardId, rt::AssetBundle* bundle) {
    Card* card = bundle ? bundle->LoadAsset<Card>(cardId) : nullptr;
    const int32_t hash = rt::StringHash(cardId);
    if (!card) {
        _loadedCards.erase(cardId);
        _loadedCardsByHash.erase(hash);
        return;
    }
    _loadedCards[cardId] = card;
    _loadedCardsByHash[hash] = card;
    RecordNameKey(card->NameKey(), cardId, card->Rarity());
}

// The callback brings a bundle name while the tables are keyed by asset id, so the map translates
// it first. The name key and rarity recorded by LoadCard stay, and GetUniqueIdByLocalizationKey
// and GetCardRarity keep answering for the card.
void BundlesAssetManager::UnloadCard(const std::string& bundleName) {
    const AssetBundleMap* map = Map();
    const std::string* id = map ? map->AssetIdByBundleName(bundleName) : nullptr;
    if (!id) return;
    _loadedCards.erase(*id);
    _loadedCardsByHash.erase(rt::StringHash(*id));
}

// Keeps the hero's own link and _playerConfigOfHero in step, so changes to the link should go
// through here. A null config unlinks the hero and removes its entry.
void BundlesAssetManager::LinkPlayerConfig(Hero* hero, int32_t heroIdHash, PlayerConfig* config) {
    hero->SetPlayerConfig(config);
    if (config)
        _playerConfigOfHero[heroIdHash] = config;
    else
        _playerConfigOfHero.erase(heroIdHash);
}

PlayerConfig* BundlesAssetManager::GetPlayerConfigOfHero(int32_t heroIdHashCode) const {
    auto it = _playerConfigOfHero.find(heroIdHashCode);
    return it == _playerConfigOfHero.end() ? nullptr : it->second.Get();
}

void BundlesAssetManager::LoadHero(const std::string& heroId, rt::AssetBundle* bundle) {
    Hero* hero = bundle ? bundle->LoadAsset<Hero>(heroId) : nullptr;
    const int32_t hash = rt::StringHash(heroId);
    if (!hero) {
        _loadedHeroes.erase(heroId);
        _loadedHeroesByHash.erase(hash);
        return;
    }
    _loadedHeroes[heroId] = hero;
    _loadedHeroesByHash[hash] = hero;
    // A hero and its configuration may arrive in either order. If the configuration is already
    // loaded it is linked just below; otherwise LoadObjectConfig later finds the hero by this same
    // hash and links it.
    const int32_t playerConfigHash = hero->PlayerConfigIdHashForClientUsingBundles();
    _loadedHeroesByPlayerConfigHash[playerConfigHash] = hero;
    // A stored configuration that is not a PlayerConfig makes the cast null, and LinkPlayerConfig
    // then leaves the hero without one.
    if (auto it = _loadedObjectConfigsByHash.find(playerConfigHash); it != _loadedObjectConfigsByHash.end())
        LinkPlayerConfig(hero, hash, dynamic_cast<PlayerConfig*>(it->second.Get()));
    // Stays empty for a hero without a power card. RecordNameKey then stores no rarity, and
    // GetCardRarity answers Common for that hero.
    std::optional<CardRarity> rarity;
    if (hero->PowerCard()) rarity = hero->Rarity();
    RecordNameKey(hero->NameLocalizationKey(), heroId, rarity);
}

void BundlesAssetManager::UnloadHero(const std::string& bundleName) {
    const AssetBundleMap* map = Map();
    const std::string* id = map ? map->AssetIdByBundleName(bundleName) : nullptr;
    if (!id) return;
    const int32_t hash = rt::StringHash(*id);
    auto it = _loadedHeroes.find(*id);
    // A hero that was not loaded, or is already removed, has nothing to unlink.
    if (it == _loadedHeroes.end()) return;
    // The entry by configuration hash stays.
    if (Hero* hero = it->second.Get()) LinkPlayerConfig(hero, hash, nullptr);
    // erase invalidates the iterator, so the unlinking that reads the hero through it has to come
    // first.
    _loadedHeroes.erase(it);
    _loadedHeroesByHash.erase(hash);
}

void BundlesAssetManager::LoadObjectConfig(const std::string& objectConfigId, rt::AssetBundle* bundle) {
    ObjectConfig* config = bundle ? bundle->LoadAsset<ObjectConfig>(objectConfigId) : nullptr;
    const int32_t hash = rt::StringHash(objectConfigId);
    if (!config) {
        // Nothing is stored, so a look-up reports the miss and falls back to the default.
        _loadedObjectConfigsByHash.erase(hash);
        return;
    }
    _loadedObjectConfigsByHash[hash] = config;
    auto* playerConfig = dynamic_cast<PlayerConfig*>(config);
    if (!playerConfig) return;
    // The other half of the pairing in LoadHero: heroes that were loaded before their
    // configuration are linked now. Several heroes may name the same configuration, so the loop
    // does not stop at the first match.
    for (auto& [id, ref] : _loadedHeroes)
        if (Hero* hero = ref.Get(); hero && hero->PlayerConfigIdHashForClientUsingBundles() == hash)
            LinkPlayerConfig(hero, rt::StringHash(id), playerConfig);
}

void BundlesAssetManager::UnloadObjectConfig(const std::string& bundleName) {
    const AssetBundleMap* map = Map();
    if (const std::string* id = map ? map->AssetIdByBundleName(bundleName) : nullptr)
        _loadedObjectConfigsByHash.erase(rt::StringHash(*id));
}

void BundlesAssetManager::LoadArena(const std::string& arenaId, rt::AssetBundle* bundle) {
    std::optional<int32_t> index = LeadingIndex(arenaId);
    if (!index) {
        rt::Log::Error("[BundlesAssetManager] The arena id " + arenaId +
                       " does not begin with its index and \"_\"");
        return;
    }
    // Arenas may arrive in mixed order, so the list grows to fit the index. For "3_Arena" and an
    // empty list the size becomes 4, and slots 0 to 2 stay null until their own bundles load. The
    // list is not shrunk here, so arenas already stored are kept.
    if (static_cast<int32_t>(_arenas.size()) <= *index) _arenas.resize(static_cast<size_t>(*index) + 1);
    // A null bundle, or one without the asset, empties the slot but keeps its place, so the other
    // indexes do not shift.
    _arenas[static_cast<size_t>(*index)] = bundle ? bundle->LoadAsset<LevelInfo>(arenaId) : nullptr;
}

void BundlesAssetManager::LoadChapter(const std::string& chapterId, rt::AssetBundle* bundle) {
    std::optional<int32_t> index = LeadingIndex(chapterId);
    if (!index) {
        rt::Log::Error("[BundlesAssetManager] The chapter id " + chapterId +
                       " does not begin with its index and \"_\"");
        return;
    }
    // Slots of chapters that are not loaded yet are null but still count in GetPVELevelsCount,
    // which goes by the size of this list.
    if (static_cast<int32_t>(_loadedChaptersInfos.size()) <= *index)
        _loadedChaptersInfos.resize(static_cast<size_t>(*index) + 1);
    _loadedChaptersInfos[static_cast<size_t>(*index)] =
        bundle ? bundle->LoadAsset<ChapterInfo>(chapterId) : nullptr;
}

// This chapter has a field of its own outside the indexed list, so its id needs no leading number
// and it does not count among the levels.
void BundlesAssetManager::LoadHiddenChapter(const std::string& assetId, rt::AssetBundle* bundle) {
    _hiddenChapterInfo = bundle ? bundle->LoadAsset<ChapterInfo>(assetId) : nullptr;
}

// Stored apart from the indexed chapters in the same way as the hidden one; a failed load leaves
// null.
void BundlesAssetManager::LoadTutorialChapter(const std::string& assetId, rt::AssetBundle* bundle) {
    _tutorialChapterInfo = bundle ? bundle->LoadAsset<ChapterInfo>(assetId) : nullptr;
}

void BundlesAssetManager::LoadTutorialManager(const std::string& assetId, rt::AssetBundle* bundle) {
    using CobbalEngine::Core::BaseScriptableService;
    using CobbalEngine::Core::ITutorialManager;
    auto* asset = bundle ? bundle->LoadAsset<BaseScriptableService>(assetId) : nullptr;
    // The asset has to be both: a BaseScriptableService, so that it can be instantiated below, and
    // an ITutorialManager, the interface it is registered under. A failed load leaves the service
    // that is already registered in place.
    if (!asset || !dynamic_cast<ITutorialManager*>(asset)) {
        rt::Log::Error("[BundlesAssetManager] The bundle of " + assetId + " holds no tutorial service");
        return;
    }
    // The service is a copy: it outlives the bundle, which the boot screen unloads between its phases.
    rt::Ref<BaseScriptableService> source(asset);
    // The hash of the asset's actual type is used, which may be a class derived from
    // BaseScriptableService. Registration and Create have to use the same hash, or Create would
    // not reach the function registered here.
    const int32_t typeHash = asset->GetType().hash;
    CobbalEngine::Core::ServicesProvider::RegisterCreateMethod(typeHash, [source] {
        // The Ref is resolved when the service is created, not when the function is registered, so
        // a call made after the source asset is gone registers nothing.
        BaseScriptableService* original = source.Get();
        auto* services = ServicesManager::Instance();
        if (!original || !services) return;
        services->RegisterService<ITutorialManager>(rt::Instantiate(original));
    });
    CobbalEngine::Core::ServicesProvider::Create(typeHash);
}

// Defines a loader that puts one asset into one field. A null bundle or a bundle without the asset
// sets the field to null, so an earlier asset does not linger after a failed load. A loader that
// has to do more than store is written out in full, like LoadUIEditableDataManager.
#define VANTOR_STORE_LOADER(Method, Type, field)                                            \
    void BundlesAssetManager::Method(const std::string& assetId, rt::AssetBundle* bundle) { \
        field = bundle ? bundle->LoadAsset<Type>(assetId) : nullptr;                        \
    }
VANTOR_STORE_LOADER(LoadChapterGameObjectPrefab, rt::GameObject, _chapterGameObjectPrefab)
VANTOR_STORE_LOADER(LoadLevelPinPrefab, rt::GameObject, _levelPinPrefab)
VANTOR_STORE_LOADER(LoadFogPrefab, rt::GameObject, _fogPrefab)
VANTOR_STORE_LOADER(LoadPVEWorldSlidePrefab, rt::GameObject, _pVEWorldSlidePrefab)
VANTOR_STORE_LOADER(LoadAnimatedZonePrefab, rt::GameObject, _animatedZonePrefab)
VANTOR_STORE_LOADER(LoadGoalZonePrefab, rt::GameObject, _goalZonePrefab)
VANTOR_STORE_LOADER(LoadLaserDoorPrefab, rt::GameObject, _laserDoorPrefab)
VANTOR_STORE_LOADER(LoadBlockingTilePrefab, rt::GameObject, _blockingTilePrefab)
VANTOR_STORE_LOADER(LoadCardsDifficultyDataTSVFile, rt::TextAsset, _cardsDifficultyDataTSVFile)
VANTOR_STORE_LOADER(LoadChapter1StagesDifficultyTSVFile, rt::TextAsset, _chapter1StagesDifficultyTSVFile)
VANTOR_STORE_LOADER(LoadChapter2StagesDifficultyTSVFile, rt::TextAsset, _chapter2StagesDifficultyTSVFile)
VANTOR_STORE_LOADER(LoadChapter3StagesDifficultyTSVFile, rt::TextAsset, _chapter3StagesDifficultyTSVFile)
VANTOR_STORE_LOADER(LoadNotificationTextTSVFile, rt::TextAsset, _notificationsTextTSVFile)
VANTOR_STORE_LOADER(LoadGameVariables, GameVariables, _gameVariables)
VANTOR_STORE_LOADER(LoadStoreData, StoreData, _storeData)
#undef VANTOR_STORE_LOADER

void BundlesAssetManager::LoadUIEditableDataManager(const std::string& assetId, rt::AssetBundle* bundle) {
    // The field has to be set before InitializeIconMapping, which reads it to rebuild _ui. The
    // rebuild also runs after a failed load, when the field is null.
    _uiEditableDataManager = bundle ? bundle->LoadAsset<UIEditableDataManager>(assetId) : nullptr;
    InitializeIconMapping();
}

// --- Level art ------------------------------------------------------------------------------------------

void BundlesAssetManager::LoadEnvironment(int32_t id) {
    if (!_assetBundleManager && !Bind()) return;
    const AssetBundleMap* map = Map();
    // id is a position in the map's la list, counted from 0; At answers null for a negative or too
    // large one. The const_cast is there because At takes a non-const list; nothing is written
    // through it.
    const std::string* assetId = At(const_cast<std::vector<std::string>&>(map->la), id);
    const std::string* bundleName = assetId ? map->BundleNameByAssetId(*assetId) : nullptr;
    if (!bundleName) {
        rt::Log::Error("[BundlesAssetManager] No level-art environment " + std::to_string(id) +
                       " in the bundle map");
        return;
    }
    // Remembered with its variant suffix before the request, so that UnloadEnvironment later names
    // exactly the bundle that was asked for.
    _loadedArtBundleName = _assetBundleManager->GetCorrectVariant(*bundleName);
    RequestByName(_loadedArtBundleName, Bound(&BundlesAssetManager::LoadLevelArt), false);
}

void BundlesAssetManager::LoadLevelArt(const std::string& assetId, rt::AssetBundle* bundle) {
    if (!bundle) return;
    CobbalEngine::Core::CoroutineManager::StartCoroutine(
        LoadLevelArtAsync(assetId, rt::Ref<rt::AssetBundle>(bundle)), this);
}

// The parameters are taken by value because a coroutine keeps copies of those in its frame,
// whereas a reference to the caller's string could dangle after the first suspension. The bundle
// comes as a Ref, which is resolved when the body starts and may then yield null.
rt::Routine BundlesAssetManager::LoadLevelArtAsync(std::string assetId, rt::Ref<rt::AssetBundle> bundle) {
    rt::AssetBundle* b = bundle.Get();
    if (!b) co_return;
    rt::AssetBundleRequest request = b->LoadAssetAsync<LevelArtSprites>(assetId);
    while (!request.isDone()) co_yield nullptr;
    // Stored after the wait, so the previous art stays in _loadedLevelArt while the request is
    // running.
    _loadedLevelArt = request.assetAs<LevelArtSprites>();
}

void BundlesAssetManager::UnloadEnvironment() {
    // Uses the name that LoadEnvironment stored. While that is empty no environment has been
    // requested, and just the art pointer is cleared.
    if (AssetBundleManager* manager = _assetBundleManager.Get(); manager && !_loadedArtBundleName.empty())
        manager->UnloadBundle(_loadedArtBundleName, {}, true, false);
    _loadedLevelArt = nullptr;
}

// --- Look-ups -------------------------------------------------------------------------------------------

void BundlesAssetManager::LogCardNotFound(const std::string& what) const {
    rt::Log::Error("Card not found with ID " + what + ". Stack trace below:");
    rt::Log::Error(CobbalEngine::Debugging::LoggerUtilities::StackTrace(2));
}

std::string BundlesAssetManager::GetUniqueIdByLocalizationKey(std::string_view keyIn) {
    // Keys are recorded under the card's own name, so "Enemy" is turned into "CARD" before the
    // look-up: "Enemy_Bolt" is searched as "CARD_Bolt". The search resumes at + 4, just past the
    // four letters put in. A key that is not recorded gives an empty string.
    std::string key(keyIn);
    for (size_t at = key.find("Enemy"); at != std::string::npos; at = key.find("Enemy", at + 4))
        key.replace(at, 5, "CARD");
    auto it = _uniqueIdByLocalizationKey.find(key);
    return it == _uniqueIdByLocalizationKey.end() ? std::string() : it->second;
}

BundlesAssetManager::Card* BundlesAssetManager::GetCardByUniqueID(std::string_view uniqueID) {
    auto it = _loadedCards.find(uniqueID);
    // An entry whose Ref no longer yields an object counts as a miss, the same as no entry at all.
    if (it != _loadedCards.end())
        if (Card* card = it->second.Get()) return card;
    LogCardNotFound(std::string(uniqueID));
    return nullptr;
}

BundlesAssetManager::Card* BundlesAssetManager::GetCardByUniqueIDHash(int32_t uniqueIdHash) {
    // EMPTY_ID_HASH stands for no card, so it gives null without the error and stack trace of a
    // real miss.
    if (uniqueIdHash == EMPTY_ID_HASH) return nullptr;
    auto it = _loadedCardsByHash.find(uniqueIdHash);
    if (it != _loadedCardsByHash.end())
        if (Card* card = it->second.Get()) return card;
    LogCardNotFound(std::to_string(uniqueIdHash));
    return nullptr;
}

// A miss is silent here, unlike for cards, so callers have to test for null themselves.
BundlesAssetManager::Hero* BundlesAssetManager::GetHeroByUniqueID(std::string_view uniqueID) {
    auto it = _loadedHeroes.find(uniqueID);
    return it == _loadedHeroes.end() ? nullptr : it->second.Get();
}

BundlesAssetManager::Hero* BundlesAssetManager::GetHeroByPlayerConfigUniqueIDHash(int32_t uniqueIdHash) {
    // UnloadHero leaves this table alone, so an entry may stay after its hero is unloaded; the Ref
    // decides whether there is still an object. When two heroes share a configuration, the one
    // loaded last is found.
    auto it = _loadedHeroesByPlayerConfigHash.find(uniqueIdHash);
    return it == _loadedHeroesByPlayerConfigHash.end() ? nullptr : it->second.Get();
}

BundlesAssetManager::Hero* BundlesAssetManager::GetHeroByUniqueIDHash(int32_t uniqueIdHash) {
    auto it = _loadedHeroesByHash.find(uniqueIdHash);
    return it == _loadedHeroesByHash.end() ? nullptr : it->second.Get();
}

// Looks for the configuration itself, then for the map's default one. The default is found just
// when its bundle has been loaded, which LoadBundlesForGame asks for, so null is still possible
// and callers have to allow for it.
ObjectConfig* BundlesAssetManager::GetObjectConfigByUniqueIDHash(int32_t uniqueID) {
    if (auto it = _loadedObjectConfigsByHash.find(uniqueID); it != _loadedObjectConfigsByHash.end())
        if (ObjectConfig* config = it->second.Get()) return config;
    const AssetBundleMap* map = Map();
    const std::string* bundleName = map ? map->BundleNameByAssetIdHash(uniqueID) : nullptr;
    rt::Log::Warning("GetObjectConfigByUniqueIDHash not found with uniqueID: " + std::to_string(uniqueID) +
                     " (" + (bundleName ? *bundleName : std::string("no bundle")) +
                     "). Using the default object instead");
    if (!map) return nullptr;
    auto fallback = _loadedObjectConfigsByHash.find(rt::StringHash(map->defCfOb));
    return fallback == _loadedObjectConfigsByHash.end() ? nullptr : fallback->second.Get();
}

PlayerConfig* BundlesAssetManager::GetPlayerConfigByUniqueIDHash(int32_t uniqueID) {
    // The default configuration can come back here too. If it, or the one asked for, is not a
    // PlayerConfig, the cast gives null.
    return dynamic_cast<PlayerConfig*>(GetObjectConfigByUniqueIDHash(uniqueID));
}

BundlesAssetManager::Card* BundlesAssetManager::GetCannonCard() {
    const AssetBundleMap* map = Map();
    // Starts no load: while the card is not loaded, GetCardByUniqueID logs the miss and gives
    // null. Without a map the null comes back without a log line.
    return map ? GetCardByUniqueID(map->cnCd) : nullptr;
}

BundlesAssetManager::Card* BundlesAssetManager::GetCannonFireCard() {
    const AssetBundleMap* map = Map();
    return map ? GetCardByUniqueID(map->cnFrCd) : nullptr;
}

BundlesAssetManager::Card* BundlesAssetManager::GetFreeMovementCard() {
    const AssetBundleMap* map = Map();
    // LoadBundlesForGame requests this card when the map names one, so it is expected to be there
    // once the match's bundles have loaded.
    return map ? GetCardByUniqueID(map->frMvtCd) : nullptr;
}

void BundlesAssetManager::SetFreeMovementValues(float range, float speed, int32_t cost) {
    // Works on the card object held at this moment, so it has to be called after that card is
    // loaded. Before then the miss is logged and the values are dropped, not kept for later.
    if (Card* card = GetFreeMovementCard()) FreeMovementValues::Apply(*card, range, speed, cost);
}

std::vector<ChapterInfo*> BundlesAssetManager::GetChaptersInfo() {
    // The first call copies the chapter list and later calls read that copy, so the chapters
    // should be loaded before anyone asks. The result keeps a null for an empty slot, so that a
    // position still equals the chapter's index.
    if (!_chapterInfos) _chapterInfos = _loadedChaptersInfos;
    std::vector<ChapterInfo*> out;
    out.reserve(_chapterInfos->size());
    for (const auto& chapter : *_chapterInfos) out.push_back(chapter.Get());
    return out;
}

LevelInfo* BundlesAssetManager::GetPVPLevelInfo(int32_t levelId) {
    // Level ids count from 1 while the list counts from 0: level 1 is the arena whose id starts
    // with "0_". Widening before the subtraction keeps the lowest 32-bit number from overflowing,
    // and level 0 becomes -1, which At refuses.
    rt::Ref<LevelInfo>* entry = At(_arenas, static_cast<int64_t>(levelId) - 1);
    return entry ? entry->Get() : nullptr;
}

int32_t BundlesAssetManager::GetPVELevelsCount() {
    // Goes by the highest chapter index seen, not by how many chapters loaded: if chapter 2 alone
    // is loaded, the list has 3 slots and the result is three times LEVELS_PER_CHAPTER.
    return GameConstants::LEVELS_PER_CHAPTER * static_cast<int32_t>(_loadedChaptersInfos.size());
}

std::vector<HeroStatsGaugeInfo*> BundlesAssetManager::GetAllHeroStatsGaugeInfo() {
    return _ui.GetAllHeroStatsGaugeInfo();
}

std::vector<CardStatsGaugeInfo*> BundlesAssetManager::GetAllCardStatsGaugeInfo() {
    return _ui.GetAllCardStatsGaugeInfo();
}

HeroStatsGaugeInfo* BundlesAssetManager::GetHeroStatsGaugeInfo(HeroStatsGaugeInfoType type) {
    return _ui.GetHeroStatsGaugeInfo(type);
}

CardStatsGaugeInfo* BundlesAssetManager::GetCardStatsGaugeInfo(std::string_view taggedValueKey) {
    return _ui.GetCardStatsGaugeInfo(taggedValueKey);
}

void BundlesAssetManager::InitializeIconMapping() {
    // Hands the current data object, or null, to _ui, which the gauge, icon, chest and card-visual
    // look-ups go to. The field is read at this moment, so replacing it has to be followed by
    // another call, as LoadUIEditableDataManager does.
    _ui.Build(_uiEditableDataManager.Get(), "[BundlesAssetManager]");
}

rt::Sprite* BundlesAssetManager::GetIcon(std::string_view iconKey) {
    return _ui.GetIcon(iconKey, "[BundlesAssetManager.GetIcon]");
}

UIEditableDataManagerChestOpeningData* BundlesAssetManager::GetChestOpeningData(std::string_view chestName) {
    return _ui.GetChestOpeningData(chestName);
}

CardVisualElement* BundlesAssetManager::GetCardVisualElement(ProjectVantor::CardModel::CardType cardType) {
    return _ui.GetCardVisualElement(static_cast<int32_t>(cardType));
}

rt::Sprite* BundlesAssetManager::GetGameModeIcon(GameMode gameMode) {
    return _ui.GetGameModeIcon(gameMode);
}

rt::Sprite* BundlesAssetManager::GetGameModeIconWithColor(GameMode gameMode, int32_t score) {
    return _ui.GetGameModeIconWithColor(gameMode, score);
}

rt::Sprite* BundlesAssetManager::GetQuestIcon(DailyDescriptionQuestCategory questCategory) {
    return _ui.GetQuestIcon(questCategory);
}

BundlesAssetManager::CardRarity BundlesAssetManager::GetCardRarity(int32_t assetIdHashCode) const {
    // Common is also the answer for a hash with no rarity on record, such as a card that has not
    // been loaded, so it does not prove that the asset is known.
    auto it = _cardRarityByUniqueId.find(assetIdHashCode);
    return it == _cardRarityByUniqueId.end() ? CardRarity::Common : it->second;
}
