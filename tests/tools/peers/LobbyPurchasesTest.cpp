// The scripted lobby's answers to a store-purchase fulfilment: the product echoed with the scenario's result,
// the wallets it names refreshed, and a malformed row or a frame of another type refused.
#include <gtest/gtest.h>

#include "LobbyPurchases.h"
#include "net/messaging/ClientMobileLobby.h"

namespace {

namespace Mobile = Kyr::Mobile::Messaging::ClientMobileLobby;
using Result = Kyr::Ulm::UlmMessageEnums::FulfillStorePurchaseResult;

// Turns a message into the frame a receiver would hold, without a socket. The first four wire
// bytes are the length prefix and are dropped; the body keeps its two type bytes, which are also
// read high byte first into `type`, so 0x01 0x02 gives 0x0102.
Peers::Frame FrameOf(const Kyr::Mobile::Core::KyMessage& m) {
    const Peers::Bytes wire = Peers::PeerConnection::FrameOf(m);
    Peers::Frame f;
    f.body.assign(wire.begin() + 4, wire.end());
    f.type = static_cast<uint16_t>((f.body[0] << 8) | f.body[1]);
    return f;
}

Peers::Frame Request(const std::string& product, uint32_t linkedId) {
    Mobile::MsgFulfillStorePurchase request;
    request.catalogProductExternalId = product;
    request.catalogProductLinkedGameId = linkedId;
    return FrameOf(request);
}

TEST(LobbyPurchasesTest, AFulfilmentIsAnsweredForTheSameProductWithTheScenariosRow) {
    // Rows are keyed by product id, and both parts of a row are optional: starter_bundle names no
    // result and chest_gold no wallets. The third case below has no row at all and still expects
    // success with no refresh.
    const nlohmann::json scenario = {
        {"purchases",
         {{"starter_bundle", {{"refreshWallets", {2, 3}}}}, {"chest_gold", {{"result", "ORBIT_ERROR"}}}}}};
    struct Case {
        const char* product;
        uint32_t linkedId;
        Result result;
        std::vector<uint32_t> refreshed;
    };
    for (const Case& c : {Case{"starter_bundle", 300, Result::SUCCESS_ENTITLEMENT_CHANGES_PROCESSED, {2, 3}},
                          Case{"chest_gold", 200, Result::ORBIT_ERROR, {}},
                          Case{"unlisted", 0, Result::SUCCESS_ENTITLEMENT_CHANGES_PROCESSED, {}}}) {
        SCOPED_TRACE(c.product);
        const auto answers = Peers::AnswerStorePurchase(scenario, Request(c.product, c.linkedId));
        // The result comes first, then one refresh per wallet in the row's order: 1 + 2 = 3
        // answers for starter_bundle, 1 for the others. The assert also keeps the indexing below
        // in range.
        ASSERT_EQ(answers.size(), 1 + c.refreshed.size());
        const auto* result = dynamic_cast<const Mobile::MsgFulfillStorePurchaseResult*>(answers[0].get());
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->catalogProductExternalId, c.product);
        EXPECT_EQ(result->catalogProductLinkedGameId, c.linkedId);
        EXPECT_EQ(result->result, c.result);
        for (size_t i = 0; i < c.refreshed.size(); ++i) {
            const auto* refresh = dynamic_cast<const Mobile::MsgRefreshWallet*>(answers[1 + i].get());
            ASSERT_NE(refresh, nullptr);
            EXPECT_EQ(refresh->currencyType, c.refreshed[i]);
        }
    }
}

TEST(LobbyPurchasesTest, OtherFramesAndMalformedRowsAreRefused) {
    // A frame of another type gives an empty list rather than an exception, even with an empty
    // scenario.
    EXPECT_TRUE(Peers::AnswerStorePurchase({}, FrameOf(Mobile::MsgHeartbeat{})).empty());
    // In order: an unknown result name, a number where a list belongs, a wallet that is text, a
    // negative wallet, and a row that is not an object.
    for (const nlohmann::json& row :
         {nlohmann::json{{"result", "SOLD_OUT"}}, nlohmann::json{{"refreshWallets", 2}},
          nlohmann::json{{"refreshWallets", {"gems"}}}, nlohmann::json{{"refreshWallets", {-1}}},
          nlohmann::json(7)}) {
        SCOPED_TRACE(row.dump());
        EXPECT_THROW(Peers::AnswerStorePurchase({{"purchases", {{"p", row}}}}, Request("p", 1)),
                     std::runtime_error);
    }
}

}  // namespace
