// The shipped context tree and result-screen scene: a result context requested as the HUD requests it
// loads the scene and opens its screen, filled from the session values.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "RectTransform.h"
#include "Reflection.h"
#include "SceneManager.h"
#include "boot/ProgressSlider.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "input/Input.h"
#include "ui/framework/contexts/ContextManager.h"
#include "ui/framework/contexts/FocusGroup.h"
#include "results/PveResultScreen.h"
#include "results/PvpResultScreen.h"
#include "ui/RichText.h"
#include "ui/Text.h"
#include "ui/framework/layout/SetHeightToSumChildren.h"

namespace {

using namespace CobbalEngine::Core;
using ProjectVantor::View::PveResultScreen;
using ProjectVantor::View::PvpResultScreen;
using GameOverType = GameOptionsManager::GameOverType;

// A player past the tutorial who has accepted the EULA, which lets the shipped boot scene run
// through to the main menu that SetUp waits for. The remaining answers come from the null manager.
class ReadyPlayer : public NullPlayerResourcesManager {
    RT_OBJECT(ReadyPlayer, BaseScriptableService, "Tests.ResultScreens.ReadyPlayer")
public:
    // Ids are compared exactly, and an empty list means nothing can be redeemed. Nothing in this
    // class removes an id when it is claimed, so the test decides what is redeemable.
    std::vector<std::string> redeemable;
    bool IsQuestRedeemable(std::string_view id) override {
        return std::find(redeemable.begin(), redeemable.end(), id) != redeemable.end();
    }
    bool LastTutorialLevelBeforeMainMenuCompleted() override { return true; }
    uint32_t GetEulaVersionAccepted() override { return 1; }
    int32_t GetCurrentChapter() override { return 1; }
};
RT_OBJECT_JSON(ReadyPlayer)

class ShippedResultScreensTest : public ::testing::Test {
protected:
    // The order matters. Types are registered and the leftover statics cleared before scene 0
    // loads. The fake player is registered after the load but before SettleOn runs its frames, so
    // those frames already ask the fake.
    void SetUp() override {
        app = std::make_unique<rt::Application>();
        ProjectVantor::RegisterClientTypes();
        ProgressSlider::ResetStatics();
        FocusGroup::ClearFocusStack();
        ASSERT_TRUE(rt::SceneManager::LoadScene(0));
        player = rt::CreateInstance<ReadyPlayer>();
        ServicesManager::Instance()->RegisterService<IPlayerResourcesManager>(player);
        // Kept so that TearDown can put it back: the tests overwrite callbacks in this shared
        // source, and some of those would otherwise still be set for the next test.
        savedSource = ProjectVantor::View::ResultQuestSource::Current();
        // The cast gives null if the registered service is of another class. The tests need the
        // concrete manager to request contexts and to read the history.
        manager = dynamic_cast<ContextManager*>(ServicesManager::Get<IContextManager>());
        ASSERT_NE(manager, nullptr);
        SettleOn("Contexts/MainMenu");
    }
    void TearDown() override {
        ProjectVantor::View::ResultQuestSource::Current() = savedSource;
        ProgressSlider::ResetStatics();
        FocusGroup::ClearFocusStack();
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // Runs up to 600 frames, ten simulated seconds, until the context is reached. The name alone
    // is not enough to stop on: it can match while a transition is still going on, and a screen
    // looked up then may not be open yet. A failed assert leaves this helper but not the test that
    // called it.
    void SettleOn(const std::string& context) {
        for (int i = 0; i < 600 && (manager->CurrentContext() != context || manager->InContextTransition());
             ++i)
            app->Step(1.0f / 60);
        ASSERT_EQ(manager->CurrentContext(), context);
    }
    // Expected texts are looked up by key, so the tests do not depend on the wording or on the
    // language in use.
    static std::string Localized(const char* key) {
        return ServicesManager::Get<ILocalizationManager>()->GetLocalizedText(key);
    }
    // Clicks through the real input path instead of calling the button's handler, so a covered or
    // misplaced button fails the test. The path must lead to an active object with a
    // RectTransform.
    void Tap(const std::string& path) {
        rt::GameObject* button = rt::GameObject::Find(path);
        ASSERT_NE(button, nullptr) << path;
        std::array<rt::Vector3, 4> corners{};
        button->GetComponent<rt::RectTransform>()->GetWorldCorners(corners);
        // The centre is the average of two opposite corners: (100, 50) and (300, 90) give (200,
        // 70). World corners serve as a mouse position here, which holds as long as the canvas has
        // its world units equal to screen pixels.
        rt::Input::InjectMousePosition(
            {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        // Move, press and release each get a frame of their own. Injected together, the press and
        // release could cancel out before the UI has seen the button held.
        app->Step(1.0f / 60);
        rt::Input::InjectMouseButton(0, true);
        app->Step(1.0f / 60);
        rt::Input::InjectMouseButton(0, false);
        app->Step(1.0f / 60);
    }
    std::unique_ptr<rt::Application> app;
    ContextManager* manager = nullptr;
    ReadyPlayer* player = nullptr;
    ProjectVantor::View::ResultQuestSource savedSource;
};

// The progress made during the match is listed under each screen's tabs, one row per entry, redeemable
// first; a row's claim reaches the screen, a refill replaces the rows, and the tabs switch the lists.
TEST_F(ShippedResultScreensTest, ProgressedMissionsAndAchievementsAreListedAsRows) {
    using ProjectVantor::View::QuestProgressEvent;
    auto& source = ProjectVantor::View::ResultQuestSource::Current();
    source.missionsProgressed = [] {
        return std::vector<QuestProgressEvent>{{"M_open", 1}, {"M_done", 3}, {"M_unknown", 2}};
    };
    // An id without a name stands for a mission without a description. "M_unknown" therefore gets
    // no row, and three events make two rows.
    source.missionName = [](const std::string& id) -> std::optional<std::string> {
        return id == "M_unknown" ? std::nullopt : std::optional<std::string>(id);
    };
    source.achievementsProgressed = [] { return std::vector<QuestProgressEvent>{{"A_first", 1}}; };
    source.achievementUnlocked = [](const std::string&) { return true; };
    // "M_done" comes second in the events but is redeemable, so it has to end up in the first row.
    player->redeemable = {"M_done", "A_first"};
    GameOptionsManager* options = GameOptionsManager::Instance();
    // With rewards left over from elsewhere the PvP screen would open on its rewards tab, and the
    // check further down expects achievements.
    options->MatchResultRewards.clear();

    options->PvE = {true, false};
    options->GameOverResult = GameOverType::Won;
    manager->RequestContextChange("Contexts/PveResult");
    SettleOn("Contexts/PveResult");
    auto* pve = rt::GameObject::Find("ResultCanvas/PveResult")->GetComponent<PveResultScreen>();
    ASSERT_NE(pve, nullptr);
    ASSERT_EQ(pve->MissionRows().size(), 2u);  // the mission without a description is left out
    for (const auto& row : pve->MissionRows()) {
        ASSERT_TRUE(row);
        EXPECT_EQ(row->GetTransform()->GetParent(), pve->_missionContainer.Get());
        EXPECT_TRUE(row->GetGameObject()->IsActiveSelf());
        ASSERT_NE(row->_questIcon.Get(), nullptr);
        ASSERT_NE(row->_height.Get(), nullptr);
        // The height is a fixed 140 for each row, whether or not it can be claimed.
        EXPECT_FLOAT_EQ(rt::RectTransform::From(row->GetTransform())->GetSizeDelta().y, 140.0f);
    }
    EXPECT_TRUE(pve->MissionRows()[0]->MissionData().m_canRedeem);  // "M_done" first
    EXPECT_EQ(pve->MissionRows()[0]->MissionData().m_progress, 3);
    EXPECT_TRUE(pve->MissionRows()[0]->_claimButton->IsActiveSelf());
    EXPECT_FALSE(pve->MissionRows()[1]->_claimButton->IsActiveSelf());
    EXPECT_TRUE(pve->_missionScrollView->IsActiveSelf());  // the first tab with content
    ASSERT_TRUE(pve->_missionsNotification);
    EXPECT_TRUE(pve->_missionsNotification->IsActiveSelf());
    // Calls the row's claim handler directly. The row has to pass it on to the screen, because the
    // notification belongs to the screen and not to the row.
    pve->MissionRows()[0]->OnClaimMission(nullptr);
    EXPECT_FALSE(pve->_missionsNotification->IsActiveSelf());  // the last redeemable one was claimed
    // Raises the event that makes the screen refill its lists. The frame after it gives the old
    // rows time to go: if a refill only added rows, the container would hold four children instead
    // of two.
    player->onProgressedQuests().Invoke();
    app->Step(1.0f / 60);
    EXPECT_EQ(pve->MissionRows().size(), 2u);
    EXPECT_EQ(pve->_missionContainer->GetChildCount(), 2);  // the rows made before are gone
    Tap("ResultCanvas/PveResult/Panel/Achievements tab");
    EXPECT_TRUE(pve->_achievementScrollView->IsActiveSelf());
    EXPECT_FALSE(pve->_missionScrollView->IsActiveSelf());
    ASSERT_EQ(pve->AchievementRows().size(), 1u);
    EXPECT_TRUE(pve->AchievementRows()[0]->AchievementData().m_canRedeem);

    // The mode flag is changed before the next request. The way leads through the main menu, so
    // the PvE screen is left before the PvP one opens.
    options->PvE = {false, false};
    manager->RequestContextChange("Contexts/MainMenu");
    SettleOn("Contexts/MainMenu");
    manager->RequestContextChange("Contexts/PvpResult");
    SettleOn("Contexts/PvpResult");
    auto* pvp = rt::GameObject::Find("ResultCanvas/PvpResult")->GetComponent<PvpResultScreen>();
    ASSERT_NE(pvp, nullptr);
    ASSERT_EQ(pvp->AchievementRows().size(), 1u);
    EXPECT_EQ(pvp->AchievementRows()[0]->GetTransform()->GetParent(), pvp->_achievementContainer.Get());
    EXPECT_TRUE(pvp->_achievementsScrollView->IsActiveSelf());  // no quests, no rewards: achievements
    // The tab can be chosen although there are no rewards: its container is shown all the same,
    // and the achievements list gives way.
    Tap("ResultCanvas/PvpResult/Panel/Result tab");
    EXPECT_FALSE(pvp->_achievementsScrollView->IsActiveSelf());
    EXPECT_TRUE(pvp->_rewardContainer->IsActiveSelf());
}

// The shown tab is drawn as such (the others can be pressed), and the PvP lists lie under the trophy and
// chest row instead of over it.
TEST_F(ShippedResultScreensTest, TheShownTabIsMarkedAndThePvpListsLieUnderTheTrophies) {
    auto& source = ProjectVantor::View::ResultQuestSource::Current();
    // One achievement and nothing else, so that the screen opens on the achievements tab and the
    // tests below start from a known one.
    source.achievementsProgressed = [] {
        return std::vector<ProjectVantor::View::QuestProgressEvent>{{"A_first", 1}};
    };
    source.achievementUnlocked = [](const std::string&) { return true; };
    GameOptionsManager* options = GameOptionsManager::Instance();
    options->MatchResultRewards.clear();
    options->PvE = {false, false};
    options->GameOverResult = GameOverType::Won;
    manager->RequestContextChange("Contexts/PvpResult");
    SettleOn("Contexts/PvpResult");
    auto* pvp = rt::GameObject::Find("ResultCanvas/PvpResult")->GetComponent<PvpResultScreen>();
    ASSERT_NE(pvp, nullptr);
    ASSERT_TRUE(pvp->_rewardsTab && pvp->_questsTab && pvp->_achievementsTab);
    // The shown tab is marked by not being interactable, which also means it cannot be pressed
    // again. The check runs over the three tabs, so it catches a second marked tab as well as a
    // missing mark.
    const auto shown = [&](rt::Selectable* tab) {
        for (rt::Selectable* t : {pvp->_rewardsTab.Get(), pvp->_questsTab.Get(), pvp->_achievementsTab.Get()})
            EXPECT_EQ(t->IsInteractable(), t != tab) << t->GetGameObject()->GetName();
    };
    shown(pvp->_achievementsTab.Get());  // no quests, no rewards: achievements
    Tap("ResultCanvas/PvpResult/Panel/Result tab");
    shown(pvp->_rewardsTab.Get());
    Tap("ResultCanvas/PvpResult/Panel/Quests tab");
    shown(pvp->_questsTab.Get());

    // Gives the height of one corner of a component's rectangle. Corner 0 is at the bottom left
    // and corner 1 at the top left, so index 0 reads the bottom edge and index 1 the top edge.
    const auto edge = [](const rt::Component* c, int corner) {
        std::array<rt::Vector3, 4> corners{};
        c->GetGameObject()->GetComponent<rt::RectTransform>()->GetWorldCorners(corners);
        return corners[corner].y;
    };
    // The lower of the two bottom edges is the limit. With the chest ending at 620 and the trophy
    // count at 600, a list may reach up to 600.
    const float trophies = std::min(edge(pvp->_pvpChestReward.Get(), 0), edge(pvp->_trophyCountText.Get(), 0));
    // The quests tab is open at this point, so the achievements list is measured while hidden. Its
    // rectangle is laid out independently of whether it is shown.
    for (const rt::GameObject* list : {pvp->_dailyQuestScrollView.Get(), pvp->_achievementsScrollView.Get()}) {
        ASSERT_NE(list, nullptr);
        EXPECT_LE(edge(list->GetTransform(), 1), trophies) << list->GetName() << " reaches over the trophy row";
    }
}

// A panel with nothing in it says so in its place (a lost match left the result tab empty under the
// trophies, a match that moved no quest an empty list); a panel with something in it does not.
TEST_F(ShippedResultScreensTest, APanelWithNothingToShowSaysSo) {
    using ProjectVantor::View::QuestProgressEvent;
    auto& source = ProjectVantor::View::ResultQuestSource::Current();
    source.achievementUnlocked = [](const std::string&) { return true; };
    GameOptionsManager* options = GameOptionsManager::Instance();
    options->PvE = {false, false};
    // Emptied once for both passes, so that a chest cannot account for a difference between them.
    options->NewPvpChest.clear();
    // The empty pass comes first, and the second pass goes back to the same screen with content.
    // That also catches a notice which stays on once it has been shown.
    for (const bool something : {false, true}) {
        SCOPED_TRACE(something ? "something to show" : "nothing to show");
        options->GameOverResult = something ? GameOverType::Won : GameOverType::Lost;
        options->MatchResultRewards.clear();
        if (something) options->MatchResultRewards = {{"coins", 25}};
        // The flag is captured by value because the callback stays in the shared source after this
        // round of the loop has ended.
        source.achievementsProgressed = [something] {
            return something ? std::vector<QuestProgressEvent>{{"A_first", 1}} : std::vector<QuestProgressEvent>{};
        };
        manager->RequestContextChange("Contexts/MainMenu");
        SettleOn("Contexts/MainMenu");
        manager->RequestContextChange("Contexts/PvpResult");
        SettleOn("Contexts/PvpResult");
        auto* pvp = rt::GameObject::Find("ResultCanvas/PvpResult")->GetComponent<PvpResultScreen>();
        ASSERT_NE(pvp, nullptr);
        ASSERT_TRUE(pvp->_noRewardsNotice && pvp->_noQuestsNotice && pvp->_noAchievementsNotice);
        EXPECT_EQ(pvp->_noRewardsNotice->IsActiveSelf(), !something);
        EXPECT_EQ(pvp->_noAchievementsNotice->IsActiveSelf(), !something);
        // Shown in both passes, since this test gives the source no quests.
        EXPECT_TRUE(pvp->_noQuestsNotice->IsActiveSelf());
        // Each notice lies in its own panel, so it shows with its tab.
        EXPECT_EQ(pvp->_noRewardsNotice->GetTransform()->GetParent()->GetGameObject(), pvp->_rewardContainer.Get());
        EXPECT_EQ(pvp->_noQuestsNotice->GetTransform()->GetParent()->GetGameObject(),
                  pvp->_dailyQuestScrollView.Get());
        if (!something) {
            // The wording is compared in the empty pass, the one in which the notice can be seen.
            EXPECT_EQ(pvp->_noRewardsNotice->GetComponent<rt::Text>()->GetText(), Localized("menu_result_no_rewards"));
        }
    }
    // The same rule on the PvE screen, with one mission as its content. The achievements callback
    // has to be replaced, because the last pass left one that returns an entry.
    options->PvE = {true, false};
    source.achievementsProgressed = [] { return std::vector<QuestProgressEvent>{}; };
    source.missionsProgressed = [] { return std::vector<QuestProgressEvent>{{"M_open", 1}}; };
    source.missionName = [](const std::string& id) { return std::optional<std::string>(id); };
    manager->RequestContextChange("Contexts/MainMenu");
    SettleOn("Contexts/MainMenu");
    manager->RequestContextChange("Contexts/PveResult");
    SettleOn("Contexts/PveResult");
    auto* pve = rt::GameObject::Find("ResultCanvas/PveResult")->GetComponent<PveResultScreen>();
    ASSERT_NE(pve, nullptr);
    ASSERT_TRUE(pve->_noMissionsNotice && pve->_noQuestsNotice && pve->_noAchievementsNotice);
    EXPECT_FALSE(pve->_noMissionsNotice->IsActiveSelf());
    EXPECT_TRUE(pve->_noQuestsNotice->IsActiveSelf());
    EXPECT_TRUE(pve->_noAchievementsNotice->IsActiveSelf());
    // As on the PvP screen, the notice has to be a child of the list's panel, or it would stay
    // visible over the other tabs.
    EXPECT_EQ(pve->_noQuestsNotice->GetTransform()->GetParent()->GetGameObject(), pve->_dailyScrollView.Get());
}

TEST_F(ShippedResultScreensTest, ResultContextsOpenTheirScreensWithTheOutcomeAndRewards) {
    struct Case {
        const char* context;
        GameOverType result;
        const char* headerKey;
    };
    // The PvP screen comes up twice with different outcomes and the PvE screen in between, so a
    // header left from the first opening would fail the third case.
    for (const Case& c : {Case{"Contexts/PvpResult", GameOverType::Draw, "menu_result_draw"},
                          Case{"Contexts/PveResult", GameOverType::Won, "menu_result_win"},
                          Case{"Contexts/PvpResult", GameOverType::Lost, "menu_result_lose"}}) {
        SCOPED_TRACE(c.context);
        GameOptionsManager* options = GameOptionsManager::Instance();
        options->PvE = {std::string(c.context) == "Contexts/PveResult", false};
        options->GameOverResult = c.result;
        // Set for the PvE case too, where no check reads it. A negative count is shown with its
        // own sign, "-4".
        options->TrophiesGained = -4;
        options->MatchResultRewards = {{"coins", 25}, {"gems", 3}};
        manager->RequestContextChange("Contexts/MainMenu");
        SettleOn("Contexts/MainMenu");
        manager->RequestContextChange(c.context);
        SettleOn(c.context);
        // The screen's object has the context's name without the prefix: cutting the nine
        // characters of "Contexts/" from "Contexts/PvpResult" leaves "PvpResult".
        rt::GameObject* root =
            rt::GameObject::Find(std::string(c.context).substr(std::string("Contexts/").size()));
        ASSERT_NE(root, nullptr);
        const rt::Text* header = nullptr;
        std::vector<rt::Ref<ProjectVantor::View::ImageTextElement>> rows;
        // The component found on the root decides which screen this is. The two keep their header
        // under different field names, so both branches store it in common variables for the
        // checks that follow.
        if (auto* pvp = root->GetComponent<PvpResultScreen>()) {
            EXPECT_EQ(pvp->State(), MENU_STATE::Opened);
            header = pvp->_resultHeaderText.Get();
            rows = pvp->_rewardElements;
            EXPECT_EQ(pvp->_trophyCountText->GetText(), "-4");
        } else {
            auto* pve = root->GetComponent<PveResultScreen>();
            ASSERT_NE(pve, nullptr);
            EXPECT_EQ(pve->State(), MENU_STATE::Opened);
            header = pve->m_resultText.Get();
            rows = pve->_rewardElements;
            // The PvE case is a win, and ObjectiveCount gives "1/1" for a win without amounts.
            EXPECT_EQ(pve->_objectiveCount->GetText(), "1/1");
        }
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->GetText(), Localized(c.headerKey));
        // Fatal because index 2 is read below. Two rewards fill the first two rows in the order
        // they were listed, and the third must stay hidden.
        ASSERT_GE(rows.size(), 3u);
        EXPECT_EQ(rows[0]->m_text->GetText(), "25");
        EXPECT_EQ(rows[1]->m_text->GetText(), "3");
        EXPECT_FALSE(rows[2]->GetGameObject()->IsActiveSelf());
    }
}

// A lost match says why under its header, in the level's words for the loss reason; a won or drawn one, or a
// loss without words, shows no such line.
TEST_F(ShippedResultScreensTest, ALostMatchSaysWhyUnderItsHeader) {
    struct Case {
        const char* context;
        GameOverType result;
        const char* reason;
        bool shown;
    };
    // The draw and the win carry a reason on purpose: a text left in the options must not be
    // enough to show the line. The last case is the reverse, a loss whose reason is empty.
    for (const Case& c : {Case{"Contexts/PvpResult", GameOverType::Lost, "Time ran out.", true},
                          Case{"Contexts/PveResult", GameOverType::Lost, "The objective was destroyed.", true},
                          Case{"Contexts/PvpResult", GameOverType::Draw, "Time ran out.", false},
                          Case{"Contexts/PveResult", GameOverType::Won, "Time ran out.", false},
                          Case{"Contexts/PvpResult", GameOverType::Lost, "", false}}) {
        SCOPED_TRACE(std::string(c.context) + " " + c.reason);
        GameOptionsManager* options = GameOptionsManager::Instance();
        options->PvE = {std::string(c.context) == "Contexts/PveResult", false};
        options->GameOverResult = c.result;
        options->LossReasonText = c.reason;
        manager->RequestContextChange("Contexts/MainMenu");
        SettleOn("Contexts/MainMenu");
        manager->RequestContextChange(c.context);
        SettleOn(c.context);
        rt::GameObject* root =
            rt::GameObject::Find(std::string(c.context).substr(std::string("Contexts/").size()));
        ASSERT_NE(root, nullptr);
        const rt::Text* line = nullptr;
        const rt::Text* header = nullptr;
        if (auto* pvp = root->GetComponent<PvpResultScreen>()) {
            line = pvp->_lossReasonText.Get(), header = pvp->_resultHeaderText.Get();
        } else if (auto* pve = root->GetComponent<PveResultScreen>()) {
            line = pve->_lossReasonText.Get(), header = pve->m_resultText.Get();
        }
        ASSERT_NE(line, nullptr);
        ASSERT_NE(header, nullptr);
        // Looks at the whole parent chain, so a line that is active itself but sits under a hidden
        // parent counts as not shown.
        EXPECT_EQ(line->GetGameObject()->IsActiveInHierarchy(), c.shown);
        // A hidden line has no text or position worth checking, so the rest is for the two cases
        // that show it.
        if (!c.shown) continue;
        EXPECT_EQ(line->GetText(), c.reason);
        // Under the header, inside the panel's top band, and wide enough for the sentence.
        std::array<rt::Vector3, 4> lineCorners{}, headerCorners{};
        line->GetGameObject()->GetComponent<rt::RectTransform>()->GetWorldCorners(lineCorners);
        header->GetGameObject()->GetComponent<rt::RectTransform>()->GetWorldCorners(headerCorners);
        // The line's top edge may lie at most half a unit above the header's bottom edge, which
        // leaves room for rounding. With the header ending at 500, a top of 500.4 passes and 501
        // fails.
        EXPECT_LE(lineCorners[1].y, headerCorners[0].y + 0.5f);
        // The preferred width is what the sentence takes on a single line. If it were larger than
        // the rectangle, the text would wrap or be cut.
        EXPECT_LE(line->GetPreferredWidth(), line->GetGameObject()->GetComponent<rt::RectTransform>()->GetRect().width);
    }
}

// Continuing, by the shipped button or by the back key, leads where the screen's rules say, every time.
TEST_F(ShippedResultScreensTest, ContinueAndBackLeaveTheResultTheSameWay) {
    struct Case {
        const char* context;
        GameOverType result;
        int32_t previousLevel;
        bool justCompleted;
        bool backKey;
        const char* leadsTo;
        const char* previous;  // the context history's top after arriving; empty: not checked
    };
    // The PvE cases follow the rules for PveContinueTarget: a loss leads to the map, a first win
    // on level 15 to the story and a replay of it to the map. PvP leads back to its own context
    // whatever the outcome. The lost PvE match is run once by button and once by back key, with
    // the same target expected.
    for (const Case& c : {
             Case{"Contexts/PveResult", GameOverType::Lost, 3, false, false, "Contexts/PveMap",
                  "Contexts/Pve"},
             Case{"Contexts/PveResult", GameOverType::Lost, 3, false, true, "Contexts/PveMap",
                  "Contexts/Pve"},
             Case{"Contexts/PveResult", GameOverType::Won, 15, true, true, "Contexts/Story", ""},
             Case{"Contexts/PveResult", GameOverType::Won, 15, false, false, "Contexts/PveMap",
                  "Contexts/Pve"},
             Case{"Contexts/PvpResult", GameOverType::Won, 0, false, false, "Contexts/Pvp", ""},
             Case{"Contexts/PvpResult", GameOverType::Draw, 0, false, true, "Contexts/Pvp", ""},
         }) {
        SCOPED_TRACE(std::string(c.context) + (c.backKey ? " back key -> " : " button -> ") + c.leadsTo);
        GameOptionsManager* options = GameOptionsManager::Instance();
        const bool pve = std::string(c.context) == "Contexts/PveResult";
        options->PvE = {pve, false};
        options->GameOverResult = c.result;
        options->PreviousLevelId = c.previousLevel;
        options->PreviousLevelJustCompleted = c.justCompleted;
        // Every case has a reward to show, so leaving is also tested with a filled reward list.
        options->MatchResultRewards = {{"coins", 10}};
        manager->RequestContextChange("Contexts/MainMenu");
        SettleOn("Contexts/MainMenu");
        manager->RequestContextChange(c.context);
        SettleOn(c.context);
        const std::string root =
            "ResultCanvas/" + std::string(c.context).substr(std::string("Contexts/").size());
        // The press needs a frame before the release is injected, or the key might never be seen
        // as down. The release is picked up by the first frame that SettleOn runs.
        if (c.backKey) {
            rt::Input::InjectKey(rt::KeyCode::Escape, true);
            app->Step(1.0f / 60);
            rt::Input::InjectKey(rt::KeyCode::Escape, false);
        } else {
            Tap(root + "/Panel/Continue button");
            // A fatal failure inside Tap ends just that helper. Without this check the test would
            // go on waiting for a context change that no click has asked for.
            ASSERT_FALSE(HasFatalFailure());
        }
        SettleOn(c.leadsTo);
        // Nothing left queued takes the client elsewhere.
        for (int i = 0; i < 30; ++i) app->Step(1.0f / 60);
        EXPECT_EQ(manager->CurrentContext(), c.leadsTo);
        if (*c.previous) {
            // The history must hold the PvE menu under the map, so that going back from the map
            // leads there and not to the finished match's result.
            EXPECT_EQ(manager->PreviousContext(), c.previous);
        }
    }
}

}  // namespace

// The result screens' row templates as the lists copy them: the quest row's compact form lists each reward
// of its slot with its amount (copying its reward piece when it has more), the mission and achievement rows
// show their icon and size themselves on every redraw, and a claimed achievement row hides its pieces.
TEST_F(ShippedResultScreensTest, TheResultRowsShowTheirIconRewardsAndHeight) {
    GameOptionsManager::Instance()->PvE = {false, false};
    manager->RequestContextChange("Contexts/PvpResult");
    SettleOn("Contexts/PvpResult");
    auto* pvp = rt::GameObject::Find("ResultCanvas/PvpResult")->GetComponent<PvpResultScreen>();
    ASSERT_NE(pvp, nullptr);
    ASSERT_NE(pvp->_dailyQuestsElementPrefab.Get(), nullptr);
    // Copies the template into the list's own container, the way the type comment above describes
    // the lists doing it, so the row is tested under its real parent.
    auto* quest = rt::Instantiate(pvp->_dailyQuestsElementPrefab->GetGameObject(), pvp->_questContainer.Get())
                      ->GetComponent<DailyQuestElement>();
    ASSERT_NE(quest, nullptr);
    // The copy is switched on by hand, since a copy takes over the active state of its template.
    quest->GetGameObject()->SetActive(true);
    ASSERT_TRUE(quest->m_IsInResultScreen);
    ASSERT_NE(quest->_rewardSection.Get(), nullptr);
    ASSERT_NE(quest->_questIcon.Get(), nullptr);
    // Collects the amounts of the active reward pieces in child order. Hidden pieces and children
    // without the component are passed over, so the result is what a player would see.
    auto shown = [&] {
        std::vector<std::string> amounts;
        for (int k = 0; k < quest->_rewardSection->GetChildCount(); ++k) {
            auto* e = quest->_rewardSection->GetChild(k)->GetGameObject()->GetComponent<ImageTextElement>();
            if (e && e->GetGameObject()->IsActiveSelf()) amounts.push_back(e->m_text->GetText());
        }
        return amounts;
    };
    DailyQuestElement::DailyQuestElementData data;
    data.m_rewardsInfo.resize(3);
    // Gives the amounts 5, 10 and 15. They differ, so a copied piece that kept the first one's
    // text would be noticed.
    for (int i = 0; i < 3; ++i) data.m_rewardsInfo[i].AmountMin = 5 * (i + 1);
    quest->SetDailyQuestData(data);
    EXPECT_TRUE(quest->_rewardSection->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(shown(), (std::vector<std::string>{"5", "10", "15"}));
    // Fewer rewards on the same row: the pieces added for the longer list must no longer show.
    data.m_rewardsInfo.resize(1);
    quest->SetDailyQuestData(data);
    EXPECT_EQ(shown(), std::vector<std::string>{"5"});
    // Without rewards the whole section is hidden, not just its pieces.
    data.m_rewardsInfo.clear();
    quest->SetDailyQuestData(data);
    EXPECT_FALSE(quest->_rewardSection->GetGameObject()->IsActiveSelf());

    auto* row = rt::Instantiate(pvp->_achievementsElementPrefab->GetGameObject(), pvp->_achievementContainer.Get())
                    ->GetComponent<AchievementElement>();
    ASSERT_NE(row, nullptr);
    row->GetGameObject()->SetActive(true);
    ASSERT_NE(row->_questIcon.Get(), nullptr);
    ASSERT_NE(row->_height.Get(), nullptr);
    // The row is given this object's address, so it is kept in the test's scope until the last use
    // of the row.
    const AchievementDescription achievement(1, "ACH_Test", "", "Play", "", "key", "10", "", "", "", "",
                                             "Achievement_Win");
    auto* rect = rt::RectTransform::From(row->GetTransform());
    // The height is first set to 1, so the 140 found afterwards must come from the redraw and not
    // from the template.
    rect->SetSizeDelta({rect->GetSizeDelta().x, 1.0f});
    row->SetAchievementData({&achievement, 3, true, true});
    EXPECT_FLOAT_EQ(rect->GetSizeDelta().y, 140.0f);
    EXPECT_NE(row->_questIcon->GetSprite(), nullptr);
    int claims = 0;
    // The counter shows that one claim calls the callback exactly once. It is captured by
    // reference and lives as long as the test uses the row.
    row->OnClaim = [&] { ++claims; };
    row->ClaimRewards();
    EXPECT_EQ(claims, 1);
    ASSERT_NE(row->_root.Get(), nullptr);
    EXPECT_FALSE(row->_root->IsActiveSelf());
}
