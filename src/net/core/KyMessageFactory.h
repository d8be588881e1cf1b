// A family's factory and message list as types. A factory decodes the frames of the message classes it
// lists and returns nothing for every other id, reading no further; it runs on a connection's receive task
// and keeps no state.
//
//     struct ClientMobileLobbyMessageHandler : KyMessageFactory<MsgHeartbeat, MsgDisconnect, ...> {};
//     connection.RegisterIncomingMessageBufferHandler(&ClientMobileLobbyMessageHandler::HandleBuffer);
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "net/core/KyMessage.h"
#include "net/core/KyMessagePool.h"

namespace Kyr::Mobile::Core {

struct DecodedMessage {
    std::unique_ptr<KyMessage> message;  // empty: the frame is not of a message this factory decodes
    ReadResult result;                   // not Ok: the message did not decode whole and must not be used

    explicit operator bool() const { return message != nullptr; }
};

// A message class that compares its own fields (bool operator==(const Msg&) const = default;); without it
// the comparison would fall back to the base's, which sees no fields.
template <class M>
concept DeclaresEquality = std::is_same_v<decltype(&M::operator==), bool (M::*)(const M&) const>;

// The message classes of a family, for code that walks all of them (tests, tools).
template <class... Messages>
struct KyMessageList {
    static_assert((DeclaresEquality<Messages> && ...),
                  "each message declares bool operator==(const Msg&) const = default;");

    static constexpr size_t Count = sizeof...(Messages);

    // Calls f.template operator()<M>() for each class in order.
    template <class F>
    static void ForEach(F&& f) {
        (f.template operator()<Messages>(), ...);
    }
    template <class M>
    static constexpr bool Contains() {
        return (std::is_same_v<M, Messages> || ...);
    }
    static constexpr bool Distinct() {
        std::array<uint16_t, sizeof...(Messages)> ids{Messages::TypeId...};
        for (size_t i = 0; i < ids.size(); ++i)
            for (size_t j = i + 1; j < ids.size(); ++j)
                if (ids[i] == ids[j]) return false;
        return true;
    }
};

template <class... Messages>
struct KyMessageFactory : KyMessageList<Messages...> {
    static_assert(KyMessageList<Messages...>::Distinct(), "two messages of a factory share a type id");

    static constexpr bool Decodes([[maybe_unused]] uint16_t type) {
        return ((type == Messages::TypeId) || ...);
    }

    // The reader holds one frame without its length prefix; reading starts again at its type id whatever
    // an earlier factory read.
    static DecodedMessage HandleBuffer(KyBinaryReader& reader) {
        if constexpr (sizeof...(Messages) == 0) {
            return {};
        } else {
            reader.SetPosition(0);
            uint16_t type;
            if (!reader.ReadValue(type)) return {};
            DecodedMessage out;
            (void)((type == Messages::TypeId && (out = Decode<Messages>(reader), true)) || ...);
            return out;
        }
    }

private:
    template <class M>
    static DecodedMessage Decode(KyBinaryReader& reader) {
        // A recycled message: every field is read again over what it held.
        std::unique_ptr<M> message = KyMessagePool<M>::Take();
        message->ConnectionId = 0;
        ReadResult result = message->Deserialize(reader);
        return {std::move(message), std::move(result)};
    }
};

}  // namespace Kyr::Mobile::Core
