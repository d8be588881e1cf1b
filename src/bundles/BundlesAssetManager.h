// BundlesAssetManager: the asset service of a client whose content comes from asset bundles. It asks the
// asset-bundle manager for bundles, takes the one asset out of each bundle once it has loaded, and keeps it
// by asset id, by asset-id hash (the string hash of the id) and by localization key, so that the rest of the
// game finds cards, heroes, object configurations, levels, chapters, templates, tables and user-interface
// data without knowing about bundles.
//
// Loading programmes: LoadTutorialOnly (the tutorial set), LoadAll (everything, with the home context's and
// the game scene's entries registered in the asset-bundle manager's context lists so that they unload when
// the context is left and load again when it is entered) and LoadBundlesForGame (the bundles of one match).
// Look-ups read what is loaded at the moment of the call and never start a load; a miss is a neutral result
// and, for cards, icons, chests and configurations, a log line.
//
// Every bundle name this service requests goes through the device's variant (a bundle written ui.4k loads as
// ui.sd), the one the download pass fetched. Registering the same bundle twice in one context list (LoadAll
// run again, a repeated hash in a match's list) adds one entry, not two. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Object.h"
#include "TextAsset.h"
#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"
#include "content/assets/LevelArtSprites.h"
#include "content/assets/UIDataLookups.h"
#include "bundles/ContextAssetBundles.h"
#include "gamedata/GameVariables.h"
#include "gamedata/ObjectConfigKinds.h"
#include "gamedata/StoreData.h"
#include "gamedata/UIEditableDataManager.h"
#include "content/levels/ChapterInfo.h"
#include "content/levels/LevelInfo.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/ScriptableService.h"

namespace rt {
class AssetBundle;
class GameObject;
}  // namespace rt

namespace Kyr::Mobile::Messaging::ClientGameServer {
struct MsgBundlesForGame;
}

namespace CobbalEngine::AssetBundles {
class AssetBundleManager;
class AssetBundleMap;
}  // namespace CobbalEngine::AssetBundles

class BundlesAssetManager
    : public CobbalEngine::Core::ScriptableService<BundlesAssetManager, CobbalEngine::Core::IAssetManager> {
    RT_OBJECT(BundlesAssetManager, CobbalEngine::Core::BaseScriptableService, "BundlesAssetManager")
public:
    using Card = ProjectVantor::CardModel::Card;
    using Hero = ProjectVantor::CardModel::Hero;
    using CardRarity = ProjectVantor::CardModel::CardRarity;
    using ContextAssetBundles = CobbalEngine::AssetBundles::ContextAssetBundles;
    using BundleLoadedCallback = CobbalEngine::AssetBundles::BundleLoadedCallback;
    using BundleUnloadedCallback = CobbalEngine::AssetBundles::BundleUnloadedCallback;

    // The string hash of the empty text: the id hash of "no card".
    static constexpr int32_t EMPTY_ID_HASH = 371857150;

    std::string m_homeContextTag;
    std::string m_gameSceneContextTag;
    // The bundles of the current match have been requested / have loaded (the match controller clears both).
    bool m_bundlesForGameLoadingStarted = false;
    bool m_bundlesForGameLoadingCompleted = false;

    // Creation function and default for IAssetManager: the configured "Services/BundlesAssetManager" when it
    // exists, else a fresh instance.
    static void RegisterCreateMethod();

    // Finds the card, hero and configuration assets that other assets name by unique id (a hero's power
    // card) in the loaded bundles, for as long as the service is registered.
    void OnRegister() override;
    void OnUnregister() override;

    // IAssetManager: loading.
    void LoadTutorialOnly() override;
    void LoadAll() override;
    void LoadEnvironment(int32_t id) override;
    void UnloadEnvironment() override;

    void LoadBundlesForGame(const Kyr::Mobile::Messaging::ClientGameServer::MsgBundlesForGame& message);
    void LoadBundlesForGame(const std::vector<int32_t>& objectConfigIdHashCodes,
                            const std::vector<int32_t>& heroesIdHashCodes,
                            const std::vector<int32_t>& cardConfigIdHashCodes) override;
    // True once the match's bundles are in; the first true of a match tells the asset-bundle manager.
    bool LoadingOfBundlesForGameCompleted();
    void LoadCardAsset(int32_t cardIdHashCode) override;
    void LoadHeroAsset(int32_t heroIdHashCode) override;
    // Requests the bundle of the id hash with onLoaded and appends an entry for it to the record's list
    // (unless the list has one for that bundle already).
    void LoadAndAddToContextAssetBundles(const ContextAssetBundles& contextAssetBundles,
                                         int32_t assetIdHashCode, BundleLoadedCallback onLoaded,
                                         BundleUnloadedCallback onUnloaded, bool ignoreAfterLoaded,
                                         bool ignoreAfterUnloaded, bool initialLoading);

    // IAssetManager: look-ups.
    std::string GetUniqueIdByLocalizationKey(std::string_view key) override;
    Card* GetCardByUniqueID(std::string_view uniqueID) override;
    Hero* GetHeroByUniqueID(std::string_view uniqueID) override;
    Hero* GetHeroByPlayerConfigUniqueIDHash(int32_t uniqueIdHash) override;
    Card* GetCardByUniqueIDHash(int32_t uniqueIdHash) override;
    Hero* GetHeroByUniqueIDHash(int32_t uniqueIdHash) override;
    ObjectConfig* GetObjectConfigByUniqueIDHash(int32_t uniqueID) override;
    // The loaded configuration of the hash when it is a player one; else what the generic look-up logs.
    PlayerConfig* GetPlayerConfigByUniqueIDHash(int32_t uniqueID) override;
    using IAssetManager::GetObjectConfigByUniqueIDHash;
    LevelArtSprites* GetLevelArt() override { return _loadedLevelArt.Get(); }
    Card* GetCannonCard() override;
    Card* GetCannonFireCard() override;
    Card* GetFreeMovementCard() override;
    void SetFreeMovementValues(float range, float speed, int32_t cost) override;
    rt::GameObject* GetChapterGameObjectPrefab() override { return _chapterGameObjectPrefab.Get(); }
    rt::GameObject* GetLevelPinPrefab() override { return _levelPinPrefab.Get(); }
    rt::GameObject* GetFogPrefab() override { return _fogPrefab.Get(); }
    std::vector<ChapterInfo*> GetChaptersInfo() override;
    ChapterInfo* GetHiddenChapterInfos() override { return _hiddenChapterInfo.Get(); }
    rt::GameObject* GetPVEWorldSlidePrefab() override { return _pVEWorldSlidePrefab.Get(); }
    rt::GameObject* GetAnimatedZonePrefab() override { return _animatedZonePrefab.Get(); }
    rt::GameObject* GetGoalZonePrefab() override { return _goalZonePrefab.Get(); }
    rt::GameObject* GetLaserDoorPrefab() override { return _laserDoorPrefab.Get(); }
    rt::GameObject* GetBlockingTilePrefab() override { return _blockingTilePrefab.Get(); }
    rt::TextAsset* GetCardsDifficultyDataTSVFile() override { return _cardsDifficultyDataTSVFile.Get(); }
    rt::TextAsset* GetChapter1StagesDifficultyTSVFile() override {
        return _chapter1StagesDifficultyTSVFile.Get();
    }
    rt::TextAsset* GetChapter2StagesDifficultyTSVFile() override {
        return _chapter2StagesDifficultyTSVFile.Get();
    }
    rt::TextAsset* GetChapter3StagesDifficultyTSVFile() override {
        return _chapter3StagesDifficultyTSVFile.Get();
    }
    rt::TextAsset* GetNotificationsTextTSVFile() override { return _notificationsTextTSVFile.Get(); }
    rt::ScriptableObject* GetDifficultyLevels() override { return nullptr; }
    // The arena of PvP level levelId (1 for the arena whose id begins "0_"); null outside the loaded range.
    LevelInfo* GetPVPLevelInfo(int32_t levelId) override;
    int32_t GetPVELevelsCount() override;
    StoreData* GetStoreData() override { return _storeData.Get(); }
    std::vector<HeroStatsGaugeInfo*> GetAllHeroStatsGaugeInfo() override;
    std::vector<CardStatsGaugeInfo*> GetAllCardStatsGaugeInfo() override;
    HeroStatsGaugeInfo* GetHeroStatsGaugeInfo(HeroStatsGaugeInfoType type) override;
    CardStatsGaugeInfo* GetCardStatsGaugeInfo(std::string_view taggedValueKey) override;
    rt::Sprite* GetIcon(std::string_view iconKey) override;
    // The entries below are read at the enumeration's numeric value; a value the list does not reach gives
    // null.
    CardVisualElement* GetCardVisualElement(ProjectVantor::CardModel::CardType cardType) override;
    rt::Sprite* GetGameModeIcon(GameMode gameMode) override;
    rt::Sprite* GetGameModeIconWithColor(GameMode gameMode, int32_t score) override;
    // Never null: a chest that is not found gives an empty record (valid until the next call).
    UIEditableDataManagerChestOpeningData* GetChestOpeningData(std::string_view chestName) override;
    rt::Sprite* GetQuestIcon(DailyDescriptionQuestCategory questCategory) override;
    GameVariables* GetGameVariables() override { return _gameVariables.Get(); }

    // The rarity recorded for a card or hero id hash, Common when none was recorded.
    CardRarity GetCardRarity(int32_t assetIdHashCode) const;
    std::optional<CardRarity> GetBundledCardRarity(int32_t assetIdHashCode) const override {
        return GetCardRarity(assetIdHashCode);
    }
    bool HasCardRarity(int32_t assetIdHashCode) const {
        return _cardRarityByUniqueId.count(assetIdHashCode) != 0;
    }
    ChapterInfo* GetFTUEChapterInfo() { return _tutorialChapterInfo.Get(); }
    // Builds the icon and chest look-ups from the user-interface data.
    void InitializeIconMapping();
    // The character configuration linked to a hero (by the hero's id hash), null when none.
    PlayerConfig* GetPlayerConfigOfHero(int32_t heroIdHashCode) const;

    // Sizes of the look-ups, for tools and tests.
    size_t LoadedCardCount() const { return _loadedCards.size(); }
    size_t LoadedHeroCount() const { return _loadedHeroes.size(); }
    size_t LoadedObjectConfigCount() const { return _loadedObjectConfigsByHash.size(); }

    template <class V>
    void Reflect(V& v) {
        BaseScriptableService::Reflect(v);
        v("m_homeContextTag", m_homeContextTag);
        v("m_gameSceneContextTag", m_gameSceneContextTag);
    }

private:
    // An asset loader: the completion of a bundle load, taking the asset id and the bundle.
    using Loader = void (BundlesAssetManager::*)(const std::string&, rt::AssetBundle*);

    bool Bind();
    const CobbalEngine::AssetBundles::AssetBundleMap* Map() const;
    BundleLoadedCallback Bound(Loader loader);
    template <class T>
    BundleUnloadedCallback Clear(rt::Ref<T> BundlesAssetManager::*field);
    // Requests a bundle (its name corrected to the device's variant) with its dependencies.
    void RequestByName(const std::string& bundleName, BundleLoadedCallback onComplete, bool initialLoading);
    void RequestByAssetId(const std::string& assetId, BundleLoadedCallback onComplete, bool initialLoading);
    // Appends an entry to the record unless it lists the bundle with a load action already.
    static void AddEntry(const ContextAssetBundles& record, const std::string& bundleName,
                         BundleLoadedCallback onLoaded, BundleUnloadedCallback onUnloaded,
                         bool ignoreAfterLoaded, bool ignoreAfterUnloaded);
    std::optional<ContextAssetBundles> ContextRecord(const std::string& tag, const char* role) const;
    void RecordNameKey(const std::string& key, const std::string& assetId, std::optional<CardRarity> rarity);
    void LinkPlayerConfig(Hero* hero, int32_t heroIdHash, PlayerConfig* config);
    void LogCardNotFound(const std::string& what) const;
    rt::Routine LoadLevelArtAsync(std::string assetId, rt::Ref<rt::AssetBundle> bundle);

    void LoadCard(const std::string& cardId, rt::AssetBundle* bundle);
    void UnloadCard(const std::string& bundleName);
    void LoadHero(const std::string& heroId, rt::AssetBundle* bundle);
    void UnloadHero(const std::string& bundleName);
    void LoadObjectConfig(const std::string& objectConfigId, rt::AssetBundle* bundle);
    void UnloadObjectConfig(const std::string& bundleName);
    void LoadArena(const std::string& arenaId, rt::AssetBundle* bundle);
    void LoadChapter(const std::string& chapterId, rt::AssetBundle* bundle);
    void LoadHiddenChapter(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadTutorialChapter(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadTutorialManager(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadChapterGameObjectPrefab(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadLevelPinPrefab(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadFogPrefab(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadPVEWorldSlidePrefab(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadAnimatedZonePrefab(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadGoalZonePrefab(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadLaserDoorPrefab(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadBlockingTilePrefab(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadCardsDifficultyDataTSVFile(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadChapter1StagesDifficultyTSVFile(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadChapter2StagesDifficultyTSVFile(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadChapter3StagesDifficultyTSVFile(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadNotificationTextTSVFile(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadGameVariables(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadUIEditableDataManager(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadStoreData(const std::string& assetId, rt::AssetBundle* bundle);
    void LoadLevelArt(const std::string& assetId, rt::AssetBundle* bundle);

    std::map<std::string, rt::Ref<Card>, std::less<>> _loadedCards;
    std::map<std::string, rt::Ref<Hero>, std::less<>> _loadedHeroes;
    std::unordered_map<int32_t, rt::Ref<Card>> _loadedCardsByHash;
    std::unordered_map<int32_t, rt::Ref<Hero>> _loadedHeroesByHash;
    std::unordered_map<int32_t, rt::Ref<Hero>> _loadedHeroesByPlayerConfigHash;
    std::unordered_map<int32_t, rt::Ref<ObjectConfig>> _loadedObjectConfigsByHash;
    std::unordered_map<int32_t, rt::Ref<PlayerConfig>> _playerConfigOfHero;  // by the hero's id hash
    std::vector<rt::Ref<LevelInfo>> _arenas;
    std::vector<rt::Ref<ChapterInfo>> _loadedChaptersInfos;
    std::optional<std::vector<rt::Ref<ChapterInfo>>> _chapterInfos;
    rt::Ref<ChapterInfo> _hiddenChapterInfo, _tutorialChapterInfo;
    rt::Ref<rt::GameObject> _chapterGameObjectPrefab, _levelPinPrefab, _fogPrefab, _pVEWorldSlidePrefab,
        _animatedZonePrefab, _goalZonePrefab, _laserDoorPrefab, _blockingTilePrefab;
    rt::Ref<rt::TextAsset> _cardsDifficultyDataTSVFile, _chapter1StagesDifficultyTSVFile,
        _chapter2StagesDifficultyTSVFile, _chapter3StagesDifficultyTSVFile, _notificationsTextTSVFile;
    rt::Ref<GameVariables> _gameVariables;
    rt::Ref<UIEditableDataManager> _uiEditableDataManager;
    UIDataLookups _ui;  // icons, chests, gauges and markers of _uiEditableDataManager
    rt::Ref<StoreData> _storeData;
    std::string _loadedArtBundleName;
    rt::Ref<LevelArtSprites> _loadedLevelArt;
    std::map<std::string, std::string, std::less<>> _uniqueIdByLocalizationKey;
    std::unordered_map<int32_t, CardRarity> _cardRarityByUniqueId;
    rt::Ref<CobbalEngine::AssetBundles::AssetBundleManager> _assetBundleManager;
};
