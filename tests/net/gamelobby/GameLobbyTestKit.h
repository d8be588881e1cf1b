// Byte helpers for the game-lobby tests: frames of messages, big-endian field bytes and factory decoding.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "net/core/KyMessageFactory.h"

namespace GameLobbyTestKit {

using Bytes = std::vector<uint8_t>;
using namespace Kyr::Mobile::Core;

inline Bytes FrameOf(const KyMessage& message) {
    KyBinaryWriter writer;
    message.Serialize(writer);
    return Bytes(writer.Data().begin(), writer.Data().end());
}

// The message's fields alone, as SerializeFields writes them.
inline Bytes FieldsOf(const KyMessage& message) {
    KyBinaryWriter writer;
    message.SerializeFields(writer);
    return Bytes(writer.Data().begin(), writer.Data().end());
}

// The fields with no cap check, for input that breaks a cap.
template <class M>
Bytes UncheckedFieldsOf(const M& message) {
    KyBinaryWriter writer;
    FieldWriter fields(writer, false);
    const_cast<M&>(message).Fields(fields);
    return Bytes(writer.Data().begin(), writer.Data().end());
}

inline void Append(Bytes& out, std::initializer_list<uint8_t> bytes) {
    out.insert(out.end(), bytes);
}
inline void AppendU32(Bytes& out, uint32_t value) {
    Append(out, {uint8_t(value >> 24), uint8_t(value >> 16), uint8_t(value >> 8), uint8_t(value)});
}
inline void AppendZeros(Bytes& out, size_t count) {
    out.insert(out.end(), count, 0);
}
inline void AppendString(Bytes& out, std::string_view text) {
    Append(out, {uint8_t(text.size() >> 8), uint8_t(text.size())});
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

// A frame body as a connection hands it to the factories: type id, then the fields.
inline Bytes Body(uint16_t type, const Bytes& fields = {}) {
    Bytes out(2 + fields.size());
    out[0] = uint8_t(type >> 8);
    out[1] = uint8_t(type);
    std::copy(fields.begin(), fields.end(), out.begin() + 2);
    return out;
}

template <class Factory>
DecodedMessage Decode(const Bytes& body) {
    KyBinaryReader reader(body);
    return Factory::HandleBuffer(reader);
}

// The decoded message as an M; null when the factory gave another message or none.
template <class M>
const M* AsMessage(const DecodedMessage& decoded) {
    return decoded ? dynamic_cast<const M*>(decoded.message.get()) : nullptr;
}

}  // namespace GameLobbyTestKit
