// The daily-refill notice at start-up, on the offline lobby and the shipped quest table: scheduled 12 h
// ahead only when no current daily quest is left to play.
#include "../../lobby/offline/lobby/OfflineLobbyFixture.h"
#include "LogCapture.h"
#include "SceneManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/QuestsRegistration.h"
#include "services/LocalNotifications.h"
#include "services/notifications/PushNotificationsManager.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

using rt::services::LocalNotifications;

// Loads the first scene on the offline lobby, clears the notices that start-up may have left, and
// finds one daily quest that counts as playable.
class DailyRefillNotice : public OfflineLobbyTest {
protected:
    void SetUp() override {
        OfflineLobbyTest::SetUp();
        FakeMobileLobby::SetInstance(nullptr);
        Quests::ConnectQuestCatalogues();
        ASSERT_TRUE(rt::SceneManager::LoadScene(0));
        Frames(3);
        // Reset only after the scene has run its frames, so that the tests see their own notices
        // alone.
        LocalNotifications::Reset();
        // A playable quest here has no special event and a positive amount. Any such quest will
        // do; the last one found is kept.
        for (const auto& [id, d] : Quests::DailyQuestManager::Instance()->GetAllDailyDescriptions())
            if (d->m_specialEvent.empty() && d->m_amount > 0) playable = id;
        ASSERT_FALSE(playable.empty());
    }
    // The refill notice has id 3. A result of -1 means that none is scheduled, which no real delay
    // can be mistaken for.
    int64_t RefillDelay() {
        auto it = LocalNotifications::Scheduled().find(3);
        return it == LocalNotifications::Scheduled().end() ? -1 : it->second.delayMs;
    }
    std::string playable;
};

TEST_F(DailyRefillNotice, OnlyWithoutADailyQuestToPlay) {
    auto& quests = FakeMobileLobby::Instance().GetPlayer().m_currentDailyQuests;
    // 12 h is 12 x 60 x 60 x 1000 = 43,200,000 ms. PLAYABLE is replaced below by the id that SetUp
    // found.
    struct Case {
        std::vector<std::string> ids;
        int64_t delay;
    } cases[] = {
        {{}, 43'200'000},
        {{"", ""}, 43'200'000},         // empty slots
        {{"NoSuchQuest"}, 43'200'000},  // logged and skipped
        {{"", "PLAYABLE"}, -1},
    };
    for (const Case& c : cases) {
        LocalNotifications::Reset();
        quests.clear();
        for (const auto& id : c.ids) {
            Persistence::DailyQuestData q;
            q.m_questId = id == "PLAYABLE" ? playable : id;
            quests.push_back(q);
        }
        // A new manager for each case, so nothing it holds carries over.
        Kyr::Mobile::Services::PushNotificationsManager manager;
        manager.LaunchStartNotifications();
        EXPECT_EQ(RefillDelay(), c.delay) << c.ids.size();
    }
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
