/*
 * Holds a tab-separated table as rows of text cells, read by position, by the key in a row's first
 * cell or by header name. Load fills the table, and the first line that is not blank becomes the
 * header, row 0. Rows may differ in length, so a cell missing from a short row reads as empty
 * text. Headers also carry structure: split at "_", their parts alternate between variable names
 * and array indexes. The Parse methods fetch a cell through GetValue and convert it with the
 * matching TryParse function; a failure is logged and gives zero or false.
 */
#include "content/tables/Spreadsheet.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/debugging/Debug.h"

namespace {

// The getters return references, so a missing cell needs an empty string that outlives the call.
const std::string kEmpty;

// Length of the white-space character (as the platform's text library classifies it) that starts at i, or 0.
size_t WhiteSpaceLength(std::string_view s, size_t i) {
    // Reads past the end give 0, so a sequence cut off at the end of the text matches nothing.
    auto at = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0; };
    unsigned char b = at(i);
    if (b == ' ' || (b >= 0x09 && b <= 0x0D)) return 1;
    // UTF-8 forms of U+0085 and the no-break space U+00A0.
    if (b == 0xC2 && (at(i + 1) == 0x85 || at(i + 1) == 0xA0)) return 2;
    if (b == 0xE1 && at(i + 1) == 0x9A && at(i + 2) == 0x80) return 3;
    if (b == 0xE2 && at(i + 1) == 0x80) {
        unsigned char c = at(i + 2);
        // U+2000 to U+200A, the line and paragraph separators U+2028 and U+2029, and U+202F.
        if ((c >= 0x80 && c <= 0x8A) || c == 0xA8 || c == 0xA9 || c == 0xAF) return 3;
    }
    if (b == 0xE2 && at(i + 1) == 0x81 && at(i + 2) == 0x9F) return 3;
    if (b == 0xE3 && at(i + 1) == 0x80 && at(i + 2) == 0x80) return 3;
    return 0;
}

// Empty text counts as blank, and so does a line made only of tabs.
bool IsBlank(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        size_t n = WhiteSpaceLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// Trims white space of every script from both ends.
std::string_view TrimWhiteSpace(std::string_view s) {
    size_t begin = 0;
    while (begin < s.size()) {
        size_t n = WhiteSpaceLength(s, begin);
        if (n == 0) break;
        begin += n;
    }
    size_t end = begin;
    for (size_t i = begin; i < s.size();) {
        size_t n = WhiteSpaceLength(s, i);
        if (n == 0) {
            // Stepping by single bytes is enough inside a longer character: its continuation bytes
            // lie in 0x80 to 0xBF and match no first byte tested in WhiteSpaceLength. The end
            // moves only past such non-white bytes, so inner spaces stay: " a b " becomes "a b".
            ++i;
            end = i;
        } else {
            i += n;
        }
    }
    return s.substr(begin, end - begin);
}

// Number parsing allows only the ASCII white space around a number.
std::string_view TrimNumberWhiteSpace(std::string_view s) {
    // A no-break space is not in this set, so a number next to one fails to parse.
    auto white = [](char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); };
    while (!s.empty() && white(s.front())) s.remove_prefix(1);
    while (!s.empty() && white(s.back())) s.remove_suffix(1);
    return s;
}

// Folds only A to Z; bytes of other characters must be identical.
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Names the cell as the spreadsheet application does: rows from 1 (the header is row 1), columns by letters.
std::string Describe(int row, int column, const std::string& cell) {
    // Row 2 and column 27, both counted from 0, are reported as row 3 and column AB. A negative
    // column has no letters and is printed as a number.
    std::string columnName = column >= 0 ? Spreadsheet::ColumnNameOf(column + 1) : std::to_string(column);
    return "at row " + std::to_string(row + 1) + " and column " + columnName + ". Value found: " + cell;
}

}  // namespace

void Spreadsheet::Load(std::string_view content) {
    _spreadsheet.clear();
    _columnsNames.clear();
    size_t start = 0;
    // The <= lets a last, empty line be looked at, which the blank test then drops; start moves
    // past the size afterwards and ends the loop.
    while (start <= content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string_view::npos) end = content.size();
        std::string_view line = content.substr(start, end - start);
        start = end + 1;
        // Skipped lines get no row, so row indexes count only the lines that were kept.
        if (IsBlank(line)) continue;
        // Declared outside the if because line becomes a view of it and is read until the cells
        // have been copied.
        std::string withoutCr;
        if (line.find('\r') != std::string_view::npos) {
            withoutCr.reserve(line.size());
            for (char c : line)
                if (c != '\r') withoutCr.push_back(c);
            line = withoutCr;
        }
        Row& row = _spreadsheet.emplace_back();
        row.reserve(static_cast<size_t>(std::count(line.begin(), line.end(), '\t')) + 1);
        // There is always one cell more than there are tabs: "a", tab, tab, "b" gives "a", an
        // empty cell and "b", and a closing tab gives an empty last cell.
        for (size_t cellStart = 0;;) {
            size_t tab = line.find('\t', cellStart);
            if (tab == std::string_view::npos) {
                row.emplace_back(line.substr(cellStart));
                break;
            }
            row.emplace_back(line.substr(cellStart, tab - cellStart));
            cellStart = tab + 1;
        }
    }
    if (_spreadsheet.empty()) {
        CobbalEngine::Debug::LogError("[Spreadsheet.Load] The table has no header row");
        return;
    }
    const int width = GetNbColumns();
    _columnsNames.reserve(width);
    for (int i = 1; i <= width; ++i) _columnsNames.push_back(ColumnNameOf(i));
}

// An unreadable file is logged and gives a table without rows. Binary mode leaves carriage returns
// in the text, and Load removes them.
Spreadsheet Spreadsheet::LoadFile(const std::string& path) {
    Spreadsheet table;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        CobbalEngine::Debug::LogError("[Spreadsheet.LoadFile] Cannot read the file " + path);
        return table;
    }
    std::ostringstream text;
    text << in.rdbuf();
    table.Load(text.str());
    return table;
}

std::string Spreadsheet::ColumnNameOf(int columnNumber) {
    // Bijective base 26: Z is 26, so the digit for a multiple of 26 is Z and borrows one from the next place.
    std::string name;
    // For 28, 27 % 26 = 1 gives B and n becomes 1, which puts A in front: "AB". For 52 the result
    // is "AZ". Zero and negative numbers give an empty name.
    for (int n = columnNumber; n > 0; n = (n - 1) / 26) name.insert(name.begin(), ALPHABET[(n - 1) % 26]);
    return name;
}

const Spreadsheet::Row& Spreadsheet::GetRow(int row) const {
    if (row < 0 || row >= GetNbRows())
        throw std::out_of_range("Spreadsheet row " + std::to_string(row) + " is outside the table");
    return _spreadsheet[row];
}

// Searches from the header down and returns the first row whose first cell equals the key exactly,
// or null. The pointer is valid until the table is loaded again or destroyed.
const Spreadsheet::Row* Spreadsheet::GetRow(std::string_view rowKey) const {
    for (const Row& row : _spreadsheet)
        if (!row.empty() && row[0] == rowKey) return &row;
    return nullptr;
}

// Returns one copied cell per row, header included, so positions in the result match row indexes.
std::vector<std::string> Spreadsheet::GetColumn(int column) const {
    std::vector<std::string> cells;
    cells.reserve(_spreadsheet.size());
    for (const Row& row : _spreadsheet)
        cells.push_back(column >= 0 && column < static_cast<int>(row.size()) ? row[column] : kEmpty);
    return cells;
}

// The lenient lookup: any position outside the table reads as empty text.
const std::string& Spreadsheet::GetValue(int row, int column) const {
    if (row < 0 || row >= GetNbRows()) return kEmpty;
    const Row& cells = _spreadsheet[row];
    if (column < 0 || column >= static_cast<int>(cells.size())) return kEmpty;
    return cells[column];
}

// An unknown header name or a row outside the table throws; only a row too short for a known
// column gives empty text.
const std::string& Spreadsheet::GetValue(int row, std::string_view column) const {
    int index = GetIndexOf(column);
    const Row& cells = GetRow(row);
    return index < static_cast<int>(cells.size()) ? cells[index] : kEmpty;
}

// Unlike the lookup by key and header name below, an unknown key gives empty text here instead of
// an exception.
const std::string& Spreadsheet::GetValue(std::string_view rowKey, int column) const {
    const Row* row = GetRow(rowKey);
    if (!row || column < 0 || column >= static_cast<int>(row->size())) return kEmpty;
    return (*row)[column];
}

const std::string& Spreadsheet::GetValue(std::string_view rowKey, std::string_view column) const {
    const Row* row = GetRow(rowKey);
    if (!row) throw std::out_of_range("Row " + std::string(rowKey) + " was not found");
    int index = GetIndexOf(column);
    return index < static_cast<int>(row->size()) ? (*row)[index] : kEmpty;
}

// Splits "rewards_0_amount" into "rewards", "0" and "amount"; two underscores in a row give an
// empty part. The views point into the stored header, so they must not outlive it.
std::vector<std::string_view> Spreadsheet::HeaderParts(int column) const {
    if (column < 0 || column >= GetNbColumns())
        throw std::out_of_range("Spreadsheet column " + std::to_string(column) + " is outside the header");
    std::string_view header = _spreadsheet[0][column];
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t end = header.find('_', start);
        if (end == std::string_view::npos) {
            parts.push_back(header.substr(start));
            return parts;
        }
        parts.push_back(header.substr(start, end - start));
        start = end + 1;
    }
}

std::string Spreadsheet::GetVariableName(int column) const {
    return GetVariableName(column, 0);
}

std::string Spreadsheet::GetVariableName(int column, int depth) const {
    auto parts = HeaderParts(column);
    // Names stand at the even places: depth 0 reads part 0 and depth 1 reads part 2. A negative
    // depth is replaced by 0 before the cast to avoid a huge index, then rejected on the next
    // line.
    size_t part = 2 * static_cast<size_t>(depth < 0 ? 0 : depth);
    if (depth < 0 || part >= parts.size()) return {};
    return std::string(parts[part]);
}

int Spreadsheet::GetArrayIndex(int column, int depth) const {
    auto parts = HeaderParts(column);
    // A header without "_" is a plain variable, so -1 comes back without an error line.
    if (parts.size() == 1) return -1;
    // Indexes stand at the odd places: "rewards_0_amount" gives 0 at depth 0, while depth 1 would
    // need a fourth part and is logged.
    size_t part = 2 * static_cast<size_t>(depth < 0 ? 0 : depth) + 1;
    std::optional<int32_t> index;
    if (depth >= 0 && part < parts.size()) index = TryParseInt(parts[part]);
    if (!index) {
        CobbalEngine::Debug::LogError("[Spreadsheet.GetArrayIndex] Header " + _spreadsheet[0][column] +
                                      " of column " + _columnsNames[column] +
                                      " has no array index at depth " + std::to_string(depth));
        return -1;
    }
    return *index;
}

// The match is exact and the first one wins, so a repeated header name always leads to its
// leftmost column.
int Spreadsheet::GetIndexOf(std::string_view column) const {
    if (!_spreadsheet.empty()) {
        const Row& header = _spreadsheet[0];
        for (size_t i = 0; i < header.size(); ++i)
            if (header[i] == column) return static_cast<int>(i);
    }
    throw std::out_of_range("Colum " + std::string(column) + " was not found");
}

// Returns the column's letters, such as "AB", not the text of its header cell.
const std::string& Spreadsheet::GetColumnName(int column) const {
    if (column < 0 || column >= static_cast<int>(_columnsNames.size()))
        throw std::out_of_range("Spreadsheet column " + std::to_string(column) + " is outside the header");
    return _columnsNames[column];
}

std::optional<int32_t> Spreadsheet::TryParseInt(std::string_view text) {
    text = TrimNumberWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Requires a digit after the sign taken off above, since from_chars refuses "+" but would
    // accept a second "-", as in "+-5".
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    // 64 bits hold 2147483648, which is valid only with a minus sign; the range test therefore
    // follows once the sign is applied.
    int64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Text left after the digits makes the whole cell invalid, so "12a" and "1.5" are no integers.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<float> Spreadsheet::TryParseFloat(std::string_view text) {
    text = TrimNumberWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A second sign is no number; from_chars would take a leading "-" of its own.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    float value = 0;
    // The general format takes fixed and exponent notation, so "1e3" gives 1000. The decimal
    // separator is a point whatever the locale.
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<bool> Spreadsheet::TryParseBool(std::string_view text) {
    // Closing null characters are dropped along with white space, in any mixture, before the
    // comparison.
    text = TrimWhiteSpace(text);
    while (!text.empty() && text.back() == '\0') text = TrimWhiteSpace(text.substr(0, text.size() - 1));
    if (EqualsIgnoreAsciiCase(text, "true")) return true;
    if (EqualsIgnoreAsciiCase(text, "false")) return false;
    return std::nullopt;
}

int32_t Spreadsheet::ParseInt(int row, int column) const {
    const std::string& cell = GetValue(row, column);
    if (auto value = TryParseInt(cell)) return *value;
    CobbalEngine::Debug::LogError("Integer expected " + Describe(row, column, cell));
    // A cell holding 0 returns the same value, so a caller that must tell them apart needs
    // TryParseInt. A position outside the table reads as empty text and ends here too.
    return 0;
}

float Spreadsheet::ParseFloat(int row, int column) const {
    const std::string& cell = GetValue(row, column);
    if (auto value = TryParseFloat(cell)) return *value;
    // Tables are written with either separator. The number format takes only a point, so a decimal comma
    // is retried as a point (a point turned into a comma could never parse).
    if (cell.find(',') != std::string::npos) {
        std::string pointed = cell;
        // Every comma is replaced: "3,5" gives 3.5 and "1,234" gives 1.234, while "1,234.5" ends
        // up with two points and fails.
        for (char& c : pointed)
            if (c == ',') c = '.';
        if (auto value = TryParseFloat(pointed)) return *value;
    }
    CobbalEngine::Debug::LogError("Float expected " + Describe(row, column, cell));
    return 0;
}

bool Spreadsheet::ParseBool(int row, int column) const {
    const std::string& cell = GetValue(row, column);
    if (auto value = TryParseBool(cell)) return *value;
    CobbalEngine::Debug::LogError("TRUE or FALSE expected " + Describe(row, column, cell));
    return false;
}

// Accepts "yes" or "oui" in any letter case with white space around it. All other text, "true"
// included, is false and nothing is logged.
bool Spreadsheet::IsContentYes(std::string_view rawCell) {
    std::string_view text = TrimWhiteSpace(rawCell);
    return EqualsIgnoreAsciiCase(text, "yes") || EqualsIgnoreAsciiCase(text, "oui");
}
