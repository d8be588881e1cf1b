// The game-lobby family against fixed bytes: request frames, answer layouts, the player record and match
// result, caps per count width, the factory and the registry.
#include <gtest/gtest.h>

#include <functional>

#include "GameLobbyTestKit.h"
#include "net/messaging/ClientVantorLobby.h"

namespace {

using namespace GameLobbyTestKit;
using namespace Kyr::Mobile::Messaging::ClientVantorLobby;
namespace Structs = Kyr::Ulm::Messaging::UlmMessageStructs;
namespace Enums = Kyr::Ulm::UlmMessageEnums;
using Factory = ClientVantorLobbyMessageHandler;

// FrameOf gives a whole frame, which starts with a 4-byte big-endian length that counts the 2-byte
// type id and the fields but not itself; FieldsOf gives the fields alone. Integers go out high
// byte first at the width of their field, so a changed width or field order shows up as a
// different byte list. An unset localId still takes 3 bytes, a 2-byte length of 0 and the closing
// zero, hence 2 + 1 + 3 + 4 + 4 = 14.
TEST(ClientVantorLobby, RequestFramesFieldByField) {
    MsgFindMatch find;
    find.isPvP = true;
    find.requestedPVELevel = 3;
    find.requestedChapter = 1;
    EXPECT_EQ(FrameOf(find), (Bytes{0, 0, 0, 0x0E, 0x02, 0x00,  // length 14, type 0x200
                                    0x01,                       // isPvP
                                    0, 0, 0,                    // localId, unset: the empty string
                                    0, 0, 0, 3,                 // requestedPVELevel
                                    0, 0, 0, 1}));              // requestedChapter

    // deckIndex is a single byte here, so the length is 2 + 1 = 3 and -1 goes out as 0xFF.
    MsgRequestSetCurrentDeck current;
    current.deckIndex = 2;
    EXPECT_EQ(FrameOf(current), (Bytes{0, 0, 0, 3, 0x02, 0x11, 0x02}));
    current.deckIndex = -1;
    EXPECT_EQ(FieldsOf(current), Bytes{0xFF});

    MsgRequestHeroUpgrade upgrade;
    upgrade.heroId = -2;
    EXPECT_EQ(FrameOf(upgrade), (Bytes{0, 0, 0, 6, 0x02, 0x0B, 0xFF, 0xFF, 0xFF, 0xFE}));

    // deckIndex takes one byte here too, and 200 (0xC8) shows that values above 127 fit.
    // MsgRequestUpdateDeck below writes its deckIndex in four bytes: the width belongs to the
    // message, not to the field's name.
    MsgRequestHeroSwap swap;
    swap.deckIndex = 200;
    swap.heroId = 0x01020304;
    EXPECT_EQ(FieldsOf(swap), (Bytes{0xC8, 1, 2, 3, 4}));

    MsgRequestUpdateDeck deck;
    deck.deckIndex = 1, deck.cardIndex = 7, deck.cardId = -1;
    EXPECT_EQ(FieldsOf(deck), (Bytes{0, 0, 0, 1, 0, 0, 0, 7, 0xFF, 0xFF, 0xFF, 0xFF}));

    // The float breaks the byte order of its neighbours: 1.0f is 0x3F800000 and goes out low byte
    // first, between integers written high byte first. A string's length counts its characters but
    // not the zero after them, so "q" is 0, 1, 'q', 0.
    MsgRequestGiveRewards give;
    give.caller = Enums::GiveRewardsType::DailyQuest;
    give.level = 5;
    give.multiplier = 1.0f;
    give.questId = "q";
    EXPECT_EQ(FieldsOf(give), (Bytes{0, 0, 0, 2,        // caller
                                     0, 0, 0, 5,        // level
                                     0, 0, 0x80, 0x3F,  // multiplier 1.0, little-endian
                                     0, 1, 'q', 0}));   // questId

    // The list starts with a one-byte count, and a chest row is its fields back to back, with no
    // row length or padding. The expected bytes are built in wire order, so a field added to the
    // row or the message needs its bytes inserted at the same place here.
    MsgRequestGetAllRewardsFromChests open;
    open.chestList.push_back({0, "Chest_Free", 0});
    open.chestType = static_cast<uint32_t>(Enums::MSChestType::Free);
    Bytes expected{1, 0, 0, 0, 0};  // one chest: id 0
    AppendString(expected, "Chest_Free");
    AppendZeros(expected, 4);  // numRewards
    AppendU32(expected, 2);    // chestType
    AppendU32(expected, 0);    // currentArena
    EXPECT_EQ(FieldsOf(open), expected);

    MsgAcceptEULAVersion eula;
    eula.version = 0x0A0B0C0D;
    EXPECT_EQ(FrameOf(eula), (Bytes{0, 0, 0, 6, 0x02, 0x45, 0x0A, 0x0B, 0x0C, 0x0D}));
}

// A message with no fields still has a body, the type id, so its length is 2 and the frame is 4 +
// 2 = 6 bytes. The expected id is taken from the message itself, so this pins the shape of the
// frame and not the value of the id.
TEST(ClientVantorLobby, RequestsWithoutFieldsAreSixByteFrames) {
    auto check = [](const KyMessage& m) {
        uint16_t type = m.GetUShortMsgType();
        EXPECT_EQ(FrameOf(m), (Bytes{0, 0, 0, 2, uint8_t(type >> 8), uint8_t(type)})) << m.ToString();
    };
    check(MsgRequestStaticData{});
    check(MsgRequestConsumePromote{});
    check(MsgRequestConsumeDemote{});
    check(MsgRequestSetFreeChestNotifDate{});
    check(MsgRequestSetLootPopupDate{});
    check(MsgRequestSetPVEAsNotNew{});
    check(MsgRequestClaimFreeChest{});
    check(MsgRequestClaimTutorialChest{});
    check(MsgRequestClaimParticipantChest{});
    check(MsgRequestBuyExtraDailyQuests{});
    check(MsgRequestRefreshDailyQuestTimers{});
}

// Caps hold on the writing side too: SerializeFields throws when it reaches a list that is too
// long, before that list's count goes out. Nothing is rolled back, so fields written earlier stay
// in the writer, and after a throw it can hold part of a message. Length() is what tells the two
// outcomes apart.
TEST(ClientVantorLobby, RequestListsOverTheirCapFailBeforeAnyOfTheListIsWritten) {
    MsgRequestGetAllRewardsFromChests open;
    open.chestList.resize(3);
    EXPECT_NO_THROW(FieldsOf(open));
    // Three chests are the cap, so the fourth is refused. chestList is the first field, which is
    // why the writer is still empty after the throw.
    open.chestList.resize(4);
    KyBinaryWriter writer;
    EXPECT_THROW(open.SerializeFields(writer), std::out_of_range);
    EXPECT_EQ(writer.Length(), 0u);

    MsgRequestCompleteTutorials tutorials;
    // Both lists sit at their cap of 128: a one-byte count and 128 four-byte values each, 2 x (1 +
    // 512) = 1026 bytes.
    tutorials.ids.assign(128, 1);
    tutorials.versions.assign(128, 2);
    EXPECT_EQ(FieldsOf(tutorials).size(), 2u + 1024u);
    tutorials.ids.push_back(1);
    writer.Clear();
    EXPECT_THROW(tutorials.SerializeFields(writer), std::out_of_range);
    EXPECT_EQ(writer.Length(), 0u);
    // ids goes back to 128 entries so that it passes, and versions, now with 129, becomes the list
    // that fails.
    tutorials.ids.pop_back();
    tutorials.versions.push_back(2);
    writer.Clear();
    EXPECT_THROW(tutorials.SerializeFields(writer), std::out_of_range);
    EXPECT_EQ(writer.Length(), 1u + 512u);  // the ids are already written

    MsgClientLog log;
    log.logs.resize(1001);
    writer.Clear();
    EXPECT_THROW(log.SerializeFields(writer), std::out_of_range);
    EXPECT_EQ(writer.Length(), 0u);
}

// A default record writes its scalars as zeros and its lists as bare zero counts, so the size
// follows from the count widths: ten lists with a one-byte count and five with a four-byte count,
// 193 + 10 + 20 + 18 = 241. Both directions are checked, the bytes decoding to a default record
// and a default record writing the same bytes. A field added to MsgPlayerData changes these sums
// and can move the offsets in the next test.
TEST(ClientVantorLobby, EmptyPlayerRecordIs241BytesOfFields) {
    Bytes fields(193, 0);          // the 46 scalar fields
    Append(fields, {0, 0, 0, 0});  // cards, heroes, decks, fogSections
    AppendZeros(fields, 12);       // completedLevels, redeemableQuests, completedQuests
    Append(fields, {0, 0, 0});     // currentDailyQuests, extraDailyQuests, previous...
    AppendZeros(fields, 8);        // questValues, specialEventDailyQuests
    Append(fields, {0, 0, 0});     // rewards, currentPvpChests, completedTutorialsData
    AppendZeros(fields, 18);       // the five trailing fields
    ASSERT_EQ(fields.size(), 241u);

    DecodedMessage decoded = Decode<Factory>(Body(0x0201, fields));
    const auto* record = AsMessage<MsgPlayerData>(decoded);
    ASSERT_NE(record, nullptr);
    // The pointer alone is not enough: a message is handed out even when reading stopped partway,
    // and result is what says the fields were read in full.
    EXPECT_TRUE(decoded.result) << decoded.result.ToString();
    EXPECT_EQ(*record, MsgPlayerData{});
    EXPECT_EQ(FieldsOf(MsgPlayerData{}), fields);

    // With one byte missing the last field cannot be read, and the status says so instead of
    // passing a defaulted field off as received.
    fields.pop_back();
    EXPECT_EQ(Decode<Factory>(Body(0x0201, fields)).result.status, ReadStatus::Truncated);
}

// The scalars come before the first list, so their offsets hold whatever the lists contain, while
// everything after offset 193 moves with them. Four-byte values repeat one byte, as in 0x11111111,
// so a check at an offset does not depend on the byte order.
TEST(ClientVantorLobby, PlayerRecordScalarsSitAtTheirOffsets) {
    MsgPlayerData record;
    record.playerLevel = 0x11111111;
    record.currentArena = 0x22;
    record.currentChapter = -1;
    record.currentDeckIndex = 0x33333333;
    record.currentPvPChestsCount = 0x44;
    record.currentTutorialCheckpoint = 0x55555555;
    record.hasLootCapNotificationPending = true;
    record.cards.push_back({7, 1, 2, true});
    record.eulaVersionAccepted = 9;
    record.showRateAppPopup = true;
    Bytes fields = FieldsOf(record);

    EXPECT_EQ(fields[12], 0x11);   // playerLevel
    EXPECT_EQ(fields[16], 0x22);   // currentArena
    EXPECT_EQ(fields[18], 0xFF);   // currentChapter
    EXPECT_EQ(fields[43], 0x33);   // currentDeckIndex
    EXPECT_EQ(fields[95], 0x44);   // currentPvPChestsCount
    EXPECT_EQ(fields[120], 0x55);  // currentTutorialCheckpoint
    EXPECT_EQ(fields[192], 0x01);  // hasLootCapNotificationPending
    EXPECT_EQ(fields[193], 1);     // cards count
    // The card adds a row of 8 bytes to the 241 of an empty record; its count byte was already
    // part of those.
    EXPECT_EQ(fields.size(), 241u + 8u);
    EXPECT_EQ(fields[fields.size() - 1], 1);  // showRateAppPopup

    DecodedMessage decoded = Decode<Factory>(Body(0x0201, fields));
    ASSERT_NE(AsMessage<MsgPlayerData>(decoded), nullptr);
    // The sign has to survive the trip: read as unsigned, the 0xFF would come back as a large
    // positive chapter.
    EXPECT_EQ(AsMessage<MsgPlayerData>(decoded)->currentChapter, -1);
    // Comparing whole records also covers eulaVersionAccepted and the contents of the card, which
    // have no offset check above.
    EXPECT_EQ(*AsMessage<MsgPlayerData>(decoded), record);
}

// The sum is 46 + 1 + 8 + 4 + 4 + 20 + 15 = 98. Lists that share a name with one in MsgPlayerData
// need not share its layout: specialEventDailyQuests has a one-byte count here and a four-byte
// count there.
TEST(ClientVantorLobby, EmptyMatchResultIs98BytesOfFields) {
    Bytes fields(46, 0);
    Append(fields, {0});           // currentPvpChests
    AppendZeros(fields, 8);        // levelId, gameMode
    AppendZeros(fields, 4);        // questValues
    Append(fields, {0, 0, 0, 0});  // daily, extra, special-event quests and rewards
    AppendZeros(fields, 20);       // redeemable, quest, achievement, mission progress, rewards
    AppendZeros(fields, 15);       // the loot-cap and tutorial fields, isPvAi
    ASSERT_EQ(fields.size(), 98u);
    EXPECT_EQ(FieldsOf(MsgMatchResult{}), fields);

    fields[10] = 1;          // winner
    // gameMode is four bytes wide, so its low byte sits after the 46 scalar bytes, the chest
    // count, the four bytes of levelId and three of its own: 46 + 1 + 4 + 3 = 54. The offset holds
    // only while currentPvpChests is empty.
    fields[46 + 1 + 7] = 2;  // gameMode PvE
    fields.back() = 1;       // isPvAi
    DecodedMessage decoded = Decode<Factory>(Body(0x0225, fields));
    const auto* result = AsMessage<MsgMatchResult>(decoded);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(decoded.result);
    EXPECT_TRUE(result->winner);
    EXPECT_EQ(result->gameMode, Enums::MSGameMode::PvE);
    EXPECT_TRUE(result->isPvAi);
}

// The answers are spelled out as bytes because a round trip would still pass with two fields
// swapped in both directions. The place of the status differs between messages: last, first, or
// after other fields. AsMessage returns a pointer into decoded, which is reused, so a pointer such
// as heroUpgrade may be used only until the next assignment to decoded.
TEST(ClientVantorLobby, AnswerLayouts) {
    // The hero upgrade answer carries its status last: leading zeros are not a success.
    Bytes hero(40, 0);
    hero[39] = 3;
    hero[3] = 0;
    hero[7] = 4;  // level
    DecodedMessage decoded = Decode<Factory>(Body(0x020C, hero));
    const auto* heroUpgrade = AsMessage<MsgResponseHeroUpgrade>(decoded);
    ASSERT_NE(heroUpgrade, nullptr);
    EXPECT_TRUE(decoded.result);
    EXPECT_EQ(heroUpgrade->status, Enums::UpgradeCardHeroResult::InsufficientFunds);
    EXPECT_EQ(heroUpgrade->level, 4);

    // This answer is also 40 bytes, but bytes 0 to 3 hold the status and bytes 36 to 39 the player
    // level. Read with the hero layout, it would give 9 as its status.
    Bytes card(40, 0);
    card[3] = 3;   // status first
    card[39] = 9;  // playerLevel
    decoded = Decode<Factory>(Body(0x020E, card));
    ASSERT_NE(AsMessage<MsgResponseUpgradeCard>(decoded), nullptr);
    EXPECT_EQ(AsMessage<MsgResponseUpgradeCard>(decoded)->status,
              Enums::UpgradeCardHeroResult::InsufficientFunds);
    EXPECT_EQ(AsMessage<MsgResponseUpgradeCard>(decoded)->playerLevel, 9u);

    // Four bytes of status and a single byte of deckIndex, the same width the request uses.
    decoded = Decode<Factory>(Body(0x0212, {0, 0, 0, 0, 1}));
    ASSERT_NE(AsMessage<MsgResponseSetCurrentDeck>(decoded), nullptr);
    EXPECT_EQ(AsMessage<MsgResponseSetCurrentDeck>(decoded)->status, Enums::SetCurrentDeckResult::Success);
    EXPECT_EQ(AsMessage<MsgResponseSetCurrentDeck>(decoded)->deckIndex, 1);

    decoded = Decode<Factory>(Body(0x0237, {3,            // type: one byte
                                            0, 0, 0, 50,  // amount
                                            0, 0, 0, 2,   // status, bytes 5 to 8
                                            0, 0, 0, 0, 0, 0, 0, 1}));
    const auto* credit = AsMessage<MsgResponseCreditCurrency>(decoded);
    ASSERT_NE(credit, nullptr);
    EXPECT_TRUE(decoded.result);
    EXPECT_EQ(credit->type, 3);
    EXPECT_EQ(credit->amount, 50u);
    EXPECT_EQ(credit->status, Enums::CreditWalletResult::CreditWalletRequestSent);
    EXPECT_EQ(FieldsOf(*credit).size(), 17u);

    // sectionId fills bytes 4 to 7 and unlockTime the last eight, so the total is 16. The upper
    // half of the time is zero, and 00 00 00 00 65 00 00 01 reads as 0x65000001.
    decoded = Decode<Factory>(Body(0x021B, {0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0x65, 0, 0, 1}));
    const auto* timer = AsMessage<MsgResponseStartMapSectionUnlockTimer>(decoded);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->sectionId, 8);
    EXPECT_EQ(timer->unlockTime, 0x65000001u);
    EXPECT_EQ(FieldsOf(*timer).size(), 16u);

    decoded = Decode<Factory>(Body(0x0249, {0, 0, 0, 1, 0, 0, 0, 4, 1}));
    ASSERT_NE(AsMessage<MsgResponseSetTutorialCollection>(decoded), nullptr);
    EXPECT_EQ(AsMessage<MsgResponseSetTutorialCollection>(decoded)->status,
              Enums::SetTutorialCollectionResult::CollectionAlreadySet);
    EXPECT_TRUE(AsMessage<MsgResponseSetTutorialCollection>(decoded)->collectionSet);

    // The port takes four bytes, not two: 7777 goes out as 00 00 1E 61. A two-byte read would give
    // 0 and put the strings after it out of step.
    Bytes found;
    AppendString(found, "10.0.0.7");
    AppendU32(found, 7777);
    AppendString(found, "p");
    AppendString(found, "s");
    decoded = Decode<Factory>(Body(0x0203, found));
    ASSERT_NE(AsMessage<MsgFoundMatch>(decoded), nullptr);
    EXPECT_EQ(AsMessage<MsgFoundMatch>(decoded)->address, "10.0.0.7");
    EXPECT_EQ(AsMessage<MsgFoundMatch>(decoded)->port, 7777u);
    EXPECT_EQ(AsMessage<MsgFoundMatch>(decoded)->sessionId, "s");
}

// ChestRewards takes entries from the front of rewards, as many as the smaller of numRewards and
// the list's size, because the two arrive as separate values that need not agree. Of three
// rewards, numRewards 2 takes the first two, and 5 takes all three. 0xFFFFFFFF covers the largest
// count, which would turn into -1 if it were treated as a signed 32-bit number.
TEST(ClientVantorLobby, ChestRewardsNeverReachPastTheRewardsCarried) {
    MsgResponseGetAllRewardsFromChest chest;
    chest.rewards = {{"SOFT_CURRENCY", 10}, {"EXPERIENCE", 5}, {"HARD_CURRENCY", 1}};
    struct Case {
        uint32_t numRewards;
        size_t taken;
    };
    for (Case c : {Case{2, 2}, Case{3, 3}, Case{0, 0}, Case{5, 3}, Case{0xFFFFFFFF, 3}}) {
        chest.chest.numRewards = c.numRewards;
        auto rewards = chest.ChestRewards();
        ASSERT_EQ(rewards.size(), c.taken) << c.numRewards;
        // Calling front() on an empty result is undefined, so the zero case ends with the size
        // check.
        if (c.taken > 0) {
            EXPECT_EQ(rewards.front().key, "SOFT_CURRENCY");
        }
    }
    chest.rewards.clear();
    chest.chest.numRewards = 2;
    EXPECT_TRUE(chest.ChestRewards().empty());
}

// ids and versions are separate lists with their own counts, so their lengths can differ.
// CompletedTutorials pairs them by index and stops at the shorter one: 4 with 1, 5 with 2, and id
// 6 is left out because it has no version.
TEST(ClientVantorLobby, CompletedTutorialsPairUpToTheShorterList) {
    MsgResponseCompleteTutorials answer;
    answer.ids = {4, 5, 6};
    answer.versions = {1, 2};
    EXPECT_EQ(answer.CompletedTutorials(), (std::vector<Structs::TutorialData>{{4, 1}, {5, 2}}));
    answer.versions = {1, 2, 3};
    EXPECT_EQ(answer.CompletedTutorials().size(), 3u);
}

// A count at its cap decodes; one over stops the decoding at that field, so the receive path drops the
// message rather than deliver a record with its later lists and fields emptied.
TEST(ClientVantorLobby, CountsAtTheirCapDecodeAndOneOverIsRefusedPerCountWidth) {
    // body builds a message with n entries in the list under test, cap is the largest n that
    // decodes, and field is the path the result reports when reading stops. The bodies go through
    // UncheckedFieldsOf because the checked writer would throw at cap + 1 and the reader would
    // never see the input.
    struct Case {
        const char* what;
        std::function<Bytes(size_t)> body;
        size_t cap;
        const char* field;
    };
    std::vector<Case> cases = {
        {"player decks, uint8 count",
         [](size_t n) {
             // A card before the decks and a set flag at the end of the record give the reader
             // nonzero data to get through on both sides of the list.
             MsgPlayerData m;
             m.cards.resize(1);
             m.decks.resize(n);
             m.showRateAppPopup = true;
             return Body(0x0201, UncheckedFieldsOf(m));
         },
         5, "decks"},
        {"player special-event quests, uint32 count",
         [](size_t n) {
             // One over the cap is 257, which a one-byte count would wrap to 1 and let through;
             // with the four-byte count the reader sees the real number.
             MsgPlayerData m;
             m.specialEventDailyQuests.resize(n);
             return Body(0x0201, UncheckedFieldsOf(m));
         },
         256, "specialEventDailyQuests"},
        {"deck card ids inside the player record",
         [](size_t n) {
             MsgPlayerData m;
             // The first deck stays empty and the second carries the ids, so the reported path has
             // to give the index of the row as well as the field.
             m.decks.resize(2);
             m.decks[1].cardIds.resize(n);
             return Body(0x0201, UncheckedFieldsOf(m));
         },
         8, "decks[1].cardIds"},
        {"match special-event quests, uint8 count",
         [](size_t n) {
             MsgMatchResult m;
             m.specialEventDailyQuests.resize(n);
             return Body(0x0225, UncheckedFieldsOf(m));
         },
         128, "specialEventDailyQuests"},
        {"match rewards, uint32 count",
         [](size_t n) {
             MsgMatchResult m;
             m.rewards.resize(n);
             m.lootRemaining = 3;
             return Body(0x0225, UncheckedFieldsOf(m));
         },
         256, "rewards"},
        {"quest update special-event quests",
         [](size_t n) {
             MsgUpdatePlayerQuests m;
             m.specialEventDailyQuests.resize(n);
             m.updateCompleted = true;
             return Body(0x023E, UncheckedFieldsOf(m));
         },
         128, "specialEventDailyQuests"},
        {"static data block",
         [](size_t n) {
             MsgGenericStaticDataPayload m;
             m.type = Enums::PersistableObjectsType::VANTOR_ChestList;
             m.data.assign(n, 0xAB);
             return Body(0x0205, UncheckedFieldsOf(m));
         },
         100000, "data"},
        {"completed tutorial ids",
         [](size_t n) {
             // versions stays empty, and 128 ids against no versions still decode in full: the
             // reader does not compare the two lists, and CompletedTutorials copes with the
             // difference.
             MsgResponseCompleteTutorials m;
             m.ids.resize(n);
             return Body(0x0222, UncheckedFieldsOf(m));
         },
         128, "ids"},
        {"unlocked decks",
         [](size_t n) {
             MsgUnlockDecks m;
             m.decks.resize(n);
             return Body(0x0243, UncheckedFieldsOf(m));
         },
         5, "decks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DecodedMessage atCap = Decode<Factory>(c.body(c.cap));
        // The two checks answer different questions: decoded is true when the factory made a
        // message, and result is true when its fields were read to the end. A count over its cap
        // still yields a message, so testing the first alone would accept a partly read one.
        ASSERT_TRUE(atCap);
        EXPECT_TRUE(atCap.result) << atCap.result.ToString();

        DecodedMessage over = Decode<Factory>(c.body(c.cap + 1));
        ASSERT_TRUE(over);
        EXPECT_EQ(over.result.status, ReadStatus::OverCap);
        EXPECT_EQ(over.result.field, c.field);
        EXPECT_EQ(over.result.count, c.cap + 1);
        EXPECT_EQ(over.result.cap, c.cap);
    }
}

// Fields are read in wire order and reading ends at the refused count. trophyCount and the three
// cards come earlier and keep their values; decks stays empty instead of being cut to five, and
// the fields after it keep their defaults although other values were sent. Those defaults look
// like real values, so only result tells a stopped record from a complete one.
TEST(ClientVantorLobby, AStoppedPlayerRecordKeepsWhatCameBeforeAndNothingAfter) {
    MsgPlayerData sent;
    sent.trophyCount = 12;
    sent.cards.resize(3);
    sent.decks.resize(6);
    sent.completedLevels = {1, 2};
    sent.eulaVersionAccepted = 4;
    sent.showRateAppPopup = true;
    DecodedMessage decoded = Decode<Factory>(Body(0x0201, UncheckedFieldsOf(sent)));
    const auto* record = AsMessage<MsgPlayerData>(decoded);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(decoded.result);
    EXPECT_EQ(decoded.result.ToString(), "count 6 over cap 5 at decks");
    EXPECT_EQ(record->trophyCount, 12u);
    EXPECT_EQ(record->cards.size(), 3u);
    EXPECT_TRUE(record->decks.empty());
    EXPECT_TRUE(record->completedLevels.empty());
    EXPECT_EQ(record->eulaVersionAccepted, 0u);
    EXPECT_FALSE(record->showRateAppPopup);
}

// ForEach calls the lambda with each message type of the list as its template argument, so a
// message added to the list has its direction checked here without further work. The counts need
// updating by hand, and they must add up: 35 decoded by the factory and 30 sent to the lobby make
// 65.
TEST(ClientVantorLobby, FactoryDecodesExactlyTheLobbysMessages) {
    EXPECT_EQ(Factory::Count, 35u);
    EXPECT_EQ(Messages::Count, 65u);
    int toLobby = 0;
    Messages::ForEach([&]<class M>() {
        bool fromLobby = M::MessageDirection == Direction::FromPeer;
        EXPECT_EQ(Factory::Decodes(M::TypeId), fromLobby) << M::Name();
        toLobby += M::MessageDirection == Direction::ToPeer;
    });
    EXPECT_EQ(toLobby, 30);

    // A client-to-lobby id and an unassigned one give no message and read no field.
    for (uint16_t type : {0x0200, 0x0206, 0x0247, 0x024B, 0x0250}) {
        Bytes body = Body(type, {1, 2, 3, 4});
        // The reader is built here instead of inside Decode because its position is checked
        // afterwards: 2 means the type id was consumed and the four bytes behind it were left
        // alone.
        KyBinaryReader reader(body);
        EXPECT_FALSE(Factory::HandleBuffer(reader)) << type;
        EXPECT_EQ(reader.Position(), 2u);
    }
    EXPECT_FALSE(Decode<Factory>(Body(0x0102)));  // the account lobby's heartbeat
}

TEST(ClientVantorLobby, NamesOfAMessage) {
    MsgResponseUnlockAndOpenAllChests m;
    EXPECT_EQ(m.MessageName(), "ResponseUnlockAndOpenAllChests");
    EXPECT_EQ(m.ToString(), "ResponseUnlockAndOpenAllChests");
    EXPECT_EQ(m.FamilyName(), "CliVanLob");
    EXPECT_EQ(m.GetUShortMsgType(), 0x024F);
    // Caps are constants of the message that owns the list. The 128 below applies to the match
    // result, while the player record accepts 256 entries in its list of the same name.
    EXPECT_EQ(MsgPlayerData::cCards, 200u);
    EXPECT_EQ(MsgMatchResult::cSpecialEventDailyQuests, 128u);
}

// CallHandler raises the registry event for the message's own type, so the two subscribers get one
// message each, in the order of the calls. The callbacks hold a reference to seen, which is
// declared before the subscriptions and therefore destroyed after them.
TEST(ClientVantorLobby, ADecodedMessageReachesItsRegistryEvent) {
    std::vector<std::string> seen;
    auto status = MessageHandlers::OnMsgFindMatchStatusReceived().Subscribe(
        [&](const MsgFindMatchStatus& m) { seen.push_back(Kyr::Mobile::Core::EnumToString(m.status)); });
    auto record = MessageHandlers::OnMsgPlayerDataReceived().Subscribe(
        [&](const MsgPlayerData& m) { seen.push_back("trophies " + std::to_string(m.trophyCount)); });

    // The decoded message is a temporary that lives until the end of this statement. A callback
    // that wants to keep something has to copy it, as these do by building strings.
    Decode<Factory>(Body(0x0202, {0, 0, 0, 7})).message->CallHandler();
    MsgPlayerData data;
    data.trophyCount = 30;
    Decode<Factory>(Body(0x0201, FieldsOf(data))).message->CallHandler();
    EXPECT_EQ(seen, (std::vector<std::string>{"TimedOut", "trophies 30"}));
}

}  // namespace
