// The upgrade tables alone: which step an item's level takes in each rarity's table, and how the shipped
// steps fill the tables a lobby has not sent.
#include <gtest/gtest.h>

#include "Object.h"
#include "cardmodel/CardInfoNode.h"
#include "lobby/resources/service/UpgradeTables.h"

namespace {

using ProjectVantor::CardModel::CardRarity;

UpgradesData::CardLevels Step(int32_t level, int32_t softCurrency) {
    UpgradesData::CardLevels step;
    step.m_level = level;
    step.m_softCurrency = softCurrency;
    return step;
}

TEST(UpgradeTables, ARarerTableContinuesTheCommonOne) {
    auto* shipped = rt::CreateInstance<UpgradesData>();
    shipped->m_cardsLevelsDataPerRarity.m_common = {Step(1, 10), Step(2, 20), Step(3, 30), Step(4, 40)};
    // A rare card at level 3 takes the rare table's step 1: 3, less the common table's 4, plus its own 2.
    shipped->m_cardsLevelsDataPerRarity.m_rare = {Step(1, 300), Step(2, 400)};
    UpgradeTables tables;
    EXPECT_EQ(tables.Row(false, CardRarity::Common, 1), nullptr);  // unset
    EXPECT_FALSE(tables.FillUnset(shipped).has_value());
    struct Case {
        bool heroes;
        CardRarity rarity;
        int32_t level, softCurrency;  // 0: no step
    };
    for (const Case& c : {Case{false, CardRarity::Common, 1, 10}, Case{false, CardRarity::Common, 4, 40},
                          Case{false, CardRarity::Common, 5, 0}, Case{false, CardRarity::Rare, 3, 300},
                          Case{false, CardRarity::Rare, 4, 400}, Case{false, CardRarity::Rare, 5, 0},
                          Case{false, CardRarity::Epic, 1, 0}, Case{false, CardRarity::Any, 1, 0},
                          Case{true, CardRarity::Common, 1, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << (c.heroes ? "hero " : "card ") << static_cast<int>(c.rarity) << " level " << c.level);
        const UpgradesData::CardLevels* row = tables.Row(c.heroes, c.rarity, c.level);
        EXPECT_EQ(row ? row->m_softCurrency : 0, c.softCurrency);
    }
    EXPECT_EQ(tables.Slot(false, CardRarity::Any), nullptr);
    rt::Destroy(shipped);
}

TEST(UpgradeTables, TheShippedStepsFillOnlyUnsetTablesAndTheFirstOfALevelCounts) {
    auto* shipped = rt::CreateInstance<UpgradesData>();
    shipped->m_cardsLevelsDataPerRarity.m_common = {Step(1, 10)};
    shipped->m_heroesLevelsDataPerRarity.m_epic = {Step(2, 5), Step(2, 6), Step(3, 7), Step(3, 8)};
    UpgradeTables tables;
    tables.Slot(false, CardRarity::Common)->emplace().emplace(1, Step(1, 99));  // as a lobby sent it
    EXPECT_EQ(tables.FillUnset(shipped), "epic hero upgrade level 2");
    EXPECT_EQ(tables.Find(false, CardRarity::Common)->at(1).m_softCurrency, 99);
    EXPECT_EQ(tables.Find(true, CardRarity::Epic)->at(2).m_softCurrency, 5);
    EXPECT_EQ(tables.Find(true, CardRarity::Epic)->size(), 2u);
    ASSERT_NE(tables.Find(true, CardRarity::Rare), nullptr);  // filled, with no steps
    EXPECT_TRUE(tables.Find(true, CardRarity::Rare)->empty());

    UpgradeTables none;
    EXPECT_FALSE(none.FillUnset(nullptr).has_value());
    ASSERT_NE(none.Find(false, CardRarity::Legendary), nullptr);
    EXPECT_TRUE(none.Find(false, CardRarity::Legendary)->empty());
    rt::Destroy(shipped);
}

}  // namespace
