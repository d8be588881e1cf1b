// A level layout as it comes in a content bundle: reading it must never crash, and a layout that reads is
// kept by the reader whatever its members hold.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Log.h"
#include "match/level/Level.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    std::vector<std::string> warnings;
    auto level = ProjectVantor::GameLevels::Editor::Level::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), &error, &warnings);
    if (!level && error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
}
