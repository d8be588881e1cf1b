// Documents read through Resources, as a damaged install or a crafted download would hold them: data assets
// of any registered type, cards, heroes, AI configurations and prefabs. The first byte picks what the
// document is loaded as; the rest is the file. Loading, then unloading, must never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "Application.h"
#include "ClientRegistration.h"
#include "GameObject.h"
#include "Log.h"
#include "Paths.h"
#include "Prefab.h"
#include "Resources.h"
#include "ScriptableObject.h"
#include "cardmodel/AIConfig.h"
#include "cardmodel/Card.h"
#include "cardmodel/Hero.h"

namespace {

std::filesystem::path& Root() {
    static std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("fuzz-resources-" + std::to_string(::getpid()));
    return root;
}

bool NamesAService(std::string_view text) {
    for (std::string_view word : {"Manager", "Service", "Network", "Connection", "Socket", "Boot"})
        if (text.find(word) != std::string_view::npos) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    static auto* app = new rt::Application();  // alive until the process ends
    (void)app;
    ProjectVantor::RegisterClientTypes();
    std::filesystem::create_directories(Root() / "resources" / "Fuzz");
    rt::Paths::SetAssetsRoot(Root().string());
    rt::Paths::SetPersistentDataPath((Root() / "data").string());  // assets that save write here, not home
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    {
        std::ofstream out(Root() / "resources" / "Fuzz" / "Doc.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    using namespace ProjectVantor::CardModel;
    switch (data[0] % 5) {
        case 0:
            // Any data asset, but not the services and managers: brought up, they would open connections
            // and files named by the input.
            if (!NamesAService(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)))
                rt::Resources::Load<rt::ScriptableObject>("Fuzz/Doc");
            break;
        case 1:
            rt::Resources::Load<Card>("Fuzz/Doc");
            break;
        case 2:
            rt::Resources::Load<Hero>("Fuzz/Doc");
            break;
        case 3:
            rt::Resources::Load<ProjectVantor::DataModel::AI::AIConfig>("Fuzz/Doc");
            break;
        default:
            if (rt::GameObject* prefab = rt::Prefab::Load("Fuzz/Doc"))
                rt::DestroyImmediate(rt::Instantiate(prefab));
            rt::Prefab::UnloadAll();
            break;
    }
    rt::Resources::UnloadAll();
    return 0;
}
