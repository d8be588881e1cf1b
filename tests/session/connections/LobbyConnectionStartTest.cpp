// The platform-services group's lobby controller dials only for a player service that plays with a lobby
// (neither at start nor when the popup asks for a reconnection otherwise); a controller made on its own
// dials whatever the service.
#include "../SessionTestSupport.h"

#include "Reflection.h"
#include "engine/core/NullPlayerResourcesManager.h"

namespace SessionTest {
namespace {

using CobbalEngine::Core::IPlayerResourcesManager;
using CobbalEngine::Core::ServicesManager;

class PlayerService : public CobbalEngine::Core::NullPlayerResourcesManager {
    RT_OBJECT(PlayerService, CobbalEngine::Core::NullPlayerResourcesManager, "Tests.Session.PlayerService")
public:
    bool ShouldConnectToLobby() override { return withLobby; }
    template <class V>
    void Reflect(V& v) {
        NullPlayerResourcesManager::Reflect(v);
    }
    bool withLobby = true;
};
RT_OBJECT_JSON(PlayerService)

enum class Service { None, WithoutLobby, WithLobby };

using LobbyConnectionStart = SessionFixture;

TEST_F(LobbyConnectionStart, TheGroupsControllerDialsOnlyForAPlayerServiceWithALobby) {
    struct Case {
        Service service;
        bool asTheGroupMakesIt;
        bool dials;
    };
    for (const Case& c : {Case{Service::None, true, false}, Case{Service::WithoutLobby, true, false},
                          Case{Service::WithLobby, true, true}, Case{Service::WithoutLobby, false, true}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.service) << " group " << c.asTheGroupMakesIt);
        if (c.service != Service::None) {
            auto* service = rt::CreateInstance<PlayerService>();
            service->withLobby = c.service == Service::WithLobby;
            ServicesManager::Instance()->RegisterService<IPlayerResourcesManager>(service);
        }
        PeerProcess lobbyPeer("vantor-lobby-peer", ScenarioPath("lobby_quiet.json"));
        ASSERT_GT(lobbyPeer.Port(), 0);
        config_->FallbackConnectionInfo = {"127.0.0.1", lobbyPeer.Port()};
        auto* lobby = rt::GameObject::Create("KyLobbyConnectionController")
                          ->AddComponent<KyLobbyConnectionController>();
        lobby->DialOnlyForALobbyPlayer = c.asTheGroupMakesIt;
        Step();
        if (c.dials) {
            EXPECT_TRUE(Until([&] { return lobby->IsConnectedToLobby(); }));
        } else {
            // The popup's reconnection goes through the same door.
            lobby->ConnectToLobby();
            Settle();
            EXPECT_EQ(lobby->LobbyConnectionId, -1);
            EXPECT_FALSE(lobby->IsConnectedToLobby());
            EXPECT_FALSE(Popup::IsPopupVisible());
        }
        rt::Destroy(lobby->GetGameObject());
        Step();
        // Back to the null service for the next case.
        ServicesManager::Instance()->UnregisterService<IPlayerResourcesManager>();
    }
}

}  // namespace
}  // namespace SessionTest
