// The boot screen sees the lobby as connected exactly when the lobby controller is.
#include "session/SessionTestSupport.h"

#include "boot/ContentBootRegistration.h"
#include "boot/ProgressSlider.h"

namespace SessionTest {
namespace {

using BootLobbyHook = SessionFixture;

TEST_F(BootLobbyHook, FollowsTheLobbyControllersConnection) {
    RegisterContentBootTypes();
    ASSERT_FALSE(BootLobbyConnection::IsRegistered()) << "the boot screen asks the controller itself";
    auto connected = [] { return BootLobbyConnection::Get().IsConnectedToLobby(); };
    EXPECT_FALSE(connected());  // no controller yet
    {
        PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_quiet.json"));
        auto* lobby = StartLobby(lobbyPeer.Port());
        ASSERT_TRUE(Until(connected));
        EXPECT_TRUE(lobby->IsConnectedToLobby());
    }
    // The peer is gone: the controller loses the connection and so does the hook.
    ASSERT_TRUE(Until([&] { return !connected(); }));
}

}  // namespace
}  // namespace SessionTest
