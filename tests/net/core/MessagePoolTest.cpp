// Received messages are decoded into messages of their class that an earlier frame left behind: a decode
// must leave nothing of the earlier content, and a message must come back to its pool only once dispatched.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/core/KyBinaryReader.h"
#include "net/core/KyBinaryWriter.h"
#include "net/core/KyMessage.h"
#include "net/core/KyMessageFactory.h"
#include "net/messaging/ClientGameServer.h"

namespace {

using namespace Kyr::Mobile::Core;
using Kyr::Mobile::Messaging::ClientGameServer::MsgReady;
using Factory = KyMessageFactory<MsgReady>;
using Pool = KyMessagePool<MsgReady>;

// The frame of the message without its length prefix, as a connection hands it to the factories.
std::vector<uint8_t> BodyOf(const KyMessage& message) {
    KyBinaryWriter writer;
    message.Serialize(writer);
    return std::vector<uint8_t>(writer.Data().begin() + 4, writer.Data().end());
}

DecodedMessage Decode(const std::vector<uint8_t>& body) {
    KyBinaryReader reader(body);
    return Factory::HandleBuffer(reader);
}

MsgReady Filled() {
    MsgReady m;
    m.heroGUIDHash = 11;
    m.heroLevel = 7;
    m.playerLevel = 30;
    m.gadgetsGUIDHash = {1, 2, 3, 4, 5, 6, 7, 8};
    m.gadgetsLevel = {9, 9, 9, 9, 9, 9, 9, 9};
    m.trophyCount = 4000;
    m.ouid = "a platform user id longer than any short-string buffer";
    m.topTrophyCount = 4100;
    m.deckUUID = 3;
    m.displayName = "A display name that is also long enough to be on the heap";
    m.tutorialSessionId = "session-0123456789abcdef";
    return m;
}

class MessagePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        while (Pool::IdleCount() > 0) Pool::Take();  // a clean pool whatever ran before
    }
};

TEST_F(MessagePoolTest, ARecycledMessageCarriesNothingOfTheMessageBefore) {
    struct Case {
        const char* what;
        MsgReady next;
    };
    MsgReady shorter;
    shorter.heroGUIDHash = 12;
    shorter.gadgetsGUIDHash = {42};
    shorter.ouid = "u";
    MsgReady reordered = Filled();
    std::swap(reordered.gadgetsGUIDHash, reordered.gadgetsLevel);
    reordered.displayName = "other";
    const std::vector<Case> cases = {
        {"every field at its default", MsgReady{}},
        {"shorter strings and arrays", shorter},
        {"as long, other values", reordered},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DecodedMessage first = Decode(BodyOf(Filled()));
        ASSERT_TRUE(first && first.result);
        first.message->ConnectionId = 5;
        const KyMessage* firstAddress = first.message.get();
        KyMessage::Recycle(std::move(first.message));
        ASSERT_EQ(Pool::IdleCount(), 1u);

        DecodedMessage second = Decode(BodyOf(c.next));
        ASSERT_TRUE(second && second.result);
        EXPECT_EQ(second.message.get(), firstAddress);  // the same storage, decoded again
        EXPECT_EQ(second.message->ConnectionId, 0);
        EXPECT_EQ(static_cast<const MsgReady&>(*second.message), c.next);
        KyMessage::Recycle(std::move(second.message));
        while (Pool::IdleCount() > 0) Pool::Take();
    }
}

TEST_F(MessagePoolTest, OnlyWhatIsGivenBackIsReusedAndTheIdleAreBounded) {
    // Messages still held are never handed out again.
    DecodedMessage a = Decode(BodyOf(Filled()));
    DecodedMessage b = Decode(BodyOf(Filled()));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.message.get(), b.message.get());
    EXPECT_EQ(Pool::IdleCount(), 0u);

    // An empty pointer is ignored.
    KyMessage::Recycle(nullptr);
    EXPECT_EQ(Pool::IdleCount(), 0u);

    // A burst leaves at most kMaxIdle behind.
    std::vector<std::unique_ptr<MsgReady>> burst;
    for (size_t i = 0; i < Pool::kMaxIdle + 8; ++i) burst.push_back(std::make_unique<MsgReady>());
    for (auto& m : burst) KyMessage::Recycle(std::move(m));
    EXPECT_EQ(Pool::IdleCount(), Pool::kMaxIdle);
}

}  // namespace
