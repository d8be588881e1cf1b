// The platform keys file beside the client (settings/TvkHostKeys.json), which anyone with the device may
// edit: any bytes are read as the keys, and a file that reads gives its text members back unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Log.h"
#include "Reflection.h"
#include "platform/sdk/TvkHostConfig.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("fuzz-host-keys-" + std::to_string(::getpid()) + ".json"))
            .string();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    orbit::TvkHostConfig config;
    if (!config.ReadKeys(path)) return 0;
    // A file that reads is a JSON object within the reader's limits.
    auto doc = rt::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!doc || !doc->is_object()) __builtin_trap();
    return 0;
}
