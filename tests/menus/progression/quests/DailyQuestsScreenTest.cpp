// The daily quests screen on the shipped content and the offline lobby: rows keep their slots when a quest
// of the list has no definition, a claim redeems that slot, the claimed row counts down to its refill, and
// the extra quests show their price tag.
#include "../../ShippedMenusFixture.h"
#include <array>

#include "LogCapture.h"
#include "RectTransform.h"
#include "menus/progression/quests/DailyQuestsMenu.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/QuestsRegistration.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

using Persistence::DailyQuestData;

class DailyQuestsScreenTest : public ShippedMenusTest {
protected:
    // The fixture cleared the lobby's links to the catalogues.
    void BeforeTheBootScene() override { Quests::ConnectQuestCatalogues(); }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ShippedMenusTest::SetUp());
        Enter("Contexts/MainMenu");
        for (const auto& [id, d] : Quests::DailyQuestManager::Instance()->GetAllDailyDescriptions())
            if (d->m_specialEvent.empty() && d->m_amount > 0) known.push_back(id);
        ASSERT_GE(known.size(), 3u);
    }
    DailyQuestsMenu* Open() {
        Enter("Contexts/DailyQuests");
        EXPECT_EQ(contexts->CurrentContext(), "Contexts/DailyQuests");
        return rt::FindObjectOfType<DailyQuestsMenu>();
    }
    std::vector<std::string> known;
};

TEST_F(DailyQuestsScreenTest, RowsKeepTheirSlotAndAClaimRedeemsIt) {
    auto& quests = Record().m_currentDailyQuests;
    quests.assign(4, DailyQuestData{});
    quests[0].m_questId = "NoSuchQuest";
    quests[1].m_questId = known[0];
    quests[2].m_questId = known[1];
    quests[2].m_readyToRedeem = true;
    quests[2].m_questRewards = {{"SoftCurrency", 20}};
    quests[3].m_questId = known[2];
    Record().m_extraDailyQuests.clear();

    rt::LogCapture log;
    auto* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_GE(
        log.Count("Daily Description is null for special event quest id : NoSuchQuest Is it missing in the "
                  "quest database? Maybe your Player Prefs are out of date?"),
        1);
    const auto& rows = menu->Rows(QuestCategory::DailyQuest);
    ASSERT_EQ(rows.size(), 3u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->DailyQuestData().m_questSlot, static_cast<int32_t>(i + 1));
        EXPECT_EQ(rows[i]->DailyQuestData().m_dailyQuest->m_questId, quests[i + 1].m_questId);
    }
    // The extra quests' price with its currency icon, as the offline lobby prices them (50 gems).
    ASSERT_NE(menu->_buyPriceLabel.Get(), nullptr);
    EXPECT_EQ(menu->_buyPriceLabel->GetText(), "<sprite name=HC>50");
    DailyQuestElement* ready = rows[1].Get();
    EXPECT_TRUE(ready->_claimButton->IsActiveSelf());
    EXPECT_EQ(ready->DailyQuestData().m_progress, ready->DailyQuestData().m_dailyQuest->m_amount);

    const auto claimedAt = Utc(2026, 12, 27, 10);
    SetNow(claimedAt);
    ready->ClaimRewards();
    EXPECT_TRUE(quests[2].m_completedTime.IsValid());  // slot 2, not the row's index 1
    EXPECT_FALSE(quests[2].m_readyToRedeem);
    EXPECT_FALSE(quests[1].m_completedTime.IsValid());
    EXPECT_EQ(log.Count("Requesting context: Contexts/OpenChest"), 1);

    SetNow(claimedAt + std::chrono::hours(2));
    Frames(1);
    EXPECT_TRUE(ready->_cooldownRoot->IsActiveSelf());
    EXPECT_EQ(ready->_nextQuestTimerText->GetText(), "4h:0m:0s");
}

// A quest ready to claim: its claim button stands clear of the reward's picture and of the reward's info
// badge beside it (the badge reached 2 units into the button).
TEST_F(DailyQuestsScreenTest, AReadyRowsClaimButtonStandsClearOfItsReward) {
    auto& quests = Record().m_currentDailyQuests;
    quests.assign(1, DailyQuestData{});
    quests[0].m_questId = known[0];
    quests[0].m_readyToRedeem = true;
    quests[0].m_questRewards = {{"SoftCurrency", 20}};
    auto* menu = Open();
    ASSERT_NE(menu, nullptr);
    const auto& rows = menu->Rows(QuestCategory::DailyQuest);
    ASSERT_EQ(rows.size(), 1u);
    DailyQuestElement* row = rows[0].Get();
    ASSERT_TRUE(row->_claimButton && row->_claimButton->IsActiveInHierarchy());
    struct Box {
        float x0, y0, x1, y1;
    };
    const auto box = [](const rt::Transform* t) {
        std::array<rt::Vector3, 4> c{};
        dynamic_cast<const rt::RectTransform*>(t)->GetWorldCorners(c);
        return Box{c[0].x, c[0].y, c[2].x, c[2].y};
    };
    const Box claim = box(row->_claimButton->GetTransform());
    for (const rt::Component* other : {static_cast<const rt::Component*>(row->_rewardIcon.Get()),
                                       static_cast<const rt::Component*>(row->_rewardInfoButton.Get())}) {
        ASSERT_NE(other, nullptr);
        if (!other->GetGameObject()->IsActiveInHierarchy()) continue;
        const Box b = box(other->GetTransform());
        EXPECT_TRUE(b.x1 <= claim.x0 || claim.x1 <= b.x0 || b.y1 <= claim.y0 || claim.y1 <= b.y0)
            << other->GetGameObject()->GetName() << " reaches into the claim button";
    }
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
