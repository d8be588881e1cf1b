// SpreadsheetOf<T>: a Spreadsheet whose data rows become records of type T, header names matched to T's
// field names (the variable name of a header, so "Probability_2" fills the field Probability).
//
// T is default-constructible, lists its fields with Reflect (RT_FIELDS), and names itself (RecordTypeName.h).
// Fields that a cell can fill are 32-bit integers, floats, booleans and texts. A cell that does not parse,
// a header that names no field and a cell beyond the header's last column are logged and leave the field
// at its value; the row still yields a record.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "content/tables/RecordTypeName.h"
#include "content/tables/Spreadsheet.h"
#include "engine/debugging/Debug.h"

namespace spreadsheet_detail {

enum class CellKind { Int, Float, Bool, Text, Unsupported };

struct FieldSlot {
    const char* name;
    CellKind kind;
    void* field;
};

class SlotCollector {
public:
    explicit SlotCollector(std::vector<FieldSlot>& slots) : slots_(slots) {}
    template <class F>
    void operator()(const char* name, F& field) {
        CellKind kind = CellKind::Unsupported;
        if constexpr (std::is_same_v<F, int32_t>)
            kind = CellKind::Int;
        else if constexpr (std::is_same_v<F, float>)
            kind = CellKind::Float;
        else if constexpr (std::is_same_v<F, bool>)
            kind = CellKind::Bool;
        else if constexpr (std::is_same_v<F, std::string>)
            kind = CellKind::Text;
        slots_.push_back({name, kind, &field});
    }

private:
    std::vector<FieldSlot>& slots_;
};

// Stores the cell into the slot; the empty text on success, else what went wrong.
std::string StoreCell(const FieldSlot& slot, const std::string& cell);

}  // namespace spreadsheet_detail

template <class T>
class SpreadsheetOf : public Spreadsheet {
public:
    // The records built by the last ParseSpreadsheet, in row order.
    std::vector<T> m_spreadsheetObjectsList;

    void ParseSpreadsheet() {
        using namespace spreadsheet_detail;
        m_spreadsheetObjectsList.clear();
        const int width = GetNbColumns();
        std::vector<std::string> names(width);
        for (int j = 0; j < width; ++j) names[j] = GetVariableName(j);

        // Field lists are in declaration order for every record, so each column's field is found once.
        std::vector<int> fieldOfColumn(width, -1);
        {
            T prototype;
            std::vector<FieldSlot> slots;
            SlotCollector collect(slots);
            prototype.Reflect(collect);
            for (int j = 0; j < width; ++j)
                for (size_t f = 0; f < slots.size(); ++f)
                    if (names[j] == slots[f].name) {
                        fieldOfColumn[j] = static_cast<int>(f);
                        break;
                    }
        }

        const std::string typeName = RecordFullName<T>();
        std::vector<FieldSlot> slots;
        for (int i = 1; i < GetNbRows(); ++i) {
            T record;
            slots.clear();
            SlotCollector collect(slots);
            record.Reflect(collect);
            const Row& row = _spreadsheet[i];
            for (int j = 0; j < static_cast<int>(row.size()); ++j) {
                std::string problem;
                if (j >= width)
                    problem = "the cell lies beyond the last header column";
                else if (fieldOfColumn[j] < 0)
                    problem = typeName + " has no field named " + names[j];
                else
                    problem = StoreCell(slots[fieldOfColumn[j]], row[j]);
                if (problem.empty()) continue;
                CobbalEngine::Debug::LogError(
                    "Error: " + problem + " /i: " + std::to_string(i) + " j: " + std::to_string(j) +
                    " for variable name : " + (j < width ? names[j] : std::string()));
            }
            m_spreadsheetObjectsList.push_back(std::move(record));
        }
        CobbalEngine::Debug::Log(std::to_string(m_spreadsheetObjectsList.size()) + " " + typeName +
                                 " Objects Parsed");
    }
};
