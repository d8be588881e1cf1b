// ResourcesAssetManager: the asset service whose catalogue is one data asset of the application resources
// that references everything directly ("Services/ResourcesAssetManager", or an empty instance). Nothing is
// downloaded or loaded in phases: the two load programmes do nothing, the catalogue is built when the
// service initialises, and only the level art and the environment tiles load from the resources on request.
//
// While registered it also tells the card model where cards and heroes named by unique id are: the
// catalogue's own, else the card and hero documents of the resources (found once by their unique ids).
//
// Look-ups by id or hash return null (configurations: the default one) and log the misses; hero look-ups
// log nothing. An index outside its list (a card index, a PvP level, a tile or level-art path) gives null
// with an error line, never a crash. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Coroutine.h"
#include "LazyRef.h"
#include "Log.h"
#include "Object.h"
#include "Resources.h"
#include "StringHash.h"
#include "TextAsset.h"
#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"
#include "content/assets/CardAndHeroList.h"
#include "content/assets/LDData.h"
#include "content/assets/LevelArtSprites.h"
#include "content/assets/UIDataLookups.h"
#include "gamedata/GameVariables.h"
#include "gamedata/ObjectConfigKinds.h"
#include "gamedata/StoreData.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/ScriptableService.h"

class ResourcesAssetManager
    : public CobbalEngine::Core::ScriptableService<ResourcesAssetManager, CobbalEngine::Core::IAssetManager> {
    RT_OBJECT(ResourcesAssetManager, CobbalEngine::Core::BaseScriptableService, "ResourcesAssetManager")
public:
    using Card = ProjectVantor::CardModel::Card;
    using Hero = ProjectVantor::CardModel::Hero;

    static constexpr const char* STREAM_CARD_UNIQUE_ID = "22deb6c556414e59a8e6259ad5eecc8b";
    static constexpr const char* RESOURCES_PATH = "Assets/Data/Resources/";
    static constexpr const char* CANNON_CARD_UNIQUE_ID = "da155777aa8c4aaa9dcd550a4239d9ff";
    static constexpr const char* CANNON_FIRE_CARD_UNIQUE_ID = "7fa44c9f11a94aff8c00322d6eeeeac7";
    static constexpr int32_t EMPTY_ID_HASH = 371857150;  // the string hash of the empty text

    struct PlayerAndTwin {
        rt::Ref<PlayerConfig> m_playerConfig;
        rt::Ref<PlayerConfig> m_twinConfig;
        RT_FIELDS(m_playerConfig, m_twinConfig)
    };

    // Authored catalogue. The lists are named by resource path in the document and loaded, cards and all,
    // when the catalogue is built: reading the service's document (the boot scene's list does, whichever
    // asset service the run uses) reads no card.
    std::vector<rt::Ref<CardAndHeroList>> _cardsAndHeroes;
    std::vector<std::string> _cardsAndHeroesPaths;
    // What the main menu does not use (the map's and the match's templates, the level design, the object
    // configurations, the balance tables) is read from the resources on first use, not with the document.
    rt::LazyRef<rt::GameObject> m_chapterGameObjectPrefab, m_levelPinPrefab, m_fogPrefab, m_PVEWorldSlide,
        m_animatedZonePrefab, m_goalZonePrefab, m_laserDoorPrefab, m_blockingTilePrefab;
    std::vector<std::string> _environmentPlatformTiles, _environmentSupportTiles, _environmentWallTiles;
    std::vector<std::string> _levelArtSprites;
    rt::LazyRef<LDData> _ldData;
    rt::LazyRef<rt::ScriptableObject> _difficultyLevelsScriptableObject;
    std::vector<PlayerAndTwin> _playerAndTwinConfigs;
    rt::LazyRef<ObjectConfig> _defaultObjectConfig;
    // Indexed when the catalogue is built if already loaded, else at the first configuration look-up.
    std::vector<rt::LazyRef<ObjectConfig>> _objectGenericConfigs;
    rt::Ref<UIEditableDataManager> _uiEditableDataManager;
    rt::Ref<GameVariables> _gameVariables;
    rt::Ref<Card> _freeMovementCard;
    rt::Ref<Card> m_placeHolderCard;
    std::string _cardsValuesTSVFileName;
    rt::LazyRef<rt::TextAsset> _cardsDifficultyDataTSVFile, _chapter1StagesDifficultyTSVFile,
        _chapter2StagesDifficultyTSVFile, _chapter3StagesDifficultyTSVFile, _notificationsTextTSVFile;
    rt::Ref<StoreData> _storeData;
    std::vector<rt::Ref<Card>> _cardsExcludedFromClient;
    std::vector<rt::Ref<Hero>> _heroesExcludedFromClient;
    bool button = false;  // authoring only

    // Creation function only (a service configuration lists this class when it serves).
    static void RegisterCreateMethod();
    // While set, creating this service makes none: a content-delivery run registers the bundles asset
    // manager in its place before the first frame, and the boot scene's list would make and fill this one
    // for nothing.
    static void SkipCreation(bool skip) { _skipCreation = skip; }

    template <class T>
    using ConfigsByName = std::map<std::string, rt::Ref<T>, std::less<>>;
    template <class T>
    using ConfigsByNameHash = std::unordered_map<int32_t, rt::Ref<T>>;
    // Loads each resource path at once and files the asset of type T under its name and under the string
    // hash of its name. A path with no such asset, or a name already filed, is an error line and skipped.
    template <class T>
    static void InitializeConfigDictionarySync(ConfigsByName<T>& byName, ConfigsByNameHash<T>& byNameHash,
                                               const std::vector<std::string>& paths);
    // The same as a routine that loads one path per frame, then hands the two dictionaries to the actions.
    template <class T>
    static rt::Routine InitializeConfigDictionaryAsyncCo(
        std::function<void(ConfigsByName<T>&)> onByName,
        std::function<void(ConfigsByNameHash<T>&)> onByNameHash, std::vector<std::string> paths);

    // Builds the catalogue from the authored references.
    void OnInitialize() override;
    void OnRegister() override;
    void OnUnregister() override;

    // IAssetManager.
    void LoadTutorialOnly() override {}
    void LoadAll() override {}
    void LoadEnvironment(int32_t id) override;
    void UnloadEnvironment() override;
    std::string GetUniqueIdByLocalizationKey(std::string_view key) override;
    Card* GetCardByUniqueID(std::string_view uniqueID) override;
    Hero* GetHeroByUniqueID(std::string_view uniqueID) override;
    Hero* GetHeroByPlayerConfigUniqueIDHash(int32_t uniqueIdHash) override;
    Card* GetCardByUniqueIDHash(int32_t uniqueIdHash) override;
    Hero* GetHeroByUniqueIDHash(int32_t uniqueIdHash) override;
    // Any kind: the generic configurations, then the player ones; else "Couldn't find objectConfig: <hash>"
    // and the default configuration.
    ObjectConfig* GetObjectConfigByUniqueIDHash(int32_t uniqueID) override;
    // The player configurations only; else "Couldn't find playerConfig: <hash>" and null.
    PlayerConfig* GetPlayerConfigByUniqueIDHash(int32_t uniqueID) override;
    using CobbalEngine::Core::IAssetManager::GetObjectConfigByUniqueIDHash;
    LevelArtSprites* GetLevelArt() override { return _loadedLevelArt.Get(); }
    Card* GetCannonCard() override { return GetCardByUniqueID(CANNON_CARD_UNIQUE_ID); }
    Card* GetCannonFireCard() override { return GetCardByUniqueID(CANNON_FIRE_CARD_UNIQUE_ID); }
    Card* GetFreeMovementCard() override { return _freeMovementCard.Get(); }
    void SetFreeMovementValues(float range, float speed, int32_t cost) override;
    rt::GameObject* GetChapterGameObjectPrefab() override { return m_chapterGameObjectPrefab.Get(); }
    rt::GameObject* GetLevelPinPrefab() override { return m_levelPinPrefab.Get(); }
    rt::GameObject* GetFogPrefab() override { return m_fogPrefab.Get(); }
    std::vector<ChapterInfo*> GetChaptersInfo() override;
    ChapterInfo* GetHiddenChapterInfos() override { return _ldData ? _ldData->HiddenChapterInfo() : nullptr; }
    rt::GameObject* GetPVEWorldSlidePrefab() override { return m_PVEWorldSlide.Get(); }
    rt::GameObject* GetAnimatedZonePrefab() override { return m_animatedZonePrefab.Get(); }
    rt::GameObject* GetGoalZonePrefab() override { return m_goalZonePrefab.Get(); }
    rt::GameObject* GetLaserDoorPrefab() override { return m_laserDoorPrefab.Get(); }
    rt::GameObject* GetBlockingTilePrefab() override { return m_blockingTilePrefab.Get(); }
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
    rt::ScriptableObject* GetDifficultyLevels() override { return _difficultyLevelsScriptableObject.Get(); }
    LevelInfo* GetPVPLevelInfo(int32_t levelId) override;
    int32_t GetPVELevelsCount() override;
    StoreData* GetStoreData() override;
    std::vector<HeroStatsGaugeInfo*> GetAllHeroStatsGaugeInfo() override {
        return _ui.GetAllHeroStatsGaugeInfo();
    }
    std::vector<CardStatsGaugeInfo*> GetAllCardStatsGaugeInfo() override {
        return _ui.GetAllCardStatsGaugeInfo();
    }
    HeroStatsGaugeInfo* GetHeroStatsGaugeInfo(HeroStatsGaugeInfoType type) override {
        return _ui.GetHeroStatsGaugeInfo(type);
    }
    CardStatsGaugeInfo* GetCardStatsGaugeInfo(std::string_view key) override {
        return _ui.GetCardStatsGaugeInfo(key);
    }
    rt::Sprite* GetIcon(std::string_view iconKey) override {
        return _ui.GetIcon(iconKey, "[ResourcesAssetManager.GetIcon]");
    }
    CardVisualElement* GetCardVisualElement(ProjectVantor::CardModel::CardType cardType) override {
        return _ui.GetCardVisualElement(static_cast<int32_t>(cardType));
    }
    rt::Sprite* GetGameModeIcon(GameMode gameMode) override { return _ui.GetGameModeIcon(gameMode); }
    rt::Sprite* GetGameModeIconWithColor(GameMode gameMode, int32_t score) override {
        return _ui.GetGameModeIconWithColor(gameMode, score);
    }
    UIEditableDataManagerChestOpeningData* GetChestOpeningData(std::string_view chestName) override {
        return _ui.GetChestOpeningData(chestName);
    }
    rt::Sprite* GetQuestIcon(DailyDescriptionQuestCategory category) override {
        return _ui.GetQuestIcon(category);
    }
    GameVariables* GetGameVariables() override { return _gameVariables.Get(); }

    // Further operations.
    const std::vector<rt::Ref<PlayerConfig>>& PlayerConfigs() const { return _playerConfigs; }
    ObjectConfig* DefaultObjectConfig() const { return _defaultObjectConfig.Get(); }
    const std::vector<rt::LazyRef<ObjectConfig>>& ObjectGenericConfigs() const { return _objectGenericConfigs; }
    UIEditableDataManager* UiEditableDataManager() const { return _uiEditableDataManager.Get(); }
    Card* GetCard(int32_t cardId) const;
    // -1 when the card is not in the catalogue.
    int32_t GetCardIndex(const Card* card) const;
    std::vector<Card*> GetAllCards(bool clientCardsOnly) const;
    std::vector<Hero*> GetAllHeroes(bool clientHeroesOnly) const;
    // The hero whose power card is the configuration's first power card; the first hero (logged) otherwise.
    Hero* GetPvpAiHero(const AIConfig* aiConfig) const;
    rt::Object* GetPlatformTileForEnvironment(int32_t environmentId) const;
    rt::Object* GetSupportTileForEnvironment(int32_t environmentId) const;
    rt::Object* GetWallTileForEnvironment(int32_t environmentId) const;
    rt::Object* GetLevelArtSprite(std::string_view) const { return nullptr; }
    const std::string& GetCardsValuesTSVFileName() const { return _cardsValuesTSVFileName; }
    void SetCardsValuesTSVFileName(std::string tsvName) { _cardsValuesTSVFileName = std::move(tsvName); }
    bool Refresh() { return true; }

    template <class V>
    void Reflect(V& v) {
        BaseScriptableService::Reflect(v);
        v("_cardsAndHeroes", _cardsAndHeroesPaths);
        v("m_chapterGameObjectPrefab", m_chapterGameObjectPrefab);
        v("m_levelPinPrefab", m_levelPinPrefab);
        v("m_fogPrefab", m_fogPrefab);
        v("m_PVEWorldSlide", m_PVEWorldSlide);
        v("m_animatedZonePrefab", m_animatedZonePrefab);
        v("m_goalZonePrefab", m_goalZonePrefab);
        v("m_laserDoorPrefab", m_laserDoorPrefab);
        v("m_blockingTilePrefab", m_blockingTilePrefab);
        v("_environmentPlatformTiles", _environmentPlatformTiles);
        v("_environmentSupportTiles", _environmentSupportTiles);
        v("_environmentWallTiles", _environmentWallTiles);
        v("_levelArtSprites", _levelArtSprites);
        v("_ldData", _ldData);
        v("_difficultyLevelsScriptableObject", _difficultyLevelsScriptableObject);
        v("_playerAndTwinConfigs", _playerAndTwinConfigs);
        v("_defaultObjectConfig", _defaultObjectConfig);
        v("_objectGenericConfigs", _objectGenericConfigs);
        v("_uiEditableDataManager", _uiEditableDataManager);
        v("_gameVariables", _gameVariables);
        v("_freeMovementCard", _freeMovementCard);
        v("m_placeHolderCard", m_placeHolderCard);
        v("_cardsValuesTSVFileName", _cardsValuesTSVFileName);
        v("_cardsDifficultyDataTSVFile", _cardsDifficultyDataTSVFile);
        v("_chapter1StagesDifficultyTSVFile", _chapter1StagesDifficultyTSVFile);
        v("_chapter2StagesDifficultyTSVFile", _chapter2StagesDifficultyTSVFile);
        v("_chapter3StagesDifficultyTSVFile", _chapter3StagesDifficultyTSVFile);
        v("_notificationsTextTSVFile", _notificationsTextTSVFile);
        v("_storeData", _storeData);
        v("_cardsExcludedFromClient", _cardsExcludedFromClient);
        v("_heroesExcludedFromClient", _heroesExcludedFromClient);
        v("button", button);
    }

private:
    template <class T, class R>
    void InitializeUniqueIDDictionary(const std::vector<R>& items, const char* typeName,
                                      std::map<std::string, rt::Ref<T>, std::less<>>* byId,
                                      std::unordered_map<int32_t, rt::Ref<T>>& byHash);
    rt::Object* LoadAt(const std::vector<std::string>& paths, int32_t index, const char* what) const;
    // The generic configurations' index, built on the first call after the catalogue is.
    const std::unordered_map<int32_t, rt::Ref<ObjectConfig>>& ObjectGenericConfigIndex();
    rt::Routine LoadEnvironmentCo(std::string path);
    template <class T>
    static void FileConfig(ConfigsByName<T>& byName, ConfigsByNameHash<T>& byNameHash,
                           const std::string& path);

    std::vector<rt::Ref<Card>> _allCards;
    std::vector<rt::Ref<Hero>> _allHeroes;
    std::vector<rt::Ref<PlayerConfig>> _playerConfigs;
    UIDataLookups _ui;
    std::map<std::string, rt::Ref<Card>, std::less<>> _cardsUniqueIDDictionary;
    std::unordered_map<int32_t, rt::Ref<Card>> _cardsUniqueIDHashDictionary;
    std::map<std::string, rt::Ref<Hero>, std::less<>> _heroesUniqueIDDictionary;
    std::unordered_map<int32_t, rt::Ref<Hero>> _heroesUniqueIDHashDictionary;
    std::unordered_map<int32_t, rt::Ref<Hero>> _heroesByPlayerConfigHash;
    std::unordered_map<int32_t, rt::Ref<PlayerConfig>> _playerConfigUniqueIDHashDictionary;
    std::unordered_map<int32_t, rt::Ref<ObjectConfig>> _objectGenericConfigUniqueIDHashDictionary;
    bool _objectGenericConfigsIndexed = false;
    std::map<std::string, std::string, std::less<>> _uniqueIdByLocalizationKey;
    rt::Ref<LevelArtSprites> _loadedLevelArt;
    std::string _loadedLevelArtPath;
    static inline bool _skipCreation = false;
};

template <class T>
void ResourcesAssetManager::FileConfig(ConfigsByName<T>& byName, ConfigsByNameHash<T>& byNameHash,
                                       const std::string& path) {
    T* asset = rt::Resources::Load<T>(path);
    if (!asset) {
        rt::Log::Error("[ResourcesAssetManager] No " + T::StaticType().name + " at " + path);
        return;
    }
    if (!byName.emplace(asset->GetName(), asset).second) {
        rt::Log::Error("[ResourcesAssetManager] " + asset->GetName() + " is listed twice; " + path +
                       " is skipped");
        return;
    }
    byNameHash.emplace(rt::StringHash(asset->GetName()), asset);
}

template <class T>
void ResourcesAssetManager::InitializeConfigDictionarySync(ConfigsByName<T>& byName,
                                                           ConfigsByNameHash<T>& byNameHash,
                                                           const std::vector<std::string>& paths) {
    byName.clear();
    byNameHash.clear();
    for (const std::string& path : paths) FileConfig(byName, byNameHash, path);
}

template <class T>
rt::Routine ResourcesAssetManager::InitializeConfigDictionaryAsyncCo(
    std::function<void(ConfigsByName<T>&)> onByName, std::function<void(ConfigsByNameHash<T>&)> onByNameHash,
    std::vector<std::string> paths) {
    ConfigsByName<T> byName;
    ConfigsByNameHash<T> byNameHash;
    for (const std::string& path : paths) {
        co_yield nullptr;  // the resources answer at once; one load per frame, as engine requests arrive
        FileConfig(byName, byNameHash, path);
    }
    if (onByName) onByName(byName);
    if (onByNameHash) onByNameHash(byNameHash);
}
