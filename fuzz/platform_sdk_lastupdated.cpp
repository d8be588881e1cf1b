// The last-updated date text of a title-storage file, as the platform returns it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/sdk/TitleStorage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto seconds = orbit::TitleStorage::ParseLastUpdated(text)) {
        // Any accepted text is a day of years 0 to 9999.
        if (*seconds < -62167219200LL || *seconds > 253402300799LL) __builtin_trap();
    }
    return 0;
}
