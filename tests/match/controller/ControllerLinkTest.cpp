// What the session reaches of the running controller (through the link the match layer registers), the connection popup's
// in-match flag from match start to the controller's end, and the bundle flags cleared at game over.
#include "../MatchTestSupport.h"

#include "Reflection.h"
#include "bundles/BundlesAssetManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/NullTutorialManager.h"
#include "session/errors/ConnectionErrorPopup.h"
#include "session/services/MatchControllerLink.h"

namespace match_test {
namespace {

using ProjectVantor::Session::ConnectionErrorPopup;
using ProjectVantor::Session::MatchControllerLink;

// Runs a controller and checks what the code around it sees: the session through
// MatchControllerLink, the connection popup through its in-match flag, and the registered asset,
// resource and tutorial services. The fixture adds the popup to the base match setup and lets one
// frame pass before a test body starts. Game over is sent as a prediction batch through the
// session and checked after two frames. Tests that need a service register their own instance
// first and then read its fields to see what the controller did to it.
class ControllerLinkTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        rt::GameObject::Create("Popup")->AddComponent<ConnectionErrorPopup>();
        Frame();
    }
};

TEST_F(ControllerLinkTest, TheControllerIsTheSessionsLinkWhileItLives) {
    MatchControllerLink& link = MatchControllerLink::Get();
    ASSERT_TRUE(link.HasController());
    EXPECT_FALSE(link.IsGameOver());
    EXPECT_EQ(link.SimulationTime(), controller->SimulationTime());
    link.SetConnectionLost();
    EXPECT_TRUE(controller->ConnectionLost);

    controller->ConnectionLost = false;
    // The duplicate shares the scene with the first controller. The flag is cleared before each
    // call through the link, so finding it true on the first controller proves which of the two
    // the link reached. The check is repeated after a frame, to catch a takeover that happens only
    // once the duplicate has run.
    rt::GameObject::Create("Second controller")->AddComponent<GameController>();
    MatchControllerLink::Get().SetConnectionLost();
    EXPECT_TRUE(controller->ConnectionLost) << "a duplicate never replaces the link";
    Frame();
    controller->ConnectionLost = false;
    MatchControllerLink::Get().SetConnectionLost();
    EXPECT_TRUE(controller->ConnectionLost);

    rt::Destroy(controller->GetGameObject());
    Frame();
    EXPECT_FALSE(MatchControllerLink::Get().HasController());
}

TEST_F(ControllerLinkTest, ThePopupIsInAMatchFromInitializeUntilTheControllerGoes) {
    ASSERT_NE(ConnectionErrorPopup::Instance(), nullptr);
    EXPECT_FALSE(ConnectionErrorPopup::IsInMatch());
    controller->Initialize();
    EXPECT_TRUE(ConnectionErrorPopup::IsInMatch());
    rt::Destroy(controller->GetGameObject());
    Frame();
    EXPECT_FALSE(ConnectionErrorPopup::IsInMatch());
}

TEST_F(ControllerLinkTest, GameOverClearsTheBundleFlagsSoTheNextMatchLoadsItsBundles) {
    auto* bundles = rt::CreateInstance<BundlesAssetManager>();
    // Both flags start out true, so finding them false at the end can only come from the game over
    // handling.
    bundles->m_bundlesForGameLoadingStarted = true;
    bundles->m_bundlesForGameLoadingCompleted = true;
    CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(
        bundles);
    Wire::GameOverEventFields over;
    over.winnerId = 255;
    over.simulationEventFields = Server::Fields(0, 0, 0, 0);
    server.Batch(
        SimulationType::Prediction, 0, 1,
        {Server::Frame(Server::Event<Wire::MsgGameOverEventMessage>(SimulationType::Prediction, over))},
        *session);
    Frame();
    Frame();
    // This stops the test if the match has not ended, because the flag checks below would then say
    // nothing about game over.
    ASSERT_TRUE(controller->GameOver());
    EXPECT_TRUE(MatchControllerLink::Get().IsGameOver());
    EXPECT_FALSE(bundles->m_bundlesForGameLoadingStarted);
    EXPECT_FALSE(bundles->m_bundlesForGameLoadingCompleted);
}

// Lets a test choose the current chapter; everything else keeps the behaviour of the null manager.
class ChapterResources final : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(ChapterResources, NullPlayerResourcesManager, "Tests.ChapterResources")
public:
    int32_t chapter = 0;
    int32_t GetCurrentChapter() override { return chapter; }
    template <class V>
    void Reflect(V& v) {
        NullPlayerResourcesManager::Reflect(v);
    }
};
RT_OBJECT_JSON(ChapterResources)
class OverlayTutorials final : public CobbalEngine::Core::NullTutorialManager {
    RT_OBJECT(OverlayTutorials, NullTutorialManager, "Tests.OverlayTutorials")
public:
    // Counts the calls instead of storing a bool, so closing the overlays twice would fail the
    // test as well.
    int closed = 0;
    void CloseAllTutorialUI() override { ++closed; }
    template <class V>
    void Reflect(V& v) {
        NullTutorialManager::Reflect(v);
    }
};
RT_OBJECT_JSON(OverlayTutorials)

TEST_F(ControllerLinkTest, GameOverClosesTheTutorialOverlaysOnlyInTheFirstTimeTutorial) {
    auto* services = CobbalEngine::Core::ServicesManager::Instance();
    auto* resources = rt::CreateInstance<ChapterResources>();
    services->RegisterService<CobbalEngine::Core::IPlayerResourcesManager>(resources);
    auto* tutorials = rt::CreateInstance<OverlayTutorials>();
    services->RegisterService<CobbalEngine::Core::ITutorialManager>(tutorials);
    struct Case {
        int32_t chapter;
        int closed;
    };
    // Chapter -1 is the first-time tutorial and expects exactly one close; chapter 0 is an
    // ordinary chapter and expects none.
    for (const Case& c : {Case{-1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.chapter);
        // Each match has its own controller.
        rt::Destroy(controller->GetGameObject());
        // The destroyed controller leaves the link during this frame. Creating the next one
        // earlier would make it a duplicate, which the link ignores.
        Frame();
        controller = rt::GameObject::Create("Game controller")->AddComponent<GameController>();
        // The views were given to the previous controller, so the new one needs them set again
        // before it is initialized.
        controller->SetViews(MatchViews{.pools = &pools, .hud = &hud});
        controller->Initialize();
        resources->chapter = c.chapter;
        // Both services outlive the controllers and serve both rounds. Without this reset the
        // close counted for chapter -1 would still be there when chapter 0 expects 0.
        tutorials->closed = 0;
        Wire::GameOverEventFields over;
        over.winnerId = 2;
        over.simulationEventFields = Server::Fields(0, 0, 0, 0);
        server.Batch(
            SimulationType::Prediction, 0, 1,
            {Server::Frame(Server::Event<Wire::MsgGameOverEventMessage>(SimulationType::Prediction, over))},
            *session);
        Frame();
        Frame();
        ASSERT_TRUE(controller->GameOver());
        EXPECT_EQ(tutorials->closed, c.closed);
    }
}

}  // namespace
}  // namespace match_test
