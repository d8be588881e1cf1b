// What the session reaches of the running controller (installed while it lives), the connection popup's
// in-match flag from match start to the controller's end, and the bundle flags cleared at game over.
#include "../MatchTestSupport.h"

#include "content/bundles/BundlesAssetManager.h"
#include "session/errors/ConnectionErrorPopup.h"
#include "session/services/MatchControllerLink.h"

namespace match_test {
namespace {

using ProjectVantor::Session::ConnectionErrorPopup;
using ProjectVantor::Session::MatchControllerLink;

class ControllerLinkTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        rt::GameObject::Create("Popup")->AddComponent<ConnectionErrorPopup>();
        Frame();
    }
};

TEST_F(ControllerLinkTest, TheControllerIsTheSessionsLinkWhileItLives) {
    MatchControllerLink* link = MatchControllerLink::Current();
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->IsGameOver());
    EXPECT_EQ(link->SimulationTime(), controller->SimulationTime());
    link->SetConnectionLost();
    EXPECT_TRUE(controller->ConnectionLost);

    auto* copy = rt::GameObject::Create("Second controller")->AddComponent<GameController>();
    EXPECT_EQ(MatchControllerLink::Current(), link) << "a duplicate never replaces the link";
    (void)copy;
    Frame();
    EXPECT_EQ(MatchControllerLink::Current(), link);

    rt::Destroy(controller->GetGameObject());
    Frame();
    EXPECT_EQ(MatchControllerLink::Current(), nullptr);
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
    ASSERT_TRUE(controller->GameOver());
    EXPECT_TRUE(MatchControllerLink::Current()->IsGameOver());
    EXPECT_FALSE(bundles->m_bundlesForGameLoadingStarted);
    EXPECT_FALSE(bundles->m_bundlesForGameLoadingCompleted);
}

}  // namespace
}  // namespace match_test
