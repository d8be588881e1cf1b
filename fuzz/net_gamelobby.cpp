// Arbitrary bytes into every decoder of the game-lobby (0x02) and lobby-game-server (0x05) families and into
// the static-data tables. The first byte picks a message id (or the static tables), the rest is the frame's
// fields. A message that decodes whole must encode again and decode to the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "Log.h"
#include "net/messaging/ClientMobileLobby.h"
#include "net/messaging/ClientVantorLobby.h"
#include "net/messaging/VantorLobbyGameServer.h"
#include "net/staticdata/StaticDataTables.h"

namespace {

using namespace Kyr::Mobile::Core;
namespace Lobby = Kyr::Mobile::Messaging::ClientVantorLobby;
namespace Lgs = Kyr::Mobile::Messaging::VantorLobbyGameServer;
namespace Account = Kyr::Mobile::Messaging::ClientMobileLobby;
using Kyr::Mobile::StaticData::StaticDataTables;
using Kyr::Mobile::StaticData::TableType;

const std::vector<uint16_t>& DecodedIds() {
    static const std::vector<uint16_t> ids = [] {
        std::vector<uint16_t> out;
        Lobby::ClientVantorLobbyMessageHandler::ForEach([&]<class M>() { out.push_back(M::TypeId); });
        Lgs::VantorLobbyGameServerMessageHandler::ForEach([&]<class M>() { out.push_back(M::TypeId); });
        return out;
    }();
    return ids;
}

std::vector<uint8_t> Encode(const KyMessage& message) {
    KyBinaryWriter writer;
    writer.WriteUInt16(message.GetUShortMsgType());
    message.SerializeFields(writer);
    return {writer.Data().begin(), writer.Data().end()};
}

DecodedMessage DecodeFrame(std::span<const uint8_t> frame) {
    KyBinaryReader reader(frame);
    // As the lobby connection offers a frame: every factory in turn, each from the frame's start.
    DecodedMessage account = Account::ClientMobileLobbyMessageHandler::HandleBuffer(reader);
    DecodedMessage lobby = Lobby::ClientVantorLobbyMessageHandler::HandleBuffer(reader);
    DecodedMessage server = Lgs::VantorLobbyGameServerMessageHandler::HandleBuffer(reader);
    if (int(bool(account)) + int(bool(lobby)) + int(bool(server)) > 1) __builtin_trap();
    return account ? std::move(account) : lobby ? std::move(lobby) : std::move(server);
}

void FuzzMessage(uint16_t type, std::span<const uint8_t> fields) {
    std::vector<uint8_t> frame{uint8_t(type >> 8), uint8_t(type)};
    frame.insert(frame.end(), fields.begin(), fields.end());
    DecodedMessage decoded = DecodeFrame(frame);
    if (!decoded) __builtin_trap();  // every picked id is one a factory decodes
    (void)decoded.message->Describe();
    (void)decoded.result.ToString();
    if (!decoded.result) return;

    std::vector<uint8_t> once;
    try {
        once = Encode(*decoded.message);
    } catch (const std::out_of_range&) {
        return;  // bad UTF-8 replaced by U+FFFD can make a received text longer than a string may be
    }
    DecodedMessage again = DecodeFrame(once);
    if (!again || !again.result) __builtin_trap();
    if (Encode(*again.message) != once) __builtin_trap();
}

void FuzzStaticData(std::span<const uint8_t> input) {
    if (input.empty()) return;
    // Mostly static kinds, sometimes any value.
    int32_t kind = input[0] < 216 ? 201 + input[0] % 27 : int32_t(input[0]) - 216 + 190;
    StaticDataTables tables;
    tables.Apply(TableType(kind), input.subspan(1));
    (void)tables.PlayerLevels();
    (void)tables.HeroUpgrades().Count();
    (void)tables.CardUpgrades().Count();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);  // refusals are logged on purpose; printing them would only slow the run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::span<const uint8_t> input(data, size);
    const auto& ids = DecodedIds();
    size_t pick = input[0] % (ids.size() + 1);
    if (pick == ids.size())
        FuzzStaticData(input.subspan(1));
    else
        FuzzMessage(ids[pick], input.subspan(1));
    return 0;
}
