// The commerce configuration that names the platform's wallets and catalogs ("Services/KyTvkCommerce"), as a
// content update may bring it: the wallet and catalog controllers reading it when they wake must never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Application.h"
#include "GameObject.h"
#include "Log.h"
#include "Paths.h"
#include "ClientRegistration.h"
#include "services/commerce/KyTvkCatalogController.h"
#include "services/commerce/KyTvkWalletController.h"

namespace {

const std::filesystem::path& Root() {
    static const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("fuzz-commerce-" + std::to_string(::getpid()));
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    ProjectVantor::RegisterClientTypes();
    std::filesystem::create_directories(Root() / "resources" / "Services");
    rt::Paths::SetAssetsRoot(Root().string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(Root() / "resources" / "Services" / "KyTvkCommerce.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    rt::Application app;
    auto* go = rt::GameObject::Create("Commerce");
    auto* wallets = go->AddComponent<Kyr::Mobile::Services::KyTvkWalletController>();
    auto* catalogs = go->AddComponent<Kyr::Mobile::Services::KyTvkCatalogController>();
    if (wallets) (void)wallets->CurrencyTypeOf("real-money");
    if (catalogs) (void)catalogs->GameCatalogs.size();
    rt::DestroyImmediate(go);
    return 0;
}
