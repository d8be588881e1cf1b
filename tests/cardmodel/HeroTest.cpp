/*
 * Checks how a hero's health and armor values come from two tables, one by hero level and one by
 * player level, and what happens when either is missing or too short. The fixture fills both with
 * numbers that are easy to follow, and the tests change or remove the player data between calls.
 * The remaining tests cover the localization keys, armor, the player configuration hash and
 * reading a hero from JSON, where references to other assets go through a resolver.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "cardmodel/CardModelAssets.h"
#include "cardmodel/CardModelRegistration.h"
#include "cardmodel/Hero.h"
#include "cardmodel/TestPlayerResources.h"

namespace ProjectVantor::CardModel {
namespace {

class HeroTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterCardModelTypes();
        // Base health runs from 800 at level 1 through 1000 at level 3 to 1400 at level 7. The
        // armor's base health is 240 plus the level; the other two values are the same at each
        // level.
        for (int level = 1; level <= 7; ++level)
            hero._upgradableValuesPerLevel.push_back({1000 + 100 * (level - 3), 60, 240 + level, 300});
        PlayerLevelData row = Testing::NeutralPlayerLevel();
        row.m_heroBaseHealthMultiplier = 1.15f;
        row.m_heroHealthRegenSpeedMultiplier = 1.2f;
        row.m_heroArmorBaseHealthMultiplier = 2;
        row.m_heroArmorHealthCapMultiplier = 0.5f;
        std::vector<PlayerLevelData> levels(30, Testing::NeutralPlayerLevel());
        // Player levels count from 1, so this is the row for player level 2. The last of the 30
        // rows triples the base health, which makes it recognizable when a level is clamped to it.
        levels[1] = row;
        levels.back().m_heroBaseHealthMultiplier = 3;
        resources.service->data->SetPlayerDataPerLevel(std::move(levels));
    }
    // The levels of the registered service, to change between calls.
    std::vector<PlayerLevelData>& Levels() {
        // The cast gives access to the service's own vector, so a change is seen by the next call
        // on the hero without setting the data again.
        return const_cast<std::vector<PlayerLevelData>&>(resources.service->data->PlayerDataPerLevel());
    }

    Testing::PlayerResourcesScope resources;
    Hero hero;
};

TEST_F(HeroTest, ValuesScaleTheHeroLevelByThePlayerLevel) {
    // 1000 at hero level 3, times 1.15 for player level 2. The next value, 1150.4, loses its
    // fraction.
    EXPECT_EQ(hero.GetBaseHealth(3, 2), 1150);
    Levels()[1].m_heroBaseHealthMultiplier = 1.1504f;
    EXPECT_EQ(hero.GetBaseHealth(3, 2), 1150);  // truncated
    // The speed multiplier divides instead of multiplying: 60 / 1.2 = 50.
    EXPECT_EQ(hero.GetTimeToFullHealth(3, 2), 50);
    // Hero level 1 has 241, doubled to 482. The cap is 300 halved.
    EXPECT_EQ(hero.GetArmorBaseHealth(1, 2), 482);
    EXPECT_EQ(hero.GetArmorHealthCap(1, 2), 150);
    EXPECT_EQ(hero.GetBaseHealth(9, 1), 1400);   // hero level past the table: the 7th entry
    EXPECT_EQ(hero.GetBaseHealth(7, 40), 4200);  // player level past the table: the 30th record
}

TEST_F(HeroTest, NoUpgradesDataGivesZeroAndAnError) {
    hero.SetName("Max");
    {
        // The service's own data when it has none; then the null service of the container.
        auto data = std::move(resources.service->data);
        rt::LogCapture log;
        EXPECT_EQ(hero.GetBaseHealth(1, 1), 0);
        // The data has to be back before the next line dereferences it. That line then sets up the
        // second case, a table with no rows.
        resources.service->data = std::move(data);
        resources.service->data->SetPlayerDataPerLevel({});
        EXPECT_EQ(hero.GetArmorBaseHealth(1, 1), 0);
        // Each message names the method that failed, so the two calls can be counted separately in
        // one capture.
        EXPECT_EQ(log.Count("[Hero.GetBaseHealth] Max: no upgrades data or no level values to compute from"),
                  1);
        EXPECT_EQ(
            log.Count("[Hero.GetArmorBaseHealth] Max: no upgrades data or no level values to compute from"),
            1);
    }
    resources.Unregister();
    {
        // A new capture, as the same message was already logged by the first case.
        rt::LogCapture log;
        EXPECT_EQ(hero.GetBaseHealth(1, 1), 0);
        EXPECT_TRUE(log.Has("[Hero.GetBaseHealth] Max: no upgrades data or no level values to compute from"));
    }
}

TEST_F(HeroTest, ZeroRegenerationSpeedSaturatesAndNoHeroLevelsGiveZero) {
    // 60 divided by 0 gives infinity, which becomes the largest 32-bit integer.
    Levels()[0].m_heroHealthRegenSpeedMultiplier = 0;
    EXPECT_EQ(hero.GetTimeToFullHealth(1, 1), 2147483647);  // infinity saturates
    // An empty table has no last entry to clamp to, so the result is 0.
    hero._upgradableValuesPerLevel.clear();
    EXPECT_EQ(hero.GetArmorHealthCap(1, 1), 0);
}

TEST_F(HeroTest, KeysArmorAndConfiguration) {
    hero._name = "HERO_MAX";
    // The stored description has no influence: its key is the name key plus "_DESC".
    hero._description = "something else";
    EXPECT_EQ(hero.NameLocalizationKey(), "HERO_MAX");
    EXPECT_EQ(hero.DescriptionLocalizationKey(), "HERO_MAX_DESC");
    EXPECT_EQ(hero.Rarity(), CardRarity::Common);

    ArmorConfig armor;
    hero._armor.Reset(&armor);
    // The armor is set, but it is reported only once _useArmor is true.
    EXPECT_EQ(hero.Armor(), nullptr);
    hero._useArmor = true;
    EXPECT_EQ(hero.Armor(), &armor);

    EXPECT_EQ(hero.PlayerConfigIdHashForClientUsingBundles(), 0);
    {
        auto config = Testing::MakeConfig<PlayerConfig>({{"_uniqueID", "p"}, {"_uniqueIdHashCode", 4242}});
        hero.SetPlayerConfig(config.get());
        EXPECT_EQ(hero.PlayerConfigIdHashForClientUsingBundles(), 4242);
        // Clears the reference before the configuration goes out of scope. The hash copied from it
        // stays, as the check after the block shows.
        hero.SetPlayerConfig(nullptr);
    }
    EXPECT_EQ(hero.PlayerConfigIdHashForClientUsingBundles(), 4242);

    Hero other;
    // A new hero has a 32-character id of its own without being asked to generate one.
    EXPECT_EQ(other.GetUniqueID().size(), 32u);
    EXPECT_NE(other.GetUniqueID(), hero.GetUniqueID());
}

TEST_F(HeroTest, LoadsWithItsStoredIdAndReferencesByUniqueId) {
    Card power;
    power.OnCreate();
    power.CardInfo()->m_uniqueID = "card-1";
    power.CardInfo()->m_cardRarity = CardRarity::Legendary;
    // Answers only for the one known id, and only when a Card fits the requested type. The lambda
    // refers to the local card, so the resolver is removed again right after reading.
    CardModelAssets::SetResolver([&power](std::string_view id, const rt::TypeInfo& type) -> rt::Object* {
        return id == "card-1" && Card::StaticType().IsA(type) ? &power : nullptr;
    });
    rt::LogCapture log;
    // Covers three cases at once: the stored hash -12 is taken as it is and not recomputed, the
    // unknown player configuration leaves a null reference and a log line without stopping the
    // load, and the empty level entry keeps its default values, such as 240 for the armor cap.
    auto loaded = CardModelAssets::ReadHero(R"({"_uniqueID": "0123456789abcdef0123456789abcdef",
        "_uniqueIdHashCode": -12, "_name": "HERO_ZED", "_powerCard": "card-1", "_playerConfig": "nobody",
        "_upgradableValuesPerLevel": [{"m_baseHealth": 800}, {}]})",
                                            "Zed");
    CardModelAssets::SetResolver(nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetUniqueID(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(loaded->GetUniqueIdHashCode(), -12);
    EXPECT_EQ(loaded->PowerCard(), &power);
    // A hero has the rarity of its power card; without one it was Common in the test above.
    EXPECT_EQ(loaded->Rarity(), CardRarity::Legendary);
    EXPECT_EQ(loaded->GetPlayerConfig(), nullptr);
    EXPECT_TRUE(log.Has("[CardModelAssets] Zed: _playerConfig: no asset with unique id nobody"));
    ASSERT_EQ(loaded->_upgradableValuesPerLevel.size(), 2u);
    EXPECT_EQ(loaded->_upgradableValuesPerLevel[0].m_baseHealth, 800);
    EXPECT_EQ(loaded->_upgradableValuesPerLevel[1].m_armorHealthCap, 240);
}

}  // namespace
}  // namespace ProjectVantor::CardModel
