// A new offline player in the real client: boot, accept the agreement on the boot screen, and go
// through the first tutorial steps; then a restart resumes the tutorial from its checkpoint.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "KeyValueStore.h"
#include "LogCapture.h"
#include "Resources.h"
#include "SceneManager.h"
#include "content/boot/ProgressSlider.h"
#include "engine/core/IContextManager.h"
#include "engine/core/IPlayerResourcesManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/events/IGameplayEventManager.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "lobby/offline/lobby/OfflineLobbyLinks.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/ui/TutorialDialog.h"
#include "progression/tutorial/ui/TutorialOverlay.h"
#include "ui/Button.h"

namespace {

using namespace CobbalEngine::Core;

class FirstTimeTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("first-tutorial-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        rt::KeyValueStore::ResetDefault((dir_ / "prefs.json").string());
    }
    void TearDown() override {
        Stop();
        rt::KeyValueStore::ResetDefault((dir_ / "after.json").string());
        std::filesystem::remove_all(dir_);
    }
    // The client as it starts: registration, the application, build scene 0.
    void Start() {
        ProjectVantor::RegisterClientTypes();
        ProgressSlider::ResetStatics();
        ProjectVantor::MobileLobby::FakeMobileLobby::SetInstance(nullptr);
        app_ = std::make_unique<rt::Application>();
        ASSERT_TRUE(rt::SceneManager::LoadScene(0));
    }
    void Stop() {
        if (!app_) return;
        ProjectVantor::MobileLobby::FakeMobileLobby::SetInstance(nullptr);
        rt::Resources::UnloadAll();
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Step(1.0f / 60);
    }
    template <class F>
    bool FramesUntil(F done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Frames(1);
        return done();
    }
    std::string Context() {
        auto* contexts = ServicesManager::Get<IContextManager>();
        return contexts ? contexts->CurrentContext() : std::string();
    }
    TutorialManager* Tutorials() {
        return dynamic_cast<TutorialManager*>(ServicesManager::Get<ITutorialManager>());
    }
    IPlayerResourcesManager* Player() { return ServicesManager::Get<IPlayerResourcesManager>(); }

    // The player taps the guide's dialog until the tutorial is past `step`; false when it never moves on.
    bool TapThroughDialogAt(Tutorial* tutorial, int step) {
        if (!FramesUntil([&] { return tutorial->CurrentStepIndex() == step && TutorialDialog::Instance() &&
                                      TutorialDialog::Instance()->State() == MENU_STATE::Opened; }))
            return false;
        for (int taps = 0; taps < 10 && tutorial->CurrentStepIndex() == step; ++taps) {
            rt::GameObject* close = TutorialDialog::Instance()->_closeButton->GetGameObject();
            close->GetComponent<rt::Button>()->Press();
            Frames(30);
        }
        return tutorial->CurrentStepIndex() > step;
    }

    // Boots a new player to the first tutorial: the agreement is accepted with two taps.
    void BootThroughTheAgreement() {
        Start();
        ProgressSlider* screen = rt::FindObjectOfType<ProgressSlider>();
        ASSERT_NE(screen, nullptr);
        // The agreement panel comes up once the assets are loaded.
        ASSERT_TRUE(FramesUntil([&] {
            return screen->AssetsLoaded() && screen->_eulaPanel && screen->_eulaPanel->IsActiveInHierarchy();
        }));
        // The player ticks the agreement and presses play (the widgets' own input handlers).
        screen->_acceptEulaToggle->SetIsOn(true);
        ASSERT_TRUE(screen->_eulaPlayGameButton->IsInteractable());
        screen->_eulaPlayGameButton->Press();
    }

    std::filesystem::path dir_;
    std::unique_ptr<rt::Application> app_;
};

TEST_F(FirstTimeTutorialTest, NewOfflinePlayerGoesThroughTheFirstTutorialSteps) {
    rt::LogCapture log;
    BootThroughTheAgreement();
    ASSERT_TRUE(FramesUntil([&] { return Context() == "Contexts/Game"; })) << "context: " << Context();
    TutorialManager* tutorials = Tutorials();
    ASSERT_NE(tutorials, nullptr);
    EXPECT_TRUE(tutorials->HasTutorialBeenLoaded());
    EXPECT_FALSE(tutorials->GetTutorialSessionId().empty());
    Tutorial* first = tutorials->GetTutorialById(100);
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(TapThroughDialogAt(first, 2)) << "the welcome waits for the player's taps";
    ASSERT_TRUE(FramesUntil([&] { return first->CurrentStepIndex() == 5; }));
    EXPECT_TRUE(first->IsCurrentlyActive());
    ASSERT_NE(TutorialOverlay::Instance(), nullptr);
    EXPECT_EQ(TutorialOverlay::Instance()->State(), MENU_STATE::Opened) << "the play zone is shown";
    EXPECT_TRUE(log.Has("Starting tutorial Tutorial_FirstMatch(Clone)"));
    EXPECT_TRUE(log.Has("Tutorial: Tutorial_FirstMatch | Begin step 2 : FirstMatch_Welcome"));
    EXPECT_EQ(Player()->GetLastCheckpointTutorialStep(), 106);

    // The player plays a card: the tutorial ends, is completed and its completion reaches the record.
    auto* bus = ServicesManager::Get<IGameplayEventManager>();
    bus->FireEvent(GameplayEvent::CardPlayed, {});
    EXPECT_FALSE(first->IsCurrentlyActive());
    Frames(2);
    ASSERT_NE(TutorialDialog::Instance()->CurrentSpeechBubble(), nullptr);
    EXPECT_FALSE(TutorialDialog::Instance()->CurrentSpeechBubble()->ShownText().empty())
        << "the last page stays on screen";
    EXPECT_TRUE(Player()->IsTutorialCompleted(100));
    EXPECT_EQ(Player()->GetTutorialVersion(100), 1);
    EXPECT_EQ(Player()->GetLastCheckpointTutorialStep(), -1);
    for (const auto& line : log.Lines()) EXPECT_NE(line.type, rt::LogType::Exception) << line.text;
}

TEST_F(FirstTimeTutorialTest, RestartResumesTheFirstTutorialAtItsCheckpoint) {
    BootThroughTheAgreement();
    ASSERT_TRUE(FramesUntil([&] { return Tutorials() && Tutorials()->GetTutorialById(100); }));
    ASSERT_TRUE(TapThroughDialogAt(Tutorials()->GetTutorialById(100), 2));
    ASSERT_TRUE(FramesUntil([&] { return Tutorials()->GetTutorialById(100)->CurrentStepIndex() == 5; }));
    const std::string session = Tutorials()->GetTutorialSessionId();
    Stop();

    rt::LogCapture log;
    Start();
    ASSERT_TRUE(FramesUntil([&] { return Tutorials() && Tutorials()->HasTutorialBeenLoaded(); }));
    Tutorial* first = Tutorials()->GetTutorialById(100);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsCurrentlyActive());
    EXPECT_TRUE(first->IsRecoveryMode());
    EXPECT_EQ(first->CurrentStepIndex(), 5)
        << "checkpoint 106 resumes tutorial 106 / 100 * 100 at its step 106";
    EXPECT_EQ(Tutorials()->GetTutorialSessionId(), session);
}

// The shipped collection through the real look-ups: every tutorial and step asset is found, and the offline
// lobby learns the last level before the main menu from it.
TEST_F(FirstTimeTutorialTest, ShippedCollectionLoadsWhole) {
    Start();
    Frames(1);
    TutorialManager* tutorials = Tutorials();
    ASSERT_NE(tutorials, nullptr);
    ASSERT_EQ(tutorials->m_tutorialCollections.size(), 1u);
    const TutorialCollection* collection = tutorials->m_tutorialCollections[0].Get();
    ASSERT_NE(collection, nullptr);
    for (const auto* list : {&collection->m_tutorials, &collection->m_inactiveTutorials})
        for (const auto& tutorial : *list) {
            ASSERT_TRUE(tutorial);
            EXPECT_EQ(tutorial->m_tutorialId % 100, 0) << tutorial->GetName();
            EXPECT_FALSE(tutorial->m_tutorialSteps.empty()) << tutorial->GetName();
            for (size_t i = 0; i < tutorial->m_tutorialSteps.size(); ++i)
                EXPECT_TRUE(tutorial->m_tutorialSteps[i]) << tutorial->GetName() << " step " << i;
        }
    ASSERT_TRUE(collection->m_lastTutorialUsingSessionId);
    auto& links = ProjectVantor::MobileLobby::OfflineLobbyLinks::Current();
    ASSERT_TRUE(links.tutorialCollectionCount && links.lastLevelBeforeMainMenu && links.tutorialIdAndVersion);
    EXPECT_EQ(links.tutorialCollectionCount(), 1);
    EXPECT_EQ(links.lastLevelBeforeMainMenu(1), std::optional<int32_t>(1));
    EXPECT_EQ(links.lastLevelBeforeMainMenu(2), std::nullopt);
    EXPECT_EQ(links.tutorialIdAndVersion(collection->m_tutorials[0].Get()),
              (std::pair<int32_t, int32_t>{100, 1}));
}

}  // namespace
