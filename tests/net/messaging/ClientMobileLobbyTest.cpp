// The account-lobby family against fixed bytes, its factory and its registry.
#include <gtest/gtest.h>

#include "net/messaging/ClientMobileLobby.h"

namespace {

using namespace Kyr::Mobile::Core;
using namespace Kyr::Mobile::Messaging::ClientMobileLobby;
namespace Enums = Kyr::Ulm::UlmMessageEnums;
using Bytes = std::vector<uint8_t>;

// Returns the whole frame with its four-byte length in front. Decode takes a body that starts at
// the type id, so a frame has to lose its first four bytes before it can go there.
Bytes FrameOf(const KyMessage& m) {
    KyBinaryWriter w;
    m.Serialize(w);
    return Bytes(w.Data().begin(), w.Data().end());
}

DecodedMessage Decode(const Bytes& body) {
    KyBinaryReader reader(body);
    return ClientMobileLobbyMessageHandler::HandleBuffer(reader);
}

TEST(ClientMobileLobby, FramesFieldByField) {
    MsgFulfillStorePurchase purchase;
    purchase.catalogProductExternalId = "p1";
    // The length leaves itself out: 2 bytes of type id, 5 of text and 4 of number make 11. The
    // text's own length, 2, does not count its closing zero byte.
    EXPECT_EQ(FrameOf(purchase), (Bytes{0, 0, 0, 0x0B, 0x01, 0x01,  // length 11, type 0x101
                                        0, 2, 'p', '1', 0,          // catalogProductExternalId
                                        0, 0, 0, 0}));              // catalogProductLinkedGameId
    EXPECT_EQ(FrameOf(MsgLogout{}), (Bytes{0, 0, 0, 2, 0x01, 0x03}));
}

TEST(ClientMobileLobby, FactoryDecodesWhatTheLobbySends) {
    auto result = Decode({0x01, 0x05,              // MsgFulfillStorePurchaseResult
                          0, 3, 's', 'k', 'u', 0,  // catalogProductExternalId
                          0, 0, 0, 9,              // catalogProductLinkedGameId
                          0, 0, 0, 3});            // result FIRST_PARTY_ERROR
    // The outer check says that the id was known and a message exists; the inner one says that its
    // fields were read whole. A truncated message passes the first and fails the second.
    ASSERT_TRUE(result);
    ASSERT_TRUE(result.result);
    auto& m = dynamic_cast<MsgFulfillStorePurchaseResult&>(*result.message);
    EXPECT_EQ(m.catalogProductExternalId, "sku");
    EXPECT_EQ(m.catalogProductLinkedGameId, 9u);
    EXPECT_EQ(m.result, Enums::FulfillStorePurchaseResult::FIRST_PARTY_ERROR);

    auto wallet = Decode({0x01, 0x06, 0, 0, 0, 2});
    ASSERT_TRUE(wallet);
    EXPECT_EQ(dynamic_cast<MsgRefreshWallet&>(*wallet.message).currencyType, 2u);

    auto heartbeat = Decode({0x01, 0x02, 0xAA});  // extra bytes after the fields are ignored
    ASSERT_TRUE(heartbeat);
    EXPECT_TRUE(heartbeat.result);
    EXPECT_EQ(heartbeat.message->MessageName(), "Heartbeat");
}

TEST(ClientMobileLobby, ClientToLobbyIdsGiveNoMessage) {
    // The answer must come from the id alone: the body of 0x0101 has no field bytes, and an
    // attempt to read it would give a truncated message instead of none. The last body belongs to
    // another family.
    for (Bytes body :
         {Bytes{0x01, 0x00, 0, 0, 0, 0, 0, 0}, Bytes{0x01, 0x01}, Bytes{0x01, 0x03}, Bytes{0x02, 0x01}})
        EXPECT_FALSE(Decode(body)) << int(body[1]);
}

TEST(ClientMobileLobby, AShortFrameIsAnErrorNotAMessage) {
    auto cut = Decode({0x01, 0x04, 0, 0});  // MsgDisconnect with half its reason
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut.result.status, ReadStatus::Truncated);
    EXPECT_EQ(cut.result.field, "reason");
}

TEST(ClientMobileLobby, RegistryRaisesSubscribersInOrderAndTokensUnsubscribeOneRegistration) {
    std::vector<int> calls;
    auto handler = [&](const MsgDisconnect& m) { calls.push_back(static_cast<int>(m.reason)); };
    // Subscribing the same handler twice makes two registrations, each with its own token, so one
    // raise of the event runs it twice.
    auto first = MessageHandlers::OnMsgDisconnectReceived().Subscribe(handler);
    auto second = MessageHandlers::OnMsgDisconnectReceived().Subscribe(handler);
    auto other = MessageHandlers::OnMsgDisconnectReceived().Subscribe(
        [&](const MsgDisconnect&) { calls.push_back(-1); });

    MsgDisconnect m;
    m.reason = Enums::DisconnectReason::Kick;
    m.CallHandler();
    EXPECT_EQ(calls, (std::vector<int>{1, 1, -1}));

    second.Reset();
    calls.clear();
    MessageHandlers::HandleMsgDisconnect(m);
    EXPECT_EQ(calls, (std::vector<int>{1, -1}));

    // The registry is shared and the handlers refer to the local calls, so none may stay
    // subscribed once the test ends.
    first.Reset(), other.Reset();
    calls.clear();
    m.CallHandler();  // no subscriber: the message is simply dropped
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(MessageHandlers::OnMsgDisconnectReceived().Count(), 0u);
}

}  // namespace
