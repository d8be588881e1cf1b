// The peers' codec against fixed bytes (so a fault shared by the client's encoder and decoder cannot hide),
// and the scenario's JSON spelling of messages.
#include <gtest/gtest.h>

#include "JsonFields.h"
#include "PeerWire.h"
#include "net/messaging/ClientGameServer.h"
#include "net/messaging/ClientMobileLobby.h"
#include "net/messaging/ClientVantorLobby.h"

namespace {

namespace GS = Kyr::Mobile::Messaging::ClientGameServer;
namespace Vantor = Kyr::Mobile::Messaging::ClientVantorLobby;
namespace Mobile = Kyr::Mobile::Messaging::ClientMobileLobby;
using Peers::Bytes;

// Builds a received frame from raw wire bytes. The length prefix is skipped without being compared
// with the bytes that follow, and the type stays at the front of the body as well as in `type`.
// The input needs at least six bytes: four of length and two of type.
Peers::Frame FrameFrom(const Bytes& wire) {
    Peers::Frame f;
    f.body.assign(wire.begin() + 4, wire.end());
    f.type = static_cast<uint16_t>((f.body[0] << 8) | f.body[1]);
    return f;
}

TEST(PeerCodecTest, FramesMatchTheirFixedBytes) {
    const Bytes heartbeat{0,    0,   0, 2,  // length
                          0x01, 0x02};      // type
    EXPECT_EQ(Peers::PeerConnection::FrameOf(Mobile::MsgHeartbeat{}), heartbeat);

    // The length counts the type but not itself: 2 for the type, 4 for the address, 4 for the port
    // and 4 for each of the two ids make 18. A string's count leaves out its terminator, so "a" is
    // counted as 1 yet takes two bytes after the count.
    const Bytes found{0,    0,    0,   0x12,  // length 18
                      0x02, 0x03,             // type FoundMatch
                      0,    1,    'a', 0,     // address "a": count, byte, terminator
                      0,    0,    0,   7,     // port, big-endian uint32
                      0,    1,    'p', 0,     // playerId
                      0,    1,    's', 0};    // sessionId
    auto fromJson = Peers::MakeMessage<Vantor::Messages>(
        "FoundMatch", {{"address", "a"}, {"port", 7}, {"playerId", "p"}, {"sessionId", "s"}});
    EXPECT_EQ(Peers::PeerConnection::FrameOf(*fromJson), found);
    Vantor::MsgFoundMatch decoded;
    ASSERT_TRUE(FrameFrom(found).As(decoded));
    EXPECT_EQ(decoded.port, 7u);
    EXPECT_EQ(decoded.sessionId, "s");

    // 2 for the type, 2 for each int16 and 1 for each flag make 8; -1 is written in two's
    // complement as 0xFFFF.
    const Bytes accept{0,    0,    0, 8,  // length
                       0x06, 0x03,        // type AcceptClient
                       0xFF, 0xFF,        // chapterId -1, big-endian int16
                       0x00, 0x03,        // levelId 3
                       1,                 // isPvP
                       0};                // isPvAi
    GS::MsgAcceptClient a;
    a.chapterId = -1;
    a.levelId = 3;
    a.isPvP = true;
    EXPECT_EQ(Peers::PeerConnection::FrameOf(a), accept);

    // Byte order differs by kind: integers go high byte first, floats low byte first. 1.5f is
    // 0x3FC00000, hence 00 00 C0 3F.
    const Bytes begin{0,    0,    0,    0x0E,   // length 14
                      0x06, 0x23,               // type SimulationEventBatchBegin
                      0,    0,    0,    1,      // Prediction, big-endian int32
                      0x00, 0x00, 0xC0, 0x3F,   // 1.5f, little-endian
                      0x00, 0x00, 0x80, 0x3F};  // 1.0f
    GS::MsgSimulationEventBatchBegin b;
    b.simulationType = Kyr::Ulm::UlmMessageEnums::SimulationType::Prediction;
    b.currentServerSimulationTime = 1.5f;
    b.currentServerSimulationTimeScale = 1.0f;
    EXPECT_EQ(Peers::PeerConnection::FrameOf(b), begin);
    GS::MsgSimulationEventBatchBegin back;
    ASSERT_TRUE(FrameFrom(begin).As(back));
    EXPECT_EQ(back, b);
    // A truncated frame does not decode.
    Bytes shortBegin(begin.begin(), begin.end() - 1);
    // The prefix still says 14 while 13 body bytes remain, but FrameFrom ignores it, so the
    // refusal comes from the last float being one byte short.
    EXPECT_FALSE(FrameFrom(shortBegin).As(back));
}

TEST(PeerCodecTest, ScenarioMessagesAreCheckedByName) {
    // The name is accepted with its Msg prefix here and without it for FoundMatch above. The
    // static_cast below is unchecked and relies on the name having selected that type.
    auto status = Peers::MakeMessage<Vantor::Messages>("MsgFindMatchStatus", {{"status", "TimedOut"}});
    EXPECT_EQ(static_cast<Vantor::MsgFindMatchStatus&>(*status).status,
              Kyr::Ulm::UlmMessageEnums::FindMatchStatus::TimedOut);
    EXPECT_THROW(Peers::MakeMessage<Vantor::Messages>("NoSuchMessage", nullptr), std::runtime_error);
    EXPECT_THROW(Peers::MakeMessage<Vantor::Messages>("FindMatchStatus", {{"status", "Sleeping"}}),
                 std::runtime_error);
    // A misspelt field name throws instead of leaving the port at its default.
    EXPECT_THROW(Peers::MakeMessage<Vantor::Messages>("FoundMatch", {{"prot", 7}}), std::runtime_error);
    // The parentheses matter: this is nine elements of value 1, where braces would make the two
    // elements 9 and 1.
    nlohmann::json tooMany = {{"gadgetsGUIDHash", std::vector<int>(9, 1)}};
    EXPECT_THROW(Peers::MakeMessage<GS::Messages>("Ready", tooMany), std::runtime_error);
}

}  // namespace
