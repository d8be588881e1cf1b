// Chapters, levels and fogs made in code for the PvE screen's tests, and an asset service that serves them
// with the shipped chapter-map templates and the shipped cards.
#pragma once

#include <map>
#include <vector>

#include "GameObject.h"
#include "Reflection.h"
#include "Resources.h"
#include "cardmodel/Card.h"
#include "content/assets/ResourcesAssetManager.h"
#include "content/levels/ChapterInfo.h"

namespace PveTesting {

// Opens the protected fields of the level base to tests. The accessors return references, so a
// test can change a level's rules after its chapter is built and must undo that change itself.
class TestLevel final : public ::LevelInfo {
public:
    void Set(int32_t pin, bool story = false) {
        m_levelId = pin;
        m_hasStoryIntro = story;
        m_levelTitle = "STAGE_" + std::to_string(pin);
        // The horizontal position follows from the id: pin 3 stands at x = 300, and every pin
        // shares y = 50.
        m_positionOnChapterMap = {100.0f * pin, 50};
        m_size = {120, 120};
    }
    std::vector<CardRef>& Restricted() { return m_restrictedCards; }
    std::vector<CardRef>& Required() { return m_requiredCards; }
    ::EndGameConditions& Conditions() { return m_endGameConditions; }
};

class TestFog final : public FogInfo {
public:
    // Overwrites all five fields on each call, so a second call that leaves out the last two
    // arguments puts them back to 3600 and 10.
    void Set(int32_t id, int32_t missions, std::vector<int32_t> pins, int32_t duration = 3600,
             int32_t gems = 10) {
        m_id = id;
        m_reqMissions = missions;
        m_listOfLevelsHiddenByThisFogSection = std::move(pins);
        m_durationSeconds = duration;
        m_skipCostGems = gems;
    }
};

class TestChapter final : public ChapterInfo {
public:
    void Set(int32_t chapterId) {
        m_chapterId = chapterId;
        // The title key is the same whatever the id, so tell chapters apart by id.
        m_titleLocKey = "CHAPTER_1_TITLE";
    }
    // List positions start at 0 while MakeChapter numbers levels from 1, so Levels()[1] is level
    // 2.
    std::vector<rt::Ref<::LevelInfo>>& Levels() { return m_listLevelInfos; }
    std::vector<rt::Ref<FogInfo>>& Fogs() { return m_listFogInfos; }
};

// A chapter of `levels` stages whose first fog (id 0, no missions needed) reveals every pin.
inline TestChapter* MakeChapter(int32_t chapterId, int levels = 15, int fogs = 5) {
    auto* chapter = rt::CreateInstance<TestChapter>();
    chapter->Set(chapterId);
    std::vector<int32_t> all;
    for (int pin = 1; pin <= levels; ++pin) {
        auto* level = rt::CreateInstance<TestLevel>();
        level->Set(pin);
        chapter->Levels().emplace_back(level);
        all.push_back(pin);
    }
    for (int f = 0; f < fogs; ++f) {
        auto* fog = rt::CreateInstance<TestFog>();
        // With the defaults, fog 0 needs no missions and lists pins 1 to 15, while fogs 1 to 4
        // need 3, 6, 9 and 12 missions and list no pins. Ids match list positions until a test
        // calls Set again.
        fog->Set(f, f == 0 ? 0 : 3 * f, f == 0 ? all : std::vector<int32_t>{});
        chapter->Fogs().emplace_back(fog);
    }
    return chapter;
}

class PveAssets final : public ResourcesAssetManager {
    RT_OBJECT_INLINE_JSON(PveAssets, ResourcesAssetManager, "Tests.Progression.PveAssets")
public:
    std::vector<ChapterInfo*> chapters;
    // Keyed by each card's unique id hash, the value GetCardByUniqueIDHash looks up.
    std::map<int32_t, ProjectVantor::CardModel::Card*> cards;
    void UseShippedTemplates() {
        m_chapterGameObjectPrefab = rt::Resources::Load<rt::GameObject>("Prefabs/Progression/Map/ChapterMap");
        m_levelPinPrefab = rt::Resources::Load<rt::GameObject>("Prefabs/Progression/Map/LevelPin");
        m_fogPrefab = rt::Resources::Load<rt::GameObject>("Prefabs/Progression/Map/FogSection");
        m_PVEWorldSlide = rt::Resources::Load<rt::GameObject>("Prefabs/Progression/Map/WorldSlide");
    }
    std::vector<ChapterInfo*> GetChaptersInfo() override { return chapters; }
    ChapterInfo* GetHiddenChapterInfos() override { return nullptr; }
    // The last icon asked for: its mode and score.
    std::pair<GameMode, int32_t> lastIcon{GameMode::None, 0};
    rt::Sprite* GetGameModeIconWithColor(GameMode mode, int32_t score) override {
        // Stored before the base call, so a test can check the mode and score asked for while the
        // screen still gets the base's sprite.
        lastIcon = {mode, score};
        return ResourcesAssetManager::GetGameModeIconWithColor(mode, score);
    }
    // Tests loop over this map, so the contains check matters: indexing with an unknown hash would
    // insert a null card.
    Card* GetCardByUniqueIDHash(int32_t h) override { return cards.contains(h) ? cards[h] : nullptr; }
    template <class V>
    void Reflect(V& v) {
        // Reflects the base's fields only; chapters, cards and lastIcon stay out of it.
        ResourcesAssetManager::Reflect(v);
    }
};

}  // namespace PveTesting
