// Field encodings, framing and decoding results of the wire codec, against fixed bytes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "net/core/KyMessage.h"
#include "net/messaging/ClientMobileLobby.h"
#include "net/shared/UlmMessageEnums.h"
#include "net/shared/UlmMessageStructs.h"

namespace {

using namespace Kyr::Mobile::Core;
namespace Structs = Kyr::Ulm::Messaging::UlmMessageStructs;
namespace Enums = Kyr::Ulm::UlmMessageEnums;
namespace Lobby = Kyr::Mobile::Messaging::ClientMobileLobby;
using Bytes = std::vector<uint8_t>;

// Writes values through KyBinaryWriter and compares the result with literal bytes, then decodes
// literal bytes through KyBinaryReader and Deserialize. Integers travel big-endian and
// floating-point values little-endian. Records describe themselves in a Fields method that a
// visitor walks, so the order of its calls is the wire order; CapProbe, Huge and Holder are small
// records made to reach the array limits. The failure tests check the status and field path in
// ReadResult and also what the half-read record or half-written buffer still holds.
Bytes ToBytes(std::span<const uint8_t> s) {
    return Bytes(s.begin(), s.end());
}

// Returns an owned copy, because the writer that holds the bytes ends with this call.
template <class F>
Bytes Written(F&& write) {
    KyBinaryWriter w;
    write(w);
    return ToBytes(w.Data());
}

// The fields alone, with no length and no message id in front: a Card comes out as 8 bytes.
template <class T>
Bytes Record(const T& record) {
    return Written([&](KyBinaryWriter& w) { Serialize(w, record); });
}

// Goes through FieldWriter, as an enum field of a record would. The name "value" does not reach
// the wire; the rows below expect four bytes each.
template <class E>
Bytes Enum(E value) {
    return Written([&](KyBinaryWriter& w) {
        FieldWriter fields(w);
        fields("value", value);
    });
}

// Unlike Record, this includes the length and the two id bytes. The length counts what follows it,
// so a heartbeat without fields gives 0 0 0 2 and then 01 02.
Bytes Frame(const KyMessage& message) {
    KyBinaryWriter w;
    message.Serialize(w);
    return ToBytes(w.Data());
}

struct Golden {
    const char* what;
    Bytes actual;
    Bytes expected;
};

TEST(WireCodec, GoldenBytes) {
    Structs::Card card;
    // The largest value for each width: four bytes for -1, one for 255, two for 65535 and one for
    // the flag.
    card.cardId = -1, card.cardLevel = 255, card.duplicateCount = 65535, card.isNew = true;
    Structs::Deck empty;
    // Without cards the count is a single 0 byte between the two four-byte ids, 9 bytes in all.
    empty.heroId = 0x01020304, empty.biSequenceId = 7;
    Structs::Deck full;
    full.cardIds = {1, 2, 3, 4, 5, 6, 7, 8};
    Structs::DailyQuestRewardData reward;
    // The nested record is written in place with no header of its own: 4 bytes for "q", 4 for "k"
    // and 4 for the value.
    reward.questId = "q", reward.reward.key = "k", reward.reward.value = 2;

    const Golden table[] = {
        {"int32 1", Written([](auto& w) { w.WriteInt32(1); }), {0, 0, 0, 1}},
        {"uint16 0x0102", Written([](auto& w) { w.WriteUInt16(0x0102); }), {1, 2}},
        {"int16 -2", Written([](auto& w) { w.WriteInt16(-2); }), {0xFF, 0xFE}},
        {"uint64", Written([](auto& w) { w.WriteUInt64(0x0102030405060708ull); }), {1, 2, 3, 4, 5, 6, 7, 8}},
        {"int8 -1", Written([](auto& w) { w.WriteSByte(-1); }), {0xFF}},
        {"bool", Written([](auto& w) { w.WriteBoolean(true), w.WriteBoolean(false); }), {1, 0}},
        {"float32 1.0 little-endian",
         Written([](auto& w) { w.WriteSingle(1.0f); }),
         {0x00, 0x00, 0x80, 0x3F}},
        {"float64 1.0 little-endian",
         Written([](auto& w) { w.WriteDouble(1.0); }),
         {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"empty string", Written([](auto& w) { w.WriteString(""); }), {0, 0, 0}},
        {"string abc", Written([](auto& w) { w.WriteString("abc"); }), {0, 3, 'a', 'b', 'c', 0}},
        {"string counts UTF-8 bytes",
         Written([](auto& w) { w.WriteString("\xC3\xA9"); }),
         {0, 2, 0xC3, 0xA9, 0}},
        {"enum FindMatchStatus.TimedOut", Enum(Enums::FindMatchStatus::TimedOut), {0, 0, 0, 7}},
        {"enum SocketError", Enum(Enums::NetworkConnectionErrorCode::SocketError), {0xFF, 0xFF, 0xFF, 0xFF}},
        {"unsigned enum ALL", Enum(Enums::EventLogDestinationFlag::ALL), {0, 0, 0, 7}},
        {"Card record", Record(card), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"Vector record",
         Record(Structs::Vector{1.0f, -2.5f}),
         {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x20, 0xC0}},
        {"Deck with no cards", Record(empty), {1, 2, 3, 4, 0, 0, 0, 0, 7}},
        {"DailyQuestRewardData", Record(reward), {0, 1, 'q', 0, 0, 1, 'k', 0, 0, 0, 0, 2}},
        {"MsgHeartbeat frame", Frame(Lobby::MsgHeartbeat{}), {0, 0, 0, 2, 0x01, 0x02}},
        {"empty MsgRegister frame", Frame(Lobby::MsgRegister{}), {0, 0, 0, 8, 0x01, 0x00, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& row : table) EXPECT_EQ(row.actual, row.expected) << row.what;

    // A full deck: hero id, count 8, eight ids, sequence id.
    Bytes fullBytes = Record(full);
    // 4 + 1 + 8 * 4 + 4 = 41, so the count is at offset 4 and the first card id fills offsets 5 to
    // 8.
    ASSERT_EQ(fullBytes.size(), 41u);
    EXPECT_EQ(fullBytes[4], 8);
    EXPECT_EQ((Bytes(fullBytes.begin() + 5, fullBytes.begin() + 9)), (Bytes{0, 0, 0, 1}));
}

TEST(WireCodec, EnumerationsTravelAsTheirValue) {
    Lobby::MsgDisconnect m;
    m.reason = Enums::DisconnectReason::ConnectionFailed;
    KyBinaryWriter w;
    // Serializes the fields without the frame, so the four bytes are the reason alone.
    Serialize(w, m);
    EXPECT_EQ(ToBytes(w.Data()), (Bytes{0, 0, 0, 9}));
    // A value that names no member is carried unchanged.
    Bytes wire{0, 0, 0, 42};
    KyBinaryReader r(wire);
    Lobby::MsgDisconnect back;
    ASSERT_TRUE(back.Deserialize(r));
    EXPECT_EQ(static_cast<int32_t>(back.reason), 42);
    // With no member name to print, the text falls back to the number.
    EXPECT_EQ(EnumToString(back.reason), "42");
    EXPECT_EQ(EnumToString(Enums::DisconnectReason::Intended), "Intended");
}

TEST(WireCodec, ReaderDecodesEveryWireType) {
    // The fields follow each other without tags or padding, so the reads below must keep this
    // order and these widths: 15 bytes up to the string, 6 for the string with its length and
    // terminator, then 8 and 1.
    Bytes wire{1,    0xFF, 0x80, 0xFF, 0xFE, 0x01, 0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0x3F,
               0x00, 0x03, 'a',  'b',  'c',  0x7A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2A};
    KyBinaryReader r(wire);
    EXPECT_EQ(r.ReadBoolean(), true);
    EXPECT_EQ(r.ReadByte(), 0xFF);
    EXPECT_EQ(r.ReadSByte(), -128);
    EXPECT_EQ(r.ReadInt16(), -2);
    EXPECT_EQ(r.ReadUInt16(), 0x0102);
    EXPECT_EQ(r.ReadInt32(), -1);
    EXPECT_EQ(r.ReadSingle(), 1.0f);
    // A terminator that is not zero is skipped unread; the byte after it is the next field.
    EXPECT_EQ(r.ReadString(), "abc");
    EXPECT_EQ(r.ReadUInt64(), 0u);
    EXPECT_EQ(r.ReadByte(), 0x2A);
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_FALSE(r.ReadByte().has_value());
}

TEST(WireCodec, ReadsPastTheEndFailAndConsumeNothing) {
    Bytes wire{0, 5, 'a', 'b'};  // a string that claims five bytes
    KyBinaryReader r(wire);
    EXPECT_FALSE(r.ReadString().has_value());
    // The two length bytes had to be read to learn that the text is too short, so the position
    // must go back to 0. The later ReadUInt32 proves it by reading all four bytes again.
    EXPECT_EQ(r.Position(), 0u);
    EXPECT_FALSE(r.ReadUInt64().has_value());
    EXPECT_EQ(r.ReadUInt32(), 0x00056162u);
    // A string whose terminator is missing fails too.
    Bytes noTerminator{0, 1, 'a'};
    KyBinaryReader t(noTerminator);
    EXPECT_FALSE(t.ReadString().has_value());
}

TEST(WireCodec, InvalidUtf8IsReplacedSoTextsStayValid) {
    // 0xFF cannot occur in UTF-8. The length 3 counts the bytes on the wire; the decoded text is 5
    // bytes long, as U+FFFD takes three. The expected literal is split so that the b is not read
    // as part of the hex escape.
    Bytes wire{0, 3, 'a', 0xFF, 'b', 0};
    KyBinaryReader r(wire);
    EXPECT_EQ(r.ReadString(),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(WireCodec, ReadCharDecodesOneToThreeBytes) {
    // One, two and three bytes for the first three characters. The stray 0x80 uses up one byte, so
    // the last read starts at 0xE2, which announces three bytes where two are left.
    Bytes wire{'A', 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0x80, 0xE2, 0x82};
    KyBinaryReader r(wire);
    EXPECT_EQ(r.ReadChar(), U'A');
    EXPECT_EQ(r.ReadChar(), U'\u00E9');
    EXPECT_EQ(r.ReadChar(), U'\u20AC');
    EXPECT_EQ(r.ReadChar(), U'\uFFFD');      // a lone continuation byte
    EXPECT_FALSE(r.ReadChar().has_value());  // a character cut short
}

TEST(WireCodec, WriterRefusesAStringOverSixtyFiveThousandBytes) {
    KyBinaryWriter w;
    w.WriteString(std::string(65535, 'x'));
    // 65535 is the most a two-byte length can hold; the extra 3 are that length and the
    // terminator.
    EXPECT_EQ(w.Length(), 65535u + 3);
    w.Clear();
    EXPECT_THROW(w.WriteString(std::string(65536, 'x')), std::out_of_range);
    // The size is checked before anything is written, so the refused string leaves no length bytes
    // behind.
    EXPECT_EQ(w.Length(), 0u);
}

// A record with one array of each count width, for the cap rules.
struct CapProbe {
    // The cap decides the width of the count on the wire: a cap of 3 gives one byte, a cap of 300
    // gives four.
    static constexpr uint32_t cSmall = 3;
    static constexpr uint32_t cLarge = 300;
    // This field and the one at the end enclose the arrays, so a test can see where writing or
    // reading stopped.
    uint16_t before = 0;
    std::vector<int32_t> small;
    std::vector<std::string> large;
    uint16_t after = 0;

    template <class V>
    void Fields(V& v) {
        v("before", before);
        v("small", small, cSmall);
        v("large", large, cLarge);
        v("after", after);
    }
    bool operator==(const CapProbe&) const = default;
};

// The cap is the largest uint32, so no count can exceed it and only the check against the bytes
// left can refuse one.
struct Huge {
    std::vector<std::string> items;
    template <class V>
    void Fields(V& v) {
        v("items", items, 0xFFFFFFFFu);
    }
};

// Puts decks, which have a capped array of their own, inside another array. The trailing field
// shows whether reading went on after a deck failed.
struct Holder {
    std::vector<Structs::Deck> decks;
    uint32_t trailing = 0;
    template <class V>
    void Fields(V& v) {
        v("decks", decks, 5);
        v("trailing", trailing);
    }
};

// Passing false turns the writer's cap check off. Serialize would throw on such a record, so this
// is how the reading tests get their over-cap bytes. The probe is taken by value because Fields is
// not const.
Bytes Unchecked(CapProbe probe) {
    KyBinaryWriter w;
    FieldWriter fields(w, false);
    probe.Fields(fields);
    return ToBytes(w.Data());
}

TEST(WireCodec, ArraysAtTheirCapRoundTripAtBothCountWidths) {
    CapProbe probe;
    probe.before = 1, probe.after = 2;
    probe.small = {1, 2, 3};
    probe.large.assign(300, "s");
    Bytes bytes = Record(probe);
    // Each "s" takes 4 bytes: two of length, the letter and the terminator. The second count
    // starts at 2 + 1 + 12 = 15, and 0x012C is 300.
    EXPECT_EQ(bytes.size(), 2 + 1 + 12 + 4 + 300 * 4 + 2u);
    EXPECT_EQ(bytes[2], 3);                                                              // one-byte count
    EXPECT_EQ((Bytes(bytes.begin() + 15, bytes.begin() + 19)), (Bytes{0, 0, 1, 0x2C}));  // uint32 count
    KyBinaryReader r(bytes);
    CapProbe back;
    ASSERT_TRUE(Deserialize(r, back));
    EXPECT_EQ(back, probe);
}

TEST(WireCodec, WritingOneElementOverTheCapThrowsAfterTheEarlierFields) {
    for (int width = 0; width < 2; ++width) {
        CapProbe probe;
        probe.before = 0x0102;
        if (width == 0)
            probe.small.assign(4, 0);
        else
            probe.large.assign(301, "");
        KyBinaryWriter w;
        EXPECT_THROW(Serialize(w, probe), std::out_of_range) << "width " << width;
        // The fields before the array are already written; the array's count is not.
        EXPECT_EQ(ToBytes(w.Data()), (width == 0 ? Bytes{1, 2} : Bytes{1, 2, 0}));
    }
}

TEST(WireCodec, ReadingACountOverTheCapStopsWithEverythingLaterAtDefaults) {
    struct Case {
        const char* field;
        uint32_t count;
        uint32_t cap;
    };
    for (const Case c : {Case{"small", 4, 3}, Case{"large", 301, 300}}) {
        CapProbe probe;
        probe.before = 7, probe.after = 9;
        if (c.cap == 3)
            probe.small.assign(4, 5);
        else
            probe.large.assign(301, "x"), probe.small = {1};
        Bytes bytes = Unchecked(probe);
        KyBinaryReader r(bytes);
        CapProbe back;
        ReadResult result = Deserialize(r, back);
        EXPECT_EQ(result.status, ReadStatus::OverCap);
        EXPECT_EQ(result.field, c.field);
        EXPECT_EQ(result.count, c.count);
        EXPECT_EQ(result.cap, c.cap);
        EXPECT_EQ(back.before, 7);
        // The wire holds 9 for this field, but reading stopped at the array before it.
        EXPECT_EQ(back.after, 0);
        EXPECT_TRUE(back.large.empty());
        EXPECT_EQ(back.small, (c.cap == 3 ? std::vector<int32_t>{} : std::vector<int32_t>{1}));
    }
}

TEST(WireCodec, ACountBeyondTheBytesLeftFailsBeforeAllocating) {
    Bytes bytes{0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF};  // before, small = 0, large claims 2^32-1 strings
    Huge huge;
    // Skips the first three bytes, which leaves the reader just the four bytes of the count.
    KyBinaryReader r(std::span<const uint8_t>(bytes).subspan(3));
    ReadResult result = Deserialize(r, huge);
    // The count equals the cap and so passes it; the failure comes from having no bytes left for
    // the strings.
    EXPECT_EQ(result.status, ReadStatus::Truncated);
    EXPECT_EQ(result.field, "items");
    EXPECT_TRUE(huge.items.empty());
}

TEST(WireCodec, ADeckOverItsCapEndsTheCarryingRecordAndNamesThePath) {
    Holder holder;
    // Two decks: the first valid, the second with count 9.
    Bytes bytes{2, 0, 0, 0, 1, 0, 0, 0, 0, 0, /*deck 2*/ 0, 0, 0, 2, 9, 0, 0, 0, 1, 0, 0, 0, 3};
    KyBinaryReader r(bytes);
    ReadResult result = Deserialize(r, holder);
    EXPECT_EQ(result.status, ReadStatus::OverCap);
    EXPECT_EQ(result.field, "decks[1].cardIds");
    EXPECT_EQ(result.ToString(), "count 9 over cap 8 at decks[1].cardIds");
    // The failed deck stays in the vector with the fields read before the error, so a caller must
    // look at the result before using the record.
    ASSERT_EQ(holder.decks.size(), 2u);
    EXPECT_EQ(holder.decks[1].heroId, 2);
    EXPECT_TRUE(holder.decks[1].cardIds.empty());
    EXPECT_EQ(holder.decks[1].biSequenceId, 0u);
    EXPECT_EQ(holder.trailing, 0u);
}

TEST(WireCodec, TruncatedFieldsAreNamed) {
    // Four bytes of cardId, one of cardLevel, then one of the two that duplicateCount needs. That
    // lone byte is not stored, so the field keeps 0.
    Bytes bytes{0, 0, 0, 5, 1, 2};  // a Card cut inside duplicateCount
    KyBinaryReader r(bytes);
    Structs::Card card;
    ReadResult result = Deserialize(r, card);
    EXPECT_EQ(result.status, ReadStatus::Truncated);
    EXPECT_EQ(result.field, "duplicateCount");
    EXPECT_EQ(card.cardId, 5);
    EXPECT_EQ(card.cardLevel, 1);
    EXPECT_EQ(card.duplicateCount, 0);
}

TEST(WireCodec, FramesOfOtherCarriersHaveNoLength) {
    KyBinaryWriter w;
    Lobby::MsgHeartbeat().Serialize(w, MsgTransmissionType::MTT_UNET);
    EXPECT_EQ(ToBytes(w.Data()), (Bytes{0x01, 0x02}));
    // The writer is not cleared between the two calls, yet it must hold two bytes again and not
    // four: a message does not pile up on the one before.
    Lobby::MsgHeartbeat().Serialize(w, MsgTransmissionType::MTT_RABBIT);
    EXPECT_EQ(ToBytes(w.Data()), (Bytes{0x01, 0x02}));
    EXPECT_THROW(Lobby::MsgHeartbeat().Serialize(w, static_cast<MsgTransmissionType>(3)),
                 std::invalid_argument);
}

TEST(WireCodec, ReadStructsFromDataReadsBackToBackRecords) {
    Structs::MSRewardPayload a{"SOFT_CURRENCY", 10}, b{"EXPERIENCE", 5};
    KyBinaryWriter w;
    // Records, unlike whole messages, are appended to the writer, so the two lie back to back with
    // no count or separator.
    Serialize(w, a);
    Serialize(w, b);
    Bytes data = ToBytes(w.Data());

    // No data at all is a success with no records, not a truncated one.
    auto none = KyMessage::ReadStructsFromData<Structs::MSRewardPayload>({});
    EXPECT_TRUE(none.result);
    EXPECT_TRUE(none.records.empty());

    auto both = KyMessage::ReadStructsFromData<Structs::MSRewardPayload>(data);
    ASSERT_TRUE(both.result);
    EXPECT_EQ(both.records, (std::vector<Structs::MSRewardPayload>{a, b}));

    // Cuts three of the four bytes of the second record's value. The first record is still
    // returned, the incomplete one is left out, and the status tells the caller that data was
    // lost.
    auto oneAndAHalf = KyMessage::ReadStructsFromData<Structs::MSRewardPayload>(
        std::span<const uint8_t>(data).first(data.size() - 3));
    EXPECT_EQ(oneAndAHalf.result.status, ReadStatus::Truncated);
    EXPECT_EQ(oneAndAHalf.records, (std::vector<Structs::MSRewardPayload>{a}));
}

TEST(WireCodec, DescribeNamesEveryField) {
    Structs::DailyQuestRewardData reward;
    reward.questId = "q1", reward.reward = {"SOFT_CURRENCY", 3};
    // Strings are quoted, and a nested record brings its own type name and braces.
    EXPECT_EQ(Describe(reward),
              "DailyQuestRewardData{questId=\"q1\", reward=MSRewardPayload{key=\"SOFT_CURRENCY\", value=3}}");
    Lobby::MsgDisconnect m;
    m.reason = Enums::DisconnectReason::Heartbeat;
    // Enum fields print their member name, and the message name appears without its Msg prefix.
    EXPECT_EQ(m.Describe(), "Disconnect{reason=Heartbeat}");
    EXPECT_EQ(m.ToString(), "Disconnect");
    EXPECT_EQ(TypeName<Structs::Card>(), "Card");
}

}  // namespace
