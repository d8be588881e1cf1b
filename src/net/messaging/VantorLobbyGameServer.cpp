// Compiles the codec, printer and dispatch of every message of the family and its factory, once.
#include "net/messaging/VantorLobbyGameServer.h"

#include "net/core/KyMessageDefinitions.h"

namespace VantorLobbyGameServerFamily = Kyr::Mobile::Messaging::VantorLobbyGameServer;
#define KY_INSTANTIATE(Name, Id)                                  \
    KY_INSTANTIATE_MESSAGE(VantorLobbyGameServerFamily::Messages, \
                           VantorLobbyGameServerFamily::MessageType::Name)
KY_VANTOR_LOBBY_GAME_SERVER_MESSAGE_TYPE(KY_INSTANTIATE)
// A unity batch holds several families' sources.
#undef KY_INSTANTIATE

namespace Kyr::Mobile::Messaging::VantorLobbyGameServer {

Core::DecodedMessage VantorLobbyGameServerMessageHandler::HandleBuffer(Core::KyBinaryReader& reader) {
    return KyMessageFactory::HandleBuffer(reader);
}

}  // namespace Kyr::Mobile::Messaging::VantorLobbyGameServer
