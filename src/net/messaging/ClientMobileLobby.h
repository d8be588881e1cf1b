// The account-lobby family (0x01, "CliMobLob"): registration after platform sign-in, store-purchase
// fulfilment, the lobby's heartbeat, its disconnect notice and its wallet-refresh request. It shares the
// lobby connection with the game-lobby family; its factory is registered there first.
#pragma once

#include <cstdint>
#include <string>

#include "net/core/KyMessageFactory.h"
#include "net/shared/UlmMessageEnums.h"
#include "net/shared/VantorGameDataEnums.h"

namespace Kyr::Mobile::Messaging::ClientMobileLobby {

// clang-format off
#define KY_CLIENT_MOBILE_LOBBY_MESSAGE_TYPE(X) \
    X(MSG_Register, 0x100) X(MSG_FulfillStorePurchase, 0x101) X(MSG_Heartbeat, 0x102) \
    X(MSG_Logout, 0x103) X(MSG_Disconnect, 0x104) X(MSG_FulfillStorePurchaseResult, 0x105) \
    X(MSG_RefreshWallet, 0x106)
KY_ENUM(MessageType, int32_t, KY_CLIENT_MOBILE_LOBBY_MESSAGE_TYPE)
// clang-format on

struct Family {
    static constexpr uint8_t Id = 0x01;
    static constexpr std::string_view Name = "ClientMobileLobby";
    static constexpr std::string_view Tag = "CliMobLob";
};

template <class Derived, MessageType Type, Core::Direction Flow>
using Message = Core::KyMessageOf<Derived, Family, Type, Flow>;
using Core::Direction;

// Sent once the platform account is signed in and the lobby connection is up; answered with the player
// record.
struct MsgRegister final : Message<MsgRegister, MessageType::MSG_Register, Direction::ToPeer> {
    std::string orbitSessionId;
    std::string ddnaSessionId;

    template <class V>
    void Fields(V& v) {
        v("orbitSessionId", orbitSessionId);
        v("ddnaSessionId", ddnaSessionId);
    }
    bool operator==(const MsgRegister&) const = default;
};

struct MsgFulfillStorePurchase final
    : Message<MsgFulfillStorePurchase, MessageType::MSG_FulfillStorePurchase, Direction::ToPeer> {
    std::string catalogProductExternalId;
    uint32_t catalogProductLinkedGameId = 0;  // the client sends 0

    template <class V>
    void Fields(V& v) {
        v("catalogProductExternalId", catalogProductExternalId);
        v("catalogProductLinkedGameId", catalogProductLinkedGameId);
    }
    bool operator==(const MsgFulfillStorePurchase&) const = default;
};

struct MsgHeartbeat final : Message<MsgHeartbeat, MessageType::MSG_Heartbeat, Direction::Both> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgHeartbeat&) const = default;
};

struct MsgLogout final : Message<MsgLogout, MessageType::MSG_Logout, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgLogout&) const = default;
};

// The lobby closes the connection for this reason.
struct MsgDisconnect final : Message<MsgDisconnect, MessageType::MSG_Disconnect, Direction::FromPeer> {
    Ulm::UlmMessageEnums::DisconnectReason reason = Ulm::UlmMessageEnums::DisconnectReason::Logout;

    template <class V>
    void Fields(V& v) {
        v("reason", reason);
    }
    bool operator==(const MsgDisconnect&) const = default;
};

struct MsgFulfillStorePurchaseResult final
    : Message<MsgFulfillStorePurchaseResult, MessageType::MSG_FulfillStorePurchaseResult,
              Direction::FromPeer> {
    std::string catalogProductExternalId;
    uint32_t catalogProductLinkedGameId = 0;
    Ulm::UlmMessageEnums::FulfillStorePurchaseResult result =
        Ulm::UlmMessageEnums::FulfillStorePurchaseResult::SUCCESS_ENTITLEMENT_CHANGES_PROCESSED;

    template <class V>
    void Fields(V& v) {
        v("catalogProductExternalId", catalogProductExternalId);
        v("catalogProductLinkedGameId", catalogProductLinkedGameId);
        v("result", result);
    }
    bool operator==(const MsgFulfillStorePurchaseResult&) const = default;
};

// The wallet of this currency (a CurrencyType value) should be read again.
struct MsgRefreshWallet final
    : Message<MsgRefreshWallet, MessageType::MSG_RefreshWallet, Direction::FromPeer> {
    uint32_t currencyType = 0;

    template <class V>
    void Fields(V& v) {
        v("currencyType", currencyType);
    }
    bool operator==(const MsgRefreshWallet&) const = default;
};

using Messages = Core::KyMessageList<MsgRegister, MsgFulfillStorePurchase, MsgHeartbeat, MsgLogout,
                                     MsgDisconnect, MsgFulfillStorePurchaseResult, MsgRefreshWallet>;

// Decodes what the lobby sends; the client-to-lobby ids give nothing.
struct ClientMobileLobbyMessageHandler
    : Core::KyMessageFactory<MsgHeartbeat, MsgDisconnect, MsgFulfillStorePurchaseResult, MsgRefreshWallet> {
    // Compiled once, in the family's source file.
    static Core::DecodedMessage HandleBuffer(Core::KyBinaryReader& reader);
};

struct MessageHandlers {
    KY_MESSAGE_HANDLER(MsgHeartbeat)
    KY_MESSAGE_HANDLER(MsgDisconnect)
    KY_MESSAGE_HANDLER(MsgFulfillStorePurchaseResult)
    KY_MESSAGE_HANDLER(MsgRefreshWallet)
};

}  // namespace Kyr::Mobile::Messaging::ClientMobileLobby
