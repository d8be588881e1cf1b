// The localized pictures and clips of the shipped documents: every group and key that a shipped localized
// component names is there in every supported language, each language with an asset of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application.h"
#include "Paths.h"
#include "Resources.h"
#include "content/ContentAssetRegistration.h"
#include "content/localization/LocalizedAudioGroup.h"
#include "content/localization/LocalizedTextureGroup.h"
#include "engine/core/EngineCoreRegistration.h"
#include "gamedata/LocalizationKey.h"

namespace {

namespace fs = std::filesystem;

// One localized component found in a shipped document. The document and type also name it when a
// check fails.
struct Use {
    std::string document;
    std::string type;
    std::string group;
    std::string key;  // the lookup text
};

// Walks a document depth first and records the localized components at whatever depth they sit. An
// array is handled by the first loop and then leaves at the object test, which is needed because
// value() throws on anything that is not an object.
void Collect(const nlohmann::json& node, const std::string& document, std::vector<Use>& uses) {
    if (node.is_array())
        for (const auto& item : node) Collect(item, document, uses);
    if (!node.is_object()) return;
    const std::string type = node.value("$type", "");
    const char* groupField = type == "LocalizeAudioSource"                                  ? "m_audioGroup"
                             : type == "LocalizeRawImage" || type == "LocalizeMeshTexture" ? "m_textureGroup"
                                                                                           : nullptr;
    if (groupField) {
        // The contains test comes first because operator[] on a const json object requires the key
        // to exist. A component that lacks its key or group is still recorded, so that the test
        // can report it.
        LocalizationKey key(node.contains("m_key") ? node["m_key"].value("_key", "") : "");
        uses.push_back({document, type, node.value(groupField, ""), key.ToString()});
    }
    // The walk continues inside a matched component too, so nested ones are not lost.
    for (const auto& [name, value] : node.items()) Collect(value, document, uses);
}

// The key's asset in the language's group, null when the group lacks the key (its missing entry is not taken).
const rt::Object* Lookup(const Use& use, const std::string& language) {
    const std::string path = "Localization/" + language + "/" + use.group;
    if (use.type == "LocalizeAudioSource") {
        auto* group = rt::Resources::Load<LocalizedAudioGroup>(path);
        if (!group) return nullptr;
        auto* clip = group->GetAudioClip(use.key);
        // A group answers an unknown key with its missing entry, so the clip is compared with that
        // entry. A key that was given the missing clip itself counts as absent as well.
        return clip == group->GetAudioClip(LocalizedAudioGroup::MISSING_AUDIO_CLIP) ? nullptr : clip;
    }
    auto* group = rt::Resources::Load<LocalizedTextureGroup>(path);
    if (!group) return nullptr;
    auto* texture = group->GetTexture(use.key);
    return texture == group->GetTexture(LocalizedTextureGroup::MISSING_TEXTURE) ? nullptr : texture;
}

TEST(ShippedLocalizedMedia, EveryNamedPictureAndClipIsThereInEverySupportedLanguage) {
    rt::Application app;  // the engine's asset kinds: pictures, clips
    CobbalEngine::Core::RegisterEngineCoreTypes();
    ProjectVantor::RegisterContentAssetTypes();
    const fs::path root = rt::Paths::ResourcesRoot();

    std::vector<std::string> languages;
    {
        // The language folders below Localization are named by these two-letter codes. A
        // configuration that cannot be parsed throws here and fails the test.
        std::ifstream in(root / "Services/LocalizationManager.json");
        const auto config = nlohmann::json::parse(in);
        for (const auto& language : config.at("m_supportedLanguages"))
            languages.push_back(language.at("m_twoLetterIsoCode"));
    }
    // With a single language there would be nothing to compare its assets with.
    ASSERT_GE(languages.size(), 2u);

    std::vector<Use> uses;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, a document that does not parse comes back as discarded and
        // is passed over instead of ending the test.
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        if (!doc.is_discarded()) Collect(doc, fs::relative(entry.path(), root).string(), uses);
    }
    // If Collect no longer recognized a type, the loop further down would have nothing to check
    // for it and would pass. Comparing the kinds found catches that.
    std::set<std::string> kinds;
    for (const Use& use : uses) kinds.insert(use.type);
    EXPECT_EQ(kinds, (std::set<std::string>{"LocalizeAudioSource", "LocalizeMeshTexture", "LocalizeRawImage"}))
        << "each kind of localized picture or clip is shown by some shipped document";

    for (const Use& use : uses) {
        SCOPED_TRACE(use.document + ": " + use.type + " " + use.group + " / " + use.key);
        EXPECT_FALSE(use.group.empty());
        EXPECT_FALSE(use.key.empty());
        // Maps each asset found for this use to the first language that gave it. If en and fr
        // yield the same object, the second emplace adds nothing, and the message says that fr
        // shows the asset of en.
        std::map<const rt::Object*, std::string> seen;
        for (const std::string& language : languages) {
            const rt::Object* asset = Lookup(use, language);
            EXPECT_NE(asset, nullptr) << language;
            if (!asset) continue;
            const auto [it, added] = seen.emplace(asset, language);
            EXPECT_TRUE(added) << language << " shows the asset of " << it->second;
        }
    }
}

}  // namespace
