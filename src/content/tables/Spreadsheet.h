// Spreadsheet: the reader of every tab-separated balance table.
//
// Text format: lines split at LF; blank lines (white space only) are dropped; CRs are removed; each line is
// split at every tab into cells (no quoting, cells not trimmed). Row 0 is the header, data rows start at 1;
// rows may hold different cell counts. Header cells name their column's variable; "Reward_3_Amount_1"
// addresses element 1 of Amount inside element 3 of Reward (names at even parts, indices at odd parts).
//
// Index arguments chosen by code are checked and a bad one throws std::out_of_range (a programming error);
// whatever comes from the table text itself is never trusted: bad cells are logged and read as 0 / false,
// malformed headers give an empty name or -1. Parsing never depends on the machine's locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Spreadsheet {
public:
    using Row = std::vector<std::string>;

    static constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

    Spreadsheet() = default;
    virtual ~Spreadsheet() = default;

    // Replaces the rows with those of the text and rebuilds the column names. A text without a single
    // non-blank line leaves the table empty and logs an error.
    void Load(std::string_view content);
    // A new table loaded from the whole file; empty (with an error logged) when the file cannot be read.
    static Spreadsheet LoadFile(const std::string& path);

    int GetNbRows() const { return static_cast<int>(_spreadsheet.size()); }
    // Cells of the header row; 0 for an empty table.
    int GetNbColumns() const { return _spreadsheet.empty() ? 0 : static_cast<int>(_spreadsheet[0].size()); }

    // The row at that index, 0 being the header; throws std::out_of_range outside the rows.
    const Row& GetRow(int row) const;
    // The first row (header included) whose first cell equals the key; null when none. Valid while the
    // table is neither reloaded nor destroyed.
    const Row* GetRow(std::string_view rowKey) const;
    // One entry per row, header included: the row's cell at that index, or the empty text where it is
    // shorter.
    std::vector<std::string> GetColumn(int column) const;

    // The cell; the empty text outside the table (never throws).
    const std::string& GetValue(int row, int column) const;
    // The cell under the first header cell named column. Throws for a row outside the table or an absent
    // column name (see GetIndexOf); the empty text where the row is shorter than the header.
    const std::string& GetValue(int row, std::string_view column) const;
    // The cell of the first row whose first cell is rowKey; the empty text when none or shorter.
    const std::string& GetValue(std::string_view rowKey, int column) const;
    // Both by key; an absent row key throws std::out_of_range, an absent column as GetIndexOf.
    const std::string& GetValue(std::string_view rowKey, std::string_view column) const;

    // Header-name convention. The column must lie within the header (else std::out_of_range); a header
    // that lacks the requested part gives the empty text, and -1 for an index.
    std::string GetVariableName(int column) const;
    std::string GetVariableName(int column, int depth) const;
    // -1 when the header cell holds no "_"; else the decimal index at part 2 * depth + 1 (-1 with a logged
    // error when that part is missing or not a decimal number).
    int GetArrayIndex(int column) const { return GetArrayIndex(column, 0); }
    int GetArrayIndex(int column, int depth) const;

    // Index of the first header cell equal to the name; throws std::out_of_range("Colum <name> was not
    // found").
    int GetIndexOf(std::string_view column) const;
    // Letter name of a header column (A for column 0); throws std::out_of_range beyond the header.
    const std::string& GetColumnName(int column) const;
    const std::vector<std::string>& ColumnsNames() const { return _columnsNames; }

    // Typed cells: the value, or 0 / 0 / false with an error line naming the cell as the spreadsheet
    // application does (row + 1, column letters).
    int32_t ParseInt(int row, int column) const;
    float ParseFloat(int row, int column) const;
    bool ParseBool(int row, int column) const;

    // True when the text, trimmed and lower-cased, is "yes" or "oui".
    static bool IsContentYes(std::string_view rawCell);

    // The cell conversions on their own, shared with the record pass; empty when the text does not parse.
    // Integers: decimal, optional sign, surrounding white space. Floats: a point as decimal separator,
    // optional sign and exponent, no group separators. Booleans: true / false in any letter case.
    static std::optional<int32_t> TryParseInt(std::string_view text);
    static std::optional<float> TryParseFloat(std::string_view text);
    static std::optional<bool> TryParseBool(std::string_view text);

    // Letter name of a column number counted from 1: 1 is A, 26 Z, 27 AA, 702 ZZ, 703 AAA.
    static std::string ColumnNameOf(int columnNumber);

protected:
    // Splits a header cell at every "_".
    std::vector<std::string_view> HeaderParts(int column) const;

    std::vector<Row> _spreadsheet;
    std::vector<std::string> _columnsNames;
};
