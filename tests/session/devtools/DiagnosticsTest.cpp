// The network pinger (its rounds, forced rounds and the lobby controller's use of it), the immediate-mode
// popup list and the developer address screen.
#include "../SessionTestSupport.h"

#include "ResourceFolder.h"
#include "SceneManager.h"
#include "rendering/Screen.h"
#include "session/devtools/DebugEnterIp.h"
#include "session/devtools/GUIPopup.h"
#include "session/devtools/IpConfig.h"
#include "session/devtools/KyConnectionCheats.h"
#include "session/devtools/PingEndpoints.h"
#include "ui/GUI.h"

namespace SessionTest {
namespace {

TEST_F(SessionFixture, ThePingerPingsItsAddressesEachRoundAndGoesWhenAForcedRoundEnds) {
    rt::LogCapture log;
    // The pinger destroys itself at the end of this test, so it is held through a Ref that can
    // report that.
    rt::Ref<PingEndpoints> pinger(PingEndpoints::CreatePingObject());
    EXPECT_TRUE(log.Has("PING: Creating ping gameobject"));
    EXPECT_TRUE(log.Has("PING: Endpoint ping initialized"));
    EXPECT_TRUE(pinger->addresses.empty());  // nothing built in
    EXPECT_TRUE(pinger->AddIpOrHostname("127.0.0.1"));
    EXPECT_TRUE(log.Has("127.0.0.1 ping address/host added."));
    pinger->AddPingAddress("127.0.0.1");
    EXPECT_TRUE(log.Has("PING: Already pinging 127.0.0.1"));
    // A custom endpoint is entered in both lists: alone in customEndpoints, and after the first
    // address in addresses.
    pinger->AddCustomEndpoint("127.0.0.2");
    EXPECT_EQ(pinger->customEndpoints, std::vector<std::string>{"127.0.0.2"});
    EXPECT_EQ(pinger->addresses, (std::vector<std::string>{"127.0.0.1", "127.0.0.2"}));

    Step();
    EXPECT_FALSE(log.Has("PING: Sending new ping requests"));  // the first round waits an interval
    Step(10);
    EXPECT_EQ(log.Count("PING: Sending new ping requests"), 1);
    // Real replies are awaited in steps of a millisecond, so the pinger's own clock hardly moves
    // towards its next round in the meantime.
    ASSERT_TRUE(Until([&] { return pinger->pings.empty(); }, 500, 0.001f));
    EXPECT_TRUE(log.HasFragment("PING: Pinging 127.0.0.1 time="));
    EXPECT_TRUE(log.HasFragment("PING: Pinging 127.0.0.2 time="));
    EXPECT_TRUE(pinger->startTimes.empty());

    pinger->ForcePing(true);
    EXPECT_TRUE(log.Has("Calling forced ping"));
    // A forced round is sent inside the call, without waiting for a Step: one pending ping for
    // each address.
    EXPECT_EQ(pinger->pings.size(), pinger->addresses.size());
    // Once the forced round's pings are done the pinger destroys itself, and the Ref turns false.
    ASSERT_TRUE(Until([&] { return !pinger; }, 500, 0.001f));
    EXPECT_TRUE(log.Has("PING: Destroying endpoint pinger"));
}

TEST_F(SessionFixture, TheLobbyStartsAPingerOnlyWithDiagnosticsAndForcesARoundWhenTheLinkGoes) {
    PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_quiet.json"));
    for (bool diagnostics : {false, true}) {
        SCOPED_TRACE(diagnostics);
        // Each pass gets a fresh fixture by hand; the peer process outside the loop serves both
        // passes.
        TearDown();
        SetUp();
        // Set after SetUp, so that it reaches the config of the new fixture, and before the lobby
        // starts, because the controller holds a pinger by the time it is connected.
        config_->NetworkDiagnostics = diagnostics;
        rt::LogCapture log;
        auto* lobby = StartLobby(lobbyPeer.Port());
        ASSERT_TRUE(Until([&] { return lobby->IsConnectedToLobby(); }));
        EXPECT_EQ(static_cast<bool>(lobby->ping), diagnostics);
        if (diagnostics) {
            EXPECT_EQ(lobby->ping->addresses, std::vector<std::string>{"127.0.0.1"});
        }
        KyConnectionCheats::SimulateLobbyConnectionError();
        ASSERT_TRUE(Until([&] { return PopupShows(PopupError::LobbyConnectionFailed); }));
        EXPECT_EQ(log.Has("Calling forced ping"), diagnostics);
        // Copied before the controller is destroyed, since lobby->ping cannot be read afterwards.
        // Without diagnostics the Ref is empty from the start, so the last check matters in the
        // second pass.
        rt::Ref<PingEndpoints> pinger = lobby->ping;
        rt::Destroy(lobby->GetGameObject());
        Step();
        EXPECT_FALSE(pinger);  // the controller takes its pinger with it
    }
}

class GUIPopupTest : public SessionFixture {
protected:
    // Draws the pass for one frame: the registration lasts as long as the token, which ends with
    // this function. Input must be injected before the call, so that the step hands it to the
    // pass.
    void Frame(const std::function<void()>& pass) {
        auto token = rt::GUI::AddPass(pass);
        Step();
    }
};

TEST_F(GUIPopupTest, APressOpensTheListAndTheReleaseChoosesCloseAndCallsBack) {
    const rt::Rect button(10, 10, 100, 20);
    const std::vector<rt::GUIContent> entries{"one", "two", "three"};
    bool show = false;
    int entry = 0;
    std::vector<int> calledWith;
    int closes = 0;
    auto pass = [&] {
        // List returns true in the frame that closes it, so the sum counts closings. The callback
        // reads entry by reference and so records whether the choice was stored before it was
        // called.
        closes += GUIPopup::List(button, show, entry, "pick", entries, "list",
                                 [&] { calledWith.push_back(entry); });
    };
    rt::GUI::InjectMouseDown({300, 300});  // outside: stays closed
    Frame(pass);
    EXPECT_FALSE(show);
    rt::GUI::InjectMouseDown({20, 15});
    Frame(pass);
    EXPECT_TRUE(show);
    const auto& drawn = rt::GUI::DrawnLastFrame();
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].control, "Label");
    EXPECT_EQ(drawn[0].text, "pick");
    EXPECT_EQ(drawn[0].style, "button");
    EXPECT_EQ(drawn[1].control, "Box");
    EXPECT_EQ(drawn[1].style, "box");
    // Three entries at the button's height of 20 make 60. The rows start at the button's own top:
    // y 10 to 30, 30 to 50 and 50 to 70.
    EXPECT_EQ(drawn[1].position, rt::Rect(10, 10, 100, 60));
    EXPECT_EQ(drawn[2].control, "SelectionGrid");
    EXPECT_EQ(drawn[2].style, "list");
    EXPECT_TRUE(calledWith.empty());

    // y 55 lies in the third row (50 to 70), which gives index 2.
    rt::GUI::InjectMouseUp({20, 55});  // over "three"
    Frame(pass);
    EXPECT_FALSE(show);
    EXPECT_EQ(entry, 2);
    EXPECT_EQ(calledWith, std::vector<int>{2});  // the callback sees the new entry
    EXPECT_EQ(closes, 1);
    // The list must give up the control it held while open, or other controls would get no mouse
    // input.
    EXPECT_EQ(rt::GUIUtility::hotControl, 0);
    rt::GUI::InjectMouseUp({20, 15});  // a release with the list closed does nothing
    Frame(pass);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(rt::GUI::DrawnLastFrame().size(), 1u);
}

TEST_F(GUIPopupTest, TheAddressScreenEditsTheOverrideAndContinuesOnce) {
    // The resource root is global, so it is kept here and put back at the end.
    const auto oldRoot = rt::ResourceFolder::GetRoot();
    const auto root = dir_ / "resources";
    std::filesystem::create_directories(root / "Scenes");
    std::ofstream(root / "Scenes/BuildSettings.json") << R"({"scenes": ["First", "Second"]})";
    std::ofstream(root / "Scenes/Second.json") << R"({"roots": []})";
    rt::ResourceFolder::SetRoot(root);
    rt::Screen::SetResolution(800, 600);
    int loads = 0;
    // Counts loads of the second scene in the build list, the one Continue leads to. The returned
    // token must stay in scope for the subscription to last.
    auto loaded = rt::SceneManager::SceneLoaded().Subscribe(
        [&](rt::Scene scene, rt::LoadSceneMode) { loads += scene.GetName() == "Second"; });
    auto* go = rt::GameObject::Create("DebugEnterIp");
    // The screen has to survive the scene load: the second click is meant for it, and LoadStarted
    // is read from it afterwards.
    rt::DontDestroyOnLoad(go);
    auto* screen = go->AddComponent<DebugEnterIp>();
    Step();
    const auto& drawn = rt::GUI::DrawnLastFrame();
    ASSERT_EQ(drawn.size(), 4u);
    // The first and last areas take 275 each, leaving 50 of the 600 in the middle for the field
    // and the button. The clicks below aim there: y 280 hits the field, y 300 the button.
    EXPECT_EQ(drawn[0].position, rt::Rect(0, 0, 800, 275));
    EXPECT_EQ(drawn[1].position, rt::Rect(0, 275, 800, rt::GUILayout::kLineHeight));
    EXPECT_EQ(drawn[2].text, "Continue");
    EXPECT_EQ(drawn[3].position.height, 275);

    // The click gives the field the focus; the characters that follow go to the focused control.
    rt::GUI::InjectMouseDown({400, 280});
    rt::GUI::InjectMouseUp({400, 280});
    // A range-for over a string literal also visits its closing zero, which must not be typed.
    for (char32_t c : U"10.0.0.9")
        if (c) rt::GUI::InjectCharacter(c);
    Step();
    EXPECT_EQ(IpConfig::m_ipAddress, "10.0.0.9");
    // The second click checks that a load already started is not started again. The extra Step in
    // each round leaves a frame for the scene to load.
    for (int click = 0; click < 2; ++click) {
        rt::GUI::InjectMouseDown({400, 300});
        rt::GUI::InjectMouseUp({400, 300});
        Step();
        Step();
    }
    EXPECT_TRUE(screen->LoadStarted());
    EXPECT_EQ(loads, 1);
    // The override is static and would redirect whatever runs next.
    IpConfig::m_ipAddress.clear();
    rt::ResourceFolder::SetRoot(oldRoot);
}

}  // namespace
}  // namespace SessionTest
