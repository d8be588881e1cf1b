/*
 * Drives the boot screen frame by frame against fake services and checks the bar, its label, the
 * log and the context requested at the end. The fixture registers fakes for contexts, player,
 * assets and the lobby connection; a test can add fake bundles or a fake tutorial service. A test
 * sets plain fields on the fakes, builds the screen, steps the application, then reads back
 * counters and widgets. Progress comes from tasks the test holds, so a phase can be stopped at an
 * exact fraction. Registrations and static state outlive a fixture, so they are put back around
 * every test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "LogCapture.h"
#include "RectTransform.h"
#include "Reflection.h"
#include "content/assets/ResourcesAssetManager.h"
#include "boot/ProgressSlider.h"
#include "content/levels/GameOptionsManager.h"
#include "engine/core/LoadingTimesTools.h"
#include "engine/core/NullContextManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/NullTutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "engine/tasks/AsyncTask.h"
#include "engine/tasks/TransferRetries.h"
#include "ui/framework/menus/AcceptDownloadPopup.h"
#include "tutorialdefinitions/TutorialCollection.h"
#include "ui/framework/menus/BootBundles.h"

namespace boot_test {
namespace {

using namespace CobbalEngine::Core;

// Stores context requests in order, duplicates included, and changes no context. Comparing the
// whole vector therefore proves both the target and that it was requested just once.
class RecordingContexts : public NullContextManager {
    RT_OBJECT(RecordingContexts, BaseScriptableService, "Tests.Boot.RecordingContexts")
public:
    std::vector<std::string> requests;
    void RequestContextChange(std::string_view c) override { requests.emplace_back(c); }
};
RT_OBJECT_JSON(RecordingContexts)

class FakePlayer : public NullPlayerResourcesManager {
    RT_OBJECT(FakePlayer, BaseScriptableService, "Tests.Boot.FakePlayer")
public:
    bool lobby = false;
    // Written by the test or by the screen through the setter overload. With lobby false the
    // screen sets it itself; with lobby true it stays false until the test plays the server's
    // part.
    bool received = false;
    bool tutorialDone = true;
    uint32_t eula = 1;
    int payloadAnnouncements = 0;
    int loads = 0;
    std::vector<int32_t> levelsDone;
    bool ShouldConnectToLobby() override { return lobby; }
    bool HasReceivedPlayerData() override { return received; }
    void HasReceivedPlayerData(bool r) override { received = r; }
    bool LastTutorialLevelBeforeMainMenuCompleted() override { return tutorialDone; }
    uint32_t GetEulaVersionAccepted() override { return eula; }
    void SetEulaVersionAccepted(uint32_t v) override { eula = v; }
    void AddLobbyDataPayloadTasks() override { ++payloadAnnouncements; }
    void LoadPlayer() override { ++loads; }
    // Matches the id exactly as the caller passes it, sign included, so levelsDone has to hold ids
    // in the form the screen asks for.
    bool IsLevelDone(int32_t id) override {
        return std::find(levelsDone.begin(), levelsDone.end(), id) != levelsDone.end();
    }
};
RT_OBJECT_JSON(FakePlayer)

class FakeAssets : public ResourcesAssetManager {
    RT_OBJECT(FakeAssets, BaseScriptableService, "Tests.Boot.FakeAssets")
public:
    int all = 0;
    int tutorial = 0;
    void LoadAll() override { ++all; }
    void LoadTutorialOnly() override { ++tutorial; }
};
RT_OBJECT_JSON(FakeAssets)

class FakeTutorials : public NullTutorialManager {
    RT_OBJECT(FakeTutorials, BaseScriptableService, "Tests.Boot.FakeTutorials")
public:
    // Stays -1 until a collection is requested, which tells "never asked" apart from any real id.
    int loadedCollection = -1;
    TutorialCollection* collection = rt::CreateInstance<TutorialCollection>();
    TutorialCollection* GetCurrentTutorialCollection() override { return collection; }
    void LoadTutorialCollection(int32_t id) override { loadedCollection = id; }
};
RT_OBJECT_JSON(FakeTutorials)

struct BundleFlags {
    bool started = false, skipped = false, finished = false, audio = false, popup = false, accepted = false;
    int64_t sizeKB = 0;
    int unloads = 0;
};

// Holds no state of its own: getters read and setters write through the pointer. The flags must
// outlive every instance.
class FakeBundles : public BootBundles {
public:
    explicit FakeBundles(BundleFlags* f) : f_(f) {}
    bool isDownloadingStarted() const override { return f_->started; }
    bool isDownloadingSkipped() const override { return f_->skipped; }
    bool isDownloadingFinished() const override { return f_->finished; }
    bool isAudioDownloadingStarted() const override { return f_->audio; }
    bool ShowAcceptDownloadPopup() const override { return f_->popup; }
    void ShowAcceptDownloadPopup(bool show) override { f_->popup = show; }
    int64_t DataSizeToDownloadInKB() const override { return f_->sizeKB; }
    void AcceptedToDownloadMoreData(bool a) override { f_->accepted = a; }
    int32_t TutorialID() const override { return 1; }
    void UnloadAllBundles() override { ++f_->unloads; }

private:
    BundleFlags* f_;
};

class FakeBundlesSource final : public BootBundlesSource {
public:
    explicit FakeBundlesSource(BundleFlags* f) : f_(f) {}
    // Each call builds a new object over the same flags, so state set by the test is kept however
    // often the source is asked.
    std::unique_ptr<BootBundles> Make() override { return std::make_unique<FakeBundles>(f_); }

private:
    BundleFlags* f_;
};

class LobbyConnectionFlag final : public BootLobbyConnection {
public:
    explicit LobbyConnectionFlag(const bool& connected) : connected_(connected) {}
    bool IsConnectedToLobby() override { return connected_; }

private:
    // A reference rather than a copy, so a test can connect the lobby in the middle of a run by
    // changing the fixture's flag. The flag must outlive the registration.
    const bool& connected_;
};

// A task whose progress and end the test decides.
class HeldTask : public CobbalEngine::Tasks::AsyncTask {
public:
    float value = 0;
    float progress() const override { return value; }
    std::any result() const override { return {}; }
    // Only marks the task as running. As OnExecute does nothing, the task stays in that state
    // until the test calls Finish().
    void Init() override { SetStatus(Status::Running); }
    void OnExecute() override {}
    void Dispose() override {}
    void Finish() { SetStatus(Status::Success); }
};

class ProgressSliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<rt::Application>();
        ProjectVantor::RegisterClientTypes();
        // Clears static screen state such as the context override and the lobby flags, which an
        // earlier test could have left set. A test that needs an override sets it after this
        // point.
        ProgressSlider::ResetStatics();
        // The lobby stays unconnected unless a test says otherwise; the bundles are the registered service's.
        savedConnection_ = BootLobbyConnection::Register(std::make_unique<LobbyConnectionFlag>(connected_));
        auto* services = ServicesManager::Instance();
        // The fakes are kept as raw pointers and the fixture never deletes them; DestroyAll() in
        // TearDown ends their life.
        contexts_ = rt::CreateInstance<RecordingContexts>();
        services->RegisterService<IContextManager>(contexts_);
        player_ = rt::CreateInstance<FakePlayer>();
        services->RegisterService<IPlayerResourcesManager>(player_);
        assets_ = rt::CreateInstance<FakeAssets>();
        services->RegisterService<IAssetManager>(assets_);
    }
    void TearDown() override {
        // The fake source and the fake connection point into this fixture, so the previous ones go
        // back before its members are destroyed. The application is then released before the
        // object table is emptied.
        if (savedSource_) BootBundlesSource::Register(std::move(*savedSource_));
        BootLobbyConnection::Register(std::move(savedConnection_));
        ProgressSlider::ResetStatics();
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    void UseBundles() {
        auto replaced = BootBundlesSource::Register(std::make_unique<FakeBundlesSource>(&flags_));
        // Keeps only the first replaced source. A second call would get back the fake from the
        // first one, and saving that would put a fake in place after the test.
        if (!savedSource_) savedSource_ = std::move(replaced);
    }
    // The boot screen: bar, label, EULA panel with its toggle and button, consent popup.
    ProgressSlider* Screen() {
        auto* root = rt::GameObject::Create("BootScreen");
        root->AddComponent<rt::RectTransform>();
        auto* sliderObject = rt::GameObject::Create("Bar");
        sliderObject->AddComponent<rt::RectTransform>()->SetParent(root->GetTransform(), false);
        auto* slider = sliderObject->AddComponent<rt::Slider>();
        // With a range of 0 to 100 the slider value is the percentage itself, so Bar() can be
        // compared directly with the number in the label.
        slider->SetMinValue(0);
        slider->SetMaxValue(100);
        auto* labelObject = rt::GameObject::Create("Label");
        labelObject->AddComponent<rt::RectTransform>()->SetParent(root->GetTransform(), false);
        auto* panel = rt::GameObject::Create("Eula");
        panel->AddComponent<rt::RectTransform>()->SetParent(root->GetTransform(), false);
        auto* toggleObject = rt::GameObject::Create("Accept");
        toggleObject->AddComponent<rt::RectTransform>()->SetParent(panel->GetTransform(), false);
        auto* playObject = rt::GameObject::Create("Play");
        playObject->AddComponent<rt::RectTransform>()->SetParent(panel->GetTransform(), false);
        auto* popupObject = rt::GameObject::Create("Consent");
        popupObject->AddComponent<rt::RectTransform>()->SetParent(root->GetTransform(), false);
        auto* popup = popupObject->AddComponent<AcceptDownloadPopup>();
        auto* messageObject = rt::GameObject::Create("Message");
        messageObject->AddComponent<rt::RectTransform>()->SetParent(popupObject->GetTransform(), false);
        popup->_mainMessage = messageObject->AddComponent<rt::RichText>();
        // The button sits on the popup's own object, so deactivating that object hides both
        // together.
        popup->_button = popupObject->AddComponent<rt::Button>();

        // The widgets are wired after the component is added but before any Step(), so tests must
        // not step until Screen() returns.
        auto* screen = root->AddComponent<ProgressSlider>();
        screen->_contextToLoadAfterSlidingEnds = "MainMenu";
        screen->_gameContext = "Game";
        screen->_slider = slider;
        screen->_sliderValueLabel = labelObject->AddComponent<rt::RichText>();
        screen->_eulaPanel = panel;
        screen->_acceptEulaToggle = toggleObject->AddComponent<rt::Toggle>();
        screen->_eulaPlayGameButton = playObject->AddComponent<rt::Button>();
        screen->acceptDownloadPopup = popup;
        screen_ = screen;
        return screen;
    }
    // Steps the application at a fixed sixtieth of a second, so a test counts frames and does not
    // depend on the clock.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Step(1.0f / 60);
    }
    float Bar() const { return screen_->_slider->GetValue(); }
    std::string Label() const { return screen_->_sliderValueLabel->GetText(); }
    // Puts a held task into the manager used for audio, bundles and loading alike. Which part of
    // the bar it moves depends on the bundle flags and the phase reached. The caller shares
    // ownership and can change the progress later.
    std::shared_ptr<HeldTask> StartBundleTask() {
        auto task = std::make_shared<HeldTask>();
        ServicesManager::Instance()->m_bundlesInitialLoadingTasksManager.StartTask(task, false);
        return task;
    }

    std::unique_ptr<rt::Application> app_;
    RecordingContexts* contexts_ = nullptr;
    FakePlayer* player_ = nullptr;
    FakeAssets* assets_ = nullptr;
    ProgressSlider* screen_ = nullptr;
    BundleFlags flags_;
    bool connected_ = false;
    std::unique_ptr<BootLobbyConnection> savedConnection_;
    // The optional tells "nothing was replaced" from "the replaced source was null"; in the second
    // case TearDown still has to put the null back.
    std::optional<std::unique_ptr<BootBundlesSource>> savedSource_;
};

TEST_F(ProgressSliderTest, WithoutLobbyOrBundlesTheFirstFrameGoesToTheMainMenu) {
    rt::LogCapture log;
    Screen();
    Frames(1);
    EXPECT_TRUE(log.Has("Not connecting to a lobby due to interface configuration."));
    EXPECT_TRUE(player_->received);
    EXPECT_EQ(player_->payloadAnnouncements, 1);
    EXPECT_EQ(Bar(), 100);
    EXPECT_EQ(Label(), "100%");
    EXPECT_EQ(contexts_->requests, (std::vector<std::string>{"MainMenu"}));
    // Further frames must not ask for the context again once the boot has ended.
    Frames(5);
    EXPECT_EQ(contexts_->requests.size(), 1u);
}

TEST_F(ProgressSliderTest, TheResultScreensOverrideTakesThePlaceOfTheMainMenu) {
    ProgressSlider::m_contextToLoadAfterSlidingEndsOverride = "Results";
    Screen();
    Frames(1);
    EXPECT_EQ(contexts_->requests, (std::vector<std::string>{"Results"}));
}

TEST_F(ProgressSliderTest, TheLobbyIsSeenFirstThenThePlayerRecord) {
    player_->lobby = true;
    bool& connected = connected_;
    rt::LogCapture log;
    Screen();
    Frames(5);
    EXPECT_TRUE(log.Has("[ProgressSlider] Waiting for the lobby connection."));
    EXPECT_EQ(Label(), "Connecting to the server...") << "the wait is on the screen, not only in the log";
    EXPECT_EQ(Bar(), 0);
    EXPECT_TRUE(contexts_->requests.empty());
    connected = true;
    // One frame notices the connection only. The player record is a separate step, so its static
    // flag must still be false here.
    Frames(1);
    EXPECT_TRUE(ProgressSlider::_connectedToLobby);
    EXPECT_FALSE(ProgressSlider::_hasReceivedPlayerData);
    Frames(3);
    EXPECT_TRUE(log.Has("[ProgressSlider] Connected to the lobby; waiting for the player record."));
    EXPECT_EQ(Label(), "Loading your profile...");
    EXPECT_TRUE(contexts_->requests.empty());
    player_->received = true;
    // The first frame after the record arrives sets the static flag; the label and the context
    // request are checked one frame later.
    Frames(1);
    EXPECT_TRUE(ProgressSlider::_hasReceivedPlayerData);
    Frames(1);
    EXPECT_EQ(Label(), "100%") << "the percentage comes back once the record is there";
    EXPECT_EQ(contexts_->requests, (std::vector<std::string>{"MainMenu"}));
}

TEST_F(ProgressSliderTest, WithoutAPlayerResourcesServiceTheScreenSaysTheRecordCannotBeRead) {
    // Takes the place of the FakePlayer registered in SetUp, so changes to player_ would have no
    // effect in this test.
    ServicesManager::Instance()->RegisterService<IPlayerResourcesManager>(
        rt::CreateInstance<NullPlayerResourcesManager>());
    rt::LogCapture log;
    Screen();
    Frames(5);
    EXPECT_TRUE(log.HasFragment("[ProgressSlider] No player-resources service is configured"));
    EXPECT_EQ(Bar(), 100) << "the content is loaded";
    EXPECT_EQ(Label(), "Your profile cannot be read. Please restart the game.");
    EXPECT_TRUE(contexts_->requests.empty()) << "the boot cannot go past the agreement";
}

TEST_F(ProgressSliderTest, TheBarWalksConsentAudioBundlesAndLoading) {
    UseBundles();
    flags_.popup = true;
    flags_.sizeKB = 1250;
    Screen();
    Frames(1);
    // The screen clears the request when it shows the popup, so the same request does not open it
    // again.
    EXPECT_FALSE(flags_.popup);
    EXPECT_TRUE(screen_->acceptDownloadPopup->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(screen_->acceptDownloadPopup->_mainMessage->GetText(),
              "The game needs 1.2 MB of extra content.\nDownload it now?");
    screen_->acceptDownloadPopup->_button->Press();
    EXPECT_TRUE(flags_.accepted);
    EXPECT_FALSE(screen_->acceptDownloadPopup->GetGameObject()->IsActiveSelf());

    // Audio: 0 to 5.
    flags_.audio = true;
    auto audio = StartBundleTask();
    audio->value = 0.4f;
    Frames(1);
    // Audio fills the first 5 points: 0.4 of 5 is 2.
    EXPECT_FLOAT_EQ(Bar(), 2.0f);
    EXPECT_EQ(Label(), "2%");

    // Bundles of a full download: 5 to 50 (the task now stands for the bundle downloads).
    flags_.started = true;
    auto& bundles = audio;
    bundles->value = 0.6f;
    Frames(1);
    EXPECT_EQ(screen_->TasksProgress(), 60);
    // The bundle phase covers 45 points starting at 5. A progress of 60 out of 100 gives 27 of
    // them, so the bar stands at 32.
    EXPECT_FLOAT_EQ(Bar(), 5 + 30 * 45 / 50.0f);
    EXPECT_EQ(Label(), "32%");
    bundles->value = 0.3f;  // the bar never moves back
    Frames(1);
    EXPECT_EQ(screen_->TasksProgress(), 60);

    flags_.finished = true;
    bundles->Finish();
    Frames(1);
    EXPECT_TRUE(screen_->AssetsDownloaded());
    EXPECT_EQ(assets_->all, 1);
    EXPECT_EQ(flags_.unloads, 1);
    // The progress kept from the bundles is dropped when the next phase begins. Since it never
    // goes down within a phase, the old 60 would otherwise hide the start of loading.
    EXPECT_EQ(screen_->TasksProgress(), 0);

    // Loading: 50 to 100.
    auto load = StartBundleTask();
    load->value = 0.5f;
    Frames(1);
    // Loading covers the upper half: 50 plus 0.5 of 50 is 75.
    EXPECT_FLOAT_EQ(Bar(), 75);
    EXPECT_EQ(Label(), "75%");
    EXPECT_TRUE(contexts_->requests.empty());
    load->Finish();
    Frames(1);
    EXPECT_TRUE(screen_->AssetsLoaded());
    EXPECT_EQ(player_->loads, 1);
    EXPECT_EQ(contexts_->requests, (std::vector<std::string>{"MainMenu"}));
}

// The content may name none of the bundles a load programme asks for: the boot goes on instead of waiting for
// a progress that nothing will make.
TEST_F(ProgressSliderTest, ALoadThatAsksForNothingDoesNotHoldTheBoot) {
    UseBundles();
    // Downloads are complete from the start and no task is ever started, so the phases have to end
    // without any progress to follow.
    flags_.started = flags_.finished = true;
    Screen();
    Frames(1);
    ASSERT_TRUE(screen_->AssetsDownloaded());
    EXPECT_EQ(assets_->all, 1);
    Frames(1);
    EXPECT_TRUE(screen_->AssetsLoaded());
    EXPECT_EQ(contexts_->requests, (std::vector<std::string>{"MainMenu"}));
}

TEST_F(ProgressSliderTest, TheLabelSaysSoWhileATransferKeepsFailing) {
    UseBundles();
    flags_.audio = true;
    Screen();
    auto audio = StartBundleTask();
    audio->value = 0.4f;
    // The mark reports a failing transfer for as long as it is set. It changes the label only; the
    // task and its progress are untouched.
    CobbalEngine::Tasks::TransferRetries::Mark failing;
    failing.Set(true);
    Frames(1);
    EXPECT_EQ(Label(), "The content server cannot be reached. Trying again...");
    EXPECT_FLOAT_EQ(Bar(), 2.0f);  // the bar keeps what was done
    failing.Set(false);
    Frames(1);
    EXPECT_EQ(Label(), "2%");
}

TEST_F(ProgressSliderTest, AnUnfinishedTutorialStartsItsFirstRemainingLevelBeforeTheMainMenu) {
    player_->tutorialDone = false;
    // Level 2 counts as done through its negated id. Level 1 has its first flag false and is
    // passed over, so 3 is the first one left and 4 is not reached.
    player_->levelsDone = {-2};
    auto* tutorials = rt::CreateInstance<FakeTutorials>();
    ServicesManager::Instance()->RegisterService<ITutorialManager>(tutorials);
    tutorials->collection->m_extraLevelsInfo = {{1, false, false}, {2, true, false}, {3, true, true}, {4, true, false}};
    Screen();
    Frames(1);
    EXPECT_TRUE(screen_->LoadTutorialAssetsOnly());
    EXPECT_EQ(tutorials->loadedCollection, 1);  // no bundle manager: collection 1
    EXPECT_EQ(contexts_->requests, (std::vector<std::string>{"Game"}));
    EXPECT_EQ(GameOptionsManager::Instance()->LevelId, 3);
    EXPECT_EQ(GameOptionsManager::Instance()->ChapterIndex, -1);
    EXPECT_EQ(GameOptionsManager::Instance()->PvE, (std::pair<bool, bool>{true, false}));
}

TEST_F(ProgressSliderTest, NoTutorialLevelLeftIsAnErrorAndTheScreenStays) {
    // No tutorial service with levels is registered here, so the search finds nothing to start.
    player_->tutorialDone = false;
    rt::LogCapture log;
    Screen();
    Frames(2);
    EXPECT_TRUE(log.Has(
        "[ProgressSlider.LaunchGameTutorial] levelIdToLoad not found, there is no remaining game level "
        "to load during the tutorial. IsTutorialBeforeMainMenuCompleted() should have returned true by "
        "now."));
    EXPECT_TRUE(contexts_->requests.empty());
}

TEST_F(ProgressSliderTest, TheEulaPanelWaitsForTheToggleAndThePlayButton) {
    using ProjectVantor::Services::LoadingTimesTools;
    // Version 0 means nothing was accepted yet, which brings up the panel. Accepting stores
    // version 1.
    player_->eula = 0;
    rt::LogCapture log;
    LoadingTimesTools::StartTimer(LoadingTimesTools::LoadingID::LAUNCH);
    // Proves that the timer runs before the screen exists; without this the later check could pass
    // on a timer that never started.
    ASSERT_TRUE(LoadingTimesTools::StartTime(LoadingTimesTools::LoadingID::LAUNCH));
    Screen();
    Frames(3);
    EXPECT_TRUE(screen_->_eulaPanel->IsActiveSelf());
    EXPECT_FALSE(LoadingTimesTools::StartTime(LoadingTimesTools::LoadingID::LAUNCH))
        << "launch time stops at the EULA";
    // Three frames have passed, yet the message must appear once: it is logged when the panel
    // opens, not on every frame of the wait.
    EXPECT_EQ(log.Count("[ProgressSlider] The EULA panel is shown: the boot waits for the player to accept "
                        "the agreement."),
              1);
    EXPECT_FALSE(screen_->_eulaPlayGameButton->IsInteractable());
    screen_->_acceptEulaToggle->SetIsOn(true);
    EXPECT_TRUE(screen_->_eulaPlayGameButton->IsInteractable());
    EXPECT_TRUE(contexts_->requests.empty());
    // Calls the handler directly instead of pressing the button, so this checks what accepting
    // does and not how the button is wired.
    screen_->StartTheGameAfterAcceptingEULA();
    EXPECT_EQ(player_->eula, 1u);
    EXPECT_FALSE(screen_->_eulaPanel->IsActiveSelf());
    Frames(1);
    EXPECT_EQ(contexts_->requests, (std::vector<std::string>{"MainMenu"}));
}

TEST_F(ProgressSliderTest, AnotherAcceptedVersionLoadsButNeverValidates) {
    // Version 2 is neither 0, which shows the panel, nor 1, which lets the boot go on. The player
    // is loaded once, but no context is requested in five frames.
    player_->eula = 2;
    Screen();
    Frames(5);
    EXPECT_FALSE(screen_->_eulaPanel->IsActiveSelf());
    EXPECT_EQ(player_->loads, 1);
    EXPECT_TRUE(contexts_->requests.empty());
}

TEST(AcceptDownloadPopup, SizeTexts) {
    // A megabyte is 1000 KB here, and below that the text stays in KB. One decimal is kept and a
    // zero is dropped, so 1049 gives "1 MB". The values 1250 and 1350 fix the rounding of halves:
    // 1.2 and 1.4.
    const std::pair<int64_t, const char*> cases[] = {{0, "0 KB"},        {999, "999 KB"},  {1000, "1 MB"},
                                                     {1049, "1 MB"},     {1250, "1.2 MB"}, {1350, "1.4 MB"},
                                                     {12500, "12.5 MB"}, {2000, "2 MB"}};
    for (auto [kb, text] : cases) EXPECT_EQ(AcceptDownloadPopup::SizeText(kb), text) << kb;
}

}  // namespace
}  // namespace boot_test
