/*
 * Checks that JSON records naming sprites, cards and heroes by resource path end up holding the
 * same objects that a direct load of those paths returns. The fixture writes a small asset tree
 * into a temporary folder and points the asset root at it; each test adds its own records, loads
 * them and compares pointers. A reference is looked up by path and wanted type together, so a path
 * to another kind of asset stays empty and is logged. Types are registered before anything is
 * loaded, and loaded assets are dropped before the old root returns.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LogCapture.h"
#include "Paths.h"
#include "Resources.h"
#include "RuntimeTypes.h"
#include "cardmodel/CardModelRegistration.h"
#include "gamedata/ContentDataRegistration.h"
#include "gamedata/ObjectConfigKinds.h"
#include "gamedata/UIEditableDataManager.h"
#include "content/levels/ContentLevelsRegistration.h"
#include "content/levels/GameOptionsManager.h"
#include "content/levels/SmallRecords.h"
#include "engine/core/IAssetManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/IStoreManager.h"

namespace {

namespace fs = std::filesystem;
using ProjectVantor::CardModel::Card;
using ProjectVantor::CardModel::Hero;

// The service interfaces name these records ahead of their headers; both must mean the same types.
static_assert(std::is_same_v<UIEditableDataManager::ChestOpeningData, UIEditableDataManagerChestOpeningData>);
static_assert(std::is_same_v<HeroStatsGaugeInfo::Type, HeroStatsGaugeInfoType>);
static_assert(
    std::is_same_v<CobbalEngine::Core::IPlayerResourcesManager::RewardStack, RewardsManager::RewardStack>);
static_assert(std::is_same_v<decltype(GameOptionsManager::ItemToBuy), std::shared_ptr<IPurchasable>>);

// A 24-byte PNG head: signature, IHDR length, "IHDR", width 8, height 16.
std::string PngHead() {
    // The length is given because the text contains zero bytes, which would otherwise end it
    // early: 8 bytes of signature, 4 of chunk length and 4 of chunk name make 16.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores sizes as 32-bit big-endian numbers, so the last byte of each group holds the
    // value: 0x08 is 8 and 0x10 is 16.
    png += std::string("\0\0\0\x08\0\0\0\x10", 8);
    return png;
}

// Records name sprites, cards and heroes by resource path; each loads as its own type.
class AssetReferences : public ::testing::Test {
protected:
    void SetUp() override {
        // The "$type" names in the JSON refer to registered types, so registration comes before
        // any load.
        rt::RegisterRuntimeTypes();
        ProjectVantor::CardModel::RegisterCardModelTypes();
        RegisterContentDataTypes();
        RegisterContentLevelsTypes();
        previous = rt::Paths::AssetsRoot();
        // One folder per process: ctest runs the cases of this fixture side by side.
        root = fs::path(testing::TempDir()) / ("content_asset_references_" + std::to_string(::getpid()));
        // Opening a file for writing does not create its folder, so every folder the tests write
        // to is made here.
        for (const char* folder : {"Cards", "Heroes", "UI", "Levels", "Configs", "Menus"})
            fs::create_directories(root / "resources" / folder);
        Write("Cards/Fireball.json",
              R"({"$type": "ProjectVantor.CardModel.Card", "_cardName": "CARD_FIREBALL", "nodes": []})");
        Write("Heroes/Knight.json",
              R"({"$type": "ProjectVantor.CardModel.Hero", "_uniqueID": "hero_knight"})");
        Write("UI/Stage.json",
              R"({"$type": "rt.Sprite", "m_Rect": {"x": 0, "y": 0, "width": 64, "height": 32}})");
        // There is no pixel data; the head alone is enough to give the sprite its size.
        std::ofstream(root / "resources" / "UI" / "Badge.png", std::ios::binary) << PngHead();
        rt::Paths::SetAssetsRoot(root.string());
    }
    void TearDown() override {
        // The tests reuse the same resource paths, so an asset left loaded could be returned to a
        // later test in place of its own file.
        rt::Resources::UnloadAll();
        rt::Paths::SetAssetsRoot(previous);
        fs::remove_all(root);
    }
    // The path is relative to the resources folder and includes the extension, which references
    // and loads leave out.
    void Write(const std::string& path, const std::string& text) {
        std::ofstream(root / "resources" / path) << text;
    }

    std::string previous;
    fs::path root;
};

TEST_F(AssetReferences, LevelNamesItsPicturesCardsAndHeroesByPath) {
    Write("Levels/Stage.json", R"({"$type": "LevelInfo", "m_levelId": 3,
        "m_missionThumbnail": "UI/Stage", "m_objectiveSprites": ["UI/Badge", "UI/Stage"],
        "m_restrictedCards": ["Cards/Fireball"], "m_restrictedHeroes": ["Heroes/Knight"],
        "m_hasOverrideDeck": true,
        "m_overrideDeck": {"m_deckHero": "Heroes/Knight", "m_heroLevel": 2, "m_deck": ["Cards/Fireball"],
                           "m_deckLevels": [4]}})");
    // The capture has to exist before the load in order to catch what the load reports.
    rt::LogCapture log;
    LevelInfo* level = rt::Resources::Load<LevelInfo>("Levels/Stage");
    ASSERT_NE(level, nullptr);
    // Loading a path again returns the object that is already loaded, so these pointers can be
    // compared with the ones inside the level.
    Card* fireball = rt::Resources::Load<Card>("Cards/Fireball");
    Hero* knight = rt::Resources::Load<Hero>("Heroes/Knight");
    auto* stage = rt::Resources::Load<rt::Sprite>("UI/Stage");
    ASSERT_NE(fireball, nullptr);
    ASSERT_NE(knight, nullptr);
    ASSERT_NE(stage, nullptr);

    EXPECT_EQ(level->MissionThumbnail().Get(), stage);
    ASSERT_EQ(level->ObjectiveSprites().size(), 2u);
    // A PNG answers a sprite reference with the sprite covering it.
    rt::Sprite* badge = level->ObjectiveSprites()[0].Get();
    ASSERT_NE(badge, nullptr);
    // The size comes from the PNG head, and the sprite starts at the origin.
    EXPECT_EQ(badge->GetRect(), rt::Rect(0, 0, 8, 16));
    EXPECT_EQ(level->ObjectiveSprites()[1].Get(), stage);
    ASSERT_EQ(level->RestrictedCards().size(), 1u);
    EXPECT_EQ(level->RestrictedCards()[0].Get(), fireball);
    EXPECT_EQ(level->RestrictedCards()[0]->_cardName, "CARD_FIREBALL");
    ASSERT_EQ(level->RestrictedHeroes().size(), 1u);
    EXPECT_EQ(level->RestrictedHeroes()[0].Get(), knight);
    ASSERT_TRUE(level->OverrideDeck());
    EXPECT_EQ(level->OverrideDeck()->m_deckHero.Get(), knight);
    ASSERT_EQ(level->OverrideDeck()->m_deck.size(), 1u);
    EXPECT_EQ(level->OverrideDeck()->m_deck[0].Get(), fireball);
    // Resolving every reference is not enough: the load must also finish without a warning or an
    // error.
    EXPECT_EQ(log.CountOfType(rt::LogType::Warning) + log.CountOfType(rt::LogType::Error), 0);
}

// Covers both ways a reference can fail: the path leads to an asset of another type, or to no
// asset at all.
TEST_F(AssetReferences, AReferenceToAnotherKindOfAssetStaysEmptyAndIsReported) {
    Write("Levels/Wrong.json", R"({"$type": "LevelInfo",
        "m_missionThumbnail": "Cards/Fireball", "m_requiredCards": ["Heroes/Knight", "Cards/Fireball"],
        "m_restrictedHeroes": ["Cards/Missing"]})");
    rt::LogCapture log;
    LevelInfo* level = rt::Resources::Load<LevelInfo>("Levels/Wrong");
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->MissionThumbnail());
    // A failed entry keeps its place as an empty reference, so list positions still match the
    // JSON.
    ASSERT_EQ(level->RequiredCards().size(), 2u);
    EXPECT_FALSE(level->RequiredCards()[0]);
    EXPECT_EQ(level->RequiredCards()[1].Get(), rt::Resources::Load<Card>("Cards/Fireball"));
    ASSERT_EQ(level->RestrictedHeroes().size(), 1u);
    EXPECT_FALSE(level->RestrictedHeroes()[0]);
    // This asset exists, but as a Card where a Sprite is wanted. The message has the same wording
    // as for a path with no file.
    EXPECT_TRUE(log.HasFragment("no asset Cards/Fireball"));
    EXPECT_TRUE(log.HasFragment("no asset Heroes/Knight"));
    EXPECT_TRUE(log.HasFragment("no asset Cards/Missing"));
}

TEST_F(AssetReferences, ConfigurationsMenusAndDecksHoldSprites) {
    Write("Configs/Knight.json", R"({"$type": "PlayerConfig", "_objectSprite": "UI/Badge",
        "m_circleSprite": "UI/Stage", "m_playerHudPicture": "UI/Stage"})");
    Write("Menus/UiData.json", R"({"$type": "UIEditableDataManager",
        "m_rewardIconMapping": [{"m_iconKey": "coins", "m_image": "UI/Badge"}],
        "m_chestOpeningData": [{"m_key": "Chest_Free", "m_chestIcon": "UI/Stage"}],
        "m_cardVisualElements": [{"m_cardType": 1, "m_cardBackground": ["UI/Stage"], "m_manaIcon": "UI/Badge"}],
        "m_heroesStatsGaugesInfo": [{"m_type": 3, "m_statImage": "UI/Badge"}]})");
    auto* stage = rt::Resources::Load<rt::Sprite>("UI/Stage");
    // The PNG is loaded directly as a sprite, and every reference to it below must give this same
    // object.
    auto* badge = rt::Resources::Load<rt::Sprite>("UI/Badge");
    ASSERT_NE(badge, nullptr);

    auto* knight = rt::Resources::Load<PlayerConfig>("Configs/Knight");
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(knight->ObjectSprite().Get(), badge);
    EXPECT_EQ(knight->CircleSprite().Get(), stage);
    EXPECT_EQ(knight->PlayerHudPicture().Get(), stage);

    auto* ui = rt::Resources::Load<UIEditableDataManager>("Menus/UiData");
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->m_rewardIconMapping.size(), 1u);
    EXPECT_EQ(ui->m_rewardIconMapping[0].m_image.Get(), badge);
    ASSERT_EQ(ui->m_chestOpeningData.size(), 1u);
    const UIEditableDataManagerChestOpeningData& chest = ui->m_chestOpeningData[0];
    EXPECT_EQ(chest.m_chestIcon.Get(), stage);
    ASSERT_EQ(ui->m_cardVisualElements.size(), 1u);
    // The size of this list is not asserted first; at(0) throws on an empty list where plain
    // indexing would be undefined.
    EXPECT_EQ(ui->m_cardVisualElements[0].m_cardBackground.at(0).Get(), stage);
    EXPECT_EQ(ui->m_cardVisualElements[0].m_manaIcon.Get(), badge);
    ASSERT_EQ(ui->m_heroesStatsGaugesInfo.size(), 1u);
    // The enum is written as a number in the JSON, and 3 reads back as Hero_Damage.
    EXPECT_EQ(ui->m_heroesStatsGaugesInfo[0].m_type, HeroStatsGaugeInfoType::Hero_Damage);
    EXPECT_EQ(ui->m_heroesStatsGaugesInfo[0].m_statImage.Get(), badge);

    // A deck is read here as a plain record from parsed text, without a file or a resource path of
    // its own.
    StartingDeck deck;
    auto json = rt::ParseJson(R"({"m_deckHero": "Heroes/Knight", "m_deck": ["Cards/Fireball", null]})");
    ASSERT_TRUE(json);
    rt::JsonReadContext context;
    // The context decides how a path becomes an object, and the reader passes in the type that the
    // field wants. Going through the normal resource loader makes the deck's pointers equal to
    // those of a direct load.
    context.resolveAsset = [](std::string_view path, const rt::TypeInfo& type) {
        return rt::Resources::Load(path, type);
    };
    rt::ReadFields(deck, *json, context);
    EXPECT_TRUE(context.errors.empty());
    EXPECT_EQ(deck.m_deckHero.Get(), rt::Resources::Load<Hero>("Heroes/Knight"));
    ASSERT_EQ(deck.m_deck.size(), 2u);
    EXPECT_EQ(deck.m_deck[0].Get(), rt::Resources::Load<Card>("Cards/Fireball"));
    // A JSON null keeps its slot as an empty reference and does not count as an error, as the
    // empty error list shows.
    EXPECT_FALSE(deck.m_deck[1]);
}

}  // namespace
