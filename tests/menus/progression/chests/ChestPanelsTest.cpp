// The PvP and participant chest panels on the shipped content and the offline lobby.
#include "../../ShippedMenusFixture.h"
#include <optional>

#include "LogCapture.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/NullTutorialManager.h"
#include "lobby/offline/service/FakeLobbyPlayerResourcesManager.h"
#include "menus/progression/chests/ParticipantChest.h"
#include "menus/progression/chests/PvpChest.h"

namespace ProjectVantor::MobileLobby::Testing {
namespace {

using Persistence::SerializableDateTime;

// A first-time tutorial that is loaded and not finished: it holds the PvP chest timer.
class TutorialUnderWay final : public CobbalEngine::Core::NullTutorialManager {
    RT_OBJECT_INLINE_JSON(TutorialUnderWay, NullTutorialManager, "Tests.Chests.TutorialUnderWay")
public:
    // Only the loaded answer is overridden here. Whether the tutorial counts as finished is left
    // to the base class, and the timer test below relies on the two answers together.
    bool HasTutorialBeenLoaded() override { return true; }
    // Adds no fields of its own, so reflection passes straight to the base.
    template <class V>
    void Reflect(V& v) {
        NullTutorialManager::Reflect(v);
    }
};

// Opens the PvP chest screen over the main menu and looks up both panels afresh for each test. The
// tests then write the player record directly and call Refresh, since a panel has already drawn
// itself from the earlier record by then.
class ChestPanelsTest : public ShippedMenusTest {
protected:
    void SetUp() override {
        // A fatal failure inside the base SetUp returns only from that function. The macro stops
        // this one too, so nothing below runs on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(ShippedMenusTest::SetUp());
        Enter("Contexts/MainMenu");
        Enter("Contexts/PvpChests");
        ASSERT_EQ(contexts->CurrentContext(), "Contexts/PvpChests");
        pvp = rt::FindObjectOfType<PvpChest>();
        participant = rt::FindObjectOfType<ParticipantChest>();
        ASSERT_NE(pvp, nullptr);
        ASSERT_NE(participant, nullptr);
    }
    // Steps the app one simulated second at a time instead of in one jump, so the panels'
    // countdowns run through every second in between.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) app_->Step(1.0f);
    }
    // Not owned: both point at components of the loaded scene.
    PvpChest* pvp = nullptr;
    ParticipantChest* participant = nullptr;
};

// Lock and countdown follow the UTC day of the claim, not a fixed length from it: a claim at 23:59
// leaves sixty seconds, shown as "1m 0s".
TEST_F(ChestPanelsTest, ParticipantChestClaimedAtOneMinuteToMidnightUnlocksAtMidnight) {
    const auto claim = Utc(2026, 12, 27, 23, 59);
    SetNow(claim);
    Record().m_lastParticipantChestTime = SerializableDateTime(claim);
    Record().m_hasReceivedBonusParticipationChest = false;
    Record().m_currentPvpFlagForParticipantChestCount = 2;
    participant->Refresh();
    EXPECT_TRUE(participant->_lockedState->IsActiveSelf());
    EXPECT_FALSE(participant->_unlockedState->IsActiveSelf());
    EXPECT_EQ(participant->_timeLabel->GetText(), "1m 0s");
    Seconds(30);
    EXPECT_TRUE(participant->_lockedState->IsActiveSelf());
    // 30 + 32 = 62 seconds after the claim, two seconds into the new day. Refresh is not called
    // again, so the panel has to unlock by itself while the app runs.
    Seconds(32);  // past 00:00 UTC
    EXPECT_FALSE(participant->_lockedState->IsActiveSelf());
    EXPECT_TRUE(participant->_unlockedState->IsActiveSelf());
    // Two flags of the six needed: the unlocked panel shows its progress bar and keeps the open
    // button hidden.
    EXPECT_EQ(participant->_flagAmount->GetText(), "2 / 6");
    EXPECT_TRUE(participant->_progressBar->IsActiveSelf());
    EXPECT_FALSE(participant->_openButton->IsActiveSelf());
    EXPECT_EQ(participant->_chest->ProductId(), "Chest_Particip");
}

TEST_F(ChestPanelsTest, PvpChestSlotsTimerAndFreeOpening) {
    const auto now = Utc(2026, 12, 27, 12);
    SetNow(now);
    Record().m_currentPvpChestsCount = 2;
    Record().m_currentPvpChests = {"Chest_Silver", "Chest_Gold", ""};
    Record().m_startPvpChestTime = SerializableDateTime(now - std::chrono::hours(1));
    // 58m 30s remain, and the label reads "59m 30s" because the PvP timer text adds a minute to
    // the time left.
    Record().m_nextPvpChestTime =
        SerializableDateTime(now + std::chrono::minutes(58) + std::chrono::seconds(30));
    pvp->Refresh();
    ASSERT_EQ(pvp->_chests.size(), 3u);
    EXPECT_TRUE(pvp->_chests[0]->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(pvp->_chests[1]->ProductId(), "Chest_Gold");
    EXPECT_FALSE(pvp->_chests[2]->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(pvp->_inactiveLightBeams[2]->IsActiveSelf());
    EXPECT_FALSE(pvp->_activeLightBeams[2]->IsActiveSelf());
    EXPECT_TRUE(pvp->_openNowButton->IsActiveSelf());
    EXPECT_EQ(pvp->_timeLeftText->GetText(), "59m 30s");

    // The unlock event is reached through the offline manager's own type. The cast gives null if
    // another implementation is in service, hence the assertion.
    auto* offline = dynamic_cast<FakeLobbyPlayerResourcesManager*>(resources);
    ASSERT_NE(offline, nullptr);
    std::vector<bool> unlocks;
    auto token = offline->onUnlockPVPChests.Subscribe([&](bool timeIsUp) { unlocks.push_back(timeIsUp); });
    // Moves the end of the timer one minute into the past, so the click takes the free path and
    // the event reports that the time is up.
    Record().m_nextPvpChestTime = SerializableDateTime(now - std::chrono::minutes(1));
    // Created before the click so that its log lines are captured. The same capture serves the
    // OpenChest count at the end.
    rt::LogCapture log;
    pvp->ClickBuyButton();
    EXPECT_EQ(unlocks, std::vector<bool>{true});  // free: no confirmation popup
    EXPECT_EQ(log.Count("Requesting context: Contexts/PurchaseConfirmation"), 0);

    // Raises the opened-chests event by hand, with one empty reward list per chest. The panel must
    // hand ids, type and rewards to the options manager and then request the opening screen
    // exactly once.
    resources->onOpenPVPChests().Invoke({"Chest_Silver", "Chest_Gold"}, {{}, {}});
    auto* options = GameOptionsManager::Instance();
    EXPECT_EQ(options->ChestsOpened, (std::vector<std::string>{"Chest_Silver", "Chest_Gold"}));
    EXPECT_EQ(options->ChestTypeOpened, ChestType::PVP);
    EXPECT_EQ(options->RewardsStacks.size(), 2u);
    EXPECT_EQ(log.Count("Requesting context: Contexts/OpenChest"), 1);
}

// The tutorial shows the timer's whole length, standing still; a record without the timer's start (the
// offline lobby keeps none) shows the time left instead of a length of nothing.
TEST_F(ChestPanelsTest, DuringTheFirstTimeTutorialTheTimerStandsAtItsLengthWhenItsStartIsKnown) {
    const auto now = Utc(2026, 12, 27, 12);
    struct Case {
        std::optional<std::chrono::minutes> startedAgo;
        const char* shown;
        const char* twoMinutesLater;
    };
    // With a known start the length is 30 + 150 = 180 minutes, "3h 0m", with no minute added, and
    // it stays there. Without one the label counts down: 150 + 1 = 151 minutes is "2h 31m", and
    // two minutes later 148 + 1 = 149 is "2h 29m".
    for (const Case& c : {Case{std::chrono::minutes(30), "3h 0m", "3h 0m"},
                          Case{std::nullopt, "2h 31m", "2h 29m"}}) {
        // Set again for each case, because the previous one ran the app on by 120 seconds.
        SetNow(now);
        rt::TypeRegistry::Register(TutorialUnderWay::StaticType());
        // Must come before Refresh, so that the panel finds the running tutorial when it draws the
        // timer.
        ServicesManager::Instance()->RegisterService<CobbalEngine::Core::ITutorialManager>(
            rt::CreateInstance<TutorialUnderWay>());
        Record().m_currentPvpChestsCount = 1;
        Record().m_currentPvpChests = {"Chest_Silver", "", ""};
        Record().m_startPvpChestTime =
            c.startedAgo ? SerializableDateTime(now - *c.startedAgo) : SerializableDateTime();
        Record().m_nextPvpChestTime = SerializableDateTime(now + std::chrono::minutes(150));
        pvp->Refresh();
        EXPECT_EQ(pvp->_timeLeftText->GetText(), c.shown) << c.shown;
        EXPECT_TRUE(pvp->_unlockBeforeTimeContainer->IsActiveSelf());
        EXPECT_NE(pvp->_currencyPriceLabel->GetText(), "");
        Seconds(120);
        EXPECT_EQ(pvp->_timeLeftText->GetText(), c.twoMinutesLater) << c.shown;
    }
}

TEST_F(ChestPanelsTest, NoPvpChestHidesTheOpenNowButton) {
    Record().m_currentPvpChestsCount = 0;
    Record().m_currentPvpChests = {"", "", ""};
    pvp->Refresh();
    EXPECT_FALSE(pvp->_openNowButton->IsActiveSelf());
    EXPECT_FALSE(pvp->_button->GetInteractable());
    // With no chest, all three slots show their unlit beam.
    for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(pvp->_inactiveLightBeams[i]->IsActiveSelf()) << i;
}

}  // namespace
}  // namespace ProjectVantor::MobileLobby::Testing
