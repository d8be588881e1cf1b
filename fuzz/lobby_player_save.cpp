// The offline player's save as the key-value store hands it back (a damaged or edited file): reading,
// and for a text that is accepted, writing it again and reading the result back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Log.h"
#include "playerrecord/PlayerSaveFormat.h"

using ProjectVantor::Persistence::PlayerSaveFormat;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        rt::Log::SetConsole(false);
        return true;
    }();
    (void)once;
    auto read = PlayerSaveFormat::Read(std::string(reinterpret_cast<const char*>(data), size));
    if (!read.player) return 0;
    std::string text = PlayerSaveFormat::Write(*read.player);
    auto again = PlayerSaveFormat::Read(text);
    if (!again.player || PlayerSaveFormat::Write(*again.player) != text) std::abort();
    return 0;
}
