// Content lookup by id, id hash and kind: cards, heroes, configurations, levels, chapters, prefabs, tables,
// icons and the authored UI data. There is no null asset manager: the default creator always makes one.
// Lookups return null when nothing matches.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "IUpdatable.h"
#include "ServiceTypes.h"

namespace CobbalEngine::Core {

class IAssetManager : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.IAssetManager")
public:
    using Card = ProjectVantor::CardModel::Card;
    using Hero = ProjectVantor::CardModel::Hero;

    virtual void LoadTutorialOnly() = 0;
    virtual void LoadAll() = 0;
    virtual void LoadEnvironment(int32_t id) = 0;
    virtual void UnloadEnvironment() = 0;
    // Managers that read bundles load a match's bundles and a card's or hero's own; one that holds every
    // asset already loaded does nothing.
    virtual void LoadBundlesForGame(const std::vector<int32_t>& objectConfigIdHashCodes,
                                    const std::vector<int32_t>& heroesIdHashCodes,
                                    const std::vector<int32_t>& cardConfigIdHashCodes) {}
    virtual void LoadCardAsset(int32_t cardIdHashCode) {}
    virtual void LoadHeroAsset(int32_t heroIdHashCode) {}
    // The rarity a bundle map records for a card's id hash; empty where the manager keeps no such record.
    virtual std::optional<ProjectVantor::CardModel::CardRarity> GetBundledCardRarity(
        int32_t assetIdHashCode) const {
        return std::nullopt;
    }
    virtual std::string GetUniqueIdByLocalizationKey(std::string_view key) = 0;
    virtual Card* GetCardByUniqueID(std::string_view uniqueID) = 0;
    virtual Hero* GetHeroByUniqueID(std::string_view uniqueID) = 0;
    virtual Hero* GetHeroByPlayerConfigUniqueIDHash(int32_t uniqueIdHash) = 0;
    virtual Card* GetCardByUniqueIDHash(int32_t uniqueIdHash) = 0;
    virtual Hero* GetHeroByUniqueIDHash(int32_t uniqueIdHash) = 0;
    // The configuration of the id hash, of any kind; the template form narrows it to the kind asked for,
    // and asks the player configurations alone for PlayerConfig (a miss there has no default).
    virtual ObjectConfig* GetObjectConfigByUniqueIDHash(int32_t uniqueID) = 0;
    virtual PlayerConfig* GetPlayerConfigByUniqueIDHash(int32_t uniqueID) = 0;
    template <class T>
    T* GetObjectConfigByUniqueIDHash(int32_t uniqueID) {
        if constexpr (std::is_same_v<T, PlayerConfig>)
            return GetPlayerConfigByUniqueIDHash(uniqueID);
        else
            return dynamic_cast<T*>(GetObjectConfigByUniqueIDHash(uniqueID));
    }
    virtual LevelArtSprites* GetLevelArt() = 0;
    virtual Card* GetCannonCard() = 0;
    virtual Card* GetCannonFireCard() = 0;
    virtual Card* GetFreeMovementCard() = 0;
    virtual void SetFreeMovementValues(float range, float speed, int32_t cost) = 0;
    virtual rt::GameObject* GetChapterGameObjectPrefab() = 0;
    virtual rt::GameObject* GetLevelPinPrefab() = 0;
    virtual rt::GameObject* GetFogPrefab() = 0;
    virtual std::vector<ChapterInfo*> GetChaptersInfo() = 0;
    virtual ChapterInfo* GetHiddenChapterInfos() = 0;
    virtual rt::GameObject* GetPVEWorldSlidePrefab() = 0;
    virtual rt::GameObject* GetAnimatedZonePrefab() = 0;
    virtual rt::GameObject* GetGoalZonePrefab() = 0;
    virtual rt::GameObject* GetLaserDoorPrefab() = 0;
    virtual rt::GameObject* GetBlockingTilePrefab() = 0;
    virtual rt::TextAsset* GetCardsDifficultyDataTSVFile() = 0;
    virtual rt::TextAsset* GetChapter1StagesDifficultyTSVFile() = 0;
    virtual rt::TextAsset* GetChapter2StagesDifficultyTSVFile() = 0;
    virtual rt::TextAsset* GetChapter3StagesDifficultyTSVFile() = 0;
    virtual rt::TextAsset* GetNotificationsTextTSVFile() = 0;
    virtual rt::ScriptableObject* GetDifficultyLevels() = 0;
    virtual LevelInfo* GetPVPLevelInfo(int32_t levelId) = 0;
    virtual int32_t GetPVELevelsCount() = 0;
    virtual StoreData* GetStoreData() = 0;
    virtual std::vector<HeroStatsGaugeInfo*> GetAllHeroStatsGaugeInfo() = 0;
    virtual std::vector<CardStatsGaugeInfo*> GetAllCardStatsGaugeInfo() = 0;
    virtual HeroStatsGaugeInfo* GetHeroStatsGaugeInfo(HeroStatsGaugeInfoType type) = 0;
    virtual CardStatsGaugeInfo* GetCardStatsGaugeInfo(std::string_view taggedValueKey) = 0;
    virtual rt::Sprite* GetIcon(std::string_view iconKey) = 0;
    virtual CardVisualElement* GetCardVisualElement(ProjectVantor::CardModel::CardType cardType) = 0;
    virtual rt::Sprite* GetGameModeIcon(GameMode gameMode) = 0;
    virtual rt::Sprite* GetGameModeIconWithColor(GameMode gameMode, int32_t score) = 0;
    virtual UIEditableDataManagerChestOpeningData* GetChestOpeningData(std::string_view chestName) = 0;
    virtual rt::Sprite* GetQuestIcon(DailyDescriptionQuestCategory questCategory) = 0;
    virtual GameVariables* GetGameVariables() = 0;
};

}  // namespace CobbalEngine::Core
