// Compiles the codec, printer and dispatch of every message of the family and its factory, once.
#include "net/messaging/ClientGameServer.h"

#include "net/core/KyMessageDefinitions.h"

namespace ClientGameServerFamily = Kyr::Mobile::Messaging::ClientGameServer;
#define KY_INSTANTIATE(Name, Id) \
    KY_INSTANTIATE_MESSAGE(ClientGameServerFamily::Messages, ClientGameServerFamily::MessageType::Name)
KY_CLIENT_GAME_SERVER_MESSAGE_TYPE(KY_INSTANTIATE)
// A unity batch holds several families' sources.
#undef KY_INSTANTIATE

namespace Kyr::Mobile::Messaging::ClientGameServer {

Core::DecodedMessage ClientGameServerMessageHandler::HandleBuffer(Core::KyBinaryReader& reader) {
    return KyMessageFactory::HandleBuffer(reader);
}

}  // namespace Kyr::Mobile::Messaging::ClientGameServer
