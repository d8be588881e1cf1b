// The game-lobby messages outside the request and response pattern: static data (one payload per table),
// matchmaking, the accepted licence version and the client log upload.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/messaging/ClientVantorLobbyFamily.h"
#include "net/shared/UlmMessageEnums.h"
#include "net/shared/UlmMessageStructs.h"

namespace Kyr::Mobile::Messaging::ClientVantorLobby {

namespace Structs = Ulm::Messaging::UlmMessageStructs;
namespace Enums = Ulm::UlmMessageEnums;

// Answered by one MsgGenericStaticDataPayload per static table.
struct MsgRequestStaticData final
    : Message<MsgRequestStaticData, MessageType::MSG_RequestStaticData, Direction::ToPeer> {
    template <class V>
    void Fields(V&) {}
    bool operator==(const MsgRequestStaticData&) const = default;
};

// One static table: its kind and its rows back to back (decoded by the static-data tables, not here).
struct MsgGenericStaticDataPayload final
    : Message<MsgGenericStaticDataPayload, MessageType::MSG_GenericStaticDataPayload, Direction::FromPeer> {
    static constexpr uint32_t cData = 100000;

    Enums::PersistableObjectsType type = Enums::PersistableObjectsType::KYPOT_UnitTestObject;
    std::vector<uint8_t> data;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("data", data, cData);
    }
    bool operator==(const MsgGenericStaticDataPayload&) const = default;
};

// Starts matchmaking; answered by MsgFindMatchStatus updates and, on success, MsgFoundMatch.
struct MsgFindMatch final : Message<MsgFindMatch, MessageType::MSG_FindMatch, Direction::ToPeer> {
    bool isPvP = false;
    std::string localId;  // match channel from the match controller's configuration; usually empty
    int32_t requestedPVELevel = 0;
    int32_t requestedChapter = 0;

    template <class V>
    void Fields(V& v) {
        v("isPvP", isPvP);
        v("localId", localId);
        v("requestedPVELevel", requestedPVELevel);
        v("requestedChapter", requestedChapter);
    }
    bool operator==(const MsgFindMatch&) const = default;
};

// Looking and Found report progress; every other status ends matchmaking without a match.
struct MsgFindMatchStatus final
    : Message<MsgFindMatchStatus, MessageType::MSG_FindMatchStatus, Direction::FromPeer> {
    Enums::FindMatchStatus status = Enums::FindMatchStatus::Looking;

    template <class V>
    void Fields(V& v) {
        v("status", status);
    }
    bool operator==(const MsgFindMatchStatus&) const = default;
};

// The game server of the match found; playerId and sessionId go back in the game server's connect message.
struct MsgFoundMatch final : Message<MsgFoundMatch, MessageType::MSG_FoundMatch, Direction::FromPeer> {
    std::string address;
    uint32_t port = 0;
    std::string playerId;
    std::string sessionId;

    template <class V>
    void Fields(V& v) {
        v("address", address);
        v("port", port);
        v("playerId", playerId);
        v("sessionId", sessionId);
    }
    bool operator==(const MsgFoundMatch&) const = default;
};

// No answer of its own: the player record carries the accepted version.
struct MsgAcceptEULAVersion final
    : Message<MsgAcceptEULAVersion, MessageType::MSG_AcceptEULAVersion, Direction::ToPeer> {
    uint32_t version = 0;

    template <class V>
    void Fields(V& v) {
        v("version", version);
    }
    bool operator==(const MsgAcceptEULAVersion&) const = default;
};

// Part of the family; nothing in the client sends it.
struct MsgClientLog final : Message<MsgClientLog, MessageType::MSG_ClientLog, Direction::ToPeer> {
    static constexpr uint32_t cLogs = 1000;

    std::vector<Structs::Log> logs;

    template <class V>
    void Fields(V& v) {
        v("logs", logs, cLogs);
    }
    bool operator==(const MsgClientLog&) const = default;
};

}  // namespace Kyr::Mobile::Messaging::ClientVantorLobby
