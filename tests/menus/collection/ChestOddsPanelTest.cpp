// The chest odds popup built from the shipped prefab: the entries of the chest shown, and none left over
// from a chest shown before.
#include <gtest/gtest.h>

#include "Application.h"
#include "ClientRegistration.h"
#include "Prefab.h"
#include "content/levels/GameOptionsManager.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "menus/collection/ChestOddsPanel.h"
#include "session/devtools/DebugComponents.h"
#include "ui/RichText.h"

namespace {

// A chest whose odds lines are given.
class OddsChest final : public InventoryItem {
public:
    // Returned unchanged for whatever arguments the panel passes, so a test decides the exact
    // lines and their order.
    std::vector<RewardInfo> lines;
    using InventoryItem::GetAllRewardInfosWithOdds;
    using InventoryItem::GetItems;
    using InventoryItem::GetRewardInfos;
    // Overriding one overload hides the base class's others of the same name, which the
    // using-declarations bring back. The chest holds no items, since the tests look only at its
    // odds lines.
    LootPairs GetItems(int32_t, int) const override { return {}; }
    RewardInfos GetRewardInfos(int32_t, int) const override { return lines; }
};

// Feeds the panel through the shared item table and the current chest id. Both outlive a single
// test, so what Show puts there has to be taken out in TearDown.
class ChestOddsPanelTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes gtest skip the test body, so the tests can use the panel without
    // a null check. TearDown still runs.
    void SetUp() override {
        ProjectVantor::RegisterClientTypes();
        app = std::make_unique<rt::Application>();
        rt::GameObject* prefab = rt::Prefab::Load("Prefabs/Collection/ChestInfo");
        ASSERT_NE(prefab, nullptr);
        panel = rt::Instantiate(prefab)->GetComponent<ChestOddsPanel>();
        ASSERT_NE(panel, nullptr);
        app->Step(0.05f);
    }
    // The chests are erased by name, so a test that shows a chest under a new id must add that id
    // to this list.
    void TearDown() override {
        for (const char* id : {"OddsA", "OddsB"}) InventoryItemLookUpTable::InventoryItems().erase(id);
        GameOptionsManager::Instance()->CurrentChestId.clear();
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // The chest and its id are in place before the panel opens. A panel still open from an earlier
    // call is closed first, so that the new chest goes through a full opening. A failed
    // ASSERT_TRUE leaves only this helper, and the calling test goes on.
    void Show(const char* chestId, std::vector<RewardInfo> lines) {
        auto chest = std::make_unique<OddsChest>();
        chest->lines = std::move(lines);
        InventoryItemLookUpTable::InventoryItems()[chestId] = std::move(chest);
        GameOptionsManager::Instance()->CurrentChestId = chestId;
        if (panel->State() == MENU_STATE::Opened) {
            panel->CloseNoTransition();
            for (int i = 0; i < 3; ++i) app->Step(0.05f);
        }
        ASSERT_TRUE(panel->OpenNoTransition());
        for (int i = 0; i < 3; ++i) app->Step(0.05f);
    }
    // Reads the entry's own flag, not its parents', so an entry can count as shown inside a hidden
    // section. The tests check the sections separately for that reason.
    static bool Shown(const rt::Ref<ImageTextElement>& e) { return e->GetGameObject()->IsActiveSelf(); }
    static std::string TextOf(const rt::Ref<ImageTextElement>& e) { return e->m_text->GetText(); }
    std::unique_ptr<rt::Application> app;
    ChestOddsPanel* panel = nullptr;
};

// Odds of 1 put a line among the guaranteed entries and odds between 0 and 1 among the chances.
// The second CardRarity2 line would be guaranteed, but the first one for that key wins. A maximum
// of 0 prints the minimum alone, so 1 and 0 give "1".
TEST_F(ChestOddsPanelTest, ShowsTheChestsOddsAndHidesThoseOfTheChestBefore) {
    Show("OddsA", {{"SoftCurrency", 3, 5, 1.f},
                   {"CardRarity2", 1, 0, 0.125f},
                   {"ResourceHero3", 2, 4, 0.5f},
                   {"CardRarity2", 9, 9, 1.f}});
    EXPECT_TRUE(Shown(panel->_guaranteedSoftCurrency));
    EXPECT_EQ(TextOf(panel->_guaranteedSoftCurrency), "100.00%\n3 - 5");
    EXPECT_TRUE(panel->_guaranteedCurrencySection->IsActiveSelf());
    EXPECT_FALSE(panel->_chanceCurrencySection->IsActiveSelf());
    EXPECT_TRUE(Shown(panel->_chanceCardRarity2));  // the first of the two lines
    EXPECT_EQ(TextOf(panel->_chanceCardRarity2), "12.50%\n1");
    EXPECT_FALSE(Shown(panel->_guaranteedCardRarity2));
    EXPECT_TRUE(Shown(panel->_chanceHeroMat3));
    EXPECT_TRUE(panel->_guaranteedLabel->IsActiveSelf());
    EXPECT_TRUE(panel->HasGuaranteedReward());

    // Repeats none of the first chest's keys, so each entry shown before has to be switched off by
    // this opening.
    Show("OddsB", {{"HardCurrency", 1, 0, 0.f}, {"ResourceCard1", 5, 0, 0.25f}});
    EXPECT_FALSE(Shown(panel->_guaranteedSoftCurrency));
    EXPECT_FALSE(Shown(panel->_chanceCardRarity2));
    EXPECT_FALSE(Shown(panel->_chanceHeroMat3));
    EXPECT_FALSE(panel->_guaranteedCurrencySection->IsActiveSelf());
    EXPECT_FALSE(panel->_chanceCardsSection->IsActiveSelf());
    EXPECT_FALSE(panel->_guaranteedLabel->IsActiveSelf());
    EXPECT_FALSE(panel->HasGuaranteedReward());
    EXPECT_TRUE(Shown(panel->_chanceCardMat1));
    EXPECT_EQ(TextOf(panel->_chanceCardMat1), "25.00%\n5");
    EXPECT_TRUE(Shown(panel->_chanceHardCurrency));  // a "HardCurrency" line exists, whatever its odds
}

// The OddsElement on a row must hold the reward's key and the very text the row displays, for
// guaranteed and chance rows alike.
TEST_F(ChestOddsPanelTest, EveryShippedRowCarriesTheOddsItShows) {
    using ProjectVantor::Session::OddsElement;
    Show("OddsA", {{"SoftCurrency", 3, 5, 1.f}, {"CardRarity2", 1, 0, 0.125f}, {"ResourceHero3", 2, 4, 0.5f}});
    struct Row {
        // Points at the panel's own reference, so the rows are valid only as long as the panel.
        const rt::Ref<ImageTextElement>* entry;
        const char* key;
        const char* odds;
    };
    for (const Row& row : {Row{&panel->_guaranteedSoftCurrency, "SoftCurrency", "100.00%\n3 - 5"},
                           Row{&panel->_chanceCardRarity2, "CardRarity2", "12.50%\n1"},
                           Row{&panel->_chanceHeroMat3, "ResourceHero3", "50.00%\n2 - 4"}}) {
        auto* odds = (*row.entry)->GetGameObject()->GetComponent<OddsElement>();
        ASSERT_NE(odds, nullptr) << row.key;
        EXPECT_EQ(odds->m_itemName, row.key);
        EXPECT_EQ(odds->m_itemOdds, row.odds);
    }
    // A hidden row keeps nothing.
    EXPECT_EQ(panel->_chanceSoftCurrency->GetGameObject()->GetComponent<OddsElement>()->m_itemOdds, "");
}

}  // namespace
