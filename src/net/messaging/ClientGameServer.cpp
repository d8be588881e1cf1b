// Compiles the codec, printer and dispatch of every message of the family, once.
#include "net/messaging/ClientGameServer.h"

#include "net/core/KyMessageDefinitions.h"

namespace ClientGameServerFamily = Kyr::Mobile::Messaging::ClientGameServer;
#define KY_INSTANTIATE(Name, Id) \
    KY_INSTANTIATE_MESSAGE(ClientGameServerFamily::Messages, ClientGameServerFamily::MessageType::Name)
KY_CLIENT_GAME_SERVER_MESSAGE_TYPE(KY_INSTANTIATE)
