#include "lobby/resources/service/LobbyLink.h"

namespace {

class UnconnectedLobbyLink final : public LobbyLink {
public:
    bool IsConnectedToLobby() override { return false; }
    void SendMessageToLobby(const Kyr::Mobile::Core::KyMessage&, std::function<void()> onFailure) override {
        if (onFailure) onFailure();
    }
    rt::Event<>& onLobbyConnected() override { return connected_; }
    std::optional<int32_t> TryGetWalletBalance(int32_t) override { return std::nullopt; }
    void RefreshWalletBalance(int32_t) override {}
    void OpenConnectionOverlay() override {}
    void CloseConnectionOverlay() override {}
    void ShowLobbyConnectionFailedPopup() override {}

private:
    rt::Event<> connected_;
};

UnconnectedLobbyLink gUnconnected;
LobbyLink* gLink = &gUnconnected;

}  // namespace

LobbyLink& LobbyLink::Current() {
    return *gLink;
}
void LobbyLink::Install(LobbyLink* link) {
    gLink = link ? link : &gUnconnected;
}
