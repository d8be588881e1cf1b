// The engine layer's own TCP framing and the byte serializer that reads its payloads and UDP datagrams:
// arbitrary bytes, split into reads by the first byte, are framed, unwrapped and read field by field.
// Nothing may crash or read outside the bytes; short input throws std::out_of_range by design.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "Log.h"
#include "net/sockets/ByteSerializer.h"
#include "net/sockets/TCPSocket.h"

namespace {

using namespace CobbalEngine::Networking;

// Reads the payload as a datagram would be read: the payload's own bytes pick the next field's kind.
void ReadFields(std::span<const uint8_t> payload) {
    int32_t position = 0;
    try {
        while (position < static_cast<int32_t>(payload.size())) {
            switch (ByteSerializer::ReadByte(payload, position) % 8) {
                case 0:
                    (void)ByteSerializer::ReadUShort(payload, position);
                    break;
                case 1:
                    (void)ByteSerializer::ReadShort(payload, position);
                    break;
                case 2:
                    (void)ByteSerializer::ReadUInt(payload, position);
                    break;
                case 3:
                    (void)ByteSerializer::ReadInt(payload, position);
                    break;
                case 4:
                    (void)ByteSerializer::ReadFloat(payload, position);
                    break;
                case 5:
                    (void)ByteSerializer::ReadBool(payload, position);
                    break;
                case 6:
                    (void)ByteSerializer::ReadString(payload, position);
                    break;
                default:
                    (void)ByteSerializer::GetEndianBytes(payload, position, 4);
                    position += 4;
                    break;
            }
        }
    } catch (const std::out_of_range&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    ReadFields(std::span(data, size));  // as one datagram
    (void)TCPSocket::RemoveHeader(std::span(data, size));

    size_t chunk = 1 + data[0] % 64;
    std::span<const uint8_t> stream(data + 1, size - 1);
    std::vector<TCPSocket::MessageHandler> handlers{[](const std::vector<uint8_t>& payload, int32_t length) {
        if (static_cast<size_t>(length) != payload.size()) __builtin_trap();
        ReadFields(payload);
        auto again = TCPSocket::RemoveHeader(TCPSocket::AddHeader(payload));
        if (!again || *again != payload) __builtin_trap();  // framing round-trips
    }};
    std::vector<uint8_t> inHand;
    for (size_t at = 0; at < stream.size(); at += chunk) {
        auto part = stream.subspan(at, std::min(chunk, stream.size() - at));
        inHand.insert(inHand.end(), part.begin(), part.end());
        if (!TCPSocket::TakeFrames(inHand, handlers)) return 0;  // the connection would close here
    }
    return 0;
}
