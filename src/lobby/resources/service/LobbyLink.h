// What the online player-resources service needs of the lobby connection and of the platform around it:
// the connection state and send operation, the lobby-connected event, the platform wallets, the blocking
// waiting overlay and the connection error popup. The default link goes through the lobby connection
// controller (not connected, and every send failing, while there is none) and the connection error popup;
// tests install their own. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Event.h"

namespace Kyr::Mobile::Core {
class KyMessage;
}

class LobbyLink {
public:
    virtual ~LobbyLink() = default;

    virtual bool IsConnectedToLobby() = 0;
    // Hands the message to the lobby connection; onFailure, when given, runs on the main thread when the send
    // fails.
    virtual void SendMessageToLobby(const Kyr::Mobile::Core::KyMessage& message,
                                    std::function<void()> onFailure) = 0;
    // Raised each time the lobby connection comes up.
    virtual rt::Event<>& onLobbyConnected() = 0;

    // The last balance of the platform wallet of that currency type (2 hard, 3 soft); empty with no wallet.
    virtual std::optional<int32_t> TryGetWalletBalance(int32_t currencyType) = 0;
    // Starts a balance request of that wallet, when there is one; the answer arrives later.
    virtual void RefreshWalletBalance(int32_t currencyType) = 0;

    virtual void OpenConnectionOverlay() = 0;
    virtual void CloseConnectionOverlay() = 0;
    // The lobby send failure: ConnectionError.LobbyConnectionFailed with DisconnectReason.ConnectionFailed.
    virtual void ShowLobbyConnectionFailedPopup() = 0;

    // The installed link; the controller's when none is.
    static LobbyLink& Current();
    // Null restores the controller's link. The caller keeps the link alive while it is installed.
    static void Install(LobbyLink* link);
};
