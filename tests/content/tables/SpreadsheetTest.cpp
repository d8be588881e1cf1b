/*
 * Exercises the tab-separated table reader, from raw text up to typed records. Load splits text
 * into rows and cells, which are then read by position, by first-column key or by header name.
 * Typed reads convert a cell, or log its coordinates and return a zero or false value.
 * SpreadsheetOf builds one record from each row below the header by matching header names to
 * fields. Positional cell reads outside the table give empty text, while row access by index and
 * lookups by header name throw.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "LogCapture.h"
#include "Reflection.h"
#include "content/tables/Spreadsheet.h"
#include "content/tables/SpreadsheetOf.h"

namespace {

using Row = Spreadsheet::Row;

Spreadsheet Loaded(std::string_view text) {
    Spreadsheet table;
    table.Load(text);
    return table;
}

// The blank line and the line of two spaces both disappear, so three rows remain. A trailing tab
// adds an empty last cell, which makes the last row wider than the header. The column count still
// comes from the header alone.
TEST(Spreadsheet, DropsBlankLinesRemovesCarriageReturnsAndKeepsEmptyCells) {
    Spreadsheet t = Loaded("Id\tValue\r\n\r\n  \r\nA\t1\r\nB\t2\t\r\n");
    ASSERT_EQ(t.GetNbRows(), 3);
    EXPECT_EQ(t.GetNbColumns(), 2);
    EXPECT_EQ(t.GetRow(0), (Row{"Id", "Value"}));
    EXPECT_EQ(t.GetRow(1), (Row{"A", "1"}));
    EXPECT_EQ(t.GetRow(2), (Row{"B", "2", ""}));
}

// Blankness is judged on the whole line. Three tabs hold no text and are dropped, while a tab
// followed by "x" is a row whose first cell is empty.
TEST(Spreadsheet, LineOfTabsIsBlankButATabBeforeTextIsARow) {
    Spreadsheet t = Loaded("H1\tH2\n\t\t\t\n\tx\nlast");
    ASSERT_EQ(t.GetNbRows(), 3);
    EXPECT_EQ(t.GetRow(1), (Row{"", "x"}));
    EXPECT_EQ(t.GetRow(2), (Row{"last"}));  // no final line feed needed
    // Cells are not trimmed; non-breaking spaces count as blank too.
    EXPECT_EQ(Loaded("a \t b\n\xC2\xA0\xE3\x80\x80\n").GetNbRows(), 1);
    EXPECT_EQ(Loaded("a \t b").GetValue(0, 1), " b");
}

TEST(Spreadsheet, TextWithoutAHeaderLeavesAnEmptyTableAndLogs) {
    rt::LogCapture log;
    Spreadsheet t = Loaded(" \r\n\t\n");
    EXPECT_EQ(t.GetNbRows(), 0);
    EXPECT_EQ(t.GetNbColumns(), 0);
    EXPECT_TRUE(t.ColumnsNames().empty());
    EXPECT_EQ(log.Count("[Spreadsheet.Load] The table has no header row"), 1);
    // A reload replaces everything.
    t.Load("a\tb");
    // The second load has one column where the first had two, so a count or a name left over from
    // the first would show.
    t.Load("c");
    EXPECT_EQ(t.GetNbColumns(), 1);
    EXPECT_EQ(t.ColumnsNames(), std::vector<std::string>{"A"});
}

// Letters work as in a spreadsheet, with no zero digit: indexes 0 to 25 take one letter, the next
// 676 (26 to 701) take two, and 702 is the first with three.
TEST(Spreadsheet, ColumnNamesFollowTheSpreadsheetLetters) {
    std::string header;
    for (int i = 0; i < 703; ++i) header += (i ? "\tc" : "c") + std::to_string(i);
    Spreadsheet t = Loaded(header);
    ASSERT_EQ(t.ColumnsNames().size(), 703u);
    const std::pair<int, const char*> cases[] = {{0, "A"},   {25, "Z"},   {26, "AA"},  {51, "AZ"},
                                                 {52, "BA"}, {701, "ZZ"}, {702, "AAA"}};
    for (auto [index, name] : cases) EXPECT_EQ(t.GetColumnName(index), name) << index;
    // Names exist only for the loaded columns, so index 703 is one past the last.
    EXPECT_THROW(t.GetColumnName(703), std::out_of_range);
}

// A key is matched against the first cell of each row. The header takes part as row 0, which is
// why "Id" finds it.
TEST(Spreadsheet, LookupsByIndexAndKey) {
    Spreadsheet t = Loaded("Id\tValue\tNote\nA\t1\nB\t2\tsecond");
    EXPECT_EQ(t.GetValue(7, 0), "");
    EXPECT_EQ(t.GetValue(1, 2), "");  // row shorter than the header
    EXPECT_EQ(t.GetValue(-1, -1), "");
    EXPECT_EQ(t.GetValue("missing", 0), "");
    EXPECT_EQ(t.GetValue("B", 2), "second");
    EXPECT_EQ(t.GetValue("A", 2), "");
    EXPECT_EQ(t.GetValue(2, "Value"), "2");
    EXPECT_EQ(t.GetValue(1, "Note"), "");
    EXPECT_EQ(t.GetValue("B", "Note"), "second");
    ASSERT_NE(t.GetRow("Id"), nullptr);
    EXPECT_EQ(*t.GetRow("Id"), t.GetRow(0));
    EXPECT_EQ(t.GetRow("b"), nullptr);  // case-sensitive
    EXPECT_EQ(t.GetColumn(2), (std::vector<std::string>{"Note", "", "second"}));
    EXPECT_EQ(t.GetIndexOf("Note"), 2);

    EXPECT_THROW(t.GetRow(3), std::out_of_range);
    EXPECT_THROW(t.GetRow(-1), std::out_of_range);
    // Row 5 does not exist, and here that throws. The same kind of read with a column index, such
    // as GetValue(7, 0) above, returns empty text.
    EXPECT_THROW(t.GetValue(5, "Value"), std::out_of_range);
    EXPECT_THROW(t.GetValue("missing", "Value"), std::out_of_range);
    try {
        t.GetValue(1, "Price");
        FAIL() << "absent column accepted";
    } catch (const std::out_of_range& e) {
        // The message is compared letter for letter, so changing its wording in the table code
        // breaks this test.
        EXPECT_STREQ(e.what(), "Colum Price was not found");
    }
}

// Log lines use the coordinates a person sees in a spreadsheet: the row counts from one with the
// header included, and the column is a letter. Cell (2, 1) is therefore reported as row 3, column
// B.
TEST(Spreadsheet, TypedCellsParseOrLogTheirSpreadsheetCoordinates) {
    Spreadsheet t = Loaded(
        "Id\tN\tF\tB\nr1\t -12 \t0.25\tTRUE\nr2\t\t0,25\t false \nr3\t1.5\t-1.5e2\tyes\nr4\t+7\t1,000.5\t1");
    rt::LogCapture log;
    EXPECT_EQ(t.ParseInt(1, 1), -12);
    EXPECT_EQ(t.ParseInt(4, 1), 7);
    EXPECT_FLOAT_EQ(t.ParseFloat(1, 2), 0.25f);
    // A single comma is accepted as the decimal separator, so "0,25" reads as 0.25. "1,000.5"
    // below has both a comma and a point and is refused.
    EXPECT_FLOAT_EQ(t.ParseFloat(2, 2), 0.25f);
    EXPECT_FLOAT_EQ(t.ParseFloat(3, 2), -150.f);
    EXPECT_TRUE(t.ParseBool(1, 3));
    EXPECT_FALSE(t.ParseBool(2, 3));
    // Surrounding spaces, a leading plus sign and a decimal comma are all accepted without a log
    // line.
    EXPECT_EQ(log.Lines().size(), 0u);

    EXPECT_EQ(t.ParseInt(2, 1), 0);
    EXPECT_EQ(log.Count("Integer expected at row 3 and column B. Value found: "), 1);
    EXPECT_EQ(t.ParseInt(3, 1), 0);
    EXPECT_EQ(log.Count("Integer expected at row 4 and column B. Value found: 1.5"), 1);
    EXPECT_EQ(t.ParseFloat(4, 2), 0.f);
    EXPECT_EQ(log.Count("Float expected at row 5 and column C. Value found: 1,000.5"), 1);
    EXPECT_FALSE(t.ParseBool(3, 3));
    EXPECT_EQ(log.Count("TRUE or FALSE expected at row 4 and column D. Value found: yes"), 1);
    // Only TRUE and FALSE count as booleans, in either case, so "1" is an error and not true. It
    // is the fifth error, after two integers, one float and "yes".
    EXPECT_FALSE(t.ParseBool(4, 3));
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 5);
}

TEST(Spreadsheet, IntegerAndFloatLimits) {
    EXPECT_EQ(Spreadsheet::TryParseInt("2147483647"), 2147483647);
    EXPECT_EQ(Spreadsheet::TryParseInt("-2147483648"), INT32_MIN);
    // One above the largest 32-bit value is refused, not wrapped or clamped.
    EXPECT_FALSE(Spreadsheet::TryParseInt("2147483648"));
    EXPECT_FALSE(Spreadsheet::TryParseInt("99999999999999999999999"));
    EXPECT_FALSE(Spreadsheet::TryParseInt("--1"));
    EXPECT_FALSE(Spreadsheet::TryParseInt("+-1"));
    EXPECT_FALSE(Spreadsheet::TryParseInt("1 2"));
    EXPECT_FALSE(Spreadsheet::TryParseInt("0x10"));
    EXPECT_FALSE(Spreadsheet::TryParseFloat("--1"));
    EXPECT_FALSE(Spreadsheet::TryParseFloat("+-1"));
    EXPECT_FALSE(Spreadsheet::TryParseFloat(""));
    // 1e99 is a well-formed number but far above the float maximum of about 3.4e38, so it is
    // refused and does not become infinity.
    EXPECT_FALSE(Spreadsheet::TryParseFloat("1e99"));
    EXPECT_EQ(Spreadsheet::TryParseFloat("\t.5\n"), 0.5f);
}

// Decimal-comma locales must not change how cells read.
TEST(Spreadsheet, FloatCellsIgnoreTheMachineLocale) {
    // Locale names differ between systems, so several spellings are tried and the first one
    // installed is used.
    const char* commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR", "nl_NL.UTF-8"};
    // The name is copied into a string because later setlocale calls may overwrite the storage the
    // returned pointer refers to.
    std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* chosen = nullptr;
    for (const char* name : commaLocales)
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    // Skipping here needs no restore, since a setlocale call that fails leaves the locale
    // unchanged.
    if (!chosen) GTEST_SKIP() << "no decimal-comma locale installed";
    Spreadsheet t = Loaded("F\n0.25\n0,25");
    float a = t.ParseFloat(1, 0), b = t.ParseFloat(2, 0);
    // The locale belongs to the whole process, so it goes back before anything is checked.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f);
}

// The text is trimmed and compared without regard to case, and the whole word must match: "y" and
// "yess" are both refused.
TEST(Spreadsheet, IsContentYes) {
    const std::pair<const char*, bool> cases[] = {{" Yes ", true}, {"OUI", true},   {"yes\t", true},
                                                  {"y", false},    {"true", false}, {"1", false},
                                                  {"", false},     {"yess", false}};
    for (auto [text, expected] : cases) EXPECT_EQ(Spreadsheet::IsContentYes(text), expected) << text;
}

// A header is read as pairs of name and index joined by underscores, and the depth selects the
// pair. Reward_3_Amount_1 gives Reward and 3 at depth 0, Amount and 1 at depth 1. A header without
// an index, such as Id, gives -1 and is not an error.
TEST(Spreadsheet, HeaderNamingConvention) {
    Spreadsheet t = Loaded("Id\tReward_3\tReward_3_Amount_1\tReward_x\tProbability_2_comment");
    rt::LogCapture log;
    EXPECT_EQ(t.GetVariableName(0), "Id");
    EXPECT_EQ(t.GetArrayIndex(0), -1);
    EXPECT_EQ(t.GetArrayIndex(0, 1), -1);
    EXPECT_EQ(t.GetVariableName(1), "Reward");
    EXPECT_EQ(t.GetArrayIndex(1), 3);
    EXPECT_EQ(t.GetVariableName(2, 1), "Amount");
    EXPECT_EQ(t.GetArrayIndex(2, 1), 1);
    EXPECT_EQ(t.GetVariableName(2, 0), "Reward");
    EXPECT_EQ(t.GetArrayIndex(2, 0), 3);
    EXPECT_EQ(log.Lines().size(), 0u);

    // Malformed or shorter headers come from the text: an empty name or -1, never a throw.
    EXPECT_EQ(t.GetVariableName(1, 1), "");
    EXPECT_EQ(t.GetArrayIndex(1, 1), -1);
    EXPECT_EQ(t.GetArrayIndex(3), -1);
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 2);
    EXPECT_TRUE(
        log.Has("[Spreadsheet.GetArrayIndex] Header Reward_x of column D has no array index at depth 0"));
    // The text after the first pair does not disturb depth 0.
    EXPECT_EQ(t.GetVariableName(4), "Probability");
    // A column index past the header is the caller's mistake, not the text's, so it throws.
    EXPECT_THROW(t.GetVariableName(5), std::out_of_range);
}

TEST(Spreadsheet, LoadFileReadsTheWholeFileAndRefusesAMissingOne) {
    std::string path = testing::TempDir() + "spreadsheet_test.tsv";
    {
        // Binary mode keeps the carriage returns as written on every platform. The inner block
        // closes the file before it is read.
        std::ofstream out(path, std::ios::binary);
        out << "Id\tValue\r\nA\t1\r\n";
    }
    Spreadsheet t = Spreadsheet::LoadFile(path);
    // The table holds its own data by now, and removing the file makes the second load meet a path
    // that does not exist.
    std::remove(path.c_str());
    EXPECT_EQ(t.GetNbRows(), 2);
    EXPECT_EQ(t.GetValue("A", "Value"), "1");

    rt::LogCapture log;
    Spreadsheet missing = Spreadsheet::LoadFile(path);
    EXPECT_EQ(missing.GetNbRows(), 0);
    EXPECT_EQ(log.Count("[Spreadsheet.LoadFile] Cannot read the file " + path), 1);
}

// The defaults for ItemId and Level differ from an empty text and a zero, so a field that was
// never filled can be told from one that was parsed. The vector has no cell form and is there to
// provoke a refusal.
struct LootRow {
    static constexpr std::string_view FullName = "Tests.LootRow";
    std::string ItemId = "none";
    int32_t Level = -1;
    float Probability = 0.5f;
    bool RequiresOwnership = false;
    std::vector<int> Unfillable;
    RT_FIELDS(ItemId, Level, Probability, RequiresOwnership, Unfillable)
};

TEST(SpreadsheetOf, BuildsOneRecordPerDataRowByHeaderNames) {
    SpreadsheetOf<LootRow> t;
    t.Load(
        "ItemId\tLevel\tProbability_2\tRequiresOwnership\tComment\n"
        "Sword\t3\t0.25\tTrue\tfirst\n"
        "Shield\tx\t1e-1\tFALSE\tsecond\n"
        "Bow\t5\t0,5\tmaybe\tthird\n"
        "Axe\n"
        "Spear\t7\t1\ttrue\tfifth\n");
    // Capture starts after Load, so the error count below covers the record pass only.
    rt::LogCapture log;
    t.ParseSpreadsheet();
    ASSERT_EQ(t.m_spreadsheetObjectsList.size(), 5u);
    const auto& r = t.m_spreadsheetObjectsList;
    EXPECT_EQ(r[0].ItemId, "Sword");
    EXPECT_EQ(r[0].Level, 3);
    EXPECT_FLOAT_EQ(r[0].Probability, 0.25f);
    EXPECT_TRUE(r[0].RequiresOwnership);
    EXPECT_EQ(r[1].Level, -1);  // bad cell keeps the default
    EXPECT_FLOAT_EQ(r[1].Probability, 0.1f);
    EXPECT_FLOAT_EQ(r[2].Probability, 0.5f);  // no separator retry in the record pass
    EXPECT_FALSE(r[2].RequiresOwnership);
    EXPECT_EQ(r[3].ItemId, "Axe");
    // The Axe row has a single cell. Its other columns are not visited, so they keep their
    // defaults and log nothing.
    EXPECT_EQ(r[3].Level, -1);
    EXPECT_EQ(r[4].Level, 7);

    // One line per data row for the unknown column, plus the bad cells.
    EXPECT_EQ(
        log.Count("Error: Tests.LootRow has no field named Comment /i: 1 j: 4 for variable name : Comment"),
        1);
    EXPECT_EQ(log.Count("Error: \"x\" is not an integer /i: 2 j: 1 for variable name : Level"), 1);
    EXPECT_EQ(log.Count("Error: \"0,5\" is not a number /i: 3 j: 2 for variable name : Probability"), 1);
    EXPECT_EQ(
        log.Count(
            "Error: \"maybe\" is neither True nor False /i: 3 j: 3 for variable name : RequiresOwnership"),
        1);
    // The seven errors are four for the Comment column, since the Axe row has no such cell, and
    // three for the bad cells. In these lines i is the row with the header as 0, and j is the
    // column counted from 0.
    EXPECT_EQ(log.CountOfType(rt::LogType::Error), 7);
    EXPECT_EQ(log.Count("5 Tests.LootRow Objects Parsed"), 1);
}

// Both Level headers lose their index and aim at the same field. The Level_0 cells hold letters
// that do not parse, so the expected values come from Level_1.
TEST(SpreadsheetOf, LaterColumnWinsAndRowsWiderThanTheHeaderAreKept) {
    SpreadsheetOf<LootRow> t;
    t.Load("Level_0\tLevel_1\tUnfillable\nA\t1\t2\nB\t3\t4\t5\t6\nC\t7");
    rt::LogCapture log;
    t.ParseSpreadsheet();
    ASSERT_EQ(t.m_spreadsheetObjectsList.size(), 3u);
    EXPECT_EQ(t.m_spreadsheetObjectsList[0].Level, 1);
    EXPECT_EQ(t.m_spreadsheetObjectsList[1].Level, 3);
    EXPECT_EQ(t.m_spreadsheetObjectsList[2].Level, 7);
    // Row B has five cells under three headers. The two extra ones are logged with an empty
    // variable name, and the record is still built.
    EXPECT_EQ(log.Count("Error: the cell lies beyond the last header column /i: 2 j: 3 for variable name : "),
              1);
    EXPECT_EQ(log.Count("Error: the cell lies beyond the last header column /i: 2 j: 4 for variable name : "),
              1);
    EXPECT_EQ(
        log.Count("Error: the field Unfillable cannot be read from a table cell /i: 1 j: 2 for variable "
                  "name : Unfillable"),
        1);
    EXPECT_EQ(log.Count("3 Tests.LootRow Objects Parsed"), 1);

    // A second pass starts from an empty list.
    t.Load("ItemId");
    t.ParseSpreadsheet();
    EXPECT_TRUE(t.m_spreadsheetObjectsList.empty());
}

}  // namespace
