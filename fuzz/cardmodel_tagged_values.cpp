// Per-level texts as typed into the balance spreadsheet, parsed as every value type.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Log.h"
#include "cardmodel/TaggedValuesSpreadsheet.h"

using namespace ProjectVantor::CardModel;

// Offers the same text to TryToGetTaggedValue five times, the type of the output variable choosing
// between integer, float, bool, vector and string parsing. Results are ignored because a refusal
// is as valid as a value; only a crash or sanitizer report fails the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        rt::Log::SetConsole(false);
        return true;
    }();
    (void)once;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    int32_t i = 0;
    float f = 0;
    bool b = false;
    Vector2 v;
    std::string s;
    TaggedValuesSpreadsheet::TryToGetTaggedValue(text, i);
    TaggedValuesSpreadsheet::TryToGetTaggedValue(text, f);
    TaggedValuesSpreadsheet::TryToGetTaggedValue(text, b);
    TaggedValuesSpreadsheet::TryToGetTaggedValue(text, v);
    TaggedValuesSpreadsheet::TryToGetTaggedValue(text, s);
    return 0;
}
