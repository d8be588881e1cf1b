// Compiles the codec, printer and dispatch of every message of the family and its factory, once.
#include "net/messaging/ClientMobileLobby.h"

#include "net/core/KyMessageDefinitions.h"

namespace ClientMobileLobbyFamily = Kyr::Mobile::Messaging::ClientMobileLobby;
#define KY_INSTANTIATE(Name, Id) \
    KY_INSTANTIATE_MESSAGE(ClientMobileLobbyFamily::Messages, ClientMobileLobbyFamily::MessageType::Name)
KY_CLIENT_MOBILE_LOBBY_MESSAGE_TYPE(KY_INSTANTIATE)
// A unity batch holds several families' sources.
#undef KY_INSTANTIATE

namespace Kyr::Mobile::Messaging::ClientMobileLobby {

Core::DecodedMessage ClientMobileLobbyMessageHandler::HandleBuffer(Core::KyBinaryReader& reader) {
    return KyMessageFactory::HandleBuffer(reader);
}

}  // namespace Kyr::Mobile::Messaging::ClientMobileLobby
