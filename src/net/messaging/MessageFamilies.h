// The table of every message family of the protocol: one family per pair of parties that talk. A type id
// carries its family id in its high byte. Family 0x06 is used twice: the game-server family on the
// game-server connection and the account lobby's developer family on the lobby connection; a type id is only
// interpreted by the factories registered on the connection that carries it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Kyr::Mobile::Messaging {

struct MessageFamilyInfo {
    uint8_t id;
    std::string_view name;  // the namespace part after Kyr.Mobile.Messaging
    std::string_view tag;   // FamilyName of its messages; empty for families without message classes
    uint16_t messageCount;
    uint16_t firstType;
    uint16_t lastType;
    std::string_view parties;
};

inline constexpr std::array<MessageFamilyInfo, 12> kMessageFamilies{{
    {0x01, "ClientMobileLobby", "CliMobLob", 7, 0x100, 0x106, "client and account lobby"},
    {0x02, "ClientVantorLobby", "CliVanLob", 65, 0x200, 0x24F, "client and game lobby"},
    {0x03, "DatabaseWorkerServer", "", 11, 0x300, 0x30A, "among servers"},
    {0x04, "DatabaseWorkerMobileLobby", "", 4, 0x400, 0x403, "among servers"},
    {0x05, "VantorLobbyGameServer", "VanLobGamSer", 13, 0x500, 0x517, "game lobby and game server"},
    {0x06, "ClientGameServer", "CliGamSer", 67, 0x601, 0x675, "client and game server"},
    {0x06, "ClientCheatsMobileLobby", "CliChtMobLob", 1, 0x601, 0x601,
     "developer requests from the client to the account lobby"},
    {0x07, "ClientCheatsVantorLobby", "CliChtVanLob", 29, 0x700, 0x71C,
     "developer requests from the client to the game lobby"},
    {0x0A, "RccServer", "", 2, 0xA01, 0xA02, "among servers"},
    {0x16, "ServerControllerServer", "", 23, 0x1600, 0x161C, "among servers"},
    {0x17, "ServerServer", "", 1, 0x1700, 0x1700, "among servers"},
    {0xFF, "NetworkNetwork", "", 2, 0xFF01, 0xFF02, "among servers"},
}};

// The family of that name; null when there is none.
constexpr const MessageFamilyInfo* FindMessageFamily(std::string_view name) {
    for (const auto& family : kMessageFamilies)
        if (family.name == name) return &family;
    return nullptr;
}

}  // namespace Kyr::Mobile::Messaging
