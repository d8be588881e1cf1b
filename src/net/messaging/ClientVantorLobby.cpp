// Compiles the codec, printer and dispatch of every message of the family and its factory, once.
#include "net/messaging/ClientVantorLobby.h"

#include "net/core/KyMessageDefinitions.h"

namespace ClientVantorLobbyFamily = Kyr::Mobile::Messaging::ClientVantorLobby;
#define KY_INSTANTIATE(Name, Id) \
    KY_INSTANTIATE_MESSAGE(ClientVantorLobbyFamily::Messages, ClientVantorLobbyFamily::MessageType::Name)
KY_CLIENT_VANTOR_LOBBY_MESSAGE_TYPE(KY_INSTANTIATE)
// A unity batch holds several families' sources.
#undef KY_INSTANTIATE

namespace Kyr::Mobile::Messaging::ClientVantorLobby {

Core::DecodedMessage ClientVantorLobbyMessageHandler::HandleBuffer(Core::KyBinaryReader& reader) {
    return KyMessageFactory::HandleBuffer(reader);
}

}  // namespace Kyr::Mobile::Messaging::ClientVantorLobby
