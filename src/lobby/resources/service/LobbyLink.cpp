/*
 * Passes each LobbyLink call on to the client's singletons and keeps no state of its own. The
 * controllers and the overlay are looked up anew at every call, so the link can be used before
 * they exist. Callers reach it through Current, which follows whatever Install set last.
 */
#include "lobby/resources/service/LobbyLink.h"

#include "services/commerce/KyTvkWalletController.h"
#include "session/connections/KyLobbyConnectionController.h"
#include "session/errors/ConnectionErrorPopup.h"
#include "session/errors/ConnectionOverlay.h"

namespace {

using ProjectVantor::Session::ConnectionErrorPopup;
using ProjectVantor::Session::ConnectionOverlay;
using ProjectVantor::Session::KyLobbyConnectionController;

// The link through the client's lobby connection controller, the platform wallets and the waiting overlay.
class ControllerLobbyLink final : public LobbyLink {
public:
    bool IsConnectedToLobby() override {
        return KyLobbyConnectionController::HasInstance() &&
               KyLobbyConnectionController::Instance()->IsConnectedToLobby();
    }
    void SendMessageToLobby(const Kyr::Mobile::Core::KyMessage& message,
                            std::function<void()> onFailure) override {
        if (!KyLobbyConnectionController::HasInstance()) {
            // Runs the callback before this call returns, so a caller must have its own state
            // ready before it sends.
            if (onFailure) onFailure();
            return;
        }
        KyLobbyConnectionController::Instance()->SendMessageToLobby(message, std::move(onFailure));
    }
    // The event is static on the controller, so subscribing needs no instance.
    rt::Event<>& onLobbyConnected() override { return KyLobbyConnectionController::OnLobbyConnected(); }
    std::optional<int32_t> TryGetWalletBalance(int32_t currencyType) override {
        using Kyr::Mobile::Services::KyTvkWalletController;
        if (!KyTvkWalletController::HasInstance()) return std::nullopt;
        auto* wallet = KyTvkWalletController::Instance()->GetWallet(currencyType);
        // An empty result means no wallet, which differs from a balance of 0.
        return wallet ? std::optional<int32_t>(wallet->Balance()) : std::nullopt;
    }
    void RefreshWalletBalance(int32_t currencyType) override {
        using Kyr::Mobile::Services::KyTvkWalletController;
        if (!KyTvkWalletController::HasInstance()) return;
        if (auto* wallet = KyTvkWalletController::Instance()->GetWallet(currencyType))
            wallet->RefreshBalance();
    }
    void OpenConnectionOverlay() override {
        if (auto* overlay = ConnectionOverlay::Instance()) overlay->Open();
    }
    void CloseConnectionOverlay() override {
        if (auto* overlay = ConnectionOverlay::Instance()) overlay->Close();
    }
    void ShowLobbyConnectionFailedPopup() override {
        ConnectionErrorPopup::Show(ConnectionErrorPopup::ConnectionError::LobbyConnectionFailed,
                                   Kyr::Ulm::UlmMessageEnums::DisconnectReason::ConnectionFailed);
    }
};

ControllerLobbyLink gController;
// Starts at the default and is never set to null, so Current can dereference it unchecked.
LobbyLink* gLink = &gController;

}  // namespace

LobbyLink& LobbyLink::Current() {
    return *gLink;
}
// Takes no ownership. Subscriptions made through the earlier link are not moved to the new one.
void LobbyLink::Install(LobbyLink* link) {
    gLink = link ? link : &gController;
}
