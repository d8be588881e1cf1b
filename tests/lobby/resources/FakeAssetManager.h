// An asset service for the tests: cards, heroes and chapters that a test adds, every other look-up empty.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Reflection.h"
#include "StringHash.h"
#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"
#include "content/levels/ChapterInfo.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/ScriptableService.h"

// Answers asset look-ups from public containers that a test fills directly, with no loading step.
// The string look-ups for cards and heroes hash the id and go through the hash look-ups, so one
// map entry serves both ways of asking. Anything not added comes back as null or an empty string,
// and the rest of the interface gives null, zero or empty results or does nothing.
class FakeAssetManager final
    : public CobbalEngine::Core::ScriptableService<FakeAssetManager, CobbalEngine::Core::IAssetManager> {
    RT_OBJECT_INLINE_JSON(FakeAssetManager, BaseScriptableService, "Tests.FakeAssetManager")
public:
    // The key has to be the card's unique id hash, equal to rt::StringHash of its id, or the
    // look-up by string misses it. The pointers are borrowed: nothing in this class deletes them.
    std::map<int32_t, Card*> cards;
    std::map<int32_t, Hero*> heroes;
    // std::less<> lets find take a string_view as it is, without building a std::string for the
    // search.
    std::map<std::string, std::string, std::less<>> uniqueIds;  // localization key to unique id
    std::vector<ChapterInfo*> chapters;

    Card* GetCardByUniqueIDHash(int32_t hash) override {
        // find instead of operator[], so asking for an unknown hash gives null and does not leave
        // a null entry behind in the map.
        auto it = cards.find(hash);
        return it == cards.end() ? nullptr : it->second;
    }
    Hero* GetHeroByUniqueIDHash(int32_t hash) override {
        // Heroes have a map of their own, so a hash added under cards is not found here.
        auto it = heroes.find(hash);
        return it == heroes.end() ? nullptr : it->second;
    }
    Card* GetCardByUniqueID(std::string_view id) override {
        // Goes through the hash look-up, so a card stored under some other number than the hash of
        // its id is found by that number and not by its name.
        return GetCardByUniqueIDHash(rt::StringHash(id));
    }
    Hero* GetHeroByUniqueID(std::string_view id) override {
        return GetHeroByUniqueIDHash(rt::StringHash(id));
    }
    std::string GetUniqueIdByLocalizationKey(std::string_view key) override {
        auto it = uniqueIds.find(key);
        // An unknown key gives an empty string, not an error.
        return it == uniqueIds.end() ? std::string() : it->second;
    }
    // Returns a copy of the list: a caller may reorder it freely, but the chapters it points to
    // are shared with the test.
    std::vector<ChapterInfo*> GetChaptersInfo() override { return chapters; }

    // Loading and unloading change nothing, since the containers answer as soon as a test has
    // filled them.
    void LoadTutorialOnly() override {}
    void LoadAll() override {}
    void LoadEnvironment(int32_t id) override {}
    void UnloadEnvironment() override {}
    // From here on {} is the empty value of the return type: null for a pointer, 0 for a count and
    // an empty list for a vector. Code that is tested with this service has to cope with null from
    // these look-ups.
    Hero* GetHeroByPlayerConfigUniqueIDHash(int32_t uniqueIdHash) override { return {}; }
    ObjectConfig* GetObjectConfigByUniqueIDHash(int32_t uniqueID) override { return {}; }
    PlayerConfig* GetPlayerConfigByUniqueIDHash(int32_t uniqueID) override { return {}; }
    LevelArtSprites* GetLevelArt() override { return {}; }
    Card* GetCannonCard() override { return {}; }
    Card* GetCannonFireCard() override { return {}; }
    Card* GetFreeMovementCard() override { return {}; }
    void SetFreeMovementValues(float range, float speed, int32_t cost) override {}
    rt::GameObject* GetChapterGameObjectPrefab() override { return {}; }
    rt::GameObject* GetLevelPinPrefab() override { return {}; }
    rt::GameObject* GetFogPrefab() override { return {}; }
    ChapterInfo* GetHiddenChapterInfos() override { return {}; }
    rt::GameObject* GetPVEWorldSlidePrefab() override { return {}; }
    rt::GameObject* GetAnimatedZonePrefab() override { return {}; }
    rt::GameObject* GetGoalZonePrefab() override { return {}; }
    rt::GameObject* GetLaserDoorPrefab() override { return {}; }
    rt::GameObject* GetBlockingTilePrefab() override { return {}; }
    rt::TextAsset* GetCardsDifficultyDataTSVFile() override { return {}; }
    rt::TextAsset* GetChapter1StagesDifficultyTSVFile() override { return {}; }
    rt::TextAsset* GetChapter2StagesDifficultyTSVFile() override { return {}; }
    rt::TextAsset* GetChapter3StagesDifficultyTSVFile() override { return {}; }
    rt::TextAsset* GetNotificationsTextTSVFile() override { return {}; }
    rt::ScriptableObject* GetDifficultyLevels() override { return {}; }
    LevelInfo* GetPVPLevelInfo(int32_t levelId) override { return {}; }
    int32_t GetPVELevelsCount() override { return {}; }
    StoreData* GetStoreData() override { return {}; }
    std::vector<HeroStatsGaugeInfo*> GetAllHeroStatsGaugeInfo() override { return {}; }
    std::vector<CardStatsGaugeInfo*> GetAllCardStatsGaugeInfo() override { return {}; }
    HeroStatsGaugeInfo* GetHeroStatsGaugeInfo(HeroStatsGaugeInfoType type) override { return {}; }
    CardStatsGaugeInfo* GetCardStatsGaugeInfo(std::string_view taggedValueKey) override { return {}; }
    rt::Sprite* GetIcon(std::string_view iconKey) override { return {}; }
    CardVisualElement* GetCardVisualElement(ProjectVantor::CardModel::CardType cardType) override {
        return {};
    }
    rt::Sprite* GetGameModeIcon(GameMode gameMode) override { return {}; }
    rt::Sprite* GetGameModeIconWithColor(GameMode gameMode, int32_t score) override { return {}; }
    UIEditableDataManagerChestOpeningData* GetChestOpeningData(std::string_view chestName) override {
        return {};
    }
    rt::Sprite* GetQuestIcon(DailyDescriptionQuestCategory questCategory) override { return {}; }
    GameVariables* GetGameVariables() override { return {}; }
};
