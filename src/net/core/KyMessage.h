// The base of every protocol message, the declared-message template every message class derives from, and
// the per-message received events that the family registries name.
//
// A message class is one struct named as the protocol names it, deriving from its family's KyMessageOf
// with its type id and direction, with its fields and one Fields visit in wire order (see KyFields.h):
//
//     struct MsgDisconnect final : Message<MsgDisconnect, MessageType::MSG_Disconnect, Direction::FromPeer> {
//         DisconnectReason reason = DisconnectReason::Logout;
//         template <class V> void Fields(V& v) { v("reason", reason); }
//         bool operator==(const MsgDisconnect&) const = default;
//     };
//
// Its message name is the class name without "Msg"; encoding, decoding, printing and dispatch follow.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/core/ConcurrentEvent.h"
#include "net/core/KyFields.h"

namespace Kyr::Mobile::Core {

// How KyMessage::Serialize frames a message. The client sends only MTT_TCP.
enum class MsgTransmissionType : int32_t { MTT_TCP = 0, MTT_RABBIT = 1, MTT_UNET = 2 };

// Which way a message travels, seen from this program. Messages that come from the peer raise their
// registry event when dispatched; the others are only encoded here.
enum class Direction { ToPeer, FromPeer, Both };

template <KyRecord T>
struct ReadStructsResult {
    std::vector<T> records;  // the records read before any problem, in order
    ReadResult result;
};

class KyMessage {
public:
    virtual ~KyMessage() = default;

    // The connection the message arrived on; 0 for a message built locally.
    int32_t ConnectionId = 0;

    virtual std::string_view FamilyName() const = 0;
    virtual std::string_view MessageName() const = 0;
    virtual uint16_t GetUShortMsgType() const = 0;
    virtual void SerializeFields(KyBinaryWriter& writer) const = 0;
    virtual ReadResult DeserializeFields(KyBinaryReader& reader) = 0;
    // Raises the message's registry event (main thread only). A message that this side only sends has no
    // subscribers to reach: one received from a peer is logged and dropped.
    virtual void CallHandler() const;
    // "Name{field=value, ...}" for logs and test failures.
    virtual std::string Describe() const = 0;

    // Done with a received message: it goes back to its class's pool for the next frame of that class
    // (KyMessagePool), or is freed.
    static void Recycle(std::unique_ptr<KyMessage> message) {
        if (KyMessage* m = message.get()) m->GiveBack(message);
    }

    std::string ToString() const { return std::string(MessageName()); }

    // Replaces the writer's content with this message: with MTT_TCP one whole frame (uint32 length of what
    // follows, uint16 type id, fields), otherwise the type id and the fields. Throws std::out_of_range when a
    // field breaks its cap (the writer then holds a partial frame that must not be sent).
    void Serialize(KyBinaryWriter& writer,
                   MsgTransmissionType transmission = MsgTransmissionType::MTT_TCP) const;
    // Reads the fields; the reader stands just after the type id.
    ReadResult Deserialize(KyBinaryReader& reader) { return DeserializeFields(reader); }

    // Records written back to back with no count, read until the bytes end. A record that does not decode
    // whole stops the reading; the result says why and the records before it are kept.
    template <KyRecord T>
    static ReadStructsResult<T> ReadStructsFromData(std::span<const uint8_t> data);

protected:
    // Takes `self` (which owns this message) to the pool; left as it is, it is freed.
    virtual void GiveBack(std::unique_ptr<KyMessage>&) {}
};

// The event raised when a message of type M is dispatched; one per message class, for the life of the
// process. The family registries give each one its protocol name (OnMsgHeartbeatReceived ...).
template <class M>
ConcurrentEvent<const M&>& ReceivedEvent() {
    static ConcurrentEvent<const M&> event;
    return event;
}

template <class Derived, class Family, auto Type, Direction Flow>
class KyMessageOf : public KyMessage {
public:
    static constexpr auto MsgType = Type;
    static constexpr uint16_t TypeId = static_cast<uint16_t>(Type);
    static constexpr Direction MessageDirection = Flow;
    using FamilyType = Family;

    static constexpr std::string_view Name() {
        constexpr std::string_view type = TypeName<Derived>();
        static_assert(type.starts_with("Msg"), "message classes are named Msg + the message name");
        return type.substr(3);
    }

    std::string_view FamilyName() const override { return Family::Tag; }
    std::string_view MessageName() const override { return Name(); }
    uint16_t GetUShortMsgType() const override { return TypeId; }
    // Defined in KyMessageDefinitions.h and compiled once per message, in its family's source file: a unit
    // that only names or builds a message does not compile its codec.
    void SerializeFields(KyBinaryWriter& writer) const override;
    ReadResult DeserializeFields(KyBinaryReader& reader) override;
    void CallHandler() const override;
    std::string Describe() const override;
    void GiveBack(std::unique_ptr<KyMessage>& self) override;

    // Equality of the fields only: the connection a message arrived on is not part of its content.
    bool operator==(const KyMessageOf&) const { return true; }
    friend void PrintTo(const Derived& message, std::ostream* out) { *out << message.Describe(); }

private:
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
    Derived& Self() { return static_cast<Derived&>(*this); }
};

template <KyRecord T>
ReadStructsResult<T> KyMessage::ReadStructsFromData(std::span<const uint8_t> data) {
    ReadStructsResult<T> out;
    KyBinaryReader reader(data);
    while (reader.Remaining() > 0) {
        size_t before = reader.Position();
        T record{};
        out.result = ::Kyr::Mobile::Core::Deserialize(reader, record);
        if (!out.result) return out;
        if (reader.Position() == before) {  // a record without fields would never reach the end
            out.result.status = ReadStatus::Truncated;
            return out;
        }
        out.records.push_back(std::move(record));
    }
    return out;
}

}  // namespace Kyr::Mobile::Core

// In a family's MessageHandlers: the protocol names of one message's event and raiser,
// OnMsgXReceived() (subscribe and unsubscribe through its tokens) and HandleMsgX(message).
#define KY_MESSAGE_HANDLER(Msg)                                                    \
    static ::Kyr::Mobile::Core::ConcurrentEvent<const Msg&>& On##Msg##Received() { \
        return ::Kyr::Mobile::Core::ReceivedEvent<Msg>();                          \
    }                                                                              \
    static void Handle##Msg(const Msg& message) {                                  \
        On##Msg##Received().Raise(message);                                        \
    }
