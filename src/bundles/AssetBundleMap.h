// AssetBundleMap: the content-delivery server's table of contents, read from the JSON inside
// "BundleMapCompressed.txt": the bundles (one asset id per bundle), the asset ids that play a role in the
// game, and the lookups built from them. Parse refuses a text that breaks the map's invariants (members of
// the wrong type, fewer definitions than ids, a repeated asset id, asset-id hash or bundle name, a bundle
// name that could leave the content folder) with a reason; it never yields a half-built map.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "BundleDefinition.h"

namespace CobbalEngine::AssetBundles {

class AssetBundleMap {
public:
    // The map of the JSON text, or nullopt with the reason in error.
    static std::optional<AssetBundleMap> Parse(std::string_view json, std::string& error);

    // Lookups; null when absent.
    const BundleDefinition* DefinitionByBundleName(std::string_view bundleName) const;
    const BundleDefinition* DefinitionByAssetId(std::string_view assetId) const;
    const std::string* BundleNameByAssetId(std::string_view assetId) const;
    const std::string* BundleNameByAssetIdHash(int32_t hash) const;
    const std::string* AssetIdByBundleName(std::string_view bundleName) const;

    // Tutorial collection k (1 to 5) -> asset ids; collections after the first empty one are not read.
    std::map<int, std::set<std::string>> tutorialPreMainMenuCardIds;
    std::map<int, std::set<std::string>> tutorialPreMainMenuObjectIds;
    std::map<int, std::set<std::string>> tutorialPreMainMenuHeroIds;

    std::vector<std::string> ids;
    std::vector<BundleDefinition> def;
    std::string frMvtCd, plHldCd, cnCd, cnFrCd, defCfOb;
    std::vector<std::string> arn, ch, nev;
    std::vector<std::string> ttC[5], ttO[5], ttH[5];
    std::string chGoP, lvlP, fgP, pveP, anZoP, glZoP, lsDrP, bkTiP;
    std::string cdDifTs, ch1DifTs, ch2DifTs, ch3DifTs, not_, gv;
    std::vector<std::string> la;
    std::string ui, stDt;
    std::vector<std::string> au;

    // Builds the lookups from ids and def; false with the reason when an invariant is broken.
    bool OnAfterDeserialize(std::string& error);

private:
    std::map<std::string, std::string, std::less<>> m_assetIdToBundleName;
    std::map<std::string, size_t, std::less<>> m_bundleNameToBundleDefinition;
    std::unordered_map<int32_t, std::string> m_assetIdHashCodeToBundleName;
    std::map<std::string, std::string, std::less<>> m_bundleNameToAssetId;
    std::map<std::string, size_t, std::less<>> m_assetIdToBundleDefinition;
};

// True when a name from downloaded content can be used as one file name inside a folder: not empty, no
// separators, not "." or "..", no control characters.
bool IsSafeFileName(std::string_view name);

}  // namespace CobbalEngine::AssetBundles
