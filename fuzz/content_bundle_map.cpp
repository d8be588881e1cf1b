// The bundle map's JSON text, as a content server could send it once its compressed layer is undone:
// parsing and building the lookups never crash, and every lookup of a parsed map answers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Log.h"
#include "bundles/AssetBundleMap.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto map = CobbalEngine::AssetBundles::AssetBundleMap::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!map) return 0;
    for (const std::string& id : map->ids) {
        (void)map->DefinitionByAssetId(id);
        (void)map->BundleNameByAssetId(id);
    }
    (void)map->DefinitionByBundleName("cards");
    (void)map->AssetIdByBundleName("cards");
    (void)map->BundleNameByAssetIdHash(0);
    return 0;
}
