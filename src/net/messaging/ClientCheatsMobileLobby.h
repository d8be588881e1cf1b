// The account lobby's developer request (family "CliChtMobLob"). Its family id 0x06 and type id 0x601 are
// also those of the game-server family's connect message: the two are told apart only by the connection,
// since this family travels on the lobby connection. Writers only; its factory decodes nothing and it has no
// handler registry.
#pragma once

#include <cstdint>
#include <string_view>

#include "net/core/KyMessageFactory.h"

namespace Kyr::Mobile::Messaging::ClientCheatsMobileLobby {

// clang-format off
#define KY_CLIENT_CHEATS_MOBILE_LOBBY_MESSAGE_TYPE(X) X(MSG_DevAddOrRemoveCurrency, 0x601)
KY_ENUM(MessageType, int32_t, KY_CLIENT_CHEATS_MOBILE_LOBBY_MESSAGE_TYPE)
// clang-format on

struct Family {
    static constexpr uint8_t Id = 0x06;
    static constexpr std::string_view Name = "ClientCheatsMobileLobby";
    static constexpr std::string_view Tag = "CliChtMobLob";
};

template <class Derived, MessageType Type, Core::Direction Flow>
using Message = Core::KyMessageOf<Derived, Family, Type, Flow>;
using Core::Direction;

struct MsgDevAddOrRemoveCurrency final
    : Message<MsgDevAddOrRemoveCurrency, MessageType::MSG_DevAddOrRemoveCurrency, Direction::ToPeer> {
    uint32_t currencyType = 0;  // naturally a CurrencyType
    int32_t amount = 0;

    template <class V>
    void Fields(V& v) {
        v("currencyType", currencyType);
        v("amount", amount);
    }
    bool operator==(const MsgDevAddOrRemoveCurrency&) const = default;
};

using Messages = Core::KyMessageList<MsgDevAddOrRemoveCurrency>;

// Decodes nothing: the lobby sends nothing of this family.
struct ClientCheatsMobileLobbyMessageHandler : Core::KyMessageFactory<> {};

}  // namespace Kyr::Mobile::Messaging::ClientCheatsMobileLobby
