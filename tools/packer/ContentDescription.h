// The packer's input: which assets go into which bundle, and the roles the bundle map names.
//
//     {
//       "bundles": [
//         {"name": "cards_fire", "id": "card_fire",
//          "assets": {"card_fire": "cards/card_fire.json", "card_fire_art": "cards/card_fire.bytes"},
//          "dependencies": ["shared"]}
//       ],
//       "map": {"defCfOb": "object_default", "au": ["bank_main"], "nev": ["shared"]},
//       "paths": {"Skeletons/Hero": "skeleton_hero"}
//     }
//
// Asset files are relative to the description's folder; an asset's kind follows its file's extension
// (".json" data asset, ".txt" ".tsv" ".csv" ".xml" text, anything else bytes). "id" is the bundle's asset id
// in the map; it may be left out when the bundle holds one asset. "map" holds bundle-map members other than
// "ids" and "def"; members left out are written empty. "paths" names the resource paths that packed data
// assets refer to and the asset standing for each in the bundles: a text value of a packed ".json" asset
// equal to one of these paths is written as that asset's name (bundle references are asset names).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace packer {

struct BundleSpec {
    std::string name;
    std::string assetId;
    std::vector<std::pair<std::string, std::string>> assets;  // asset name -> source file (resolved)
    std::vector<std::string> dependencies;
};

struct ContentDescription {
    std::string path;
    std::vector<BundleSpec> bundles;
    nlohmann::json map = nlohmann::json::object();
    std::map<std::string, std::string> paths;  // resource path -> asset name

    // False with one line per fault in errors (the description's own shape; cross-checks are the packer's).
    static bool Read(const std::string& path, ContentDescription& out, std::vector<std::string>& errors);
};

// A bundle name is also a file name on the server: letters, digits, "_", "-" and "." (a variant suffix),
// not starting with ".".
bool IsValidBundleName(const std::string& name);

}  // namespace packer
