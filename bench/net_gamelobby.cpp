// Decode speed of the game lobby's biggest traffic: a full player record through the family factory, and
// the 27 static-data payloads into the tables, in bytes per second of frame data.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Log.h"
#include "net/messaging/ClientVantorLobby.h"
#include "net/staticdata/StaticDataTables.h"

namespace {

using namespace Kyr::Mobile::Core;
namespace Lobby = Kyr::Mobile::Messaging::ClientVantorLobby;
namespace S = Kyr::Ulm::Messaging::UlmMessageStructs;
using Kyr::Mobile::StaticData::AllStaticTables;
using Kyr::Mobile::StaticData::StaticDataTables;
using Kyr::Mobile::StaticData::TableType;

// Joins the prefix and the number in decimal, so a loop gets a different text each turn: prefix
// "Daily_" with 2 gives "Daily_2".
std::string Id(const char* prefix, int n) {
    return std::string(prefix) + std::to_string(n);
}

// A long-time player: every card and hero, full decks, most of the campaign.
Lobby::MsgPlayerData FullPlayer() {
    Lobby::MsgPlayerData p;
    p.trophyCount = 2400;
    p.playerLevel = 30;
    // Ids run from 1000 to 1199. The casts are needed because a braced list refuses to narrow an
    // int, and i % 12 is still an int.
    for (int i = 0; i < 200; ++i) p.cards.push_back({1000 + i, uint8_t(i % 12), uint16_t(i), i % 7 == 0});
    for (int i = 0; i < 32; ++i) p.heroes.push_back({5000 + i, uint8_t(i % 10), uint16_t(i), false});
    // Deck d takes eight consecutive ids from the cards above, so deck 4 holds 1032 to 1039 and no
    // card is in two decks. Its first number, 5000 + d, is also one of the hero ids.
    for (int d = 0; d < 5; ++d) {
        S::Deck deck{5000 + d, {}, 0};
        for (int c = 0; c < 8; ++c) deck.cardIds.push_back(1000 + d * 8 + c);
        p.decks.push_back(deck);
    }
    // Sections 1 to 149 carry true and zero, the last 51 carry false and 1700000000 + s, so both
    // forms occur in the record.
    for (uint32_t s = 1; s <= 200; ++s)
        p.fogSections.push_back({s, s < 150, s < 150 ? 0 : 1700000000u + s, false});
    for (uint32_t l = 0; l < 500; ++l) p.completedLevels.push_back(l);
    for (int q = 0; q < 100; ++q) p.redeemableQuests.push_back(Id("Quest_Redeem_", q));
    for (int q = 0; q < 300; ++q) p.completedQuests.push_back(Id("Quest_Done_", q));
    for (int q = 0; q < 4; ++q)
        p.currentDailyQuests.push_back({Id("Daily_", q), false, 0, "SOFT_CURRENCY", 50});
    for (int q = 0; q < 4; ++q)
        p.extraDailyQuests.push_back({Id("Extra_", q), q == 0, 0, "HARD_CURRENCY", 5});
    for (int q = 0; q < 4; ++q) p.previousDailyQuests.push_back(Id("Daily_Prev_", q));
    for (int q = 0; q < 500; ++q) p.questValues.push_back({Id("Counter_", q), uint32_t(q * 3)});
    for (int q = 0; q < 64; ++q)
        p.specialEventDailyQuests.push_back({"Event_Winter", Id("EventQuest_", q), false, 0});
    for (int q = 0; q < 64; ++q)
        p.specialEventDailyQuestsRewards.push_back({Id("EventQuest_", q), {"SOFT_CURRENCY", 25}});
    p.currentPvpChests = {"Chest_Silver", "Chest_Gold", "Chest_Silver"};
    for (uint32_t t = 0; t < 100; ++t) p.completedTutorialsData.push_back({t, 1});
    return p;
}

void BM_DecodeFullPlayerData(benchmark::State& state) {
    KyBinaryWriter writer;
    FullPlayer().Serialize(writer);
    // The first four bytes are the frame's length prefix, which the factory does not expect. The
    // rest is copied, so body no longer depends on the writer.
    std::vector<uint8_t> body(writer.Data().begin() + 4, writer.Data().end());
    KyBinaryReader reader;
    for (auto _ : state) {
        reader.SetBuffer(body);
        DecodedMessage decoded = Lobby::ClientVantorLobbyMessageHandler::HandleBuffer(reader);
        // Marks the run as failed, so a record that does not decode cannot pass for a fast one.
        if (!decoded.result) state.SkipWithError("player record did not decode");
        benchmark::DoNotOptimize(decoded.message.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(body.size()));
    state.counters["frame_bytes"] = double(body.size());
}
BENCHMARK(BM_DecodeFullPlayerData);

void BM_EncodeFullPlayerData(benchmark::State& state) {
    Lobby::MsgPlayerData player = FullPlayer();
    KyBinaryWriter writer;
    // The writer is reused without being cleared here: this relies on the message's Serialize
    // starting a new frame each time, as Length() after the loop is taken as the size of one
    // record.
    for (auto _ : state) {
        player.Serialize(writer);
        benchmark::DoNotOptimize(writer.Data().data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(writer.Length()));
}
BENCHMARK(BM_EncodeFullPlayerData);

// One row per table kind, each field set so that texts have typical lengths.
class RowFiller {
public:
    template <class T>
    void operator()(const char*, T& value) {
        Set(value);
    }
    // Chosen when a row passes As<W> as a third argument. The value stays within 0 to 2, and the
    // counter moves on after use, not before as in Set.
    template <class T, class W>
    void operator()(const char*, T& value, As<W>) {
        value = static_cast<T>(n_++ % 3);
    }
    // Lists stay empty, so they add no elements to the row's size.
    template <class T>
    void operator()(const char*, std::vector<T>&, uint32_t) {}

private:
    template <class T>
    void Set(T& value) {
        // Counting first means that a row whose first field is a text starts with "Text_1_value".
        // Texts come out 12 or 13 characters long, as n_ % 97 has one or two digits.
        ++n_;
        // The branch is picked at compile time, since a string could not take the casts below.
        // With n_ at 5, a bool becomes true, an enum 2 and a number 5.
        if constexpr (std::is_same_v<T, std::string>)
            value = "Text_" + std::to_string(n_ % 97) + "_value";
        else if constexpr (std::is_same_v<T, bool>)
            value = n_ % 2;
        else if constexpr (std::is_enum_v<T>)
            value = static_cast<T>(n_ % 3);
        else
            value = static_cast<T>(n_ % 100);
    }
    uint32_t n_ = 0;
};

// The 27 payloads as the lobby sends them: economy tables of 100 rows, quest catalogues of 300.
std::vector<Lobby::MsgGenericStaticDataPayload> StaticPayloads() {
    std::vector<Lobby::MsgGenericStaticDataPayload> payloads;
    // The fold over the comma operator runs the inner lambda once per table, in tuple order, so a
    // table added to AllStaticTables gets its payload without a change here.
    [&]<size_t... I>(std::index_sequence<I...>) {
        (
            [&] {
                using Table = std::tuple_element_t<I, AllStaticTables>;
                Lobby::MsgGenericStaticDataPayload payload;
                payload.type = Table::Type;
                KyBinaryWriter writer;
                // This is the record's size in memory, not on the wire; a record of exactly 200
                // bytes still gets 100 rows.
                size_t rows = sizeof(typename Table::Record) > 200 ? 300 : 100;
                for (size_t r = 0; r < rows; ++r) {
                    typename Table::Record row{};
                    // A new filler for each row restarts the count, so the rows of one table are
                    // all alike.
                    RowFiller filler;
                    row.Fields(filler);
                    // Unlike a message's own Serialize, this one appends: the rows stand one after
                    // another, and the whole buffer becomes the payload with no prefix to cut off.
                    Serialize(writer, row);
                }
                payload.data.assign(writer.Data().begin(), writer.Data().end());
                payloads.push_back(std::move(payload));
            }(),
            ...);
    }
    (std::make_index_sequence<std::tuple_size_v<AllStaticTables>>{});
    return payloads;
}

void BM_DecodeAllStaticData(benchmark::State& state) {
    rt::Log::SetConsole(false);  // upgrade rows of rarity outside the four are reported
    auto payloads = StaticPayloads();
    int64_t bytes = 0;
    for (const auto& p : payloads) bytes += int64_t(p.data.size());
    for (auto _ : state) {
        // New tables in each pass keep one pass from building on the last; creating and destroying
        // them is part of the measured time.
        StaticDataTables tables;
        for (const auto& p : payloads)
            if (!tables.Apply(p)) state.SkipWithError("a table did not decode");
        benchmark::DoNotOptimize(tables.ReceivedCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["payload_bytes"] = double(bytes);
    rt::Log::SetConsole(true);
}
BENCHMARK(BM_DecodeAllStaticData);

}  // namespace
