// The online service against the scripted lobby over loopback, through the client's lobby connection.
#include <gtest/gtest.h>

#include "../../session/SessionTestSupport.h"
#include "lobby/resources/LobbyResourcesRegistration.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"

namespace {

using namespace SessionTest;

// Connects the real service to a peer that plays a scripted lobby, so messages pass through
// encoding, socket and decoding. The service is created and initialised before a test starts the
// connection, and the tests wait on conditions instead of counting frames.
class LobbyPeerLoopbackTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        RegisterLobbyResourcesTypes();
        service = rt::CreateInstance<LobbyPlayerResourcesManager>();
        service->OnInitialize();
        auth = std::make_unique<RecordingAuth>();
    }
    void TearDown() override {
        auth.reset();
        SessionFixture::TearDown();
    }
    LobbyPlayerResourcesManager* service = nullptr;
    std::unique_ptr<RecordingAuth> auth;
};

TEST_F(LobbyPeerLoopbackTest, RecordStaticDataAndARequestCrossTheWire) {
    PeerProcess peer("vantor-lobby-peer",
                     SourceDir() + "/tests/lobby/resources/scenarios/lobby_resources.json");
    ASSERT_GT(peer.Port(), 0);
    auto& tasks = CobbalEngine::Core::ServicesManager::Instance()->m_mainTasksManager;
    // Announced before the connection starts, so that the arrivals have tasks to remove.
    service->AddLobbyDataPayloadTasks();
    const int announced = tasks.IncomingTasksCount();
    StartLobby(peer.Port());

    // One announcement adds 28 tasks, so the wait ends when the count is back where it was before
    // the call.
    ASSERT_TRUE(Until(
        [&] { return service->HasReceivedPlayerData() && tasks.IncomingTasksCount() == announced - 28; }));
    ASSERT_TRUE(peer.WaitReceived("RequestStaticData"));
    EXPECT_EQ(peer.Received("RequestStaticData"), 1);
    EXPECT_EQ(service->GetTrophies(), 42);
    EXPECT_EQ(service->GetTopTrophies(), 50);
    EXPECT_EQ(service->GetEulaVersionAccepted(), 2u);

    service->SetHasRatedTheApp(true);
    // The local flag and the peer's receipt are waited for separately, as one does not prove the
    // other.
    ASSERT_TRUE(Until([&] { return service->HasRatedTheApp(); }));
    ASSERT_TRUE(peer.WaitReceived("RequestSetHasRatedTheApp"));
    EXPECT_EQ(peer.Received("RequestSetHasRatedTheApp"), 1);
    EXPECT_FALSE(Popup::IsPopupVisible());
}

}  // namespace
