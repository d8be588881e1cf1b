// Scene documents and the build list as they are found in the resources folder: the first half of the
// input is the scene "Scenes/Fuzz.json", the second the build list "Scenes/BuildSettings.json". Loading the
// scene by name and by build index, running a frame and unloading must never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Application.h"
#include "Log.h"
#include "Paths.h"
#include "Resources.h"
#include "RuntimeTypes.h"
#include "SceneManager.h"

namespace {

const std::filesystem::path& Root() {
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("fuzz-scenes-" + std::to_string(::getpid()));
    return root;
}

void Write(const std::string& name, const uint8_t* data, size_t size) {
    std::ofstream(Root() / "resources" / "Scenes" / name, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    rt::RegisterRuntimeTypes();
    std::filesystem::create_directories(Root() / "resources" / "Scenes");
    rt::Paths::SetAssetsRoot(Root().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t half = size / 2;
    Write("Fuzz.json", data, half);
    Write("BuildSettings.json", data + half, size - half);
    {
        rt::Application app;
        rt::SceneManager::LoadScene("Fuzz");
        app.Step(0.02f);
        for (int i = 0; i < 3; ++i) rt::SceneManager::LoadScene(i, rt::LoadSceneMode::Additive);
        app.Step(0.02f);
        auto async = rt::SceneManager::LoadSceneAsync("Fuzz", rt::LoadSceneMode::Additive);
        for (int i = 0; i < 3; ++i) app.Step(0.02f);
        rt::SceneManager::Reset();
    }
    rt::Resources::UnloadAll();
    return 0;
}
