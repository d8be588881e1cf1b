// The database-worker family (0x03). The client holds only its type ids, an empty factory and the
// transaction record its messages carry.
#pragma once

#include <cstdint>
#include <vector>

#include "net/core/KyMessageFactory.h"

namespace Kyr::Mobile::Messaging::DatabaseWorkerServer {

// clang-format off
#define KY_DATABASE_WORKER_SERVER_MESSAGE_TYPE(X) \
    X(MSG_SaveAccountObjects, 0x300) X(MSG_SaveAccountObjectsResult, 0x301) X(MSG_LoadAccountObjects, 0x302) \
    X(MSG_LoadAccountObjectsResult, 0x303) X(MSG_LoadStaticDataObjects, 0x304) \
    X(MSG_LoadStaticDataObjectsResult, 0x305) X(MSG_SaveStaticDataObjects, 0x306) \
    X(MSG_SaveStaticDataObjectsResult, 0x307) X(MSG_ResetPlayerDataWithSeed, 0x308) \
    X(MSG_ClearAccountObjects, 0x309) X(MSG_ClearAccountObjectsResult, 0x30A)
KY_ENUM(MessageType, int32_t, KY_DATABASE_WORKER_SERVER_MESSAGE_TYPE)
// clang-format on

struct Family {
    static constexpr uint8_t Id = 0x03;
    static constexpr std::string_view Name = "DatabaseWorkerServer";
    static constexpr std::string_view Tag = "";  // no message classes
};

// A byte block of at most 1,000,000 bytes.
struct Transaction {
    static constexpr uint32_t cData = 1'000'000;

    std::vector<uint8_t> data;

    template <class V>
    void Fields(V& v) {
        v("data", data, cData);
    }
    bool operator==(const Transaction&) const = default;
};

using Records = Core::KyRecordList<Transaction>;

// Decodes nothing: no message of this family reaches the client.
struct DatabaseWorkerServerMessageHandler : Core::KyMessageFactory<> {};

}  // namespace Kyr::Mobile::Messaging::DatabaseWorkerServer
