/*
 * Reads the JSON description of the bundles into a ContentDescription and collects its faults as
 * lines of text. Faults in the file as a whole end the reading at once; a fault inside one bundle,
 * the map or the paths is noted and reading goes on, so one run can report many. Whatever was read
 * stays in the output even on failure, so a caller must go by the returned value. Whether bundles,
 * map and paths agree with each other is not examined here.
 */
#include "ContentDescription.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "bundles/BundleArchive.h"

namespace packer {

// The empty test comes first because front() and back() need a character. Slashes are not in the
// allowed set, so a name cannot lead into another folder, and the rule on dots rules out "." and
// "..".
bool IsValidBundleName(const std::string& name) {
    if (name.empty() || name.size() > 128 || name.front() == '.' || name.back() == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

bool ContentDescription::Read(const std::string& path, ContentDescription& out,
                              std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    // The list may already hold a caller's errors, so success means that none were added here, not
    // that the list is empty.
    const size_t before = errors.size();
    auto fail = [&](std::string what) { errors.push_back(fmt::format("{}: {}", path, what)); };

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fail("cannot open");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, broken JSON comes back as a discarded value and is reported like
    // any other fault.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        fail("not a JSON object");
        return false;
    }
    // Clears what an earlier read left in out. When the file cannot be opened or parsed, out is
    // still untouched.
    out = ContentDescription{};
    out.path = path;
    const fs::path base = fs::path(path).parent_path();

    auto bundles = doc.find("bundles");
    if (bundles == doc.end() || !bundles->is_array() || bundles->empty()) {
        fail("\"bundles\" must be a list of bundles");
        return false;
    }
    std::set<std::string> names;
    for (size_t i = 0; i < bundles->size(); ++i) {
        const auto& b = (*bundles)[i];
        BundleSpec spec;
        // The contains test must come before b["name"]: b is const, and indexing a const object by
        // a missing key is undefined.
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
            fail(fmt::format("bundle {} has no name", i));
            continue;
        }
        spec.name = b["name"].get<std::string>();
        auto bad = [&](std::string what) { fail(fmt::format("bundle \"{}\": {}", spec.name, what)); };
        if (!IsValidBundleName(spec.name)) bad("not a valid bundle name");
        // A repeated name is reported but the bundle is still read, so its other faults show up in
        // the same run.
        if (!names.insert(spec.name).second) bad("named twice");

        auto assets = b.find("assets");
        if (assets == b.end() || !assets->is_object() || assets->empty()) {
            bad("\"assets\" must map asset names to files");
            continue;
        }
        for (auto it = assets->begin(); it != assets->end(); ++it) {
            if (!it.value().is_string()) {
                bad(fmt::format("asset \"{}\" must name a file", it.key()));
                continue;
            }
            fs::path file = it.value().get<std::string>();
            // Taken from the description's folder, not the working directory: in
            // "content/pack.json", the file "../cards/a.json" becomes "cards/a.json" once
            // normalized below.
            if (file.is_relative()) file = base / file;
            std::string entry = it.key() + file.extension().string();
            // Inside the bundle an asset is stored under its name plus the source file's
            // extension, "card_fire" and ".json" giving "card_fire.json". AssetNameOf must lead
            // back from that entry to the same name, or the asset could not be found by it.
            if (file.extension().empty() || !rt::BundleArchive::IsSafeEntryName(entry) ||
                rt::BundleArchive::AssetNameOf(entry) != it.key()) {
                bad(fmt::format("asset \"{}\" needs a flat name and a file with an extension", it.key()));
                continue;
            }
            spec.assets.emplace_back(it.key(), file.lexically_normal().string());
        }
        if (auto id = b.find("id"); id != b.end()) {
            if (!id->is_string())
                bad("\"id\" must be a text");
            else
                spec.assetId = id->get<std::string>();
        } else if (assets->size() == 1) {
            // The count is that of the described assets, including any refused above, so a bad
            // file does not change which rule applies for the id.
            spec.assetId = assets->begin().key();
        } else {
            bad("holds several assets: \"id\" must say which one the map names");
        }
        if (!spec.assetId.empty() && !assets->contains(spec.assetId))
            bad(fmt::format("\"id\" names \"{}\", which is not one of its assets", spec.assetId));
        if (auto deps = b.find("dependencies"); deps != b.end()) {
            if (!deps->is_array())
                bad("\"dependencies\" must be a list of bundle names");
            else
                for (auto& d : *deps) {
                    if (d.is_string())
                        spec.dependencies.push_back(d.get<std::string>());
                    else
                        bad("\"dependencies\" must be a list of bundle names");
                }
        }
        out.bundles.push_back(std::move(spec));
    }
    if (auto map = doc.find("map"); map != doc.end()) {
        if (map->is_object())
            out.map = *map;
        else
            fail("\"map\" must be an object");
    }
    if (auto paths = doc.find("paths"); paths != doc.end()) {
        if (!paths->is_object()) {
            fail("\"paths\" must map resource paths to asset names");
        } else {
            for (auto it = paths->begin(); it != paths->end(); ++it) {
                // The value's type is tested before get, which would throw on anything but a text.
                if (it.key().empty() || !it.value().is_string() || it.value().get<std::string>().empty())
                    fail(fmt::format("path \"{}\" must name an asset", it.key()));
                else
                    out.paths.emplace(it.key(), it.value().get<std::string>());
            }
        }
    }
    return errors.size() == before;
}

}  // namespace packer
