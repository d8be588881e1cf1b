// The online side: the lobby's quest tables, decoded, reach the catalogues through the service's hook.
#include <gtest/gtest.h>

#include <memory>

#include "Application.h"
#include "ClientRegistration.h"
#include "LogCapture.h"
#include "Object.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "net/core/KyBinaryWriter.h"
#include "net/core/KyFields.h"
#include "net/staticdata/StaticDataTables.h"
#include "progression/quests/AchievementsManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/MissionsManager.h"
#include "progression/quests/SpecialEventsManager.h"

namespace ProjectVantor::Quests {
namespace {

namespace S = Kyr::Ulm::Messaging::UlmMessageStructs;
using Kyr::Mobile::StaticData::StaticDataTables;
using Kyr::Mobile::StaticData::TableType;

// Writes the rows one after another with no count or separator between them, so an empty list
// gives no bytes. The result is a copy because the writer ends with the function.
template <class R>
std::vector<uint8_t> RowsOf(const std::vector<R>& rows) {
    Kyr::Mobile::Core::KyBinaryWriter writer;
    for (const R& row : rows) Kyr::Mobile::Core::Serialize(writer, row);
    return std::vector<uint8_t>(writer.Data().begin(), writer.Data().end());
}

// The quest itself is the same for each mission, a login count of 2, so that tests vary only
// identity and place on the map.
S::MSMissionData Mission(uint32_t id, std::string missionId, uint32_t chapter, uint32_t section) {
    S::MSMissionData m;
    m.id = id;
    m.missionId = std::move(missionId);
    m.chapterId = chapter;
    m.fogSectionId = section;
    m.questReq = "LogInAmount";
    m.amount = 2;
    m.textString = "KEY";
    return m;
}

class LobbyTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterClientTypes();
        app_ = std::make_unique<rt::Application>();
        // A fixed date keeps checks on running events independent of the day the test is run.
        app_->GetManualClock()->SetUtcNow(std::chrono::sys_days(std::chrono::year(2026) / 12 / 27));
    }
    void TearDown() override {
        // The application goes first, then whatever is left in the object table, so that one
        // test's objects do not reach the next.
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    std::unique_ptr<rt::Application> app_;
};

// The lobby's tables as the online service hands them over once decoded.
void Receive(StaticDataTables& tables, TableType type, const std::vector<uint8_t>& bytes) {
    // Inside a helper a failed ASSERT leaves only the helper: the catalogues are then not told of
    // the table, but the calling test runs on.
    ASSERT_TRUE(tables.Apply(type, bytes));
    LobbyPlayerResourcesManager::QuestCatalogues::Get().StaticTableReceived(type, tables);
}

// One long scenario in which later steps rely on earlier ones: the special event mission sent
// first must survive the ordinary missions sent next, and is counted at the very end once its
// event is running.
TEST_F(LobbyTablesTest, LobbyTablesReachTheCataloguesInEitherOrder) {
    rt::LogCapture log;
    StaticDataTables tables;
    S::MSSpecialEventMissionsData special;
    special.id = 9;
    special.missionName = "SEM";
    special.chapterId = 1;
    special.questReq = "LogInAmount";
    special.amount = 1;
    special.eventName = "Winter";
    Receive(tables, TableType::VANTOR_SpecialEventMissionsData, RowsOf(std::vector{special}));
    Receive(tables, TableType::VANTOR_MissionData,
            RowsOf(std::vector{Mission(1, "M1", 2, 3), Mission(2, "Bad", 1, 1)}));
    auto& missions = *MissionsManager::Instance();
    ASSERT_NE(missions.GetMissionDescription("M1"), nullptr);
    // The row said section 3 of chapter 2, so the stored section is not a plain copy of
    // fogSectionId.
    EXPECT_EQ(missions.GetMissionDescription("M1")->m_mapSectionId, 8);
    ASSERT_NE(missions.GetMissionDescription("SEM"), nullptr);
    // Neither row names a reward; the id follows from which table the mission came in.
    EXPECT_EQ(missions.GetQuestObjective("SEM")->m_rewardId, "Event_Missions_Rewards");
    EXPECT_EQ(missions.GetQuestObjective("M1")->m_rewardId, "Missions_Rewards");
    EXPECT_EQ(LobbyPlayerResourcesManager::QuestCatalogues::Get().QuestObjectiveNumber("M1"),
              std::optional<int32_t>(1));

    // An empty list is logged and leaves the catalogue as it was, so M1 can still be found
    // afterwards.
    missions.RepopulateFromLobby(std::vector<S::MSMissionData>{});
    EXPECT_TRUE(log.Has("No mission data sent from lobby"));
    EXPECT_NE(missions.GetMissionDescription("M1"), nullptr);

    S::MSDailyQuestData daily;
    daily.dailyQuestName = "DQ";
    daily.questCategory = "PVE";
    daily.questReq = "Nope";
    // Copied before the changes, so both rows share the PVE category. The first has an unknown
    // keyword and is only logged; the second must still be loaded after it.
    S::MSDailyQuestData good = daily;
    good.dailyQuestName = "DQ2";
    good.questReq = "LogInAmount";
    good.lootTable = "Loot";
    Receive(tables, TableType::VANTOR_StaticDailyQuestData, RowsOf(std::vector{daily, good}));
    EXPECT_TRUE(log.Has("Failed to create quest - DQ"));
    auto& dailies = *DailyQuestManager::Instance();
    EXPECT_EQ(dailies.GetQuestRewardId("DQ2"), "Loot");
    EXPECT_EQ(LobbyPlayerResourcesManager::QuestCatalogues::Get().DailyCategory("DQ2"),
              std::optional(DailyDescriptionQuestCategory::Pve));

    S::MSSpecialEventQuestsData eventQuest;
    eventQuest.dailyQuestName = "SEQ";
    eventQuest.description = "SEQ_KEY";
    eventQuest.questCategory = "PLAY";
    eventQuest.questReq = "LogInAmount";
    eventQuest.eventName = "Winter";
    // Set to show that it has no effect: the reward id read back below is DailyQuest_Rewards,
    // while the ordinary daily quest kept its own "Loot".
    eventQuest.lootTable = "Ignored";
    Receive(tables, TableType::VANTOR_SpecialEventQuestsData, RowsOf(std::vector{eventQuest}));
    ASSERT_NE(dailies.GetDailyDescriptionForId("SEQ"), nullptr);
    EXPECT_EQ(dailies.GetDailyDescriptionForId("SEQ")->m_localizationKey, "SEQ_KEY");
    EXPECT_EQ(dailies.GetDailyDescriptionForId("SEQ")->m_specialEvent, "Winter");
    EXPECT_EQ(dailies.GetQuestRewardId("SEQ"), "DailyQuest_Rewards");

    S::MSAchievementData achievement;
    achievement.id = 4;
    achievement.achievementName = "ACH";
    // No achievement of this name has been sent or completed, so ACH is in the catalogue but not
    // among the available ones.
    achievement.parent = "Parent";
    achievement.questReq = "LogInAmount";
    achievement.amount = 3;
    Receive(tables, TableType::VANTOR_AchievementsData, RowsOf(std::vector{achievement}));
    ASSERT_NE(AchievementsManager::Instance()->GetAchievementDescription("ACH"), nullptr);
    EXPECT_TRUE(
        AchievementsManager::Instance()->GetAllAvailableAchievements(true).empty());  // parent not done

    S::MSSpecialEventsData event;
    event.title = "Winter";
    event.active = true;
    event.visibleToAll = true;
    // Start and end are in seconds since 1970 and enclose the fixture's clock in December 2026, so
    // the event counts as running.
    event.startDate = 1000;
    event.endDate = 4102444800;  // 2100-01-01
    Receive(tables, TableType::VANTOR_SpecialEventsData, RowsOf(std::vector{event}));
    EXPECT_EQ(SpecialEvents::SpecialEventsManager::Instance()->GetAllNameRunningSpecialEvent(),
              std::vector<std::string>{"Winter"});
    // The one mission is SEM, whose eventName matches the title of the event just received.
    EXPECT_EQ(missions.GetAllSpecialEventAvailableMissions(1, false).size(), 1u);
}

}  // namespace
}  // namespace ProjectVantor::Quests
