/*
 * Pins down how the level blackboard answers its readers: defaults, the PvP and first-time
 * tutorial answers, the snapshot of owned ids, and the life of the shared instance. Most cases
 * build a local GameOptionsManager, while the two about Instance() clear the object table so that
 * a leftover singleton cannot colour the result. The tutorial answer travels through the service
 * registry to ChapterResources, whose chapter the test changes between reads. A last case covers
 * two small records that share the level code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Application.h"
#include "Paths.h"
#include "Reflection.h"
#include "Resources.h"
#include "gamedata/ContentDataRegistration.h"
#include "gamedata/UIEditableDataManager.h"
#include "content/levels/ContentLevelsRegistration.h"
#include "content/levels/GameOptionsManager.h"
#include "content/levels/SmallRecords.h"
#include "engine/core/NullPlayerResourcesManager.h"

namespace {

// Serves only the current chapter.
class ChapterResources final : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(ChapterResources, CobbalEngine::Core::NullPlayerResourcesManager, "Tests.ChapterResources")
public:
    int32_t GetCurrentChapter() override { return chapter; }
    // Changed by the test between reads; the starting 0 equals the null service's chapter.
    int32_t chapter = 0;
};
RT_OBJECT_JSON(ChapterResources)

// The owned-card and owned-hero records as the snapshot reads them.
struct Owned {
    int32_t m_idHashCode = 0;
};
// The snapshot takes this plain struct, so it relies on nothing more than the two getters and
// m_idHashCode.
struct OwnedLists {
    std::vector<Owned> cards, heroes;
    // When false, the hero getter returns null, which is a different case from an empty list.
    bool hasHeroes = true;
    const std::vector<Owned>* GetUnlockedGadgets() { return &cards; }
    const std::vector<Owned>* GetUnlockedHeroes() { return hasHeroes ? &heroes : nullptr; }
};

TEST(GameOptionsManager, FreshBlackboardDefaults) {
    GameOptionsManager options;
    EXPECT_TRUE(options.PvP());
    EXPECT_EQ(options.LevelId, 0);
    EXPECT_FALSE(options.ChestTypeOpened);
    EXPECT_EQ(options.ChestTypeToOpen, ChestType::PVP);
    EXPECT_EQ(options.WorldMapPositionX, (std::array<float, 4>{4000, 4000, 4000, 4000}));
    EXPECT_EQ(options.ItemToBuy, nullptr);
    EXPECT_FALSE(options.LevelInfo);
    EXPECT_FALSE(options.IsFTUETutorial()) << "no service container: no tutorial";
}

// The first-time tutorial follows the player-resources service's chapter at every read.
TEST(GameOptionsManager, FirstTimeTutorialAsksThePlayerResourcesService) {
    // The application brings the service container; without one the tutorial answer is false, as
    // the defaults test shows.
    rt::Application app;
    GameOptionsManager options;
    EXPECT_FALSE(options.IsFTUETutorial()) << "the null service's chapter is 0";
    auto* resources = rt::CreateInstance<ChapterResources>();
    // Registered after the options object was made, yet the reads below see it, because the
    // service is looked up at each read and not stored.
    CobbalEngine::Core::ServicesManager::Instance()
        ->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(resources);
    // The tutorial needs a negative chapter and HiddenChapter off: -1 and -5 qualify, 0 and 3 do
    // not, and hiding turns -5 back to false.
    const struct {
        int32_t chapter;
        bool hidden;
        bool tutorial;
    } cases[] = {{-1, false, true}, {-5, false, true}, {0, false, false}, {3, false, false},
                 {-1, true, false}, {-5, true, false}, {0, true, false}};
    for (const auto& c : cases) {
        resources->chapter = c.chapter;
        options.HiddenChapter = c.hidden;
        EXPECT_EQ(options.IsFTUETutorial(), c.tutorial) << c.chapter << " " << c.hidden;
    }
}

TEST(GameOptionsManager, TheFirstPvEFlagAloneDecidesPvP) {
    GameOptionsManager options;
    options.PvE = {true, true};
    EXPECT_FALSE(options.PvP());
    // The second flag is set here and PvP still holds, so a reader must not treat the array as
    // "any flag means PvE".
    options.PvE = {false, true};
    EXPECT_TRUE(options.PvP());
    options.PvE = {true, false};
    EXPECT_FALSE(options.PvP());
}

TEST(GameOptionsManager, SnapshotOfUnlockedCardsReplacesTheLastOne) {
    GameOptionsManager options;
    OwnedLists owned{{{11}, {12}, {13}}, {{21}, {22}}};
    options.KeepAllUnlockedCardsBeforeChest(owned);
    EXPECT_EQ(options.AllUnlockedCardsBeforeChest, (std::vector<int32_t>{11, 12, 13, 21, 22}));
    // The same input again must leave 5 ids, not 10: the list is replaced, not appended to.
    options.KeepAllUnlockedCardsBeforeChest(owned);
    EXPECT_EQ(options.AllUnlockedCardsBeforeChest.size(), 5u);
    // A null hero list is skipped, and 21 and 22 from the previous snapshot must not linger.
    owned.hasHeroes = false;
    options.KeepAllUnlockedCardsBeforeChest(owned);
    EXPECT_EQ(options.AllUnlockedCardsBeforeChest, (std::vector<int32_t>{11, 12, 13}));
}

TEST(GameOptionsManager, InstanceIsOneBlackboardUntilItIsDestroyed) {
    GameOptionsManager* first = GameOptionsManager::Instance();
    // The 42 marks this object, so the 0 read after DestroyAll shows that a new one was made.
    first->LevelId = 42;
    EXPECT_EQ(GameOptionsManager::Instance(), first);
    EXPECT_EQ(GameOptionsManager::Instance()->LevelId, 42);
    // From here on the pointer in first dangles and must not be used.
    rt::ObjectTable::DestroyAll();
    EXPECT_EQ(GameOptionsManager::Instance()->LevelId, 0);
    rt::ObjectTable::DestroyAll();
}

// The singleton's asset carries the authored map positions; a copy of it becomes the blackboard.
TEST(GameOptionsManager, InstanceCopiesTheAuthoredSingletonAsset) {
    // The assets root is shared by the whole process, so it is put back before the test ends.
    const std::string previous = rt::Paths::AssetsRoot();
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "content_data_assets";
    std::filesystem::create_directories(root / "resources" / "Singletons");
    std::ofstream(root / "resources" / "Singletons" / "GameOptionsManager.json")
        << R"({"$type": "GameOptionsManager", "WorldMapPositionX": [10, 20, 30, 40]})";
    RegisterContentDataTypes();
    RegisterContentLevelsTypes();
    // An instance left by an earlier test would be returned as it is, without reading the asset.
    rt::ObjectTable::DestroyAll();
    rt::Paths::SetAssetsRoot(root.string());
    GameOptionsManager* options = GameOptionsManager::Instance();
    // Both results are taken as values because the cleanup below destroys the object they come
    // from.
    const auto positions = options->WorldMapPositionX;
    // A loaded asset knows its path; an empty path tells the copy from the asset itself.
    const bool isCopy = options->GetAssetPath().empty();
    rt::Resources::UnloadAll();
    rt::ObjectTable::DestroyAll();
    rt::Paths::SetAssetsRoot(previous);
    std::filesystem::remove_all(root);
    EXPECT_EQ(positions, (std::array<float, 4>{10, 20, 30, 40}));
    EXPECT_TRUE(isCopy);
    EXPECT_TRUE(CobbalEngine::Core::SingletonsProvider::IsRegistered(GameOptionsManager::StaticType().hash));
}

TEST(SmallRecords, CollectInfoAndDailyQuestIcons) {
    CollectInfo collect(7);
    EXPECT_EQ(collect.m_totalCollectCount, 7);
    EXPECT_EQ(collect.m_currentCount, 0);

    UIEditableDataManager ui;
    rt::Sprite icon;
    ui.m_dailyQuestIcons = {SpriteRef(&icon), SpriteRef()};
    EXPECT_EQ(ui.DailyQuestIcon(0).Get(), &icon);
    // Index 2 is one past the end and -1 lies below the start; both give an empty reference
    // instead of reading outside the list.
    EXPECT_FALSE(ui.DailyQuestIcon(2));
    EXPECT_FALSE(ui.DailyQuestIcon(-1));
}

}  // namespace
