// The value records of the server-internal families against fixed bytes.
#include <gtest/gtest.h>

#include "net/messaging/DatabaseWorkerServer.h"
#include "net/messaging/ServerControllerServer.h"
#include "net/messaging/ServerServer.h"

namespace {

using namespace Kyr::Mobile::Core;
using namespace Kyr::Mobile::Messaging;
using Bytes = std::vector<uint8_t>;

TEST(ServerFamilies, StatProcessFieldByField) {
    ServerServer::StatProcess stat;
    stat.processType = Kyr::Ulm::UlmMessageEnums::MsgProcessType::MobileLobby;
    stat.pid = 42;
    stat.machine = "m1";
    KyBinaryWriter w;
    // A record is written as its bare fields in declared order, with no frame length or type id in
    // front.
    Serialize(w, stat);
    EXPECT_EQ(Bytes(w.Data().begin(), w.Data().end()), (Bytes{0, 0, 0, 3,            // processType
                                                              0, 0, 0, 0x2A,         // pid
                                                              0, 2, 'm', '1', 0}));  // machine
    // The description gives the enum by its name and puts the text in quotes.
    EXPECT_EQ(Describe(stat), "StatProcess{processType=MobileLobby, pid=42, machine=\"m1\"}");
}

TEST(ServerFamilies, TransactionBlockAtItsCapAndOneOver) {
    DatabaseWorkerServer::Transaction full;
    full.data.assign(1'000'000, 0x5A);
    KyBinaryWriter w;
    Serialize(w, full);
    // Four bytes of count, then one byte for each element.
    ASSERT_EQ(w.Length(), 4u + 1'000'000);
    KyBinaryReader r(w.Data());
    DatabaseWorkerServer::Transaction back;
    ASSERT_TRUE(Deserialize(r, back));
    EXPECT_EQ(back, full);

    full.data.push_back(0);
    w.Clear();
    EXPECT_THROW(Serialize(w, full), std::out_of_range);
    EXPECT_EQ(w.Length(), 0u);  // nothing of it is written

    // A count above the cap consumes only the count and leaves the data empty.
    Bytes over{0x00, 0x0F, 0x42, 0x41, 1, 2, 3};
    // The count 0x000F4241 is 1,000,001, one over the cap. Only three bytes follow it, so getting
    // OverCap and not Truncated shows that the cap is checked before the data is looked for.
    KyBinaryReader overReader(over);
    DatabaseWorkerServer::Transaction partial;
    EXPECT_EQ(Deserialize(overReader, partial).status, ReadStatus::OverCap);
    EXPECT_TRUE(partial.data.empty());
    EXPECT_EQ(overReader.Position(), 4u);
}

TEST(ServerFamilies, FactoriesDecodeNothing) {
    Bytes frame{0x17, 0x00, 1, 2, 3};
    KyBinaryReader r(frame);
    EXPECT_FALSE(ServerServer::ServerServerMessageHandler::HandleBuffer(r));
    // An empty factory does not even read the type id, so the position stays at the start of the
    // frame.
    EXPECT_EQ(r.Position(), 0u);
}

}  // namespace
