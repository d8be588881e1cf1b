// The stand-in platform SDK's state file as a device may hold it (damaged, edited, written by another
// version): opening it, saving it again and reading the result must never crash, and a refused file is kept
// aside rather than lost.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "orbitsdk/OrbitSdkState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("fuzz-orbitsdk-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "state.json").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    rt::orbitsdk::OrbitSdkState state;
    const bool opened = state.Open(dir.string(), "", "");
    if (opened) {
        state.Data()["fuzz"] = size;
        if (!state.Save()) return 0;
        rt::orbitsdk::OrbitSdkState again;
        if (!again.Open(dir.string(), "", "") || again.Data().value("fuzz", size + 1) != size) __builtin_trap();
    } else if (!std::filesystem::exists(path + ".corrupt")) {
        __builtin_trap();  // a state file that could not be read must be kept aside
    }
    (void)state.TakeNotice();
    return 0;
}
