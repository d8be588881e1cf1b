// The RCC server family (0x0A). The client holds only its type ids and an empty factory.
#pragma once

#include <cstdint>

#include "net/core/KyMessageFactory.h"

namespace Kyr::Mobile::Messaging::RccServer {

// clang-format off
#define KY_RCC_SERVER_MESSAGE_TYPE(X) X(MSG_Response, 0xA01) X(MSG_Request, 0xA02)
KY_ENUM(MessageType, int32_t, KY_RCC_SERVER_MESSAGE_TYPE)
// clang-format on

struct Family {
    static constexpr uint8_t Id = 0x0A;
    static constexpr std::string_view Name = "RccServer";
    static constexpr std::string_view Tag = "";  // no message classes
};

// Decodes nothing: no message of this family reaches the client.
struct RccServerMessageHandler : Core::KyMessageFactory<> {};

}  // namespace Kyr::Mobile::Messaging::RccServer
