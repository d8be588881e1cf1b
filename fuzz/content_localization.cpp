// Language files as they may arrive (cut short, binary, edited): reading and reporting them never crashes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Log.h"
#include "content/localization/LocalizationFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    LocalizationFile::Dictionary out;
    LocalizationFile::Load(text, "Localization/Fuzz.txt", out);
    return 0;
}
