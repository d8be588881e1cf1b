// The key-value store's file as it may be found on a device (damaged, edited, written by another version):
// opening, reading every kind of value and saving again must never crash, and a refused file is kept aside.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "KeyValueStore.h"
#include "Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fuzz-kvs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "prefs.json").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        rt::KeyValueStore store(path);
        for (const char* key : {"a", "LANGUAGE", "", "b"}) {
            (void)store.GetInt(key);
            (void)store.GetFloat(key);
            (void)store.GetString(key);
        }
        store.SetInt("fuzz", static_cast<int>(size));
        store.Save();
    }
    rt::KeyValueStore reopened(path);
    if (reopened.GetInt("fuzz") != static_cast<int>(size)) __builtin_trap();  // a save that reads back wrong
    return 0;
}
