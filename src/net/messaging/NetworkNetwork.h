// The network level family (0xFF). The client holds only its type ids and an empty factory.
#pragma once

#include <cstdint>

#include "net/core/KyMessageFactory.h"

namespace Kyr::Mobile::Messaging::NetworkNetwork {

// clang-format off
#define KY_NETWORK_NETWORK_MESSAGE_TYPE(X) X(MSG_Ping, 0xFF01) X(MSG_PingResponse, 0xFF02)
KY_ENUM(MessageType, int32_t, KY_NETWORK_NETWORK_MESSAGE_TYPE)
// clang-format on

struct Family {
    static constexpr uint8_t Id = 0xFF;
    static constexpr std::string_view Name = "NetworkNetwork";
    static constexpr std::string_view Tag = "";  // no message classes
};

// Decodes nothing: no message of this family reaches the client.
struct NetworkNetworkMessageHandler : Core::KyMessageFactory<> {};

}  // namespace Kyr::Mobile::Messaging::NetworkNetwork
