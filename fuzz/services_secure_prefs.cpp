// The credentials store's file as a device may hold it (damaged, edited, written by another version):
// opening it, reading, changing and reopening must never crash, and what is written reads back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Log.h"
#include "services/accounts/SecurePrefs.h"

using Kyr::Mobile::Services::SecurePrefs;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fuzz-secure-prefs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "secure-prefs.json").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::string value = std::to_string(size);
    {
        SecurePrefs prefs(path);
        (void)prefs.GetString("TVKCachedAnonOUID");
        (void)prefs.HasKey("");
        if (!prefs.SetString("fuzz", value)) return 0;
    }
    if (SecurePrefs(path).GetString("fuzz") != value) __builtin_trap();  // a write that reads back wrong
    return 0;
}
