// Compressed text from the content server: decoding must refuse, never crash, hang or over-allocate.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Log.h"
#include "content/tables/Base64.h"
#include "content/tables/StringZipper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool setup = (rt::Log::SetConsole(false), StringZipper::SetMaxUnzippedLength(1 << 20), true);
    (void)setup;
    // Raw bytes as the Base64 text itself, and the same bytes as the decoded payload.
    StringZipper::UnzipString(std::string_view(reinterpret_cast<const char*>(data), size));
    StringZipper::UnzipString(Base64::Encode({data, size}));
    return 0;
}
