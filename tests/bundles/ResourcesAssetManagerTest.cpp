/*
 * Tests the level draw of LDData, the resources asset manager and the skeleton manager against
 * real objects and files. The fixture builds a temporary resources folder, makes it the resource
 * root and creates an application whose Step drives the coroutines. Start then builds and
 * registers a manager from lists of resource paths, and most tests call OnInitialize themselves
 * once fields and log capture are in place. Lookups are checked for both their result and the
 * exact lines they log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "Application.h"
#include "LogCapture.h"
#include "Paths.h"
#include "ResourceFolder.h"
#include "Resources.h"
#include "StringHash.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"
#include "content/ContentAssetRegistration.h"
#include "content/assets/LDData.h"
#include "content/assets/ResourcesAssetManager.h"
#include "content/assets/SkeletonManager.h"
#include "bundles/ContentBundlesRegistration.h"
#include "gamedata/ContentDataRegistration.h"
#include "content/levels/ContentLevelsRegistration.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ServicesManager.h"

namespace {

namespace fs = std::filesystem;
using CobbalEngine::Core::ServicesManager;
using ProjectVantor::CardModel::Card;
using ProjectVantor::CardModel::Hero;

const std::string kFireball = "13dd637d2632463baafbcddfd07f50a2";
const std::string kDash = "44cb59a1dfb7494aa19e1fcbf35dc442";
const std::string kMax = "9b91128b9aea41c7921981468dc6f40b";
const std::string kZed = "bf046d8ffedd4efebe3b8f397aea6209";

TEST(LevelProbability, DrawsByRunningSums) {
    using LP = LDData::LevelProbability;
    // The weights add up to 1, 1 and 2, so level 1 takes draws from 0 up to 1, level 3 takes 1 up
    // to 2, and level 2 with its zero weight has no range at all.
    const std::vector<LP> gap{{1, 1}, {2, 0}, {3, 1}};
    for (float draw : {0.0f, 0.5f, 0.999f, 1.0f, 1.5f, 1.999f}) EXPECT_NE(LP::GetLevel(gap, draw), 2) << draw;
    EXPECT_EQ(LP::GetLevel(gap, 0.5f), 1);
    EXPECT_EQ(LP::GetLevel(gap, 1.0f), 3);
    EXPECT_EQ(LP::GetLevel(gap, 2.0f), 1) << "a draw equal to the total takes the first level";
    // With a total of zero no draw can fall in a range, so the first entry is given; an empty
    // table gives level 1.
    EXPECT_EQ(LP::GetLevel({{4, 0}, {5, 0}}), 4);
    EXPECT_EQ(LP::GetLevel({}), 1);
    EXPECT_EQ(LP::GetLevel({{7, 0}}), 7);
    // Without a draw argument the result is not fixed by the test, so the call is repeated and
    // only the level of zero weight is ruled out.
    for (int i = 0; i < 500; ++i) ASSERT_NE(LP::GetLevel(gap), 2);
}

// A resources folder of its own: the shipped cards and heroes, a copy of Fireball under another id with the
// same name key, a level, level art and a skeleton.
class ResourcesAssetManagerTest : public ::testing::Test {
protected:
    // The types are registered before anything is loaded, since the JSON files name their types in
    // "$type". The shipped root is read and copied from before SetRoot points the resources at the
    // temporary folder.
    void SetUp() override {
        CobbalEngine::Core::RegisterEngineCoreTypes();
        ::RegisterContentDataTypes();
        ::RegisterContentLevelsTypes();
        ProjectVantor::CardModel::RegisterCardModelTypes();
        CobbalEngine::AssetBundles::RegisterContentBundleTypes();
        ProjectVantor::RegisterContentAssetTypes();
        const fs::path shipped = rt::Paths::ResourcesRoot();
        // Process id and test name keep test processes that run at once out of each other's
        // folders. The remove_all below clears what an aborted run of the same name may have left.
        folder_ =
            fs::temp_directory_path() / ("ram-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        for (const char* sub : {"Cards", "Heroes", "ObjectConfigs"})
            fs::copy(shipped / sub, folder_ / sub, fs::copy_options::recursive);
        std::ifstream in(shipped / "Cards/CARD_FIREBALL.json");
        std::string fireball{std::istreambuf_iterator<char>(in), {}};
        // Only the id changes; the name key stays equal to the original's, which is what the
        // catalogue test needs. If the shipped file lost this id, find would give npos and replace
        // would throw std::out_of_range.
        fireball.replace(fireball.find(kFireball), kFireball.size(), "aaaabbbbccccddddeeeeffff00001111");
        Write("Cards/FireballCopy.json", fireball);
        Write("Levels/Arena1.json", R"({"$type": "LevelInfo", "m_levelId": 1})");
        Write("Art/City.json", R"({"$type": "LevelArtSprites"})");
        oldRoot_ = rt::ResourceFolder::GetRoot();
        rt::ResourceFolder::SetRoot(folder_);
        app_ = std::make_unique<rt::Application>();
    }
    void TearDown() override {
        // The application goes first, while the objects its coroutines may use still exist. The
        // resolver is cleared before the objects are destroyed, and the old root is back in place
        // before the folder is deleted.
        app_.reset();
        ProjectVantor::CardModel::CardModelAssets::SetResolver(nullptr);
        rt::Resources::UnloadAll();
        rt::ObjectTable::DestroyAll();
        rt::ResourceFolder::SetRoot(oldRoot_);
        fs::remove_all(folder_);
    }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((folder_ / path).parent_path());
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // Write returns.
        std::ofstream(folder_ / path) << text;
    }
    // A registered manager over lists of the folder's cards and heroes.
    ResourcesAssetManager* Start(const std::vector<std::vector<std::string>>& lists) {
        // Makes one CardAndHeroList per inner vector and tells heroes from cards by the "Heroes/"
        // prefix. OnInitialize is left to the test, which can first set more fields or begin to
        // capture the log.
        auto* m = rt::CreateInstance<ResourcesAssetManager>();
        ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(m);
        for (const auto& paths : lists) {
            auto* list = rt::CreateInstance<CardAndHeroList>();
            for (const std::string& path : paths) {
                if (path.rfind("Heroes/", 0) == 0)
                    list->_heroes.emplace_back(rt::Resources::Load<Hero>(path));
                else
                    list->_cards.emplace_back(rt::Resources::Load<Card>(path));
            }
            m->_cardsAndHeroes.emplace_back(list);
        }
        return m;
    }

    fs::path folder_;
    fs::path oldRoot_;
    std::unique_ptr<rt::Application> app_;
};

TEST_F(ResourcesAssetManagerTest, CatalogueKeepsFirstPositionsAndFirstNameKeys) {
    // Of the four card entries three remain: Fireball at 0, Dash at 1 although listed twice, and
    // the copy at 2. The copy has an id of its own and so stays in the catalogue, but its name key
    // is already taken by Fireball.
    ResourcesAssetManager* m = Start({{"Cards/CARD_FIREBALL", "Cards/POWER_DASH", "Heroes/Max"},
                                      {"Cards/POWER_DASH", "Cards/FireballCopy", "Heroes/Zed"}});
    // Capture begins after the assets are loaded and before OnInitialize, which reports the
    // repeated name key.
    rt::LogCapture log;
    m->OnInitialize();
    const std::vector<Card*> cards = m->GetAllCards(false);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->GetUniqueID(), kFireball);
    EXPECT_EQ(cards[1]->GetUniqueID(), kDash);
    EXPECT_EQ(m->GetCardIndex(cards[1]), 1);
    EXPECT_EQ(m->GetCardIndex(nullptr), -1);
    EXPECT_EQ(log.Count("FireballCopy Does not have a unique localization key : CARD_FIREBALL"), 1);
    EXPECT_EQ(m->GetUniqueIdByLocalizationKey("CARD_FIREBALL"), kFireball);
    EXPECT_EQ(m->GetUniqueIdByLocalizationKey("HERO_ZED"), kZed);

    // A hero's power card, named by unique id, was found among the folder's cards.
    Hero* max = m->GetHeroByUniqueID(kMax);
    ASSERT_NE(max, nullptr);
    ASSERT_NE(max->PowerCard(), nullptr);
    EXPECT_EQ(max->PowerCard(), m->GetCardByUniqueID(kDash));
    EXPECT_EQ(m->GetHeroByUniqueIDHash(rt::StringHash(kMax)), max);
    EXPECT_EQ(m->GetHeroByPlayerConfigUniqueIDHash(-164527263), max);
    EXPECT_EQ(m->GetCardByUniqueIDHash(rt::StringHash(kFireball)), cards[0]);

    // Excluded after OnInitialize and still honoured, so the exclusion is applied when the list is
    // asked for. Positions do not shift: GetCard(2) still finds the third card, and 3, one past
    // the end, gives null.
    m->_cardsExcludedFromClient.emplace_back(cards[0]);
    EXPECT_EQ(m->GetAllCards(true).size(), 2u);
    EXPECT_EQ(m->GetAllCards(false).size(), 3u);
    EXPECT_EQ(m->GetCard(2), cards[2]);
    EXPECT_EQ(m->GetCard(3), nullptr);
}

TEST_F(ResourcesAssetManagerTest, ConfigDictionariesFileEachAssetByNameAndNameHash) {
    Write("Configs/Wall.json", R"({"$type": "WallConfig", "_uniqueID": "w"})");
    Write("Configs/Crate.json", R"({"$type": "CollectibleConfig", "_uniqueID": "c"})");
    // Four paths, one without a file and one repeated, have to leave two entries.
    const std::vector<std::string> paths{"Configs/Wall", "Configs/Missing", "Configs/Crate", "Configs/Wall"};
    ResourcesAssetManager::ConfigsByName<ObjectConfig> byName;
    ResourcesAssetManager::ConfigsByNameHash<ObjectConfig> byHash;
    {
        rt::LogCapture log;
        ResourcesAssetManager::InitializeConfigDictionarySync<ObjectConfig>(byName, byHash, paths);
        EXPECT_EQ(log.Count("[ResourcesAssetManager] No ObjectConfig at Configs/Missing"), 1);
        EXPECT_EQ(log.Count("[ResourcesAssetManager] Wall is listed twice; Configs/Wall is skipped"), 1);
    }
    ASSERT_EQ(byName.size(), 2u);
    ASSERT_TRUE(byName.at("Crate"));
    EXPECT_EQ(byName.at("Crate")->GetUniqueID(), "c");
    // Both dictionaries lead to the same object, not to two loaded copies.
    EXPECT_EQ(byHash.at(rt::StringHash("Wall")).Get(), byName.at("Wall").Get());

    // The routine form loads one path per frame, then hands both over.
    size_t names = 0, hashes = 0;
    rt::LogCapture log;
    // The callbacks write to names and hashes by reference, so both variables have to live until
    // the coroutine ends. Nothing is handed over when StartCoroutine returns; the eight steps
    // below leave room to spare for four paths.
    CobbalEngine::Core::CoroutineManager::StartCoroutine(
        ResourcesAssetManager::InitializeConfigDictionaryAsyncCo<ObjectConfig>(
            [&](auto& d) { names = d.size(); }, [&](auto& d) { hashes = d.size(); }, paths));
    EXPECT_EQ(names, 0u);
    for (int i = 0; i < 8; ++i) app_->Step(0.016f);
    EXPECT_EQ(names, 2u);
    EXPECT_EQ(hashes, 2u);
}

TEST_F(ResourcesAssetManagerTest, MissesLogAndFallBack) {
    ResourcesAssetManager* m = Start({{"Cards/CARD_FIREBALL"}});
    auto* fallback = rt::CreateInstance<DefaultConfig>();
    auto* wall = rt::CreateInstance<WallConfig>();
    m->_defaultObjectConfig = fallback;
    // The null at index 1 has to be skipped with one log line and must not stop the set-up.
    m->_objectGenericConfigs = {wall, nullptr};
    rt::LogCapture log;
    m->OnInitialize();
    EXPECT_EQ(log.Count("Object of type ObjectConfig at index 1 is null. Skipping it"), 1);

    // One missed lookup: call returns true when the lookup gave the expected fallback, and lines
    // holds the text it has to log, empty for a silent miss.
    struct Case {
        const char* name;
        std::function<bool()> call;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"card by id",
         [&] { return !m->GetCardByUniqueID("nope"); },
         {"Card not found with ID nope. Stack trace below:"}},
        {"cannon card",
         [&] { return !m->GetCannonCard(); },
         {"Card not found with ID da155777aa8c4aaa9dcd550a4239d9ff. Stack trace below:"}},
        {"card by hash",
         [&] { return !m->GetCardByUniqueIDHash(9); },
         {"Card not found with ID 9. Stack trace below:"}},
        {"card by the empty hash", [&] { return !m->GetCardByUniqueIDHash(371857150); }, {}},
        {"heroes", [&] { return !m->GetHeroByUniqueID("x") && !m->GetHeroByUniqueIDHash(1); }, {}},
        {"configuration",
         [&] { return m->GetObjectConfigByUniqueIDHash(5) == fallback; },
         {"Couldn't find objectConfig: 5"}},
        {"player configuration",
         [&] { return !m->GetObjectConfigByUniqueIDHash<PlayerConfig>(5); },
         {"Couldn't find playerConfig: 5"}},
        {"store data",
         [&] { return !m->GetStoreData(); },
         {"[ResourcesAssetManager.GetStoreData] StoreData is null"}},
        {"icon",
         [&] { return !m->GetIcon("X"); },
         {"[ResourcesAssetManager.GetIcon] Could not find icon named X"}},
        {"chest",
         [&] { return m->GetChestOpeningData("X")->m_key.empty(); },
         {"[ResourcesAssetManager.GetChestSkin] Could not find chest named X"}},
        {"pvp level", [&] { return !m->GetPVPLevelInfo(1); }, {"[ResourcesAssetManager] No PvP level 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so that lines of earlier cases are not counted.
        rt::LogCapture lines;
        EXPECT_TRUE(c.call());
        const auto got = lines.Lines();
        // The case name matters here: a name containing "card" with an expected line means two
        // logged lines, of which only the first is compared. "card by id" thus expects 2 lines,
        // "icon" expects 1, and "card by the empty hash" expects none as its list is empty.
        const bool card = std::string(c.name).find("card") != std::string::npos && !c.lines.empty();
        ASSERT_EQ(got.size(), c.lines.size() * (card ? 2 : 1));
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(got[i].text, c.lines[i]);
    }
    EXPECT_EQ(m->GetObjectConfigByUniqueIDHash<WallConfig>(wall->GetUniqueIdHashCode()), nullptr)
        << "its unique id is empty: the hash of the empty id finds it, not its authored 0";
    // The same hash finds no card in the table above and logs nothing there, while here it finds
    // the wall configuration.
    EXPECT_EQ(m->GetObjectConfigByUniqueIDHash<WallConfig>(371857150), wall);
    // A key with "Enemy" in place of "CARD" leads to the same card; a key that matches nothing
    // gives an empty id.
    EXPECT_EQ(m->GetUniqueIdByLocalizationKey("Enemy_FIREBALL"), kFireball);
    EXPECT_EQ(m->GetUniqueIdByLocalizationKey("EnemyEnemy"), "");
    EXPECT_EQ(m->GetUniqueIdByLocalizationKey("CARD_FIREBALL"), kFireball);
}

TEST_F(ResourcesAssetManagerTest, AMissingIconIsToldOncePerIcon) {
    ResourcesAssetManager* m = Start({{"Cards/CARD_FIREBALL"}});
    rt::LogCapture log;
    // Six misses in three rounds may log two lines, one per name. OnInitialize is not called, and
    // the check on the total shows that nothing else was logged.
    for (int refresh = 0; refresh < 3; ++refresh) {
        EXPECT_EQ(m->GetIcon("X"), nullptr);
        EXPECT_EQ(m->GetIcon("Y"), nullptr);
    }
    EXPECT_EQ(log.Count("[ResourcesAssetManager.GetIcon] Could not find icon named X"), 1);
    EXPECT_EQ(log.Count("[ResourcesAssetManager.GetIcon] Could not find icon named Y"), 1);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(ResourcesAssetManagerTest, PvpHeroLevelsAndLevelArt) {
    ResourcesAssetManager* m =
        Start({{"Cards/POWER_DASH", "Cards/POWER_SLAM", "Cards/CARD_FIREBALL", "Heroes/Max", "Heroes/Zed"}});
    auto* ld = rt::CreateInstance<LDData>();
    // Names the level by the resource path that SetUp wrote, whose m_levelId is 1. The two
    // chapters below keep their default contents and are expected to count as 30 levels.
    ld->_pvpLevelsInfo.push_back({"Levels/Arena1", {}, {}});
    ld->_chapterInfos.resize(2);
    m->_ldData = ld;
    m->_levelArtSprites = {"Art/City"};
    m->OnInitialize();
    EXPECT_EQ(m->GetPVPLevelInfo(1)->LevelId(), 1);
    EXPECT_EQ(m->GetPVELevelsCount(), 30);

    auto* zedOpponent = rt::CreateInstance<AIConfig>();
    zedOpponent->SetName("ZedOpponent");
    // An opponent's hero is found through its power card, and this card is the one Zed has.
    zedOpponent->m_aiPowerCards.push_back({m->GetCardByUniqueID("45a8eddcaf524e70a1edcf58f128c18e")});
    EXPECT_EQ(m->GetPvpAiHero(zedOpponent), m->GetHeroByUniqueID(kZed));
    auto* stray = rt::CreateInstance<AIConfig>();
    stray->SetName("Stray");
    // Fireball is no hero's power card and the next opponent has no card at all. Both fall back to
    // Max, the first hero listed, with a different log line each; the lines begin with the names
    // set here.
    stray->m_aiPowerCards.push_back({m->GetCardByUniqueID(kFireball)});
    auto* empty = rt::CreateInstance<AIConfig>();
    empty->SetName("Empty");
    rt::LogCapture log;
    EXPECT_EQ(m->GetPvpAiHero(stray), m->GetHeroByUniqueID(kMax));
    EXPECT_EQ(m->GetPvpAiHero(empty), m->GetHeroByUniqueID(kMax));
    EXPECT_EQ(
        log.Count(
            "Stray has the power card CARD_FIREBALL that we couldn't find in any hero so we don't know which "
            "one to use. Using the first one by default"),
        1);
    EXPECT_EQ(
        log.Count(
            "Empty doesn't have a power card so we don't know which hero to use. Using the first one by "
            "default"),
        1);

    // Only starts the load: the art is still null right after the call and arrives while the
    // application steps, within three frames. UnloadEnvironment takes effect at once.
    m->LoadEnvironment(0);
    EXPECT_EQ(m->GetLevelArt(), nullptr);
    for (int i = 0; i < 3 && !m->GetLevelArt(); ++i) app_->Step(0.016f);
    ASSERT_NE(m->GetLevelArt(), nullptr);
    m->UnloadEnvironment();
    EXPECT_EQ(m->GetLevelArt(), nullptr);
    // The list holds a single path, so index 4 is out of range and is logged.
    m->LoadEnvironment(4);
    EXPECT_EQ(log.Count("[ResourcesAssetManager] No level art for environment 4"), 1);
}

TEST(SkeletonManager, NamesItsAssetsAndKeepsTheFirstOfARepeatedName) {
    CobbalEngine::Core::RegisterEngineCoreTypes();
    auto* manager = rt::CreateInstance<SkeletonManager>();
    auto* a = rt::CreateInstance<rt::SkeletonDataAsset>();
    a->SetName("Tiny");
    auto* b = rt::CreateInstance<rt::SkeletonDataAsset>();
    b->SetName("Tiny");
    // Two assets of the same name and a null: the first asset keeps the name, the second is
    // reported and the null is passed over.
    manager->_skeletonDataAssets = {a, b, nullptr};
    rt::LogCapture log;
    manager->OnInitialize();
    EXPECT_EQ(manager->GetSkeleton("Tiny"), a);
    EXPECT_EQ(manager->GetSkeleton("Other"), nullptr);
    EXPECT_EQ(log.Count("[SkeletonManager] The skeleton name Tiny is used twice; the first asset is kept"),
              1);
    // This test has no fixture to tidy up after it, so it destroys the manager and the assets
    // itself.
    rt::ObjectTable::DestroyAll();
}

}  // namespace
