/*
 * Checks the blackboard of game options that is shared through Instance(): its defaults, the
 * questions it answers from its flags, and how the instance comes to be. Instance() creates the
 * object on first use and keeps it until the object table is destroyed, so tests that touch it
 * destroy the table to keep their state from reaching the next one. When an authored asset exists,
 * the instance is a copy of it. A last test covers two small records.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Paths.h"
#include "Resources.h"
#include "content/data/ContentDataRegistration.h"
#include "content/data/GameOptionsManager.h"
#include "content/data/SmallRecords.h"
#include "content/data/UIEditableDataManager.h"

namespace {

TEST(GameOptionsManager, FreshBlackboardDefaults) {
    GameOptionsManager options;
    EXPECT_TRUE(options.PvP());
    EXPECT_EQ(options.LevelId, 0);
    EXPECT_FALSE(options.ChestTypeOpened);
    EXPECT_EQ(options.ChestTypeToOpen, ChestType::PVP);
    EXPECT_EQ(options.WorldMapPositionX, (std::array<float, 4>{4000, 4000, 4000, 4000}));
    EXPECT_EQ(options.ItemToBuy, nullptr);
    EXPECT_FALSE(options.LevelInfo);
    EXPECT_TRUE(options.IsFTUETutorial(-1));
    EXPECT_FALSE(options.IsFTUETutorial(0));
}

// PvP() is the negation of PvE[0]; the second flag changes nothing.
TEST(GameOptionsManager, TheFirstPvEFlagAloneDecidesPvP) {
    GameOptionsManager options;
    options.PvE = {true, true};
    EXPECT_FALSE(options.PvP());
    options.PvE = {false, true};
    EXPECT_TRUE(options.PvP());
    options.PvE = {true, false};
    EXPECT_FALSE(options.PvP());
}

TEST(GameOptionsManager, HiddenChapterIsNeverTheFirstTimeTutorial) {
    GameOptionsManager options;
    options.HiddenChapter = true;
    // -1 is the telling case, since it counts as the tutorial when HiddenChapter is not set.
    for (int chapter : {-5, -1, 0, 3}) EXPECT_FALSE(options.IsFTUETutorial(chapter)) << chapter;
}

TEST(GameOptionsManager, SnapshotOfUnlockedCardsReplacesTheLastOne) {
    GameOptionsManager options;
    const int32_t cards[] = {11, 12, 13};
    const int32_t heroes[] = {21, 22};
    options.KeepAllUnlockedCardsBeforeChest(cards, heroes);
    // Cards come first, then heroes, each in the order given.
    EXPECT_EQ(options.AllUnlockedCardsBeforeChest, (std::vector<int32_t>{11, 12, 13, 21, 22}));
    // Appending would leave 10 entries here instead of 5.
    options.KeepAllUnlockedCardsBeforeChest(cards, heroes);
    EXPECT_EQ(options.AllUnlockedCardsBeforeChest.size(), 5u);
}

TEST(GameOptionsManager, InstanceIsOneBlackboardUntilItIsDestroyed) {
    GameOptionsManager* first = GameOptionsManager::Instance();
    first->LevelId = 42;
    EXPECT_EQ(GameOptionsManager::Instance(), first);
    EXPECT_EQ(GameOptionsManager::Instance()->LevelId, 42);
    // The next Instance() call has to build a new object, so LevelId is back at 0. The pointer in
    // first must not be used after this.
    rt::ObjectTable::DestroyAll();
    EXPECT_EQ(GameOptionsManager::Instance()->LevelId, 0);
    rt::ObjectTable::DestroyAll();
}

// The singleton's asset carries the authored map positions; a copy of it becomes the blackboard.
TEST(GameOptionsManager, InstanceCopiesTheAuthoredSingletonAsset) {
    const std::string previous = rt::Paths::AssetsRoot();
    const std::filesystem::path root = std::filesystem::path(testing::TempDir()) / "content_data_assets";
    std::filesystem::create_directories(root / "resources" / "Singletons");
    std::ofstream(root / "resources" / "Singletons" / "GameOptionsManager.json")
        << R"({"$type": "GameOptionsManager", "WorldMapPositionX": [10, 20, 30, 40]})";
    RegisterContentDataTypes();
    // An instance left from earlier would be returned as it is, without a look at the asset, so it
    // has to go first.
    rt::ObjectTable::DestroyAll();
    rt::Paths::SetAssetsRoot(root.string());
    GameOptionsManager* options = GameOptionsManager::Instance();
    // Results are copied into locals because the cleanup below destroys the object that options
    // points to.
    const auto positions = options->WorldMapPositionX;
    // A loaded asset knows its path; an empty path marks the copy.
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
    // The list has two entries, so 2 is just past its end. Both indices give an empty reference
    // instead of reading outside the list.
    EXPECT_FALSE(ui.DailyQuestIcon(2));
    EXPECT_FALSE(ui.DailyQuestIcon(-1));
}

}  // namespace
