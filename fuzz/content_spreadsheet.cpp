// Table text from the lobby or a download: loading, every lookup and the record pass must never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Log.h"
#include "Reflection.h"
#include "content/tables/SpreadsheetOf.h"

namespace {

// Loads the input as a table of FuzzRow records, runs the record pass, then queries column names,
// array indices and cells by position and by key, discarding every answer.
struct FuzzRow {
    static constexpr std::string_view FullName = "FuzzRow";
    std::string Id;
    int32_t Level = 0;
    float Probability = 0;
    bool Owned = false;
    RT_FIELDS(Id, Level, Probability, Owned)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (rt::Log::SetConsole(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    SpreadsheetOf<FuzzRow> table;
    table.Load(text);
    table.ParseSpreadsheet();
    const int rows = table.GetNbRows(), columns = table.GetNbColumns();
    // Both loops stop at 64, so even a huge table costs at most 4,096 cells per input.
    for (int c = 0; c < columns && c < 64; ++c) {
        table.GetVariableName(c);
        table.GetVariableName(c, 1);
        table.GetArrayIndex(c);
        table.GetArrayIndex(c, 2);
        table.GetColumn(c);
        for (int r = 0; r < rows && r < 64; ++r) {
            table.ParseInt(r, c);
            table.ParseFloat(r, c);
            table.ParseBool(r, c);
            Spreadsheet::IsContentYes(table.GetValue(r, c));
            // Uses the row's own first cell as the key, so empty and duplicate keys from the input
            // reach the lookup by text as well.
            table.GetValue(table.GetValue(r, 0), c);
        }
    }
    return 0;
}
