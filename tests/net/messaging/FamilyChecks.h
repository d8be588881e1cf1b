// The generic checks of every message and record through the codec: round trips, every truncation, every
// array one over its cap, the factories and the dispatch by direction. The families and record lists are
// spread over several test files so that they compile in parallel.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "LogCapture.h"
#include "net/core/KyMessage.h"
#include "net/messaging/MessageCatalog.h"
#include "net/messaging/MessageFamilies.h"
#include "net/messaging/MessageTestKit.h"

namespace FamilyChecks {

using namespace Kyr::Mobile::Core;
using namespace NetTestKit;
using Kyr::Mobile::Messaging::AllFamilies;
using Kyr::Mobile::Messaging::AllRecordLists;
using Kyr::Mobile::Messaging::ForEachType;
using Bytes = std::vector<uint8_t>;

template <class M>
Bytes FrameOf(const M& message) {
    KyBinaryWriter writer;
    message.Serialize(writer);
    return Bytes(writer.Data().begin(), writer.Data().end());
}

template <class Entry, class M>
void CheckRoundTrip(const M& original, const char* mode) {
    SCOPED_TRACE(fmt::format("{} ({})", M::Name(), mode));
    Bytes frame = FrameOf(original);
    ASSERT_GE(frame.size(), 6u);
    uint32_t length = (uint32_t{frame[0]} << 24) | (frame[1] << 16) | (frame[2] << 8) | frame[3];
    EXPECT_EQ(length, frame.size() - 4);
    EXPECT_EQ((frame[4] << 8) | frame[5], M::TypeId);

    std::span<const uint8_t> body = std::span<const uint8_t>(frame).subspan(4);
    KyBinaryReader reader(body);
    reader.SetPosition(2);
    M decoded;
    ReadResult result = decoded.Deserialize(reader);
    EXPECT_TRUE(result) << result.ToString();
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(decoded, original);

    DecodedMessage viaFactory = Entry::Factory::HandleBuffer(reader);
    if (Entry::Factory::Decodes(M::TypeId)) {
        ASSERT_TRUE(viaFactory);
        EXPECT_TRUE(viaFactory.result) << viaFactory.result.ToString();
        auto* typed = dynamic_cast<M*>(viaFactory.message.get());
        ASSERT_NE(typed, nullptr);
        EXPECT_EQ(*typed, original);
    } else {
        EXPECT_FALSE(viaFactory);
    }
}

// Every top-level array one over its cap: the writer refuses it, the reader stops there and leaves that
// field and every later one at its default.
template <class T>
void CheckOverCap() {
    ArrayFieldNames arrays = ArraysOf<T>();
    for (int k = 0; k < static_cast<int>(arrays.names.size()); ++k) {
        if (arrays.caps[k] == 255) continue;  // a one-byte count cannot say 256
        SCOPED_TRACE(arrays.names[k]);
        T over = Filled<T>(Fill::OverCap, k);
        KyBinaryWriter writer;
        EXPECT_THROW(Serialize(writer, over), std::out_of_range);

        writer.Clear();
        FieldWriter unchecked(writer, false);
        over.Fields(unchecked);
        KyBinaryReader reader(writer.Data());
        T decoded;
        ReadResult result = Deserialize(reader, decoded);
        EXPECT_EQ(result.status, ReadStatus::OverCap);
        EXPECT_EQ(result.field, arrays.names[k]);
        EXPECT_EQ(result.count, arrays.caps[k] + 1);
        T expected = over;
        ResetFrom reset(k);
        expected.Fields(reset);
        EXPECT_EQ(decoded, expected);
    }
}

template <class Entry, class M>
void CheckMessage() {
    SCOPED_TRACE(std::string(M::Name()));
    using Family = typename Entry::Family;
    EXPECT_EQ(M::TypeId >> 8, Family::Id);
    EXPECT_EQ(M{}.FamilyName(), Family::Tag);
    EXPECT_EQ(M{}.ToString(), M::Name());
    EXPECT_TRUE(M{}.Describe().starts_with(std::string(M::Name()) + "{"));

    CheckRoundTrip<Entry>(M{}, "defaults");
    CheckRoundTrip<Entry>(Filled<M>(Fill::Typical), "typical");
    CheckRoundTrip<Entry>(Filled<M>(Fill::AtCap), "at cap");
    CheckRoundTrip<Entry>(Filled<M>(Fill::Extremes), "extremes");

    // Every strict prefix of the fields fails as truncated.
    Bytes frame = FrameOf(Filled<M>(Fill::Typical));
    for (size_t end = 6; end < frame.size(); ++end) {
        KyBinaryReader reader(std::span<const uint8_t>(frame).subspan(6, end - 6));
        M decoded;
        EXPECT_EQ(decoded.Deserialize(reader).status, ReadStatus::Truncated)
            << "cut after " << end - 6 << " bytes";
    }

    CheckOverCap<M>();

    // Dispatch: messages from the peer raise their event, the others are a logged no-op.
    int raised = 0;
    auto token = ReceivedEvent<M>().Subscribe([&](const M&) { ++raised; });
    rt::LogCapture log;
    M{}.CallHandler();
    if constexpr (M::MessageDirection == Direction::ToPeer) {
        EXPECT_EQ(raised, 0);
        EXPECT_TRUE(log.HasFragment("is only sent from this side"));
    } else {
        EXPECT_EQ(raised, 1);
    }
}

template <class R>
void CheckRecord() {
    SCOPED_TRACE(std::string(TypeName<R>()));
    EXPECT_TRUE(Describe(R{}).starts_with(std::string(TypeName<R>()) + "{"));
    for (Fill mode : {Fill::Typical, Fill::AtCap, Fill::Extremes}) {
        R original = Filled<R>(mode);
        KyBinaryWriter writer;
        Serialize(writer, original);
        Serialize(writer, R{});
        auto both = KyMessage::ReadStructsFromData<R>(writer.Data());
        ASSERT_TRUE(both.result) << both.result.ToString();
        ASSERT_EQ(both.records.size(), 2u);
        EXPECT_EQ(both.records[0], original);
        EXPECT_EQ(both.records[1], R{});
    }
    CheckOverCap<R>();
    KyBinaryWriter writer;
    Serialize(writer, Filled<R>(Fill::Typical));
    Bytes bytes(writer.Data().begin(), writer.Data().end());
    for (size_t end = 1; end < bytes.size(); ++end) {
        auto cut = KyMessage::ReadStructsFromData<R>(std::span<const uint8_t>(bytes).first(end));
        EXPECT_EQ(cut.result.status, ReadStatus::Truncated) << "cut after " << end << " bytes";
        EXPECT_TRUE(cut.records.empty());
    }
}

template <class List>
struct MessageTuple;
template <class... Messages>
struct MessageTuple<KyMessageList<Messages...>> {
    using type = std::tuple<Messages...>;
};

// The messages [Begin, End) of family I, in list order. A large family is checked in several files, each
// its own range, so that no one file compiles the checks of all its messages; the last range is open.
template <size_t I, size_t Begin = 0, size_t End = SIZE_MAX>
void CheckFamilyAt() {
    using Entry = std::tuple_element_t<I, AllFamilies>;
    using Tuple = typename MessageTuple<typename Entry::Messages>::type;
    constexpr size_t end = std::min(End, std::tuple_size_v<Tuple>);
    static_assert(Begin < end || std::tuple_size_v<Tuple> == 0, "an empty range of messages");
    SCOPED_TRACE(std::string(Entry::Family::Name));
    [&]<size_t... K>(std::index_sequence<K...>) {
        (CheckMessage<Entry, std::tuple_element_t<Begin + K, Tuple>>(), ...);
    }
    (std::make_index_sequence<end - Begin>{});
}

template <size_t I>
void CheckRecordListAt() {
    std::tuple_element_t<I, AllRecordLists>::ForEach([&]<class R>() { CheckRecord<R>(); });
}

}  // namespace FamilyChecks
