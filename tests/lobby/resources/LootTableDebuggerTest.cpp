/*
 * Runs LootTableDebugger on small registered tables and compares its text output exactly. Each
 * test sets the debugger's public fields, calls Roll and reads m_output. The draws are not
 * scripted: the entries have a chance of 1, which makes the sums predictable.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "LootTestSupport.h"
#include "Object.h"
#include "RuntimeTypes.h"
#include "cardmodel/CardModelRegistration.h"
#include "content/ContentAssetRegistration.h"
#include "gamedata/ContentDataRegistration.h"
#include "content/levels/ContentLevelsRegistration.h"
#include "lobby/resources/LobbyResourcesRegistration.h"
#include "lobby/resources/loot/LootTableDebugger.h"

namespace {

class LootTableDebuggerTest : public LootRegistryTest {
protected:
    void SetUp() override {
        LootRegistryTest::SetUp();
        rt::RegisterRuntimeTypes();
        ProjectVantor::CardModel::RegisterCardModelTypes();
        RegisterContentDataTypes();
        RegisterContentLevelsTypes();
        ProjectVantor::RegisterContentAssetTypes();
        RegisterLobbyResourcesTypes();
        // The runtime's object table holds the debugger, so the raw pointer is never deleted here
        // and is dead after DestroyAll in TearDown. The types are registered before the instance
        // is created.
        debugger = rt::CreateInstance<LootTableDebugger>();
        Single("SOFT_CURRENCY");
        Single("HERO_MAX");
        for (const char* card : {"CARD_BUBBLE", "CARD_GRENADE", "CARD_NOT_SHIPPED"}) Single(card);
        AddList("soft", {Entry("SOFT_CURRENCY", 1.f, 50), Entry("HERO_MAX", 1.f)}, true);
        AddList("commons",
                {Entry("CARD_BUBBLE", 1.f), Entry("CARD_GRENADE", 1.f), Entry("CARD_NOT_SHIPPED", 1.f)},
                true);
    }
    void TearDown() override {
        rt::ObjectTable::DestroyAll();
        LootRegistryTest::TearDown();
    }
    LootTableDebugger* debugger = nullptr;
};

TEST_F(LootTableDebuggerTest, WritesTheSummedRewards) {
    debugger->m_lootTableName = "soft";
    debugger->Roll();
    // The number of rolls has not been set yet, so only the header and the closing newline are
    // written.
    EXPECT_EQ(debugger->m_output, "N\tResults\t\n");  // no rolls
    debugger->m_numberOfRolls = 10;
    debugger->Roll();
    // Ten rolls of 50 and of 1 are summed by id. The first reward follows the header's tab
    // directly, each reward ends its own line, and one more newline closes the output.
    EXPECT_EQ(debugger->m_output, "N\tResults\tSOFT_CURRENCY : 500\nHERO_MAX : 10\n\n");
}

// Shipped cards are counted under their rarity; a card the catalogue does not know keeps its own line rather
// than being counted under a wrong rarity.
TEST_F(LootTableDebuggerTest, CardsAreCountedUnderTheirRarityAndUnknownOnesKeepTheirOwnLines) {
    debugger->m_lootTableName = "commons";
    debugger->m_numberOfRolls = 2;
    debugger->m_bundleCardsByRarity = true;
    rt::LogCapture log;
    debugger->Roll();
    // The two known cards are both common: 2 cards x 2 rolls = 4. The unknown one keeps its own 2.
    EXPECT_EQ(debugger->m_output, "N\tResults\tCARD_Common : 4\nCARD_NOT_SHIPPED : 2\n\n");
    // The log is captured from before the roll, so a card without a known rarity must not be
    // reported as an error either.
    for (const auto& line : log.Lines()) EXPECT_NE(line.type, rt::LogType::Error) << line.text;
}

}  // namespace
