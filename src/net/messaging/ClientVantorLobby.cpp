// Compiles the codec, printer and dispatch of every message of the family, once.
#include "net/messaging/ClientVantorLobby.h"

#include "net/core/KyMessageDefinitions.h"

namespace ClientVantorLobbyFamily = Kyr::Mobile::Messaging::ClientVantorLobby;
#define KY_INSTANTIATE(Name, Id) \
    KY_INSTANTIATE_MESSAGE(ClientVantorLobbyFamily::Messages, ClientVantorLobbyFamily::MessageType::Name)
KY_CLIENT_VANTOR_LOBBY_MESSAGE_TYPE(KY_INSTANTIATE)
