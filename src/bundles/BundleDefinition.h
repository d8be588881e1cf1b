// BundleDefinition: one bundle of the bundle map: its name (also its file name on the server; a name with
// "." carries a variant suffix after the first "."), checksum (the cache version and the download record),
// dependencies (every bundle it needs, one level deep) and size in kilobytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CobbalEngine::AssetBundles {

struct BundleDefinition {
    std::string n;
    uint32_t c = 0;
    std::vector<std::string> d;
    int64_t s = 0;
};

}  // namespace CobbalEngine::AssetBundles
