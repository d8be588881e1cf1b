/*
 * Frames a message for its transmission type around the fields its class writes, and gives
 * messages without a handler a fallback that logs a warning.
 */
#include "net/core/KyMessage.h"

#include <stdexcept>

#include <fmt/format.h>

#include "net/core/NetLog.h"

namespace Kyr::Mobile::Core {

void KyMessage::CallHandler() const {
    NetLog::Warning(
        fmt::format("[KyMessage] {} 0x{:04X} ({}) is only sent from this side; received one is dropped",
                    MessageName(), GetUShortMsgType(), FamilyName()));
}

void KyMessage::Serialize(KyBinaryWriter& writer, MsgTransmissionType transmission) const {
    writer.Clear();
    switch (transmission) {
        case MsgTransmissionType::MTT_TCP:
            writer.WriteUInt32(0);  // length placeholder
            writer.WriteUInt16(GetUShortMsgType());
            SerializeFields(writer);
            // The length is known only after the fields are written and excludes its own 4 bytes:
            // 6 bytes of fields make 12 in the writer, so 8 is patched in.
            writer.PatchUInt32(0, static_cast<uint32_t>(writer.Length() - 4));
            return;
        case MsgTransmissionType::MTT_RABBIT:
        case MsgTransmissionType::MTT_UNET:
            writer.WriteUInt16(GetUShortMsgType());
            SerializeFields(writer);
            return;
    }
    throw std::invalid_argument(
        fmt::format("Transmission type {} is not implemented", static_cast<int>(transmission)));
}

}  // namespace Kyr::Mobile::Core
