// The shipped boot scene, context tree and main-menu scene, driven through their real look-ups with a
// player record that has accepted the agreement and finished the pre-menu tutorial.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "KeyValueStore.h"
#include "LogCapture.h"
#include "RectTransform.h"
#include "Reflection.h"
#include "SceneManager.h"
#include "boot/ProgressSlider.h"
#include "boot/TaskManagerProgressSlider.h"
#include "ui/Graphic.h"
#include "engine/core/ILocalizationManager.h"
#include "engine/core/NullAnalyticsEventsManager.h"
#include "engine/core/NullContextManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/NullStoreManager.h"
#include "engine/core/NullTutorialManager.h"
#include "engine/core/ServicesManager.h"
#include "input/Input.h"
#include "lobby/offline/lobby/FakeMobileLobby.h"
#include "menus/progression/store/StoreManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/Browser.h"
#include "ui/framework/widgets/PopUpManager.h"
#include "services/analytics/AnalyticsEventsManager.h"
#include "session/errors/ConnectionErrorPopup.h"
#include "session/errors/ConnectionOverlay.h"
#include "ui/Button.h"
#include "ui/RichText.h"
#include "ui/Text.h"
#include "ui/framework/contexts/ContextManager.h"
#include "ui/framework/contexts/FocusGroup.h"
#include "ui/framework/menus/AcceptDownloadPopup.h"
#include "ui/framework/menus/LoadingMenu.h"
#include "ui/framework/widgets/XButton.h"

namespace boot_flow_test {
namespace {

using namespace CobbalEngine::Core;

class ReadyPlayer : public NullPlayerResourcesManager {
    RT_OBJECT(ReadyPlayer, BaseScriptableService, "Tests.Boot.ReadyPlayer")
public:
    bool LastTutorialLevelBeforeMainMenuCompleted() override { return true; }
    uint32_t GetEulaVersionAccepted() override { return 1; }
    bool IsTutorialCompleted(int32_t) override { return true; }
};
RT_OBJECT_JSON(ReadyPlayer)

class BootSceneFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        app_ = std::make_unique<rt::Application>();
        ProjectVantor::RegisterClientTypes();
        ProgressSlider::ResetStatics();
        FocusGroup::ClearFocusStack();
    }
    void TearDown() override {
        ProgressSlider::ResetStatics();
        FocusGroup::ClearFocusStack();
        app_.reset();
        rt::ObjectTable::DestroyAll();
    }
    ContextManager* Boot() {
        EXPECT_TRUE(rt::SceneManager::LoadScene(0));
        ServicesManager::Instance()->RegisterService<IPlayerResourcesManager>(
            rt::CreateInstance<ReadyPlayer>());
        auto* manager = dynamic_cast<ContextManager*>(ServicesManager::Get<IContextManager>());
        EXPECT_NE(manager, nullptr);
        return manager;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app_->Step(1.0f / 60);
    }
    // A new process state on the same device store.
    virtual void Restart() {
        app_.reset();
        rt::ObjectTable::DestroyAll();
        ProjectVantor::MobileLobby::FakeMobileLobby::SetInstance(nullptr);
        ProgressSlider::ResetStatics();
        app_ = std::make_unique<rt::Application>();
        ProjectVantor::RegisterClientTypes();
    }
    void SettleOn(ContextManager* m, const std::string& context) {
        for (int i = 0; i < 300 && (m->CurrentContext() != context || m->InContextTransition()); ++i)
            Frames(1);
        EXPECT_EQ(m->CurrentContext(), context);
    }
    void Click(const char* name) {
        rt::GameObject* go = rt::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<XButton>()->Press();
    }
    void PressBack() {
        rt::Input::InjectKey(rt::KeyCode::Escape, true);
        Frames(1);
        rt::Input::InjectKey(rt::KeyCode::Escape, false);
    }
    // Ends the run that used `store` as the device store and removes the store's file.
    void EndOnTheStore(const std::filesystem::path& store) {
        app_.reset();
        rt::ObjectTable::DestroyAll();
        ProjectVantor::MobileLobby::FakeMobileLobby::SetInstance(nullptr);
        rt::KeyValueStore::ResetDefault(
            (std::filesystem::temp_directory_path() / "vantor_boot_unused.json").string());
        for (const char* suffix : {"", ".last"}) std::filesystem::remove(store.string() + suffix);
    }
    std::unique_ptr<rt::Application> app_;
};

TEST_F(BootSceneFlowTest, BootsIntoTheMainMenuAndWalksItsContexts) {
    rt::LogCapture log;
    ContextManager* m = Boot();
    SettleOn(m, "Contexts/MainMenu");
    EXPECT_TRUE(log.Has("Entered context: Contexts/Boot"));
    EXPECT_TRUE(log.Has("Entered context: Contexts/MainMenu"));
    EXPECT_EQ(rt::SceneManager::GetActiveScene().GetName(), "MainMenu");
    EXPECT_TRUE(m->PreviousContexts().empty());  // the main menu clears the history as it is entered

    Click("ShopButton");
    SettleOn(m, "Contexts/MainMenu/Store");
    EXPECT_NE(rt::GameObject::Find("StoreMenuContent"), nullptr);
    PressBack();
    SettleOn(m, "Contexts/MainMenu");
    EXPECT_EQ(rt::GameObject::Find("StoreMenuContent"), nullptr);

    // The generic message box, as a screen of the menu opens it.
    PopUpManager::OpenSimplePopup("A message from the main menu.", "HELLO");
    SettleOn(m, "Contexts/Popup");
    EXPECT_EQ(rt::GameObject::Find("PopupText")->GetComponent<rt::Text>()->GetText(),
              "A message from the main menu.");
    rt::Input::InjectMousePosition({10, 10});
    rt::Input::InjectMouseButton(0, true);
    Frames(1);
    rt::Input::InjectMouseButton(0, false);
    SettleOn(m, "Contexts/MainMenu");

    PressBack();
    SettleOn(m, "Contexts/ExitPopup");
    Click("StayButton");
    SettleOn(m, "Contexts/MainMenu");
    EXPECT_EQ(log.CountOfType(rt::LogType::Error) + log.CountOfType(rt::LogType::Exception), 0);
}

TEST_F(BootSceneFlowTest, TheConnectionPopupAndOverlayOfTheBootSceneLastIntoTheMainMenu) {
    using ProjectVantor::Session::ConnectionErrorPopup;
    using ProjectVantor::Session::ConnectionOverlay;
    ContextManager* m = Boot();
    SettleOn(m, "Contexts/MainMenu");
    ConnectionErrorPopup* popup = ConnectionErrorPopup::Instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(ConnectionOverlay::Instance(), nullptr);
    EXPECT_FALSE(ConnectionErrorPopup::IsPopupVisible());

    ConnectionErrorPopup::Show(ConnectionErrorPopup::ConnectionError::MatchNotFound);
    EXPECT_TRUE(ConnectionErrorPopup::IsPopupVisible());
    auto* code = rt::GameObject::Find("ErrorCode")->GetComponent<rt::Text>();
    EXPECT_EQ(code->GetText(), popup->Shown().errorCode);
    EXPECT_EQ(popup->Shown().code, "E1003");
    EXPECT_EQ(code->GetText(), "Error code: E1003");
    // The shipped boot plays on the offline record, which has no lobby to lose: OK closes the popup.
    rt::GameObject* ok = rt::GameObject::Find("OkButton");
    ASSERT_NE(ok, nullptr) << "the popup shows no OK button";
    ok->GetComponent<rt::Button>()->onClick.Invoke();
    EXPECT_FALSE(popup->CurrentDisplayedError().has_value());
    EXPECT_FALSE(ConnectionErrorPopup::IsPopupVisible());

    ConnectionOverlay* overlay = ConnectionOverlay::Instance();
    EXPECT_TRUE(overlay->Open());
    Frames(1);
    EXPECT_TRUE(rt::GameObject::Find("OverlayPanel")->IsActiveInHierarchy());
}

TEST_F(BootSceneFlowTest, TheConsentPopupAndTheLoadingTipsShowShippedTexts) {
    ASSERT_TRUE(rt::SceneManager::LoadScene(0));
    Frames(3);
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    ASSERT_NE(localization, nullptr);
    auto* loading = rt::FindObjectOfType<LoadingMenu>(true);
    ASSERT_NE(loading, nullptr);
    ASSERT_FALSE(loading->m_loadingTipsKeys.empty());
    // The screen's indicator is the picture its progress bar fills.
    auto* progress = rt::FindObjectOfType<UpdateProgression>(true);
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(loading->m_loadingIndicator.Get(), nullptr);
    EXPECT_EQ(loading->m_loadingIndicator.Get(), progress->m_loadingIndicator->GetSprite());
    for (const auto& key : loading->m_loadingTipsKeys) {
        const std::string text = localization->GetLocalizedText(key._key);
        EXPECT_FALSE(text.empty()) << key._key;
        EXPECT_NE(text, key._key);
    }

    auto* consent = rt::FindObjectOfType<AcceptDownloadPopup>(true);
    ASSERT_NE(consent, nullptr);
    consent->Show();
    EXPECT_EQ(consent->_title->GetText(), "Download");
    EXPECT_EQ(consent->_mainMessage->GetText(), "The game needs 0 KB of extra content.\nDownload it now?");
}

// The offline lobby's player accepts the agreement; after a restart on the same device store the boot goes
// straight on and never shows the agreement again.
TEST_F(BootSceneFlowTest, AnAcceptedAgreementIsNotAskedAgainAfterARestart) {
    const auto store = std::filesystem::temp_directory_path() / "vantor_boot_eula_prefs.json";
    // A fresh device: no store and no last good copy of one.
    for (const char* suffix : {"", ".last"}) std::filesystem::remove(store.string() + suffix);
    rt::KeyValueStore::ResetDefault(store.string());
    ProjectVantor::MobileLobby::FakeMobileLobby::SetInstance(nullptr);
    const char* eulaLine =
        "[ProgressSlider] The EULA panel is shown: the boot waits for the player to accept the agreement.";
    {
        rt::LogCapture log;
        ASSERT_TRUE(rt::SceneManager::LoadScene(0));
        Frames(10);
        rt::GameObject* panel = rt::GameObject::Find("EulaPanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(log.Count(eulaLine), 1);
        rt::GameObject::Find("AcceptEula")->GetComponent<rt::Toggle>()->SetIsOn(true);
        rt::GameObject::Find("PlayButton")->GetComponent<rt::Button>()->Press();
        EXPECT_FALSE(panel->IsActiveSelf());
        Frames(5);
    }
    Restart();
    {
        rt::LogCapture log;
        ASSERT_TRUE(rt::SceneManager::LoadScene(0));
        Frames(10);
        EXPECT_EQ(log.Count(eulaLine), 0);
        EXPECT_EQ(rt::GameObject::Find("EulaPanel"), nullptr) << "the agreement panel stays hidden";
    }
    EndOnTheStore(store);
}

// The agreement panel links to the agreement it asks the player to accept: its button opens the address
// in the browser and leaves the panel up.
TEST_F(BootSceneFlowTest, TheAgreementPanelOpensTheAgreementInTheBrowser) {
    const auto store = std::filesystem::temp_directory_path() / "vantor_boot_eula_link_prefs.json";
    // A fresh device: no store and no last good copy of one.
    for (const char* suffix : {"", ".last"}) std::filesystem::remove(store.string() + suffix);
    rt::KeyValueStore::ResetDefault(store.string());
    ProjectVantor::MobileLobby::FakeMobileLobby::SetInstance(nullptr);
    ASSERT_TRUE(rt::SceneManager::LoadScene(0));
    Frames(10);
    rt::GameObject* panel = rt::GameObject::Find("EulaPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsActiveInHierarchy());
    rt::GameObject* link = rt::GameObject::Find("ReadAgreementButton");
    ASSERT_NE(link, nullptr);
    auto& opened = rt::services::Browser::Opened();
    opened.clear();
    std::array<rt::Vector3, 4> corners{};
    dynamic_cast<rt::RectTransform*>(link->GetTransform())->GetWorldCorners(corners);
    rt::Input::InjectMousePosition({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
    Frames(1);
    rt::Input::InjectMouseButton(0, true);
    Frames(1);
    rt::Input::InjectMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://help.vantor.invalid/agreement"});
    EXPECT_TRUE(panel->IsActiveInHierarchy());
    EndOnTheStore(store);
}

// Under the boot bar a second bar follows the loading tasks of the main task manager: it starts empty, only
// ever grows and shows its percentage, up to the main menu's load that takes the boot screen away.
TEST_F(BootSceneFlowTest, TheTaskBarFollowsTheLoadingTasksAndNeverGoesBack) {
    ContextManager* m = Boot();
    rt::GameObject* bar = rt::GameObject::Find("TaskBar");
    ASSERT_NE(bar, nullptr);
    auto* follower = bar->GetComponent<TaskManagerProgressSlider>();
    ASSERT_NE(follower, nullptr);
    auto* slider = dynamic_cast<XSlider*>(follower->_slider.Get());
    ASSERT_TRUE(slider && follower->_sliderValueLabel);
    std::vector<float> seen;
    for (int i = 0; i < 300 && m->CurrentContext() != "Contexts/MainMenu"; ++i) {
        Frames(1);
        if (!rt::GameObject::Find("TaskBar")) break;
        seen.push_back(slider->GetValue());
        EXPECT_EQ(follower->_sliderValueLabel->GetText(),
                  std::to_string(static_cast<int>(seen.back())) + "%");
        EXPECT_FALSE(slider->IsInteractable());
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0.0f);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "the bar never goes back";
    EXPECT_GT(seen.back(), 0.0f) << "the loading moved the bar";
}

// The task bar is drawn only while the main tasks move it: empty (nothing loading there yet) it read as a
// second loading stuck at 0% under the boot bar.
TEST_F(BootSceneFlowTest, TheTaskBarIsDrawnOnlyWhileItMoves) {
    ContextManager* m = Boot();
    rt::GameObject* bar = rt::GameObject::Find("TaskBar");
    ASSERT_NE(bar, nullptr);
    auto* follower = bar->GetComponent<TaskManagerProgressSlider>();
    ASSERT_TRUE(follower && follower->_sliderValueLabel);
    auto drawn = [&] {
        std::vector<rt::Graphic*> graphics;
        bar->GetComponentsInChildren(graphics, true);
        bool all = !graphics.empty();
        for (auto* g : graphics) all = all && g->IsEnabled();
        return std::pair{all, follower->_sliderValueLabel->IsEnabled()};
    };
    Frames(1);
    ASSERT_EQ(follower->ProgressValue(), 0);
    EXPECT_EQ(drawn(), std::pair(false, false)) << "an empty task bar is not drawn";
    bool sawMoving = false;
    for (int i = 0; i < 300 && m->CurrentContext() != "Contexts/MainMenu"; ++i) {
        Frames(1);
        if (!rt::GameObject::Find("TaskBar")) break;
        const int value = follower->ProgressValue();
        const bool moving = value > 0 && value < 100;
        sawMoving = sawMoving || moving;
        EXPECT_EQ(drawn(), std::pair(moving, moving)) << "at " << value << "%";
    }
    EXPECT_TRUE(sawMoving) << "the loading moved the bar";
}

// The context manager and the tutorial, store and analytics services have no default: their null services
// answer until a service list names them, and the shipped boot scene's list names the real ones.
TEST_F(BootSceneFlowTest, FourServicesAreNullUntilTheBootScenesListNamesThem) {
    auto kinds = [] {
        return std::vector<bool>{
            dynamic_cast<NullContextManager*>(ServicesManager::Get<IContextManager>()) != nullptr,
            dynamic_cast<NullTutorialManager*>(ServicesManager::Get<ITutorialManager>()) != nullptr,
            dynamic_cast<NullStoreManager*>(ServicesManager::Get<IStoreManager>()) != nullptr,
            dynamic_cast<NullAnalyticsEventsManager*>(ServicesManager::Get<IAnalyticsEventsManager>()) !=
                nullptr};
    };
    EXPECT_EQ(kinds(), (std::vector<bool>{true, true, true, true}));
    app_.reset();
    rt::ObjectTable::DestroyAll();
    app_ = std::make_unique<rt::Application>();
    ASSERT_TRUE(rt::SceneManager::LoadScene(0));
    EXPECT_EQ(kinds(), (std::vector<bool>{false, false, false, false}));
    EXPECT_NE(dynamic_cast<ContextManager*>(ServicesManager::Get<IContextManager>()), nullptr);
    EXPECT_NE(dynamic_cast<TutorialManager*>(ServicesManager::Get<ITutorialManager>()), nullptr);
    EXPECT_NE(dynamic_cast<StoreManager*>(ServicesManager::Get<IStoreManager>()), nullptr);
    EXPECT_NE(dynamic_cast<ProjectVantor::Messages::Analytics::AnalyticsEventsManager*>(
                  ServicesManager::Get<IAnalyticsEventsManager>()),
              nullptr);
}

class LostDataBootTest : public BootSceneFlowTest {
protected:
    void SetUp() override {
        BootSceneFlowTest::SetUp();
        store_ = std::filesystem::temp_directory_path() /
                 ("vantor_boot_lost_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
        for (const char* suffix : {"", ".corrupt", ".last"})
            std::filesystem::remove(store_.string() + suffix);
    }
    void TearDown() override {
        app_.reset();
        rt::ObjectTable::DestroyAll();
        ProjectVantor::MobileLobby::FakeMobileLobby::SetInstance(nullptr);
        rt::KeyValueStore::ResetDefault(
            (std::filesystem::temp_directory_path() / "vantor_boot_unused.json").string());
        for (const char* suffix : {"", ".corrupt", ".last"})
            std::filesystem::remove(store_.string() + suffix);
        BootSceneFlowTest::TearDown();
    }
    void OpenStore(const std::string& contents) {
        if (!contents.empty()) std::ofstream(store_) << contents;
        ProjectVantor::MobileLobby::FakeMobileLobby::SetInstance(nullptr);
        rt::KeyValueStore::ResetDefault(store_.string());
    }
    void Restart() override {
        BootSceneFlowTest::Restart();
        rt::KeyValueStore::ResetDefault(store_.string());
    }
    ProgressSlider* Slider() {
        rt::GameObject* canvas = rt::GameObject::Find("BootCanvas");
        return canvas ? canvas->GetComponent<ProgressSlider>() : nullptr;
    }
    // Frames until the boot screen has loaded its content (the notice, when there is one, is up by then).
    void UntilLoaded() {
        for (int i = 0; i < 300 && !(Slider() && Slider()->AssetsLoaded()); ++i) Frames(1);
        ASSERT_TRUE(Slider() && Slider()->AssetsLoaded());
        Frames(3);
    }
    static std::string TextOf(const char* name) {
        rt::GameObject* go = rt::GameObject::Find(name);
        return go ? go->GetComponent<rt::Text>()->GetText() : std::string("(no ") + name + ")";
    }
    std::filesystem::path store_;
};

// The device store kept what it could read: the boot screen says so and goes on only once the notice is
// closed; once the store is written again it reads whole, and the next start says nothing.
TEST_F(LostDataBootTest, DeviceDataThatCouldNotBeReadIsToldOnTheBootScreenOnce) {
    OpenStore(R"({"broken": {"int": "x"}, "DEVICE_ID": {"string": "d-1"}})");
    ContextManager* m = Boot();
    UntilLoaded();
    ASSERT_NE(rt::GameObject::Find("DataNotice"), nullptr);
    EXPECT_EQ(TextOf("DataNoticeTitle"), "Some saved data was lost");
    EXPECT_EQ(TextOf("DataNoticeText"),
              "Some of the game's data on this device could not be read and has been set back. A copy of the "
              "damaged file is kept.");
    EXPECT_FALSE(Slider()->ConditionsValidated()) << "the boot waits for the notice";
    EXPECT_EQ(m->CurrentContext(), "Contexts/Boot");
    rt::GameObject::Find("DataNoticeOk")->GetComponent<rt::Button>()->Press();
    SettleOn(m, "Contexts/MainMenu");
    ASSERT_TRUE(rt::KeyValueStore::Default().Save());

    Restart();
    Boot();
    UntilLoaded();
    EXPECT_EQ(rt::GameObject::Find("DataNotice"), nullptr);
}

// A player record the offline lobby could not read is told on the boot screen, before the agreement and the
// tutorial, and only at the start that found it.
TEST_F(LostDataBootTest, AnUnreadablePlayerRecordIsToldOnTheBootScreenOnce) {
    OpenStore(R"({"LOCAL_PLAYER_OBJECT_SAVE": {"string": "{\"m_playerId\": "}})");
    ASSERT_TRUE(rt::SceneManager::LoadScene(0));
    UntilLoaded();
    ASSERT_NE(rt::GameObject::Find("DataNotice"), nullptr);
    EXPECT_EQ(TextOf("DataNoticeTitle"), "Saved progress lost");
    EXPECT_EQ(TextOf("DataNoticeText"),
              "Your saved progress could not be read. It has been kept aside and a new game has started.");
    rt::GameObject::Find("DataNoticeOk")->GetComponent<rt::Button>()->Press();
    EXPECT_EQ(rt::GameObject::Find("DataNotice"), nullptr);
    ASSERT_TRUE(rt::KeyValueStore::Default().Save());

    Restart();
    ASSERT_TRUE(rt::SceneManager::LoadScene(0));
    UntilLoaded();
    EXPECT_EQ(rt::GameObject::Find("DataNotice"), nullptr);
}

// A saved record damaged in the store's file while its last good copy still reads: the player's progress
// comes back from the copy, the boot screen says so once, and the next start says nothing.
TEST_F(LostDataBootTest, ARecordRestoredFromTheLastGoodCopyIsToldOnTheBootScreenOnce) {
    using ProjectVantor::MobileLobby::FakeMobileLobby;
    OpenStore("");
    ASSERT_TRUE(rt::SceneManager::LoadScene(0));
    UntilLoaded();
    ASSERT_TRUE(FakeMobileLobby::HasInstance());
    FakeMobileLobby::Instance().AddSoftCurrency(77);
    const int32_t coins = FakeMobileLobby::Instance().GetSoftCurrency();
    ASSERT_TRUE(rt::KeyValueStore::Default().Save());
    // The copy holds this record; the file's record is then cut short.
    std::filesystem::copy_file(store_, store_.string() + ".last",
                               std::filesystem::copy_options::overwrite_existing);
    {
        rt::KeyValueStore damaged(store_.string());
        damaged.SetString(FakeMobileLobby::PLAYER_OBJECT_KEY, R"({"m_softCurrency": )");
        ASSERT_TRUE(damaged.Save());
    }

    Restart();
    ASSERT_TRUE(rt::SceneManager::LoadScene(0));
    UntilLoaded();
    ASSERT_NE(rt::GameObject::Find("DataNotice"), nullptr);
    EXPECT_EQ(TextOf("DataNoticeTitle"), "Saved progress restored");
    EXPECT_EQ(FakeMobileLobby::Instance().GetSoftCurrency(), coins);
    EXPECT_FALSE(FakeMobileLobby::Instance().HasDiscardedUnreadableSave());
    rt::GameObject::Find("DataNoticeOk")->GetComponent<rt::Button>()->Press();
    ASSERT_TRUE(rt::KeyValueStore::Default().Save());

    Restart();
    ASSERT_TRUE(rt::SceneManager::LoadScene(0));
    UntilLoaded();
    EXPECT_EQ(rt::GameObject::Find("DataNotice"), nullptr);
    EXPECT_EQ(FakeMobileLobby::Instance().GetSoftCurrency(), coins);
}

// The lines the boot screen shows while it waits (for the lobby, for the player record) or when it cannot go
// on read whole under its bar, each on one line of its label.
TEST_F(BootSceneFlowTest, TheBootsWaitingLinesFitTheLabelUnderItsBar) {
    ASSERT_TRUE(rt::SceneManager::LoadScene(0));
    Frames(3);
    auto* localization = ServicesManager::Get<ILocalizationManager>();
    ASSERT_NE(localization, nullptr);
    rt::GameObject* object = rt::GameObject::Find("ProgressLabel");
    ASSERT_NE(object, nullptr);
    auto* label = object->GetComponent<rt::RichText>();
    auto* rect = object->GetComponent<rt::RectTransform>();
    ASSERT_TRUE(label && rect);
    for (const char* key : {ProgressSlider::WAITING_FOR_LOBBY, ProgressSlider::WAITING_FOR_PLAYER,
                            ProgressSlider::NO_PLAYER_SERVICE}) {
        const std::string text = localization->GetLocalizedText(key);
        label->SetText(text);
        const rt::TextLayoutResult& layout = label->GetTextLayout();
        EXPECT_EQ(layout.LineCount(), 1) << text;
        EXPECT_LE(layout.height, rect->GetRect().height) << text;
    }
}

}  // namespace
}  // namespace boot_flow_test
