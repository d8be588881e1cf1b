// Compiles the codec, printer and dispatch of every message of the family, once.
#include "net/messaging/ClientCheatsVantorLobby.h"

#include "net/core/KyMessageDefinitions.h"

namespace ClientCheatsVantorLobbyFamily = Kyr::Mobile::Messaging::ClientCheatsVantorLobby;
#define KY_INSTANTIATE(Name, Id)                                    \
    KY_INSTANTIATE_MESSAGE(ClientCheatsVantorLobbyFamily::Messages, \
                           ClientCheatsVantorLobbyFamily::MessageType::Name)
KY_CLIENT_CHEATS_VANTOR_LOBBY_MESSAGE_TYPE(KY_INSTANTIATE)
// A unity batch holds several families' sources.
#undef KY_INSTANTIATE
