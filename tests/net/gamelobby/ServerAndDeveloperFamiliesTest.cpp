// The lobby-game-server family at its game-server end and the two developer families, against fixed bytes.
#include <gtest/gtest.h>

#include "GameLobbyTestKit.h"
#include "net/messaging/ClientCheatsMobileLobby.h"
#include "net/messaging/ClientCheatsVantorLobby.h"
#include "net/messaging/VantorLobbyGameServer.h"

namespace {

using namespace GameLobbyTestKit;
namespace Lgs = Kyr::Mobile::Messaging::VantorLobbyGameServer;
namespace Cheats = Kyr::Mobile::Messaging::ClientCheatsVantorLobby;
namespace MobileCheats = Kyr::Mobile::Messaging::ClientCheatsMobileLobby;
namespace Enums = Kyr::Ulm::UlmMessageEnums;
using LgsFactory = Lgs::VantorLobbyGameServerMessageHandler;

// The refused ids include 0x503 and 0x509, the static-data request and heartbeat that the game
// server itself sends. They belong to the family but travel the other way, so the factory makes no
// message of them.
TEST(VantorLobbyGameServer, FactoryDecodesWhatTheLobbySendsAGameServer) {
    EXPECT_EQ(LgsFactory::Count, 6u);
    for (uint16_t type : {0x500, 0x503, 0x506, 0x508, 0x509, 0x510, 0x511, 0x507, 0x50A})
        EXPECT_FALSE(Decode<LgsFactory>(Body(type, {0, 0, 0}))) << type;

    DecodedMessage info = Decode<LgsFactory>(Body(0x0502, FieldsOf(Lgs::MsgPlayerInfo{})));
    ASSERT_NE(AsMessage<Lgs::MsgPlayerInfo>(info), nullptr);
    EXPECT_TRUE(info.result);
}

// The record's scalars are written in two stretches with currentHeroIndex between them: 47 bytes
// of head, the four-byte index, then the body. Offsets therefore match MsgPlayerData, plus 20,
// only up to the index; after it they are four bytes further on. The body opens with the
// eight-byte extraDailyQuestPurchaseTime, whose low byte is at 20 + 51 + 7 = 78.
TEST(VantorLobbyGameServer, PlayerInfoWrapsThePlayerRecordInItsOwnFields) {
    Lgs::MsgPlayerInfo info;
    info.playerId = "p";
    info.accountAge = 1;
    info.accountId = 2;
    info.displayName = "d";
    info.trophyCount = 0x0A0A0A0A;
    info.currentDeckIndex = 0x0B0B0B0B;
    info.currentHeroIndex = 0x0C0C0C0C;
    info.extraDailyQuestPurchaseTime = 0x0D;
    info.selectedChapterId = 0x0E;
    Bytes fields = FieldsOf(info);
    // playerId (4) accountAge (4) accountId (8) displayName (4), then the record's head at 20.
    EXPECT_EQ(fields[20], 0x0A);
    EXPECT_EQ(fields[20 + 43], 0x0B);      // currentDeckIndex at its place in the record's head
    EXPECT_EQ(fields[20 + 47], 0x0C);      // currentHeroIndex right after it
    EXPECT_EQ(fields[20 + 51 + 7], 0x0D);  // then the record's body
    EXPECT_EQ(fields.back(), 0x0E);        // selectedChapterId last
    // The player record's 193 scalar bytes, the currentHeroIndex, the empty lists (10 + 5 x 4 bytes), the two
    // session fields (12) and the two selections (8).
    EXPECT_EQ(fields.size(), 20u + 193u + 4u + 30u + 12u + 8u);
}

TEST(VantorLobbyGameServer, PlayerInfoOverItsHeroCapStopsAtHeroes) {
    // 200 cards are the cap, although the one-byte count could carry up to 255, so 201 and 255 are
    // both refused.
    for (size_t cards : {200, 201, 255}) {
        Lgs::MsgPlayerInfo info;
        info.cards.resize(cards);
        DecodedMessage decoded = Decode<LgsFactory>(Body(0x0502, UncheckedFieldsOf(info)));
        EXPECT_EQ(decoded.result.Ok(), cards == 200) << cards;
    }

    // The cards precede heroes and are kept. The single deck and selectedChapterId were sent, but
    // they come after the refused count and stay at their defaults.
    Lgs::MsgPlayerInfo info;
    info.cards.resize(2);
    info.heroes.resize(33);
    info.decks.resize(1);
    info.selectedChapterId = 7;
    DecodedMessage decoded = Decode<LgsFactory>(Body(0x0502, UncheckedFieldsOf(info)));
    const auto* read = AsMessage<Lgs::MsgPlayerInfo>(decoded);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(decoded.result.ToString(), "count 33 over cap 32 at heroes");
    EXPECT_EQ(read->cards.size(), 2u);
    EXPECT_TRUE(read->heroes.empty());
    EXPECT_TRUE(read->decks.empty());
    EXPECT_EQ(read->sessionStartTime, 0u);
    EXPECT_EQ(read->selectedChapterId, 0);
}

// A destination row is a four-byte flag and two strings, and an empty string still takes its three
// zeros. Both rows are 11 bytes long, so the fields come to 1 + 8 + 1 + 22 = 32 bytes.
TEST(VantorLobbyGameServer, WritersFieldByField) {
    Lgs::MsgLogEvent log;
    log.isPlayerEvent = true;
    log.timestamp = 5;
    log.destinationTargetInfos = {{Enums::EventLogDestinationFlag::ORBIT_DDNA, "e", ""},
                                  {Enums::EventLogDestinationFlag::ALL, "", "x"}};
    EXPECT_EQ(FieldsOf(log), (Bytes{1,                         // isPlayerEvent
                                    0, 0, 0, 0, 0, 0, 0,   5,  // timestamp
                                    2,                         // two destinations
                                    0, 0, 0, 3, 0, 1, 'e', 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 1, 'x', 0}));
    // Two destinations are the cap, so a third makes the writer throw.
    log.destinationTargetInfos.resize(3);
    EXPECT_THROW(FieldsOf(log), std::out_of_range);

    EXPECT_EQ(FrameOf(Lgs::MsgHeartbeat{}), (Bytes{0, 0, 0, 2, 0x05, 0x09}));
    EXPECT_EQ(FrameOf(Lgs::MsgRequestStaticData{}), (Bytes{0, 0, 0, 2, 0x05, 0x03}));

    Lgs::MsgMatchResult result;
    result.cardsPlayed.resize(5001);
    EXPECT_THROW(FieldsOf(result), std::out_of_range);
}

// As in the client family, the integer is high byte first and the float low byte first: 1.5f is
// 0x3FC00000 and arrives as 00 00 C0 3F.
TEST(VantorLobbyGameServer, CheatCodeForAPlayer) {
    DecodedMessage decoded = Decode<LgsFactory>(Body(0x0517, {0, 2, 'p', '1', 0,    // playerId
                                                              0, 0, 0, 1,           // type InfiniteMana
                                                              0, 0, 0xC0, 0x3F}));  // payload 1.5
    const auto* code = AsMessage<Lgs::MsgDevUseCheatCode>(decoded);
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(decoded.result);
    EXPECT_EQ(code->playerId, "p1");
    EXPECT_EQ(code->type, Enums::CheatCodeType::InfiniteMana);
    EXPECT_EQ(code->payload, 1.5f);
    EXPECT_EQ(code->FamilyName(), "VanLobGamSer");
}

TEST(DeveloperFamilies, RequestsFieldByField) {
    EXPECT_EQ(FrameOf(Cheats::MsgDevClearPlayerAccount{}), (Bytes{0, 0, 0, 2, 0x07, 0x13}));

    // The list has a one-byte count and four bytes per card type, written in the order given: Trap
    // as 2, then Summon as 5.
    Cheats::MsgDevSetCardTypeLevels levels;
    levels.level = 5;
    levels.cardTypes = {Enums::MSCardType::Trap, Enums::MSCardType::Summon};
    EXPECT_EQ(FieldsOf(levels), (Bytes{0, 0, 0, 5, 2, 0, 0, 0, 2, 0, 0, 0, 5}));
    // Eight entries are the cap, and repeated values count like others. Index 4 is the count byte,
    // right behind the four bytes of level.
    levels.cardTypes.assign(8, Enums::MSCardType::Hero);
    EXPECT_EQ(FieldsOf(levels)[4], 8);
    levels.cardTypes.push_back(Enums::MSCardType::Hero);
    KyBinaryWriter writer;
    EXPECT_THROW(levels.SerializeFields(writer), std::out_of_range);
    EXPECT_EQ(writer.Length(), 4u);  // level is already written

    // The block's length is written in four bytes, since 1000000 would not fit in two. This cap is
    // ten times the 100000 bytes that MsgGenericStaticDataPayload accepts.
    Cheats::MsgDevUploadStaticData upload;
    upload.type = 218;
    upload.data.assign(1000000, 7);
    EXPECT_EQ(FieldsOf(upload).size(), 4u + 4u + 1000000u);
    upload.data.push_back(7);
    EXPECT_THROW(FieldsOf(upload), std::out_of_range);

    Cheats::MsgDevAddOrRemoveResources resources;
    resources.resourceType = 4;
    resources.amount = -3;
    EXPECT_EQ(FieldsOf(resources), (Bytes{0, 0, 0, 4, 0xFF, 0xFF, 0xFF, 0xFD}));

    // The length is 2 + 4 + 4 = 10. amount is signed, so -1 goes out as four 0xFF bytes.
    MobileCheats::MsgDevAddOrRemoveCurrency currency;
    currency.currencyType = 3;
    currency.amount = -1;
    EXPECT_EQ(FrameOf(currency), (Bytes{0, 0, 0, 10, 0x06, 0x01, 0, 0, 0, 3, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(currency.FamilyName(), "CliChtMobLob");
}

// A factory expects the type id first, so the frame's four length bytes are erased. Left in place,
// their leading zeros would be read as type 0, and the refusal would say nothing about the
// request's own id. With them gone, a well-formed request is turned down because these factories
// do not decode its type.
TEST(DeveloperFamilies, FactoriesDecodeNothingNotEvenTheirOwnRequests) {
    Bytes own = FrameOf(Cheats::MsgDevSetPlayerLevel{});
    own.erase(own.begin(), own.begin() + 4);
    EXPECT_FALSE(Decode<Cheats::ClientCheatsVantorLobbyMessageHandler>(own));
    Bytes currency = FrameOf(MobileCheats::MsgDevAddOrRemoveCurrency{});
    currency.erase(currency.begin(), currency.begin() + 4);
    EXPECT_FALSE(Decode<MobileCheats::ClientCheatsMobileLobbyMessageHandler>(currency));
    EXPECT_EQ(Cheats::Messages::Count, 29u);
}

}  // namespace
