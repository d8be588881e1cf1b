/*
 * Turns the JSON text of the bundle map into an AssetBundleMap and answers look-ups on it. Parse
 * reads the members through small readers that return false with a reason on a wrong type, then
 * OnAfterDeserialize checks the ids against the definitions and fills the look-up tables. The two
 * lists are tied by position: the asset id at index i belongs to the definition at index i. The
 * look-ups find nothing until OnAfterDeserialize has run.
 */
#include "AssetBundleMap.h"

#include <nlohmann/json.hpp>

#include "Reflection.h"
#include "StringHash.h"

namespace CobbalEngine::AssetBundles {

namespace {

using Json = nlohmann::json;

// An absent or null member counts as success and leaves out as it was, so the caller's default
// stands. False means a value of the wrong type.
bool ReadText(const Json& o, const char* name, std::string& out, std::string& error) {
    auto it = o.find(name);
    if (it == o.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = std::string("member ") + name + " is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// Appends to out rather than replacing it. On a bad element the earlier ones stay in out, and
// Parse then gives up the whole map.
bool ReadTexts(const Json& o, const char* name, std::vector<std::string>& out, std::string& error) {
    auto it = o.find(name);
    if (it == o.end() || it->is_null()) return true;
    if (!it->is_array()) {
        error = std::string("member ") + name + " is not an array";
        return false;
    }
    for (const Json& e : *it) {
        if (!e.is_string()) {
            error = std::string("member ") + name + " holds a value that is not a text";
            return false;
        }
        out.push_back(e.get<std::string>());
    }
    return true;
}

bool ReadDefinition(const Json& o, BundleDefinition& d, std::string& error) {
    if (!o.is_object()) {
        error = "a definition is not an object";
        return false;
    }
    if (!ReadText(o, "n", d.n, error) || !ReadTexts(o, "d", d.d, error)) return false;
    if (auto c = o.find("c"); c != o.end()) {
        // A null is refused here, unlike in the text readers, because it is not an integer. The
        // range is tested in 64 bits before the cast: 4294967295 passes, while 4294967296 would
        // become 0 if it were cast unchecked.
        if (!c->is_number_integer() || c->get<int64_t>() < 0 || c->get<int64_t>() > 0xFFFFFFFFLL) {
            error = "definition " + d.n + ": checksum is not an unsigned 32-bit number";
            return false;
        }
        d.c = static_cast<uint32_t>(c->get<int64_t>());
    }
    if (auto s = o.find("s"); s != o.end()) {
        if (!s->is_number_integer()) {
            error = "definition " + d.n + ": size is not a whole number";
            return false;
        }
        d.s = s->get<int64_t>();
    }
    return true;
}

}  // namespace

bool IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The bytes are read as unsigned, so those of UTF-8 letters, 0x80 and above, are accepted; as
    // signed values they would fall below 0x20. Dots inside a name pass too, as in "a..b".
    for (unsigned char ch : name) {
        if (ch < 0x20 || ch == 0x7f || ch == '/' || ch == '\\' || ch == ':') return false;
    }
    return true;
}

std::optional<AssetBundleMap> AssetBundleMap::Parse(std::string_view json, std::string& error) {
    std::string parseError;
    std::optional<Json> parsed = rt::ParseJson(json, &parseError);
    if (!parsed) {
        error = "the bundle map is not readable JSON: " + parseError;
        return std::nullopt;
    }
    Json& root = *parsed;
    if (!root.is_object()) {
        error = "the bundle map is not a JSON object";
        return std::nullopt;
    }
    AssetBundleMap map;
    bool ok = ReadTexts(root, "ids", map.ids, error);
    if (ok) {
        if (auto it = root.find("def"); it != root.end() && !it->is_null()) {
            if (!it->is_array()) {
                error = "member def is not an array";
                return std::nullopt;
            }
            for (const Json& e : *it) {
                BundleDefinition d;
                if (!ReadDefinition(e, d, error)) return std::nullopt;
                map.def.push_back(std::move(d));
            }
        }
    }
    // kTexts and textMembers are matched by position, so a new member goes to the same place in
    // both. The JSON name "not" maps to not_ because not is a reserved word in C++.
    static constexpr const char* kTexts[] = {
        "frMvtCd",  "plHldCd",  "cnCd",     "cnFrCd", "defCfOb", "chGoP", "lvlP",
        "fgP",      "pveP",     "anZoP",    "glZoP",  "lsDrP",   "bkTiP", "cdDifTs",
        "ch1DifTs", "ch2DifTs", "ch3DifTs", "not",    "gv",      "ui",    "stDt"};
    std::string* textMembers[] = {
        &map.frMvtCd,  &map.plHldCd,  &map.cnCd,     &map.cnFrCd, &map.defCfOb, &map.chGoP, &map.lvlP,
        &map.fgP,      &map.pveP,     &map.anZoP,    &map.glZoP,  &map.lsDrP,   &map.bkTiP, &map.cdDifTs,
        &map.ch1DifTs, &map.ch2DifTs, &map.ch3DifTs, &map.not_,   &map.gv,      &map.ui,    &map.stDt};
    for (size_t i = 0; ok && i < std::size(kTexts); ++i)
        ok = ReadText(root, kTexts[i], *textMembers[i], error);
    ok = ok && ReadTexts(root, "arn", map.arn, error) && ReadTexts(root, "ch", map.ch, error) &&
         ReadTexts(root, "nev", map.nev, error) && ReadTexts(root, "la", map.la, error) &&
         ReadTexts(root, "au", map.au, error);
    // Index k holds the member numbered k + 1: ttC[0] comes from "ttC1" and ttH[4] from "ttH5".
    for (int k = 0; ok && k < 5; ++k) {
        const std::string n = std::to_string(k + 1);
        ok = ReadTexts(root, ("ttC" + n).c_str(), map.ttC[k], error) &&
             ReadTexts(root, ("ttO" + n).c_str(), map.ttO[k], error) &&
             ReadTexts(root, ("ttH" + n).c_str(), map.ttH[k], error);
    }
    if (!ok || !map.OnAfterDeserialize(error)) return std::nullopt;
    return map;
}

bool AssetBundleMap::OnAfterDeserialize(std::string& error) {
    // Cleared first, so a second call rebuilds the tables instead of meeting its own entries as
    // duplicates. After a failure they may be partly filled.
    m_assetIdToBundleName.clear();
    m_bundleNameToBundleDefinition.clear();
    m_assetIdHashCodeToBundleName.clear();
    m_bundleNameToAssetId.clear();
    m_assetIdToBundleDefinition.clear();
    // More definitions than ids are accepted: with 2 ids and 3 definitions, the third has its name
    // checked but enters no table.
    if (def.size() < ids.size()) {
        error = "the bundle map has " + std::to_string(ids.size()) + " ids but " +
                std::to_string(def.size()) + " definitions";
        return false;
    }
    for (const BundleDefinition& d : def) {
        // Bundle names become file names in the cache and addresses on the server.
        if (!IsSafeFileName(d.n)) {
            error = "the bundle name \"" + d.n + "\" is not a plain file name";
            return false;
        }
    }
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::string& id = ids[i];
        const BundleDefinition& d = def[i];
        if (!m_assetIdToBundleName.emplace(id, d.n).second) {
            error = "the asset id " + id + " occurs twice";
            return false;
        }
        if (!m_bundleNameToAssetId.emplace(d.n, id).second) {
            error = "the bundle name " + d.n + " occurs twice";
            return false;
        }
        // A caller that has just the hash could not tell two ids with the same hash apart, so a
        // collision refuses the map.
        if (!m_assetIdHashCodeToBundleName.emplace(rt::StringHash(id), d.n).second) {
            error = "the asset id " + id + " has the hash of another asset id";
            return false;
        }
        // Positions in def are stored, not pointers, so the tables stay right when the map is
        // copied or moved out of Parse.
        m_bundleNameToBundleDefinition.emplace(d.n, i);
        m_assetIdToBundleDefinition.emplace(id, i);
    }
    tutorialPreMainMenuCardIds.clear();
    tutorialPreMainMenuObjectIds.clear();
    tutorialPreMainMenuHeroIds.clear();
    for (int k = 0; k < 5; ++k) {
        // A collection is empty when all three lists are. One that has heroes alone still gets an
        // entry in each of the three maps, two of them empty sets.
        if (ttC[k].empty() && ttO[k].empty() && ttH[k].empty()) break;
        tutorialPreMainMenuCardIds[k + 1] = {ttC[k].begin(), ttC[k].end()};
        tutorialPreMainMenuObjectIds[k + 1] = {ttO[k].begin(), ttO[k].end()};
        tutorialPreMainMenuHeroIds[k + 1] = {ttH[k].begin(), ttH[k].end()};
    }
    return true;
}

// The result points into def, so it is valid while this map lives and def is unchanged. The
// table's std::less<> comparator lets find take the string_view without building a string.
const BundleDefinition* AssetBundleMap::DefinitionByBundleName(std::string_view bundleName) const {
    auto it = m_bundleNameToBundleDefinition.find(bundleName);
    return it == m_bundleNameToBundleDefinition.end() ? nullptr : &def[it->second];
}

const BundleDefinition* AssetBundleMap::DefinitionByAssetId(std::string_view assetId) const {
    auto it = m_assetIdToBundleDefinition.find(assetId);
    return it == m_assetIdToBundleDefinition.end() ? nullptr : &def[it->second];
}

const std::string* AssetBundleMap::BundleNameByAssetId(std::string_view assetId) const {
    auto it = m_assetIdToBundleName.find(assetId);
    return it == m_assetIdToBundleName.end() ? nullptr : &it->second;
}

const std::string* AssetBundleMap::BundleNameByAssetIdHash(int32_t hash) const {
    auto it = m_assetIdHashCodeToBundleName.find(hash);
    return it == m_assetIdHashCodeToBundleName.end() ? nullptr : &it->second;
}

const std::string* AssetBundleMap::AssetIdByBundleName(std::string_view bundleName) const {
    auto it = m_bundleNameToAssetId.find(bundleName);
    return it == m_bundleNameToAssetId.end() ? nullptr : &it->second;
}

}  // namespace CobbalEngine::AssetBundles
