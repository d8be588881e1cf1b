// The online service against an in-process lobby: a fake link that records what is sent and can fail the
// send, a fake asset service, and helpers that hand lobby messages to the service as the connection would.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "Application.h"
#include "FakeAssetManager.h"
#include "LogCapture.h"
#include "Object.h"
#include "RuntimeTypes.h"
#include "engine/core/EngineCoreRegistration.h"
#include "engine/core/ServicesManager.h"
#include "lobby/resources/LobbyResourcesRegistration.h"
#include "lobby/resources/loot/InventoryItemLookUpTable.h"
#include "lobby/resources/service/LobbyLink.h"
#include "lobby/resources/service/LobbyPlayerResourcesManager.h"
#include "net/core/KyBinaryWriter.h"

// Stands in for the lobby connection while it exists. Tests steer it through the public fields and
// read back what the service asked of it.
class FakeLobbyLink final : public LobbyLink {
public:
    struct Sent {
        uint16_t type;
        std::string description;
        bool withFailureCallback;
    };
    bool connected = true;
    bool failSends = false;
    std::vector<Sent> sent;
    std::map<int32_t, int32_t> wallets;
    std::vector<int32_t> refreshed;
    int overlayOpened = 0, overlayClosed = 0, popups = 0;
    rt::Event<> connectedEvent;

    FakeLobbyLink() { LobbyLink::Install(this); }
    ~FakeLobbyLink() override { LobbyLink::Install(nullptr); }

    bool IsConnectedToLobby() override { return connected; }
    void SendMessageToLobby(const Kyr::Mobile::Core::KyMessage& message,
                            std::function<void()> onFailure) override {
        // The message is recorded before the failure is simulated, so failed sends count as well.
        // The failure callback runs inside this call, not in a later frame, and a message sent
        // without a callback fails silently.
        sent.push_back({message.GetUShortMsgType(), message.Describe(), static_cast<bool>(onFailure)});
        if (failSends && onFailure) onFailure();
    }
    rt::Event<>& onLobbyConnected() override { return connectedEvent; }
    std::optional<int32_t> TryGetWalletBalance(int32_t type) override {
        auto it = wallets.find(type);
        // A wallet that was never set gives no value, which is different from a balance of 0.
        return it == wallets.end() ? std::nullopt : std::optional<int32_t>(it->second);
    }
    void RefreshWalletBalance(int32_t type) override { refreshed.push_back(type); }
    void OpenConnectionOverlay() override { ++overlayOpened; }
    void CloseConnectionOverlay() override { ++overlayClosed; }
    void ShowLobbyConnectionFailedPopup() override { ++popups; }

    // Counts openings against closings, so an overlay opened twice needs two closings before it is
    // reported as closed.
    bool OverlayOpen() const { return overlayOpened > overlayClosed; }
    template <class M>
    int Count() const {
        int n = 0;
        // The comparison adds 1 or 0, so this counts the recorded messages whose type matches M.
        for (const auto& s : sent) n += s.type == M::TypeId;
        return n;
    }
};

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt::RegisterRuntimeTypes();
        CobbalEngine::Core::RegisterEngineCoreTypes();
        RegisterLobbyResourcesTypes();
        rt::TypeRegistry::Register(FakeAssetManager::StaticType());
        InventoryItemLookUpTable::Reset();
        app = std::make_unique<rt::Application>();
        assets = rt::CreateInstance<FakeAssetManager>();
        // The fake asset service is in place before the service under test is created and
        // initialized.
        CobbalEngine::Core::ServicesManager::Instance()->RegisterService<CobbalEngine::Core::IAssetManager>(
            assets);
        service = rt::CreateInstance<LobbyPlayerResourcesManager>();
        service->OnInitialize();
        // Subscribed after OnInitialize, so changes raised during initialization are not counted.
        changed = service->onPlayerObjectChanged().Subscribe([this] { ++changes; });
    }
    void TearDown() override {
        // The callback captures this fixture, so it is detached before anything else is torn down.
        // The application goes next, and the runtime objects, including the service and the fake
        // assets, last.
        changed.Reset();
        LobbyPlayerResourcesManager::QuestCatalogues::Register(nullptr);
        InventoryItemLookUpTable::Reset();
        app.reset();
        rt::ObjectTable::DestroyAll();
    }
    void Frames(int n) {
        // Each frame advances the application by 0.1, so Frames(10) covers about 1.0 of its time.
        for (int i = 0; i < n; ++i) app->Step(0.1f);
    }
    template <class M>
    static void Deliver(const M& message) {
        // Calls the message's handler directly, without serializing the message or passing through
        // the link.
        message.CallHandler();
    }
    // A player record with the given changes, delivered as the lobby sends it.
    LobbyPlayerResourcesManager::Player& Mirror() { return *service->PlayerObject(); }

    std::unique_ptr<rt::Application> app;
    // A member rather than a local of SetUp, so the link is installed before the service is
    // created and is removed only after TearDown has destroyed the service.
    FakeLobbyLink link;
    FakeAssetManager* assets = nullptr;
    // Not owned here. The pointer is dead once TearDown has called DestroyAll.
    LobbyPlayerResourcesManager* service = nullptr;
    int changes = 0;
    rt::Subscription changed;
};
