/*
 * Converts one table cell into one record field through an untyped pointer; the kind in the slot
 * picks both the parser and the cast.
 */
#include "content/tables/SpreadsheetOf.h"

namespace spreadsheet_detail {

// The casts rely on slot.kind matching the real type behind slot.field, as SlotCollector pairs
// them. A field is written only once its cell has parsed, so "abc" for an Int slot leaves the old
// value in place and returns the reason, to which ParseSpreadsheet adds row and column.
std::string StoreCell(const FieldSlot& slot, const std::string& cell) {
    switch (slot.kind) {
        case CellKind::Int:
            if (auto value = Spreadsheet::TryParseInt(cell)) {
                *static_cast<int32_t*>(slot.field) = *value;
                return {};
            }
            return "\"" + cell + "\" is not an integer";
        case CellKind::Float:
            if (auto value = Spreadsheet::TryParseFloat(cell)) {
                *static_cast<float*>(slot.field) = *value;
                return {};
            }
            return "\"" + cell + "\" is not a number";
        case CellKind::Bool:
            if (auto value = Spreadsheet::TryParseBool(cell)) {
                *static_cast<bool*>(slot.field) = *value;
                return {};
            }
            return "\"" + cell + "\" is neither True nor False";
        case CellKind::Text:
            *static_cast<std::string*>(slot.field) = cell;
            return {};
        case CellKind::Unsupported:
            break;
    }
    return std::string("the field ") + slot.name + " cannot be read from a table cell";
}

}  // namespace spreadsheet_detail
