// Compiles the codec, printer and dispatch of every message of the family, once.
#include "net/messaging/ClientCheatsMobileLobby.h"

#include "net/core/KyMessageDefinitions.h"

namespace ClientCheatsMobileLobbyFamily = Kyr::Mobile::Messaging::ClientCheatsMobileLobby;
#define KY_INSTANTIATE(Name, Id)                                    \
    KY_INSTANTIATE_MESSAGE(ClientCheatsMobileLobbyFamily::Messages, \
                           ClientCheatsMobileLobbyFamily::MessageType::Name)
KY_CLIENT_CHEATS_MOBILE_LOBBY_MESSAGE_TYPE(KY_INSTANTIATE)
// A unity batch holds several families' sources.
#undef KY_INSTANTIATE
