// Reading balance tables and the compressed bundle map: the two text paths of the boot screen.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "Log.h"
#include "Reflection.h"
#include "content/tables/SpreadsheetOf.h"
#include "content/tables/StringZipper.h"

namespace {

// The field names match the header that Table() writes; its Comment_0 column has no field here.
struct BenchRow {
    static constexpr std::string_view FullName = "BenchRow";
    std::string ItemId;
    int32_t Level = 0;
    int32_t AmountMin = 0;
    int32_t AmountMax = 0;
    float Probability = 0;
    bool RequiresOwnership = false;
    RT_FIELDS(ItemId, Level, AmountMin, AmountMax, Probability, RequiresOwnership)
};

// Row 15 reads CARD_15, 2, 1, 2, 0.15, True, note: the level is 15 % 13 and the upper amount 15 %
// 7 + 1, which is never below the lower amount of 1.
std::string Table(int rows) {
    std::string text = "ItemId\tLevel\tAmountMin\tAmountMax\tProbability\tRequiresOwnership\tComment_0\r\n";
    for (int i = 0; i < rows; ++i)
        text += "CARD_" + std::to_string(i) + "\t" + std::to_string(i % 13) + "\t1\t" +
                std::to_string(i % 7 + 1) + "\t0." + std::to_string(i % 100) + "\t" +
                (i % 2 ? "True" : "False") + "\tnote\r\n";
    return text;
}

std::string BundleMapLike(size_t bytes) {
    std::mt19937 random(3);
    std::string text = "{\"bundles\":[";
    // Whole entries are added until the size is reached, so the text runs slightly over the
    // request. Each entry ends in a comma, and the empty object after the loop keeps the JSON
    // valid.
    while (text.size() < bytes)
        text += "{\"name\":\"bundle_" + std::to_string(random() % 100000) +
                "\",\"crc\":" + std::to_string(random()) + ",\"size\":" + std::to_string(random() % 5000000) +
                "},";
    text += "{}]}";
    return text;
}

void BM_SpreadsheetLoad(benchmark::State& state) {
    const std::string text = Table(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new table for each iteration, so every load starts from an empty one.
        Spreadsheet table;
        table.Load(text);
        benchmark::DoNotOptimize(table.GetNbRows());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SpreadsheetLoad)->Arg(1000)->Arg(10000);

void BM_SpreadsheetParseRecords(benchmark::State& state) {
    // Keeps console output out of the measured time; it is switched on again after the loop for
    // the benchmarks that follow.
    rt::Log::SetConsole(false);
    SpreadsheetOf<BenchRow> table;
    // Loading happens once, outside the loop, so only the conversion of rows into records is
    // timed.
    table.Load(Table(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        table.ParseSpreadsheet();
        benchmark::DoNotOptimize(table.m_spreadsheetObjectsList.data());
    }
    rt::Log::SetConsole(true);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SpreadsheetParseRecords)->Arg(1000)->Arg(10000);

void BM_StringZipperUnzip(benchmark::State& state) {
    const std::string zipped = StringZipper::ZipString(BundleMapLike(static_cast<size_t>(state.range(0))));
    for (auto _ : state) {
        auto result = StringZipper::UnzipString(zipped);
        benchmark::DoNotOptimize(result.text.data());
    }
    // Counts the requested size; the unzipped text is longer by less than one entry and its
    // closing characters.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * state.range(0)));
}
// The sizes are 1,048,576 and 4,194,304 bytes of text before zipping.
BENCHMARK(BM_StringZipperUnzip)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

void BM_StringZipperZip(benchmark::State& state) {
    const std::string text = BundleMapLike(static_cast<size_t>(state.range(0)));
    // The zipped string lives until the end of the statement, so the pointer is valid while
    // DoNotOptimize takes it.
    for (auto _ : state) benchmark::DoNotOptimize(StringZipper::ZipString(text).data());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_StringZipperZip)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
