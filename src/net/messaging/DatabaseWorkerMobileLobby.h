// The database-worker to account-lobby family (0x04). The client holds only its type ids and an empty
// factory.
#pragma once

#include <cstdint>

#include "net/core/KyMessageFactory.h"

namespace Kyr::Mobile::Messaging::DatabaseWorkerMobileLobby {

// clang-format off
#define KY_DATABASE_WORKER_MOBILE_LOBBY_MESSAGE_TYPE(X) X(MSG_RetrieveAccount, 0x400) X(MSG_RetrieveAccountResponse, 0x401) X(MSG_Kick, 0x402) X(MSG_PlayerDisconnect, 0x403)
KY_ENUM(MessageType, int32_t, KY_DATABASE_WORKER_MOBILE_LOBBY_MESSAGE_TYPE)
// clang-format on

struct Family {
    static constexpr uint8_t Id = 0x04;
    static constexpr std::string_view Name = "DatabaseWorkerMobileLobby";
    static constexpr std::string_view Tag = "";  // no message classes
};

// Decodes nothing: no message of this family reaches the client.
struct DatabaseWorkerMobileLobbyMessageHandler : Core::KyMessageFactory<> {};

}  // namespace Kyr::Mobile::Messaging::DatabaseWorkerMobileLobby
