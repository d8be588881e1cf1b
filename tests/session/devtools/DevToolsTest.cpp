// The developer tools that run here: the frame counter's rule, the connection cheats and the custom lobby
// address.
#include "../SessionTestSupport.h"

#include "session/devtools/DeveloperBuild.h"
#include "session/devtools/FPSText.h"
#include "session/devtools/KyConnectionCheats.h"

namespace SessionTest {
namespace {

// The 75 ticks of 1/74.5 s add up to about 1.007 s, so the one-second mark falls on the last of
// them. The text is then capped at 60, the other 15 frames stay in the counter (75 - 60), and the
// timer restarts from exactly 0.
TEST_F(SessionFixture, TheFrameCounterShowsAtMostSixtyAndCarriesTheRest) {
    auto* fps = rt::GameObject::Create("FPS")->AddComponent<FPSText>();
    EXPECT_EQ(fps->Shown(), "0");
    for (int i = 0; i < 75; ++i) fps->Tick(1.0f / 74.5f);
    EXPECT_EQ(fps->Shown(), "60");
    EXPECT_EQ(fps->frames, 15);
    EXPECT_EQ(fps->timer, 0);
    EXPECT_EQ(rt::Application::GetTargetFrameRate(), 60);
}

TEST_F(SessionFixture, TheConnectionCheatsRemoveThemselvesAndSimulateALobbyLoss) {
    auto* go = rt::GameObject::Create("Cheats");
    // Held through a Ref, which turns false once the component is destroyed; a raw pointer could
    // not be asked.
    rt::Ref<KyConnectionCheats> cheats(go->AddComponent<KyConnectionCheats>());
    Step();
    EXPECT_FALSE(cheats);
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_quiet.json"));
    auto* lobby = StartLobby(lobbyPeer.Port());
    ASSERT_TRUE(Until([&] { return lobby->IsConnectedToLobby(); }));
    // A static call, so it works although the component has already removed itself.
    KyConnectionCheats::SimulateLobbyConnectionError();
    ASSERT_TRUE(Until([&] { return PopupShows(PopupError::LobbyConnectionFailed); }));
    EXPECT_EQ(popup_->Shown().mainMessage, Popup::ERROR_LOBBY_LOST_CONNECTION);
}

TEST_F(SessionFixture, ACustomLobbyAddressStoredByTheButtonRedirectsOnlyDeveloperBuilds) {
    auto* buttonObject = rt::GameObject::Create("Custom");
    auto* custom = buttonObject->AddComponent<CustomLobbyIP>();
    custom->m_button = buttonObject->AddComponent<rt::Button>();
    custom->m_input = rt::GameObject::Create("Input")->AddComponent<rt::InputField>();
    custom->m_input->SetText("10.9.8.7");
    rt::LogCapture log;
    Step();  // the click is wired on the first frame
    custom->m_button->Press();
    EXPECT_TRUE(log.Has("Lobby ip set to:10.9.8.7\nRestart the app for changes to take effect"));
    // The stored address is the same in both passes, so the flag alone decides the outcome.
    for (bool developer : {false, true}) {
        DeveloperBuild::Set(developer);
        // Set again in each pass, so that a redirect from one cannot carry over into the next.
        config_->FallbackConnectionInfo.hostname = "127.0.0.1";
        auto* services = rt::GameObject::Create("PlatformServices");
        auto* go = rt::GameObject::Create("Validator");
        // Inactive until m_servicesManager is assigned: the redirect happens inside
        // SetActive(true), with no Step before the check.
        go->SetActive(false);
        go->AddComponent<KyServicesManagerValidator>()->m_servicesManager = services;
        go->SetActive(true);
        EXPECT_EQ(config_->FallbackConnectionInfo.hostname, developer ? "10.9.8.7" : "127.0.0.1");
    }
    // The flag is static and would outlive this test.
    DeveloperBuild::Set(false);
}

}  // namespace
}  // namespace SessionTest

#include "session/devtools/CheatComponents.h"

namespace SessionTest {
namespace {

TEST_F(SessionFixture, CheatPanelsRemoveThemselvesWhenTheyWake) {
    auto* go = rt::GameObject::Create("Menu");
    rt::Ref<MenuMissionsCheats> cheat(go->AddComponent<MenuMissionsCheats>());
    Step();
    EXPECT_FALSE(cheat);
    // The component goes, but the object that carries it stays.
    EXPECT_TRUE(rt::Ref<rt::GameObject>(go));
    EXPECT_NE(rt::TypeRegistry::Find("GamePlayerCheats"), nullptr);
}

}  // namespace
}  // namespace SessionTest
