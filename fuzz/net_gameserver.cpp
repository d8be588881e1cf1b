// Game-server frames are outside input: every decoder of the family, the event objects built from what
// decodes, and their evaluations must never crash, and whatever decodes must encode back to bytes that
// decode to the same encoding.
//
// The input is used twice: whole, as a frame body for the family's factory (type id first), and, after its
// first byte, as the fields of the message that byte selects, so every decoder is reached directly.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "Log.h"
#include "net/messaging/ClientGameServer.h"
#include "net/simulation/SimulationEventFactory.h"

namespace {

using namespace Kyr::Mobile::Core;
using namespace ProjectVantor::Messages;
namespace Msgs = Kyr::Mobile::Messaging::ClientGameServer;

using Decoder = std::unique_ptr<KyMessage> (*)(KyBinaryReader&);

std::vector<Decoder> MakeDecoders() {
    std::vector<Decoder> decoders;
    Msgs::Messages::ForEach([&]<class M>() {
        decoders.push_back([](KyBinaryReader& reader) -> std::unique_ptr<KyMessage> {
            auto message = std::make_unique<M>();
            if (!message->Deserialize(reader)) return nullptr;
            return message;
        });
    });
    return decoders;
}

std::vector<uint8_t> Encode(const KyMessage& message) {
    KyBinaryWriter writer;
    message.Serialize(writer);
    return std::vector<uint8_t>(writer.Data().begin(), writer.Data().end());
}

void Exercise(const SimulationEvent& event) {
    volatile float sink = event.Span();
    const float times[] = {-1000.0f, -1.0f, 0.0f, event.StartTimestamp(), event.EndTimestamp(), 1e9f};
    for (float t : times) {
        if (auto* motion = dynamic_cast<const TrajectoryEvent*>(&event)) sink = motion->Evaluate(t, 1.0f).x;
        if (auto* scale = dynamic_cast<const LinearScaleEvent*>(&event))
            sink = scale->Evaluate(t, {1, 1}, 1.0f).y;
        if (auto* scale = dynamic_cast<const ScaleStartToEndEvent*>(&event)) sink = scale->Evaluate(t).x;
        if (auto* mana = dynamic_cast<const ManaEvent*>(&event)) sink = mana->Evaluate(t);
    }
    if (auto* curve = dynamic_cast<const QuadraticBezierTrajectoryEvent*>(&event))
        sink = curve->GetHashCode();
    if (auto* hand = dynamic_cast<const PlayerHandEvent*>(&event)) {
        // A reader of HandSize slots stays inside the hashes.
        for (size_t i = 0; i < hand->HandSize(); ++i) sink = hand->CardGUIDHashes()[i];
        if (hand->HandSize() > hand->CardGUIDHashes().size()) __builtin_trap();
    }
    (void)sink;
}

void Check(const KyMessage& message) {
    (void)message.Describe();
    if (auto event = SimulationEventFactory::Create(message)) Exercise(*event);

    std::vector<uint8_t> first;
    try {
        first = Encode(message);
    } catch (const std::out_of_range&) {
        // A received text whose invalid bytes became U+FFFD can outgrow the 16-bit count: it cannot be sent
        // back, which the writer refuses cleanly.
        return;
    }
    KyBinaryReader reader(std::span<const uint8_t>(first).subspan(4));
    auto again = Msgs::ClientGameServerMessageHandler::HandleBuffer(reader);
    if (!again || !again.result) __builtin_trap();
    if (Encode(*again.message) != first) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (rt::Log::SetConsole(false), true);
    static const std::vector<Decoder> decoders = MakeDecoders();
    (void)quiet;
    std::span<const uint8_t> bytes(data, size);

    KyBinaryReader reader(bytes);
    DecodedMessage decoded = Msgs::ClientGameServerMessageHandler::HandleBuffer(reader);
    if (decoded && decoded.result) Check(*decoded.message);

    if (size == 0) return 0;
    KyBinaryReader fields(bytes.subspan(1));
    if (auto message = decoders[data[0] % decoders.size()](fields)) Check(*message);
    return 0;
}
