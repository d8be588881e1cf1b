// The server-to-server family (0x17). The client holds only its type ids, an empty factory and the value
// records its messages carry.
#pragma once

#include <cstdint>
#include <string>

#include "net/core/KyMessageFactory.h"
#include "net/shared/UlmMessageEnums.h"

namespace Kyr::Mobile::Messaging::ServerServer {

// clang-format off
#define KY_SERVER_SERVER_MESSAGE_TYPE(X) X(MSG_ReportStats, 0x1700)
KY_ENUM(MessageType, int32_t, KY_SERVER_SERVER_MESSAGE_TYPE)
// clang-format on

struct Family {
    static constexpr uint8_t Id = 0x17;
    static constexpr std::string_view Name = "ServerServer";
    static constexpr std::string_view Tag = "";  // no message classes
};

struct FloatStat {
    std::string name;
    float value = 0;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("value", value);
    }
    bool operator==(const FloatStat&) const = default;
};

struct UIntStat {
    std::string name;
    uint64_t value = 0;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("value", value);
    }
    bool operator==(const UIntStat&) const = default;
};

struct StatProcess {
    Ulm::UlmMessageEnums::MsgProcessType processType = Ulm::UlmMessageEnums::MsgProcessType::NONE;
    uint32_t pid = 0;
    std::string machine;

    template <class V>
    void Fields(V& v) {
        v("processType", processType);
        v("pid", pid);
        v("machine", machine);
    }
    bool operator==(const StatProcess&) const = default;
};

using Records = Core::KyRecordList<FloatStat, UIntStat, StatProcess>;

// Decodes nothing: no message of this family reaches the client.
struct ServerServerMessageHandler : Core::KyMessageFactory<> {};

}  // namespace Kyr::Mobile::Messaging::ServerServer
