// A client of the lobby peer on the loopback, for the tests that talk to a running lobby peer.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "PeerWire.h"
#include "net/messaging/ClientVantorLobby.h"
#include "net/staticdata/StaticDataTables.h"

namespace PeerTests {

struct LobbyClient {
    std::unique_ptr<Peers::PeerConnection> c;
    explicit LobbyClient(int port) {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0)
            c = std::make_unique<Peers::PeerConnection>(fd);
        else if (fd >= 0)
            ::close(fd);
    }
    // The first message of type M within about two seconds; the frames read with it wait for later calls.
    template <class M>
    std::optional<M> Await() {
        for (int i = 0; i < 400 && c; ++i) {
            for (auto f = pending.begin(); f != pending.end(); ++f) {
                M m;
                if (f->As(m)) {
                    pending.erase(pending.begin(), f + 1);
                    return m;
                }
            }
            pending.clear();
            if (!c->Open()) break;
            for (auto& f : c->Receive(std::chrono::milliseconds(5))) pending.push_back(std::move(f));
        }
        return std::nullopt;
    }
    std::vector<Peers::Frame> pending;
};

// Reads into `tables` the static tables the lobby on the port sends for one request, decoded as the client
// decodes them: one payload per kind 201 to 227. False when a payload is missing or does not decode whole.
inline bool ReadStaticTables(int port, Kyr::Mobile::StaticData::StaticDataTables& tables) {
    LobbyClient client(port);
    if (!client.c) return false;
    client.c->Send(Kyr::Mobile::Messaging::ClientVantorLobby::MsgRequestStaticData{});
    for (int i = 0; i < 27; ++i) {
        auto payload = client.Await<Kyr::Mobile::Messaging::ClientVantorLobby::MsgGenericStaticDataPayload>();
        if (!payload || !tables.Apply(*payload)) return false;
    }
    return true;
}

}  // namespace PeerTests
