/*
 * Drives the bundle manager and the asset manager together against a local content server, with a
 * small generated set of bundles in place of the full game content. Content() builds the bundles
 * and the map's members, SetUp publishes them, seeds the cached map and registers both managers as
 * services, and each test then starts a load and steps frames until it has finished. Results are
 * judged in four ways: by the look-ups, by the entries held per context, by which bundles are
 * loaded, and by how often the server was asked for a bundle. The services, the lobby data and the
 * content cache are reached through static accessors, so what a test needs in them has to be set
 * before the load starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Application.h"
#include "BundleFolderTest.h"
#include "ContentServer.h"
#include "GameObject.h"
#include "KeyValueStore.h"
#include "LogCapture.h"
#include "Paths.h"
#include "Reflection.h"
#include "StringHash.h"
#include "bundles/AssetBundle.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/targeting/InteractionNodes.h"
#include "bundles/AssetBundleManager.h"
#include "bundles/BundlesAssetManager.h"
#include "bundles/ContentBundlesRegistration.h"
#include "gamedata/ContentDataRegistration.h"
#include "content/levels/ContentLevelsRegistration.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/NullTutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/tasks/RetryDelay.h"
#include "lobby/resources/LobbyData.h"
#include "net/messaging/ClientGameServer.h"
#include "rendering/Sprite.h"

namespace {

namespace fs = std::filesystem;
using CobbalEngine::AssetBundles::AssetBundleManager;
using CobbalEngine::AssetBundles::BundleSource;
using CobbalEngine::AssetBundles::ContextAssetBundles;
using CobbalEngine::AssetBundles::Testing::ContentServer;
using CobbalEngine::AssetBundles::Testing::SampleContent;
using CobbalEngine::Core::ServicesManager;
using ProjectVantor::CardModel::CardRarity;

// A tutorial service that can live in a bundle.
class BundledTutorialManager : public CobbalEngine::Core::NullTutorialManager {
    // The quoted type name has to equal the "$type" of the tm bundle's JSON in Content(), because
    // that is how the bundled asset becomes an object of this class.
    RT_OBJECT(BundledTutorialManager, CobbalEngine::Core::NullTutorialManager,
              "Testing.BundledTutorialManager")
public:
    // Starts at 0 while the tm bundle carries 3, so reading 3 after a load shows that the service
    // came from the bundle's JSON and was not just default-constructed.
    int32_t m_collection = 0;
    template <class V>
    void Reflect(V& v) {
        v("m_collection", m_collection);
    }
};
RT_OBJECT_JSON(BundledTutorialManager)

std::string ReadResource(const std::string& path) {
    // Opened as binary so that the bytes are served unchanged. A path that can't be opened gives
    // an empty string and no error here, which shows up only later, when the content is searched
    // or loaded.
    std::ifstream in(rt::Paths::ResourcesRoot() + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The shipped cards and heroes, by unique id.
const std::string kFireball = "13dd637d2632463baafbcddfd07f50a2";
// Content() also makes this card the placeholder, so it is loaded even when the lobby data does
// not list it.
const std::string kBubble = "05a9f19d9df043e0af42f604ed1cc85e";
// The power card of kMax, as kSlam is of kZed. Tests never list these two as available cards: they
// arrive only as dependencies of the hero bundles.
const std::string kDash = "44cb59a1dfb7494aa19e1fcbf35dc442";
const std::string kSlam = "45a8eddcaf524e70a1edcf58f128c18e";
const std::string kMax = "9b91128b9aea41c7921981468dc6f40b";
const std::string kZed = "bf046d8ffedd4efebe3b8f397aea6209";

// Writes the id both as text and as its rt::StringHash. The hash comes from the same function that
// the tests use for their look-ups, so the two cannot drift apart.
std::string Config(const std::string& type, const std::string& id) {
    return R"({"$type": ")" + type + R"(", "_uniqueID": ")" + id + R"(", "_uniqueIdHashCode": )" +
           std::to_string(rt::StringHash(id)) + "}";
}

// The field n only makes the sprites' contents differ. The name a test sees is the asset's:
// Sprite("a") is stored as sprite_a.json and GetIcon("COIN") is expected to be named sprite_a, not
// a.
std::string Sprite(const std::string& name) {
    return R"({"$type": "rt.Sprite", "m_Rect": {"x": 0, "y": 0, "width": 8, "height": 8}, "n": ")" + name +
           "\"}";
}

// A user-interface data asset whose icons are the sprites sprite_a, sprite_b (same key as a) and chest_icon.
std::string UiData(const std::string& marker) {
    // The marker becomes an icon key that exists in one variant only, so finding SD_ONLY proves
    // which of the two user-interface bundles was read. COIN is there three times on purpose: as a
    // reward icon (sprite_a), as a mission icon (sprite_b) and as a chest key, to exercise the
    // rule for duplicate keys. One mission entry has an empty key.
    return R"({"$type": "UIEditableDataManager",
      "m_rewardIconMapping": [{"m_iconKey": "COIN", "m_image": "sprite_a"}],
      "m_missionIconMapping": [{"m_iconKey": "COIN", "m_image": "sprite_b"}, {"m_iconKey": "", "m_image": "sprite_b"}],
      "m_storeProductsIconMapping": [{"m_iconKey": ")" +
           marker + R"(", "m_image": "sprite_b"}],
      "m_chestOpeningData": [{"m_key": "GOLD_CHEST", "m_skin": "gold", "m_chestIcon": "chest_icon"},
                             {"m_key": "COIN", "m_skin": "coin", "m_chestIcon": "chest_icon"}],
      "m_heroesStatsGaugesInfo": [{"m_type": 1, "order": 4}],
      "m_cardsStatsGaugesInfo": [{"m_taggedValueKey": "Damage", "order": 2}],
      "m_gameModeMarkerWithColor": [{}, {"m_redSprite": "sprite_a", "m_yellowSprite": "sprite_b",
                                         "m_greenSprite": "chest_icon"}],
      "m_dailyQuestIcons": ["sprite_a"]})";
}

// A movement card: card info and a path-finding interaction.
std::string FreeMovementCard(const std::string& id) {
    // The id is the only part that varies. The interaction has to stay a
    // PathFindingInteractionNode, because the test of the free-movement values casts the card's
    // interaction to that type.
    return R"({"$type": "ProjectVantor.CardModel.Card", "_cardName": "CARD_MOVE", "nodes": [
      {"kind": "CardInfoNode", "name": "Card info", "m_uniqueID": ")" +
           id + R"(", "m_cardType": 0},
      {"kind": "PathFindingInteractionNode", "name": "Move"}]})";
}

// Each Add names the bundle, the asset id, the bundles it depends on, the file name and the file's
// content. Bundle names and asset ids are separate: tests ask the server and IsLoaded() for bundle
// names such as tpl_fog, while the members at the end refer to asset ids such as fog.
SampleContent Content() {
    SampleContent c;
    // Packs one resource file as a bundle with a single asset, stored under its id and not under
    // its original file name: Cards/CARD_BUBBLE.json becomes the id of kBubble plus .json. It
    // captures c by reference, so the bundles land in the object that is returned.
    auto card = [&](const std::string& bundle, const std::string& id, const char* file,
                    std::vector<std::string> deps = {}) {
        c.Add(bundle, id, std::move(deps), id + ".json", ReadResource(file));
    };
    // The shipped configurations the shipped cards and heroes name, as the shipped bundle map packs them.
    card("object_fireball_shot", "64455a755eec4bafade5c0d79c4de492", "ObjectConfigs/FireballShot.json");
    card("object_bubble", "ec46d41873cf4c95b1e8ef70f47acf29", "ObjectConfigs/Bubble.json");
    card("object_max_player", "5e9b8f31c2d04a7fb6e2a9d41c3f0b58", "ObjectConfigs/MaxPlayer.json");
    card("object_zed_player", "a3f6c1e8d2b74590be1c7d4f6a2e9b03", "ObjectConfigs/ZedPlayer.json");
    card("card_fireball", kFireball, "Cards/CARD_FIREBALL.json", {"object_fireball_shot"});
    card("card_bubble", kBubble, "Cards/CARD_BUBBLE.json", {"object_bubble"});
    card("card_dash", kDash, "Cards/POWER_DASH.json");
    card("card_slam", kSlam, "Cards/POWER_SLAM.json");
    // The dependencies matter here: listing only the hero in the lobby data must also bring in
    // card_dash, or the hero's PowerCard() could not be resolved.
    card("hero_max", kMax, "Heroes/Max.json", {"card_dash", "object_max_player"});
    card("hero_zed", kZed, "Heroes/Zed.json", {"card_slam", "object_zed_player"});
    c.Add("card_move", "move_card", {}, "move_card.json", FreeMovementCard("move_card"));
    // One bundle with three files. Both user-interface bundles depend on it, since their icon
    // fields name these sprites by asset id.
    c.Add("sprites", "sprite_a", {}, "sprite_a.json", Sprite("a"))
        .With("sprite_b.json", Sprite("b"))
        .With("chest_icon.json", Sprite("chest"));
    // Two variants of the same data. The member ui names ui_data, the asset of ui.4k, yet the
    // tests expect ui.sd to be loaded and ui.4k never to be requested.
    c.Add("ui.sd", "ui_data_sd", {"sprites"}, "ui_data_sd.json", UiData("SD_ONLY"));
    c.Add("ui.4k", "ui_data", {"sprites"}, "ui_data.json", UiData("4K_ONLY"));
    c.Add("oc_default", "default_config", {}, "default_config.json",
          Config("DefaultConfig", "default_config"));
    c.Add("oc_wall", "wall_config", {}, "wall_config.json", Config("WallConfig", "wall_config"));
    c.Add("oc_player", "player_config", {}, "player_config.json", Config("PlayerConfig", "player_config"));
    // Arenas 0 and 2 exist and 1 is left out, which gives the level look-up a hole to handle. The
    // chapter has no such gap.
    c.Add("arena0", "0_ArenaA", {}, "0_ArenaA.json", R"({"$type": "LevelInfo", "m_levelId": 100})");
    c.Add("arena2", "2_ArenaC", {}, "2_ArenaC.json", R"({"$type": "LevelInfo", "m_levelId": 102})");
    c.Add("chapter1", "0_Chapter1", {}, "0_Chapter1.json", R"({"$type": "ChapterInfo", "m_chapterId": 1})");
    c.Add("tm", "tutorial_manager", {}, "tutorial_manager.json",
          R"({"$type": "Testing.BundledTutorialManager", "m_collection": 3})");
    // Each template gets its own bundle, tpl_ plus the asset id. The JSON calls every one of them
    // authored, while tests expect names such as fog, so the name has to come from the asset and
    // not from its content.
    for (const char* t : {"fog", "pin", "chapter_go", "world_slide", "animated_zone", "goal_zone",
                          "laser_door", "blocking_tile"})
        c.Add(std::string("tpl_") + t, t, {}, std::string(t) + ".json", R"({"name": "authored"})");
    // Tabs and the final line break are part of the expected value: the test compares the loaded
    // text with this string as a whole.
    c.Add("tables", "cards_difficulty", {}, "cards_difficulty.tsv", "Card\tLevel\nA\t1\n");
    c.Add("gv", "game_variables", {}, "game_variables.json", R"({"$type": "GameVariables"})");
    c.Add("store", "store_data", {}, "store_data.json", R"({"$type": "StoreData"})");
    c.Add("art_city", "art_city", {}, "art_city.json", R"({"$type": "LevelArtSprites"})");
    // These two bundles have no entry among the members below. The tutorial test tells its set
    // from the full one by them: resultscreens must be loaded and mainmenu must not.
    c.Add("mainmenu", "mainmenu_root", {}, "mainmenu_root.txt", "menu");
    c.Add("resultscreens", "resultscreens_root", {}, "resultscreens_root.txt", "results");
    // Ties the short keys of the bundle map to asset ids, either one id or a list. For the lists
    // arn and la the position or the gaps matter to the tests, so adding an asset there can change
    // what an index returns.
    c.members["ui"] = "ui_data";
    c.members["defCfOb"] = "default_config";
    c.members["plHldCd"] = kBubble;
    c.members["frMvtCd"] = "move_card";
    c.members["cnCd"] = kFireball;
    c.members["arn"] = {"0_ArenaA", "2_ArenaC"};
    c.members["ch"] = {"0_Chapter1"};
    c.members["fgP"] = "fog";
    c.members["lvlP"] = "pin";
    c.members["chGoP"] = "chapter_go";
    c.members["pveP"] = "world_slide";
    c.members["anZoP"] = "animated_zone";
    c.members["glZoP"] = "goal_zone";
    c.members["lsDrP"] = "laser_door";
    c.members["bkTiP"] = "blocking_tile";
    c.members["cdDifTs"] = "cards_difficulty";
    c.members["gv"] = "game_variables";
    c.members["stDt"] = "store_data";
    c.members["la"] = {"art_city"};
    return c;
}

class BundlesAssetManagerTest : public CobbalEngine::AssetBundles::Testing::BundleFolderTest {
protected:
    // The order counts. The folder comes first, so that the cache writes below land in the test's
    // own data; types are registered before any content is read; the cached map is written before
    // the manager that uses it is created. A failed ASSERT here makes gtest skip the test body,
    // but TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(server_.running());
        MakeFolder("bam");
        UseFolder();
        // Every "$type" used by Content() has to be known to the type registry before a bundle is
        // read, including the test's own tutorial class.
        CobbalEngine::Core::RegisterEngineCoreTypes();
        ::RegisterContentDataTypes();
        ::RegisterContentLevelsTypes();
        ProjectVantor::CardModel::RegisterCardModelTypes();
        CobbalEngine::AssetBundles::RegisterContentBundleTypes();
        rt::TypeRegistry::Register(BundledTutorialManager::StaticType());
        app_ = std::make_unique<rt::Application>();

        content_ = Content();
        content_.Publish(server_);
        auto& store = AssetBundleManager::ContentCache();
        // The hash and the compressed map are stored as a pair taken from the same content.
        // Changing the content later means publishing it again and writing both values again, as
        // the test of bundles for a game does.
        store.SetString(AssetBundleManager::BUNDLE_MAP_HASHCODE_KEY, content_.Hash());
        store.SetString(AssetBundleManager::COMPRESSED_BUNDLE_MAP_SAVE_KEY, content_.Compressed());

        bundles_ = rt::CreateInstance<AssetBundleManager>();
        // With the CDN off and the base address set to the test server, bundle requests go to
        // server_, which is what makes its hit counts meaningful.
        bundles_->m_useCDN = false;
        bundles_->m_webStorageBaseUrl = server_.Root();
        bundles_->m_gameSceneContextTag = "Game";
        // The tags Menu and Game are repeated in the asset manager's settings below, in the paths
        // given to LoadBundlesForContext and in Entries(). They have to stay the same everywhere.
        bundles_->m_contextAssetBundles = {ContextAssetBundles{"Menu", true},
                                           ContextAssetBundles{"Game", false}};
        ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetBundleManager>(bundles_);
        // Waits until the bundle manager reports that downloading is skipped, so that every test
        // body starts with a manager that is past its start-up.
        ASSERT_TRUE(Until([&] { return bundles_->isDownloadingSkipped(); }));

        assets_ = rt::CreateInstance<BundlesAssetManager>();
        assets_->m_homeContextTag = "Menu";
        assets_->m_gameSceneContextTag = "Game";
        ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(assets_);
    }
    // The background-download switch is static and would otherwise carry over into the next test.
    // The application goes before the bundles and objects, and the folder goes last, because
    // ReleaseFolder also puts the data path and the store back.
    void TearDown() override {
        AssetBundleManager::m_downloadAllBundlesInBackground = false;
        app_.reset();
        rt::AssetBundle::UnloadAllAssetBundles(true);
        rt::ObjectTable::DestroyAll();
        ReleaseFolder();
    }
    // Both task managers have to be quiet at the same moment. The condition is checked before the
    // first frame is stepped, so call this after a load has started: with nothing running it
    // returns true at once. It returns false when the step limit runs out, hence the ASSERT_TRUE
    // around it.
    bool Idle() {
        auto* s = ServicesManager::Instance();
        return Until([&] {
            return !s->m_mainTasksManager.isLoading() && !s->m_bundlesInitialLoadingTasksManager.isLoading();
        });
    }
    // Counts the entries registered with a context, loaded or not. The context has to be one of
    // the tags configured on the manager, since the result of find is used without a check.
    size_t Entries(const char* context) const {
        return bundles_->ContextAssetBundlesDictionary().find(context)->second.m_bundles->size();
    }
    // Turns a missing asset into the text null, so a failed comparison prints a readable
    // difference instead of crashing on a null pointer.
    static std::string NameOf(const rt::Object* o) { return o ? o->GetName() : "null"; }

    // gtest builds a new fixture for each test, so each test has its own server and its own
    // content to change.
    ContentServer server_;
    SampleContent content_;
    AssetBundleManager* bundles_ = nullptr;
    BundlesAssetManager* assets_ = nullptr;
};

TEST_F(BundlesAssetManagerTest, LoadAllFillsTheLookUpsAndFollowsTheHomeContext) {
    // Has to be set before LoadAll, which takes from these lists the heroes and cards to request.
    // Bubble is left out on purpose, so finding it below shows that the placeholder is loaded on
    // its own account.
    LobbyData::Instance()->m_availableHeroIdHashCodes = {rt::StringHash(kMax), rt::StringHash(kZed)};
    LobbyData::Instance()->m_availableCardIdHashCodes = {rt::StringHash(kFireball)};
    assets_->LoadAll();
    ASSERT_TRUE(Idle());

    // Cards and heroes by id and hash; a hero's power card is the card of its own dependency bundle.
    ASSERT_NE(assets_->GetCardByUniqueID(kFireball), nullptr);
    EXPECT_EQ(assets_->GetCardByUniqueIDHash(rt::StringHash(kFireball)),
              assets_->GetCardByUniqueID(kFireball));
    EXPECT_NE(assets_->GetCardByUniqueID(kBubble), nullptr);  // the placeholder card
    auto* max = assets_->GetHeroByUniqueID(kMax);
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(assets_->GetHeroByUniqueIDHash(rt::StringHash(kMax)), max);
    ASSERT_NE(max->PowerCard(), nullptr);
    EXPECT_EQ(max->PowerCard()->GetUniqueID(), kDash);
    EXPECT_EQ(assets_->GetHeroByPlayerConfigUniqueIDHash(max->PlayerConfigIdHashForClientUsingBundles()),
              max);
    EXPECT_EQ(assets_->GetUniqueIdByLocalizationKey("CARD_FIREBALL"), kFireball);
    EXPECT_EQ(assets_->GetUniqueIdByLocalizationKey("HERO_MAX"), kMax);
    EXPECT_EQ(assets_->GetCardRarity(rt::StringHash(kFireball)), CardRarity::Rare);
    EXPECT_EQ(assets_->GetCardRarity(rt::StringHash(kMax)), CardRarity::Legendary);  // its power card's
    // The same pointer is expected, not an equal copy: Fireball is both an available card and the
    // member cnCd, and both ways have to lead to one loaded object.
    EXPECT_EQ(assets_->GetCannonCard(), assets_->GetCardByUniqueID(kFireball));

    // Arenas at the index of their ids, with a hole; chapters; templates; tables; data.
    EXPECT_EQ(assets_->GetPVPLevelInfo(1)->LevelId(), 100);
    EXPECT_EQ(assets_->GetPVPLevelInfo(2), nullptr);
    EXPECT_EQ(assets_->GetPVPLevelInfo(3)->LevelId(), 102);
    EXPECT_EQ(assets_->GetPVPLevelInfo(4), nullptr);
    EXPECT_EQ(assets_->GetPVPLevelInfo(0), nullptr);
    EXPECT_EQ(assets_->GetPVELevelsCount(), 15);
    ASSERT_EQ(assets_->GetChaptersInfo().size(), 1u);
    EXPECT_EQ(NameOf(assets_->GetFogPrefab()), "fog");
    EXPECT_EQ(NameOf(assets_->GetLevelPinPrefab()), "pin");
    EXPECT_EQ(NameOf(assets_->GetChapterGameObjectPrefab()), "chapter_go");
    EXPECT_EQ(NameOf(assets_->GetPVEWorldSlidePrefab()), "world_slide");
    EXPECT_EQ(assets_->GetAnimatedZonePrefab(), nullptr);  // registered with the game scene, not loaded
    ASSERT_NE(assets_->GetCardsDifficultyDataTSVFile(), nullptr);
    EXPECT_EQ(assets_->GetCardsDifficultyDataTSVFile()->text(), "Card\tLevel\nA\t1\n");
    EXPECT_NE(assets_->GetGameVariables(), nullptr);
    EXPECT_NE(assets_->GetStoreData(), nullptr);
    // Content() packs neither of these, and a missing optional asset has to read as null.
    EXPECT_EQ(assets_->GetDifficultyLevels(), nullptr);
    EXPECT_EQ(assets_->GetHiddenChapterInfos(), nullptr);

    // The tutorial service of the bundle serves the interface, as a copy that outlives the bundle.
    auto* tutorial =
        dynamic_cast<BundledTutorialManager*>(ServicesManager::Get<CobbalEngine::Core::ITutorialManager>());
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->m_collection, 3);

    // The map names ui.4k: the device's ui.sd is what loads.
    EXPECT_TRUE(bundles_->IsLoaded("ui.sd"));
    EXPECT_EQ(server_.Hits("ui.4k"), 0);
    EXPECT_NE(assets_->GetIcon("SD_ONLY"), nullptr);
    for (const char* bundle : {"card_fireball", "hero_max", "card_dash", "ui.sd", "tm"})
        EXPECT_EQ(server_.Hits(bundle), 1) << bundle;

    // Leaving the home branch unloads its heroes, cards and templates; entering it brings them back.
    bundles_->LoadBundlesForContext("Menu/Home");
    ASSERT_TRUE(Idle());
    bundles_->LoadBundlesForContext("Game");
    ASSERT_TRUE(Idle());
    EXPECT_EQ(assets_->GetHeroByUniqueID(kMax), nullptr);
    // The hash is written out because max can no longer be asked for it: the hero it pointed to
    // went with its bundle.
    EXPECT_EQ(assets_->GetHeroByPlayerConfigUniqueIDHash(-164527263), nullptr) << "destroyed with its bundle";
    EXPECT_EQ(assets_->GetFogPrefab(), nullptr);
    EXPECT_EQ(NameOf(assets_->GetAnimatedZonePrefab()), "animated_zone");
    EXPECT_EQ(assets_->GetUniqueIdByLocalizationKey("HERO_MAX"), kMax) << "the keys stay";
    {
        rt::LogCapture log;
        EXPECT_EQ(assets_->GetCardByUniqueID(kFireball), nullptr);
        EXPECT_EQ(log.Count("Card not found with ID " + kFireball + ". Stack trace below:"), 1);
    }
    bundles_->LoadBundlesForContext("Menu/Home");
    ASSERT_TRUE(Idle());
    // Nothing called LoadAll again. The context kept its entries while it was left, and entering
    // it loads them anew, so the look-ups have to be refilled from those loads.
    EXPECT_NE(assets_->GetHeroByUniqueID(kMax), nullptr);
    EXPECT_NE(assets_->GetCardByUniqueID(kFireball), nullptr);
    EXPECT_EQ(NameOf(assets_->GetFogPrefab()), "fog");
    EXPECT_EQ(assets_->GetAnimatedZonePrefab(), nullptr);
}

TEST_F(BundlesAssetManagerTest, LoadAllTwiceAddsNoEntries) {
    // The same hash twice checks that duplicates within one list collapse, while the second
    // LoadAll below checks duplicates between calls. The heroes are cleared so that they do not
    // add to the count of 7.
    LobbyData::Instance()->m_availableCardIdHashCodes = {rt::StringHash(kFireball),
                                                         rt::StringHash(kFireball)};
    LobbyData::Instance()->m_availableHeroIdHashCodes.clear();
    assets_->LoadAll();
    ASSERT_TRUE(Idle());
    const size_t home = Entries("Menu");
    const size_t game = Entries("Game");
    EXPECT_EQ(home,
              7u);  // fog, pin, chapter, world slide, ui, Fireball (listed twice, one entry), placeholder
    EXPECT_EQ(game, 5u);
    assets_->LoadAll();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Entries("Menu"), home);
    EXPECT_EQ(Entries("Game"), game);
    EXPECT_EQ(server_.Hits("card_fireball"), 1);

    // One unload per bundle when the branch is left: nothing is unloaded twice or left behind.
    bundles_->LoadBundlesForContext("Menu/Home");
    bundles_->LoadBundlesForContext("Game");
    for (const char* bundle : {"card_fireball", "tpl_fog", "card_bubble"})
        EXPECT_FALSE(bundles_->IsLoaded(bundle));
}

TEST_F(BundlesAssetManagerTest, MissesLogTheirExactLines) {
    assets_->LoadAll();
    ASSERT_TRUE(Idle());
    struct Case {
        const char* name;
        std::function<bool()> call;  // true when the result is the neutral one
        std::vector<std::string> lines;
    };
    // Each case gives the call and the exact lines it may log. An empty list demands silence, so a
    // miss that starts to log fails as surely as one that stops.
    const Case cases[] = {
        {"card by id",
         [&] { return assets_->GetCardByUniqueID("nope") == nullptr; },
         {"Card not found with ID nope. Stack trace below:"}},
        {"card by hash",
         [&] { return assets_->GetCardByUniqueIDHash(12345) == nullptr; },
         {"Card not found with ID 12345. Stack trace below:"}},
        {"card by the empty hash", [&] { return assets_->GetCardByUniqueIDHash(371857150) == nullptr; }, {}},
        {"hero",
         [&] {
             return !assets_->GetHeroByUniqueID("nope") && !assets_->GetHeroByUniqueIDHash(5) &&
                    !assets_->GetHeroByPlayerConfigUniqueIDHash(5);
         },
         {}},
        {"icon",
         [&] { return assets_->GetIcon("NOPE") == nullptr; },
         {"[BundlesAssetManager.GetIcon] Could not find icon named NOPE"}},
        {"chest",
         [&] {
             // A missing chest is not null: the caller gets an object with an empty key, an empty
             // skin and no icon, and may read its fields without a check.
             auto* chest = assets_->GetChestOpeningData("NOPE");
             return chest && chest->m_key.empty() && chest->m_skin.empty() && !chest->m_chestIcon;
         },
         {"[ResourcesAssetManager.GetChestSkin] Could not find chest named NOPE"}},
        {"localization key", [&] { return assets_->GetUniqueIdByLocalizationKey("NOPE").empty(); }, {}},
        {"gauges and quest icon",
         [&] {
             // Each argument just misses what UiData holds: the only card gauge is Damage, the
             // only hero gauge is the one found as Hero_Regen, and the only quest icon is at index
             // 0.
             return !assets_->GetCardStatsGaugeInfo("Nope") &&
                    !assets_->GetHeroStatsGaugeInfo(HeroStatsGaugeInfoType::Hero_Damage) &&
                    !assets_->GetQuestIcon(static_cast<DailyDescriptionQuestCategory>(1)) &&
                    !assets_->GetCardVisualElement(ProjectVantor::CardModel::CardType::Switch);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, after loading, so that lines from LoadAll or from an earlier
        // case are not counted.
        rt::LogCapture log;
        EXPECT_TRUE(c.call());
        const auto lines = log.Lines();
        // A card miss is its line and then the stack trace as a second error.
        const size_t expected = c.lines.size() * (std::string(c.name).rfind("card by", 0) == 0 ? 2 : 1);
        // The expected number depends on the case's name: one that begins with "card by" doubles
        // its lines. "card by id" expects 1 * 2 = 2, "card by the empty hash" 0 * 2 = 0 and "icon"
        // 1 * 1 = 1. Renaming a card case therefore changes what is checked. The assertion is
        // fatal because the lines are indexed next.
        ASSERT_EQ(lines.size(), expected);
        // Expected line i is compared with logged line i, which fits a card case only while it
        // lists a single message: its stack trace then takes index 1.
        for (size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[i].text, c.lines[i]);
        if (expected == 2) {
            EXPECT_EQ(lines[1].type, rt::LogType::Error);
            EXPECT_NE(lines[1].text.find("BundlesAssetManager"), std::string::npos) << lines[1].text;
        }
    }

    // An unknown configuration falls back to the default, with the warning; another kind is no player config.
    rt::LogCapture log;
    // wall_config is in the bundle map but was not loaded, so the warning can name its bundle,
    // oc_wall. The hash 77 further down belongs to no bundle, and its warning says so.
    ObjectConfig* fallback = assets_->GetObjectConfigByUniqueIDHash(rt::StringHash("wall_config"));
    EXPECT_EQ(fallback, nullptr) << "the default is not loaded outside a match";
    EXPECT_EQ(log.Count("GetObjectConfigByUniqueIDHash not found with uniqueID: " +
                        std::to_string(rt::StringHash("wall_config")) +
                        " (oc_wall). Using the default object instead"),
              1);
    const bool missing = assets_->GetObjectConfigByUniqueIDHash(77) == nullptr;
    EXPECT_EQ(
        log.Count("GetObjectConfigByUniqueIDHash not found with uniqueID: 77 (no bundle). Using the default "
                  "object instead"),
        missing ? 1 : 0);
}

TEST_F(BundlesAssetManagerTest, IconsChestsAndMarkersFromTheUserInterfaceData) {
    // Capturing starts before LoadAll because the line about the duplicate key is written while
    // the user-interface data is being taken in.
    rt::LogCapture log;
    assets_->LoadAll();
    ASSERT_TRUE(Idle());
    // Two mappings share COIN: the first sprite stays, one line names both; the chest of the same key keeps
    // the mapping's sprite, another chest key finds the chest's icon.
    EXPECT_EQ(log.Count("[BundlesAssetManager] UIEditableDataManager iconMapping: Key [" +
                        std::to_string(rt::StringHash("COIN")) +
                        "] for sprite sprite_b already exists for sprite sprite_a. Please resolve."),
              1);
    EXPECT_EQ(NameOf(assets_->GetIcon("COIN")), "sprite_a");
    EXPECT_EQ(NameOf(assets_->GetIcon("GOLD_CHEST")), "chest_icon");
    EXPECT_EQ(assets_->GetChestOpeningData("GOLD_CHEST")->m_skin, "gold");
    // Icons and chest data are separate look-ups. As an icon, COIN keeps sprite_a from the reward
    // mapping, while as a chest key it still finds its own entry with the skin coin.
    EXPECT_EQ(assets_->GetChestOpeningData("COIN")->m_skin, "coin");
    EXPECT_EQ(assets_->GetCardStatsGaugeInfo("Damage")->order, 2);
    EXPECT_EQ(assets_->GetHeroStatsGaugeInfo(HeroStatsGaugeInfoType::Hero_Regen)->order, 4);
    EXPECT_EQ(NameOf(assets_->GetQuestIcon(static_cast<DailyDescriptionQuestCategory>(0))), "sprite_a");
    // Mode 1 picks the second marker entry; the first one is empty.
    const auto mode = static_cast<GameMode>(1);
    std::vector<std::string> colours;
    // The scores sit on both sides of the two limits: -1 gives the red sprite, 0 and 5 both give
    // the yellow one, and 6 gives the green one.
    for (int score : {-1, 0, 5, 6}) colours.push_back(NameOf(assets_->GetGameModeIconWithColor(mode, score)));
    EXPECT_EQ(colours, (std::vector<std::string>{"sprite_a", "sprite_b", "sprite_b", "chest_icon"}));
    // Only two marker entries exist, so mode 9 is past the end and has to give null.
    EXPECT_EQ(assets_->GetGameModeIconWithColor(static_cast<GameMode>(9), 0), nullptr);

    // Enemy keys are looked up as CARD keys, every occurrence.
    EXPECT_EQ(assets_->GetUniqueIdByLocalizationKey("Enemy_BUBBLE"), kBubble);
    EXPECT_EQ(assets_->GetUniqueIdByLocalizationKey("CARD_BUBBLE"), kBubble);
    EXPECT_EQ(assets_->GetUniqueIdByLocalizationKey("Enemy_Enemy"), "");
}

TEST_F(BundlesAssetManagerTest, BundlesForAGameLinkHeroesAndConfigsAndLeaveWithTheGameScene) {
    // A hero whose configuration is player_config; the configuration loads after the hero in the message.
    std::string hero = ReadResource("Heroes/Max.json");
    const std::string oldHash = "-164527263";
    // Both replacements need their text to be present in Max.json: if find returns npos, replace
    // throws std::out_of_range and the test fails at this point. The new hash points the hero at
    // player_config.
    hero.replace(hero.find(oldHash), oldHash.size(), std::to_string(rt::StringHash("player_config")));
    const std::string ownConfig = "\"5e9b8f31c2d04a7fb6e2a9d41c3f0b58\"";
    hero.replace(hero.find(ownConfig), ownConfig.size(), "null");  // known by its hash only
    // Only card_dash is a dependency. The configuration is left out, so the hero's bundle cannot
    // bring it along and the link has to be made from the hash.
    content_.Add("hero_linked", "linked_hero", {"card_dash"}, "linked_hero.json", hero);
    content_.Publish(server_);
    AssetBundleManager::ContentCache().SetString(AssetBundleManager::COMPRESSED_BUNDLE_MAP_SAVE_KEY,
                                                 content_.Compressed());
    AssetBundleManager::ContentCache().SetString(AssetBundleManager::BUNDLE_MAP_HASHCODE_KEY,
                                                 content_.Hash());
    // The manager from SetUp was created with the earlier map, so a new one takes its place as the
    // service. bundles_ is pointed at it as well, because Entries() and the checks below have to
    // read the manager that is in use.
    bundles_ = rt::CreateInstance<AssetBundleManager>();
    bundles_->m_useCDN = false;
    bundles_->m_webStorageBaseUrl = server_.Root();
    bundles_->m_contextAssetBundles = {ContextAssetBundles{"Menu", true}, ContextAssetBundles{"Game", false}};
    bundles_->m_gameSceneContextTag = "Game";
    ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetBundleManager>(bundles_);
    ASSERT_TRUE(Until([&] { return bundles_->isDownloadingSkipped(); }));
    bundles_->LoadBundlesForContext("Game");

    EXPECT_FALSE(assets_->LoadingOfBundlesForGameCompleted()) << "nothing requested yet";
    Kyr::Mobile::Messaging::ClientGameServer::MsgBundlesForGame message;
    message.heroesIdHashCodes = {rt::StringHash("linked_hero")};
    message.objectConfigIdHashCodes = {rt::StringHash("player_config"), rt::StringHash("wall_config")};
    // Fireball is listed twice and has to yield one entry. 424242 belongs to no bundle: it costs
    // one log line and must not keep the load from completing.
    message.cardConfigIdHashCodes = {rt::StringHash(kFireball), rt::StringHash(kFireball), 424242};
    rt::LogCapture log;
    assets_->LoadBundlesForGame(message);
    EXPECT_TRUE(assets_->m_bundlesForGameLoadingStarted);
    // No frame has been stepped since the request, so the load has started but cannot count as
    // completed yet.
    EXPECT_FALSE(assets_->LoadingOfBundlesForGameCompleted());
    EXPECT_EQ(
        log.Count("LoadAndAddToContextAssetBundles asset bundle with Id 424242 not found. Asset not loaded"),
        1);
    ASSERT_TRUE(Until([&] { return assets_->LoadingOfBundlesForGameCompleted(); }));
    EXPECT_TRUE(assets_->m_bundlesForGameLoadingCompleted);
    // Fireball once, the free-movement card, the default configuration: 2 configs + hero + 1 card + 2.
    EXPECT_EQ(Entries("Game"), 6u);

    auto* linked = assets_->GetHeroByUniqueID("linked_hero");
    ASSERT_NE(linked, nullptr);
    auto* config = assets_->GetObjectConfigByUniqueIDHash<PlayerConfig>(rt::StringHash("player_config"));
    ASSERT_NE(config, nullptr);
    // The link is checked from three sides: from the hero's hash to the configuration, from the
    // hero object itself, and from the configuration's hash back to the hero. All three have to
    // agree on the same two objects.
    EXPECT_EQ(assets_->GetPlayerConfigOfHero(rt::StringHash("linked_hero")), config);
    EXPECT_EQ(linked->GetPlayerConfig(), config) << "the hero's own link is set";
    EXPECT_EQ(assets_->GetHeroByPlayerConfigUniqueIDHash(rt::StringHash("player_config")), linked);
    {
        rt::LogCapture quiet;
        // The template argument filters by type. wall_config is loaded but is a WallConfig, so
        // asking for it as a PlayerConfig gives null, without a warning and without the default in
        // its place.
        EXPECT_EQ(assets_->GetObjectConfigByUniqueIDHash<PlayerConfig>(rt::StringHash("wall_config")),
                  nullptr);
        EXPECT_NE(assets_->GetObjectConfigByUniqueIDHash<WallConfig>(rt::StringHash("wall_config")), nullptr);
        EXPECT_EQ(quiet.Lines().size(), 0u);
        // The default configuration serves an unknown one.
        EXPECT_EQ(assets_->GetObjectConfigByUniqueIDHash(99),
                  assets_->GetObjectConfigByUniqueIDHash(rt::StringHash("default_config")));
    }
    EXPECT_NE(assets_->GetFreeMovementCard(), nullptr);

    // The hero's bundle loaded again: a fresh hero, linked at once to the configuration already loaded.
    assets_->m_bundlesForGameLoadingCompleted = assets_->m_bundlesForGameLoadingStarted = false;
    Kyr::Mobile::Messaging::ClientGameServer::MsgBundlesForGame again;
    again.heroesIdHashCodes = {rt::StringHash("linked_hero")};
    assets_->LoadBundlesForGame(again);
    ASSERT_TRUE(Until([&] { return assets_->LoadingOfBundlesForGameCompleted(); }));
    EXPECT_EQ(server_.Hits("hero_linked"), 1) << "the second load came from the bundle cache";
    // The same configuration pointer as before: only the hero was replaced. linked belongs to the
    // first load and is not used from here on.
    EXPECT_EQ(assets_->GetPlayerConfigOfHero(rt::StringHash("linked_hero")), config);
    EXPECT_EQ(Entries("Game"), 6u);

    // Leaving the game scene unloads the match's bundles and drops their entries.
    bundles_->LoadBundlesForContext("Menu/Home");
    EXPECT_EQ(Entries("Game"), 0u);
    EXPECT_EQ(assets_->GetHeroByUniqueID("linked_hero"), nullptr);
    EXPECT_EQ(assets_->GetPlayerConfigOfHero(rt::StringHash("linked_hero")), nullptr);
    EXPECT_EQ(assets_->LoadedObjectConfigCount(), 0u);
}

// Uses its own entry point in place of LoadAll. The animated zone and the other templates that
// LoadAll only registers for the game scene are loaded at once here, and as both contexts stay
// empty, a context change has no entries from this load to act on.
TEST_F(BundlesAssetManagerTest, TutorialProgrammeLoadsItsSetWithoutContextEntries) {
    assets_->LoadTutorialOnly();
    ASSERT_TRUE(Idle());
    for (const char* bundle : {"resultscreens", "tm", "gv", "ui.sd", "art_city", "tpl_animated_zone",
                               "tpl_goal_zone", "tpl_laser_door", "tpl_blocking_tile"})
        EXPECT_TRUE(bundles_->IsLoaded(bundle)) << bundle;
    EXPECT_FALSE(bundles_->IsLoaded("mainmenu"));
    EXPECT_FALSE(bundles_->IsLoaded("card_fireball"));
    EXPECT_EQ(NameOf(assets_->GetBlockingTilePrefab()), "blocking_tile");
    EXPECT_NE(assets_->GetGameVariables(), nullptr);
    EXPECT_EQ(Entries("Menu"), 0u);
    EXPECT_EQ(Entries("Game"), 0u);
}

TEST_F(BundlesAssetManagerTest, LevelArtLoadsAsynchronouslyAndIsReleased) {
    rt::LogCapture log;
    // The member la lists one environment, at index 0, so 3 is out of range: it logs one line and
    // loads nothing.
    assets_->LoadEnvironment(3);
    EXPECT_EQ(log.Count("[BundlesAssetManager] No level-art environment 3 in the bundle map"), 1);
    assets_->LoadEnvironment(0);
    // Still null right after the request, because the art arrives during later frames. Callers
    // have to expect null until then.
    EXPECT_EQ(assets_->GetLevelArt(), nullptr);
    ASSERT_TRUE(Until([&] { return assets_->GetLevelArt() != nullptr; }));
    EXPECT_TRUE(bundles_->IsLoaded("art_city"));
    // Releasing takes effect at once, in contrast to loading: both checks below run without a
    // frame in between.
    assets_->UnloadEnvironment();
    EXPECT_EQ(assets_->GetLevelArt(), nullptr);
    EXPECT_FALSE(bundles_->IsLoaded("art_city"));
}

TEST_F(BundlesAssetManagerTest, FreeMovementValuesChangeTheSharedCard) {
    // Even with three empty lists the free-movement card is requested, and the values can be set
    // only once it has been loaded.
    assets_->LoadBundlesForGame({}, {}, {});
    ASSERT_TRUE(Until([&] { return assets_->LoadingOfBundlesForGameCompleted(); }));
    // The values are written into the loaded card itself, so whoever fetches it afterwards sees
    // them. In order, 3.5 becomes the interaction's m_deltaXValue, 7.0 its m_groundSpeed and 2 the
    // mana cost in the card info.
    assets_->SetFreeMovementValues(3.5f, 7.0f, 2);
    auto* card = assets_->GetFreeMovementCard();
    ASSERT_NE(card, nullptr);
    auto* move = dynamic_cast<ProjectVantor::CardModel::PathFindingInteractionNode*>(card->CardInteraction());
    ASSERT_NE(move, nullptr);
    // Comparing floats exactly works here because 3.5 and 7.0 have exact binary forms and are
    // expected back unchanged.
    EXPECT_EQ(move->m_deltaXValue->GetValue(), 3.5f);
    EXPECT_EQ(move->m_groundSpeed->GetValue(), 7.0f);
    EXPECT_EQ(card->CardInfo()->ManaCost(), 2);
}

}  // namespace
