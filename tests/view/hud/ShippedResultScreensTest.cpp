// The shipped context tree and result-screen scene: a result context requested as the HUD requests it
// loads the scene and opens its screen, filled from the session values.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "RectTransform.h"
#include "SceneManager.h"
#include "content/boot/ProgressSlider.h"
#include "content/data/GameOptionsManager.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "input/Input.h"
#include "ui/framework/contexts/ContextManager.h"
#include "ui/framework/contexts/FocusGroup.h"
#include "view/hud/PveResultScreen.h"
#include "view/hud/PvpResultScreen.h"

namespace {

using namespace CobbalEngine::Core;
using ProjectVantor::View::PveResultScreen;
using ProjectVantor::View::PvpResultScreen;
using GameOverType = GameOptionsManager::GameOverType;

// Answers as a player who has finished the tutorial, accepted EULA version 1 and stands in chapter
// 1; other questions keep the null manager's answers. SetUp registers it before the first step and
// then expects the client to arrive at the main menu.
class ReadyPlayer : public NullPlayerResourcesManager {
    RT_OBJECT(ReadyPlayer, BaseScriptableService, "Tests.ResultScreens.ReadyPlayer")
public:
    bool LastTutorialLevelBeforeMainMenuCompleted() override { return true; }
    uint32_t GetEulaVersionAccepted() override { return 1; }
    int32_t GetCurrentChapter() override { return 1; }
};

class ShippedResultScreensTest : public ::testing::Test {
protected:
    // The order matters: the client types are registered before scene 0 is loaded, and the player
    // manager is replaced before the first Step. A fatal failure here makes gtest skip the test
    // body, so a test can rely on manager being set and on starting from the main menu.
    void SetUp() override {
        app = std::make_unique<rt::Application>();
        ProjectVantor::RegisterClientTypes();
        ProgressSlider::ResetStatics();
        FocusGroup::ClearFocusStack();
        ASSERT_TRUE(rt::SceneManager::LoadScene(0));
        ServicesManager::Instance()->RegisterService<IPlayerResourcesManager>(
            rt::CreateInstance<ReadyPlayer>());
        manager = dynamic_cast<ContextManager*>(ServicesManager::Get<IContextManager>());
        ASSERT_NE(manager, nullptr);
        SettleOn("Contexts/MainMenu");
    }
    // The slider's statics and the focus stack outlive the application, so they are reset both
    // before and after a test. The application goes first and the object table is emptied last.
    void TearDown() override {
        ProgressSlider::ResetStatics();
        FocusGroup::ClearFocusStack();
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    // Steps until the context is current and its transition is over, for at most 600 steps of 1/60
    // s, which is ten simulated seconds. The name alone is not enough to stop on, because a
    // transition can still be running under it.
    void SettleOn(const std::string& context) {
        for (int i = 0; i < 600 && (manager->CurrentContext() != context || manager->InContextTransition());
             ++i)
            app->Step(1.0f / 60);
        ASSERT_EQ(manager->CurrentContext(), context);
    }
    // Expected texts come from the registered localization service, so the checks do not depend on
    // the wording of one language.
    static std::string Localized(const char* key) {
        return ServicesManager::Get<ILocalizationManager>()->GetLocalizedText(key);
    }
    std::unique_ptr<rt::Application> app;
    // Borrowed from the ServicesManager and looked up again in each SetUp; the fixture does not
    // delete it.
    ContextManager* manager = nullptr;
};

TEST_F(ShippedResultScreensTest, ResultContextsOpenTheirScreensWithTheOutcomeAndRewards) {
    struct Case {
        const char* context;
        GameOverType result;
        const char* headerKey;
    };
    // The PvP screen is opened, left and opened again with another outcome, so a header kept from
    // the draw would fail the third case.
    for (const Case& c : {Case{"Contexts/PvpResult", GameOverType::Draw, "menu_result_draw"},
                          Case{"Contexts/PveResult", GameOverType::Won, "menu_result_win"},
                          Case{"Contexts/PvpResult", GameOverType::Lost, "menu_result_lose"}}) {
        SCOPED_TRACE(c.context);
        GameOptionsManager* options = GameOptionsManager::Instance();
        // The session values have to be in place before the context is requested, since the screen
        // takes its texts from them.
        options->PvE = {std::string(c.context) == "Contexts/PveResult", false};
        options->GameOverResult = c.result;
        options->TrophiesGained = -4;
        options->MatchResultRewards = {{"coins", 25}, {"gems", 3}};
        // Passing through the main menu makes each case enter its result context afresh instead of
        // from the previous case's result.
        manager->RequestContextChange("Contexts/MainMenu");
        SettleOn("Contexts/MainMenu");
        manager->RequestContextChange(c.context);
        SettleOn(c.context);
        // The screen's root object is named after the context without its prefix:
        // "Contexts/PvpResult" gives "PvpResult".
        rt::GameObject* root =
            rt::GameObject::Find(std::string(c.context).substr(std::string("Contexts/").size()));
        ASSERT_NE(root, nullptr);
        const rt::Text* header = nullptr;
        std::vector<rt::Ref<ProjectVantor::View::ImageTextElement>> rows;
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
            // The one PvE case is a win, which counts as one objective reached out of one.
            EXPECT_EQ(pve->_objectiveCount->GetText(), "1/1");
        }
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->GetText(), Localized(c.headerKey));
        // Two rewards were set, so rows 0 and 1 carry 25 and 3 in that order, and the third row,
        // with no reward to show, must be hidden.
        ASSERT_GE(rows.size(), 3u);
        EXPECT_EQ(rows[0]->m_text->GetText(), "25");
        EXPECT_EQ(rows[1]->m_text->GetText(), "3");
        EXPECT_FALSE(rows[2]->GetGameObject()->IsActiveSelf());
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
    // Level 15 won leads to the story only with justCompleted set; with it false the same win
    // leads to the map, as the loss of level 3 does. The first two cases differ only in button
    // against back key.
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
        options->MatchResultRewards = {{"coins", 10}};
        manager->RequestContextChange("Contexts/MainMenu");
        SettleOn("Contexts/MainMenu");
        manager->RequestContextChange(c.context);
        SettleOn(c.context);
        const std::string root =
            "ResultCanvas/" + std::string(c.context).substr(std::string("Contexts/").size());
        if (c.backKey) {
            // The key is down for exactly one step; its release is seen by the first step that
            // SettleOn takes.
            rt::Input::InjectKey(rt::KeyCode::Escape, true);
            app->Step(1.0f / 60);
            rt::Input::InjectKey(rt::KeyCode::Escape, false);
        } else {
            rt::GameObject* button = rt::GameObject::Find(root + "/Panel/Continue button");
            ASSERT_NE(button, nullptr);
            // Corners 0 and 2 lie opposite each other, so their midpoint is the button's centre:
            // (100, 40) and (300, 80) give (200, 60).
            std::array<rt::Vector3, 4> corners{};
            button->GetComponent<rt::RectTransform>()->GetWorldCorners(corners);
            rt::Input::InjectMousePosition(
                {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
            // The pointer gets a step over the button before the press, and the press gets one
            // before the release, so the click arrives as separate frames.
            app->Step(1.0f / 60);
            rt::Input::InjectMouseButton(0, true);
            app->Step(1.0f / 60);
            rt::Input::InjectMouseButton(0, false);
        }
        SettleOn(c.leadsTo);
        // Nothing left queued takes the client elsewhere.
        for (int i = 0; i < 30; ++i) app->Step(1.0f / 60);
        EXPECT_EQ(manager->CurrentContext(), c.leadsTo);
        // An empty string begins with its terminating zero, so the dereference is false and the
        // history check is skipped.
        if (*c.previous) EXPECT_EQ(manager->PreviousContext(), c.previous);
    }
}

}  // namespace
