// Every family and record list compiled into the client, as types, for code that walks all of them (the
// generic round-trip tests, the fuzzer). A new family adds one line to each list.
#pragma once

#include <tuple>

#include "net/core/KyMessageFactory.h"
#include "net/messaging/ClientCheatsMobileLobby.h"
#include "net/messaging/ClientCheatsVantorLobby.h"
#include "net/messaging/ClientGameServer.h"
#include "net/messaging/ClientMobileLobby.h"
#include "net/messaging/ClientVantorLobby.h"
#include "net/messaging/DatabaseWorkerMobileLobby.h"
#include "net/messaging/DatabaseWorkerServer.h"
#include "net/messaging/NetworkNetwork.h"
#include "net/messaging/RccServer.h"
#include "net/messaging/ServerControllerServer.h"
#include "net/messaging/ServerServer.h"
#include "net/messaging/VantorLobbyGameServer.h"
#include "net/shared/UlmMessageStructs.h"
#include "net/shared/UlmQuestStructs.h"
#include "net/shared/UlmStaticDataStructs.h"

namespace Kyr::Mobile::Messaging {

// Bundles three types under fixed names so that generic code can read Entry::Family,
// Entry::Messages and Entry::Factory without knowing the namespace. It has no data members.
// Messages can list classes that Factory does not decode, such as those the client only sends, so
// code that tests decoding must not assume that the two match. A family without message classes
// still gets an entry, with the empty Core::KyMessageList<> in second place, so a walk over the
// families also sees its ids.
template <class FamilyT, class MessagesT, class FactoryT>
struct KyFamilyEntry {
    using Family = FamilyT;
    using Messages = MessagesT;  // every message class of the family
    using Factory = FactoryT;    // what this side decodes
};

using AllFamilies = std::tuple<
    KyFamilyEntry<ClientMobileLobby::Family, ClientMobileLobby::Messages,
                  ClientMobileLobby::ClientMobileLobbyMessageHandler>,
    KyFamilyEntry<ClientGameServer::Family, ClientGameServer::Messages,
                  ClientGameServer::ClientGameServerMessageHandler>,
    KyFamilyEntry<ClientVantorLobby::Family, ClientVantorLobby::Messages,
                  ClientVantorLobby::ClientVantorLobbyMessageHandler>,
    KyFamilyEntry<VantorLobbyGameServer::Family, VantorLobbyGameServer::Messages,
                  VantorLobbyGameServer::VantorLobbyGameServerMessageHandler>,
    KyFamilyEntry<ClientCheatsVantorLobby::Family, ClientCheatsVantorLobby::Messages,
                  ClientCheatsVantorLobby::ClientCheatsVantorLobbyMessageHandler>,
    KyFamilyEntry<ClientCheatsMobileLobby::Family, ClientCheatsMobileLobby::Messages,
                  ClientCheatsMobileLobby::ClientCheatsMobileLobbyMessageHandler>,
    KyFamilyEntry<DatabaseWorkerServer::Family, Core::KyMessageList<>,
                  DatabaseWorkerServer::DatabaseWorkerServerMessageHandler>,
    KyFamilyEntry<DatabaseWorkerMobileLobby::Family, Core::KyMessageList<>,
                  DatabaseWorkerMobileLobby::DatabaseWorkerMobileLobbyMessageHandler>,
    KyFamilyEntry<RccServer::Family, Core::KyMessageList<>, RccServer::RccServerMessageHandler>,
    KyFamilyEntry<ServerControllerServer::Family, Core::KyMessageList<>,
                  ServerControllerServer::ServerControllerServerMessageHandler>,
    KyFamilyEntry<ServerServer::Family, Core::KyMessageList<>, ServerServer::ServerServerMessageHandler>,
    KyFamilyEntry<NetworkNetwork::Family, Core::KyMessageList<>,
                  NetworkNetwork::NetworkNetworkMessageHandler>>;

using AllRecordLists =
    std::tuple<Ulm::Messaging::UlmMessageStructs::AllRecords, ClientGameServer::EventRecords,
               ServerServer::Records, ServerControllerServer::Records, DatabaseWorkerServer::Records,
               Ulm::Messaging::UlmMessageStructs::AllStaticDataRecords,
               Ulm::Messaging::UlmMessageStructs::AllQuestRecords, VantorLobbyGameServer::Records>;

// Calls f.template operator()<Entry>() for each element type of a tuple of types.
template <class Tuple, class F>
void ForEachType(F&& f) {
    [&]<size_t... I>(std::index_sequence<I...>) {
        (f.template operator()<std::tuple_element_t<I, Tuple>>(), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}

}  // namespace Kyr::Mobile::Messaging
