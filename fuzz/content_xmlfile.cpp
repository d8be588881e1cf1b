// XML documents read from files: parsing and reading a record must never crash.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Log.h"
#include "content/tables/XmlFile.h"

namespace {

// Reads the input as a FuzzRecord and, if that succeeds, writes the record out and reads it again,
// so the writer's output is parsed too.
struct FuzzInner {
    float weight = 0;
    std::vector<std::string> tags;
    RT_FIELDS(weight, tags)
};

struct FuzzRecord {
    static constexpr std::string_view FullName = "FuzzRecord";
    std::string name;
    int32_t count = 0;
    // Holds 0 to 255 only, so a document can easily supply a number that does not fit, such as
    // 300.
    uint8_t small = 0;
    bool flag = false;
    std::vector<FuzzInner> inners;
    std::array<double, 2> pair{};
    RT_FIELDS(name, count, small, flag, inners, pair)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (rt::Log::SetConsole(false), true);
    (void)quiet;
    auto record =
        XmlFile::ReadXmlContent<FuzzRecord>(std::string_view(reinterpret_cast<const char*>(data), size));
    if (record) XmlFile::ReadXmlContent<FuzzRecord>(XmlFile::GetXmlContent(*record));
    return 0;
}
