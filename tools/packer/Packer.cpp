/*
 * Packs described assets into bundle archives and writes them with the bundle map, its compressed
 * form and its hash. Pack drives one Run object through its steps, which share name sets, archives
 * and definitions, so their order matters: each step uses what earlier ones gathered. Faults are
 * collected in the result instead of thrown, and a run shows as many as it can. The output folder
 * is touched only after every check has passed and the compressed map has been read back.
 */
#include "Packer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Fnv1a.h"
#include "StringHash.h"
#include "bundles/BundleArchive.h"
#include "bundles/BundleBuilder.h"
#include "content/tables/StringZipper.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using OrderedJson = nlohmann::ordered_json;

// Text is a single string, which may be empty; List is an array of strings.
enum class Kind { Text, List };
// Says which set a member's texts must come from: the asset ids of the bundles, or the bundle
// names.
enum class Names { Assets, Bundles };
struct Member {
    const char* name;
    Kind kind;
    Names names = Names::Assets;
};

// The bundle map's members after "ids" and "def", in the order the client declares them.
constexpr Member kMembers[] = {
    {"frMvtCd", Kind::Text},  {"plHldCd", Kind::Text},
    {"cnCd", Kind::Text},     {"cnFrCd", Kind::Text},
    {"defCfOb", Kind::Text},  {"arn", Kind::List},
    {"ch", Kind::List},       {"nev", Kind::List, Names::Bundles},
    {"ttC1", Kind::List},     {"ttC2", Kind::List},
    {"ttC3", Kind::List},     {"ttC4", Kind::List},
    {"ttC5", Kind::List},     {"ttO1", Kind::List},
    {"ttO2", Kind::List},     {"ttO3", Kind::List},
    {"ttO4", Kind::List},     {"ttO5", Kind::List},
    {"ttH1", Kind::List},     {"ttH2", Kind::List},
    {"ttH3", Kind::List},     {"ttH4", Kind::List},
    {"ttH5", Kind::List},     {"chGoP", Kind::Text},
    {"lvlP", Kind::Text},     {"fgP", Kind::Text},
    {"pveP", Kind::Text},     {"anZoP", Kind::Text},
    {"glZoP", Kind::Text},    {"lsDrP", Kind::Text},
    {"bkTiP", Kind::Text},    {"cdDifTs", Kind::Text},
    {"ch1DifTs", Kind::Text}, {"ch2DifTs", Kind::Text},
    {"ch3DifTs", Kind::Text}, {"not", Kind::Text},
    {"gv", Kind::Text},       {"la", Kind::List},
    {"ui", Kind::Text},       {"stDt", Kind::Text},
    {"au", Kind::List},
};

const Member* FindMember(const std::string& name) {
    for (const Member& m : kMembers)
        if (name == m.name) return &m;
    return nullptr;
}

// Everything before the first dot: "cards.hd" gives "cards". A name without a dot comes back
// whole, since find then returns npos.
std::string BaseName(const std::string& bundle) {
    return bundle.substr(0, bundle.find('.'));
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return !in.bad();
}

// Writes a ".tmp" file beside the target and renames it over the target. Both lie in the same
// folder, so the rename replaces the file in one step and a reader sees either the old content or
// the new, not a half-written file.
bool WriteAtomically(const fs::path& target, std::string_view bytes, std::string& error) {
    fs::path temp = target;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    // write may take fewer bytes than offered, so the loop goes on with the remainder. An
    // interrupted call has written nothing and is simply repeated.
    for (std::string_view rest = bytes; ok && !rest.empty();) {
        ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) rest.remove_prefix(static_cast<size_t>(n));
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on an incomplete file.
    ok = ok && ::fsync(fd) == 0;
    // The descriptor is closed after a failed write as well, and a failing close counts as a
    // failed write.
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        error = fmt::format("cannot write {}: {}", target.string(), std::strerror(errno));
        std::error_code ec;
        fs::remove(temp, ec);
    }
    return ok;
}

// Holds references to the description and the result, so both must outlive it. It serves one pack:
// the sets and lists are filled step by step and are not reset for a second one.
class Run {
public:
    Run(const ContentDescription& d, PackResult& r) : description_(d), result_(r) {}

    void CheckBundles() {
        std::map<std::string, std::string> idOwner;
        std::map<int32_t, std::string> hashOwner;
        // All names are gathered before any dependency is checked, so a bundle may depend on one
        // described after it.
        for (auto& b : description_.bundles) {
            bundles_.insert(b.name);
            families_.insert(BaseName(b.name));
        }
        for (auto& b : description_.bundles) {
            // emplace keeps the first owner when the id is already there, which lets the message
            // name both bundles.
            if (auto [it, fresh] = idOwner.emplace(b.assetId, b.name); !fresh)
                Fail(fmt::format("asset id \"{}\" is held by bundles \"{}\" and \"{}\"", b.assetId,
                                 it->second, b.name));
            int32_t hash = rt::StringHash(b.assetId);
            // Different ids with equal hashes are refused. The comparison of the ids keeps a plain
            // duplicate, reported just above, from being reported again as a hash clash.
            if (auto [it, fresh] = hashOwner.emplace(hash, b.assetId); !fresh && it->second != b.assetId)
                Fail(fmt::format("asset ids \"{}\" and \"{}\" have the same hash {}", it->second, b.assetId,
                                 hash));
            for (auto& d : b.dependencies) {
                if (d == b.name)
                    Fail(fmt::format("bundle \"{}\" depends on itself", b.name));
                else if (!IsBundle(d))
                    Fail(fmt::format("bundle \"{}\" depends on \"{}\", which is not described", b.name, d));
            }
        }
        // Only the one id of each bundle goes in here. A further asset such as "card_fire_art" can
        // stand in "paths" but not in a map member that names assets.
        ids_.clear();
        for (auto& [id, owner] : idOwner) ids_.insert(id);
    }

    // A dependency or never-unloaded name may name a variant the client corrects to its own.
    bool IsBundle(const std::string& name) const {
        // With "shared.sd" described, "shared.hd" passes because both belong to the family
        // "shared". A name without a dot has to match a described bundle exactly, so plain
        // "shared" would fail.
        return bundles_.count(name) ||
               (name.find('.') != std::string::npos && families_.count(BaseName(name)));
    }

    void CheckMapMembers() {
        for (auto it = description_.map.begin(); it != description_.map.end(); ++it) {
            const Member* m = FindMember(it.key());
            if (!m) {
                Fail(fmt::format(
                    "map member \"{}\" is not a bundle-map member (\"ids\" and \"def\" are written "
                    "by the packer)",
                    it.key()));
                continue;
            }
            auto check = [&](const nlohmann::json& v) {
                if (!v.is_string()) {
                    Fail(fmt::format("map member \"{}\" must hold texts", m->name));
                    return;
                }
                const std::string s = v.get<std::string>();
                // An empty Text counts as a member left out. An empty text inside a List goes on
                // to the lookup below.
                if (s.empty() && m->kind == Kind::Text) return;
                if (m->names == Names::Bundles ? !IsBundle(s) : !ids_.count(s))
                    Fail(fmt::format("map member \"{}\" names \"{}\", which no bundle {}", m->name, s,
                                     m->names == Names::Bundles ? "is called" : "holds"));
                // For these two members a name like "3_desert" passes and "desert" does not. The
                // rule comes on top of the lookup, so the bundle's asset id itself must carry the
                // index.
                if ((std::string_view(m->name) == "arn" || std::string_view(m->name) == "ch") &&
                    !IndexPrefixed(s))
                    Fail(fmt::format("map member \"{}\": \"{}\" must begin with its index and \"_\"", m->name,
                                     s));
            };
            if (m->kind == Kind::Text) {
                check(it.value());
            } else if (!it.value().is_array()) {
                Fail(fmt::format("map member \"{}\" must be a list", m->name));
            } else {
                for (auto& v : it.value()) check(v);
            }
        }
        // The client stops reading tutorial collections at the first empty one.
        bool gap = false;
        // A collection counts as filled when any of its three lists has an entry. With 1 and 3
        // filled and 2 empty, the gap is set at 2 and collection 3 is reported; empty collections
        // at the end are fine.
        for (int k = 1; k <= 5; ++k) {
            bool empty = true;
            for (const char* kind : {"ttC", "ttO", "ttH"}) {
                auto v = description_.map.find(fmt::format("{}{}", kind, k));
                if (v != description_.map.end() && v->is_array() && !v->empty()) empty = false;
            }
            if (!empty && gap)
                Fail(fmt::format("tutorial collection {} follows an empty one and would be ignored", k));
            gap = gap || empty;
        }
    }

    // Every path stands for an asset some bundle holds.
    void CheckPaths() {
        // Fills holder_, which NameAssetsForPaths reads while the archives are built, so this step
        // has to run before BuildArchives. An asset held by several bundles is put down to the
        // first one described.
        for (auto& b : description_.bundles)
            for (auto& [asset, file] : b.assets) holder_.emplace(asset, b.name);
        for (auto& [path, asset] : description_.paths)
            if (!holder_.count(asset))
                Fail(fmt::format("path \"{}\" stands for \"{}\", which no bundle holds", path, asset));
    }

    void BuildArchives() {
        for (auto& b : description_.bundles) {
            rt::BundleBuilder builder;
            for (auto& [asset, file] : b.assets) {
                std::string bytes, error;
                // Noted before reading, so the list of inputs also names a file that could not be
                // read.
                result_.inputs.push_back(file);
                if (!ReadFile(file, bytes)) {
                    Fail(fmt::format("bundle \"{}\": cannot read {}", b.name, file));
                    continue;
                }
                // The syntax check comes first because NameAssetsForPaths parses without a guard
                // and would throw on broken JSON.
                if (fs::path(file).extension() == ".json" && !nlohmann::json::accept(bytes))
                    Fail(fmt::format("bundle \"{}\": {} is not valid JSON", b.name, file));
                else if (fs::path(file).extension() == ".json")
                    NameAssetsForPaths(b, bytes);
                if (!builder.Add(asset + fs::path(file).extension().string(), std::move(bytes), error))
                    Fail(fmt::format("bundle \"{}\": {}", b.name, error));
            }
            std::string archive, error;
            if (!builder.Build(archive, error)) {
                Fail(fmt::format("bundle \"{}\": {}", b.name, error));
                continue;
            }
            BundleDefinition def;
            def.n = b.name;
            // Taken over the finished archive, the same bytes that Write stores later. Anything
            // that alters the archive must happen before this point.
            def.c = rt::BundleArchive::Crc32(archive);
            def.d = b.dependencies;
            // Size in units of 1024 bytes, rounded up: 1024 bytes give 1 and 1025 give 2.
            def.s = static_cast<int64_t>((archive.size() + 1023) / 1024);
            // Definition and archive are added together, so equal indexes belong to the same
            // bundle; Write relies on that.
            result_.definitions.push_back(def);
            archives_.push_back(std::move(archive));
        }
    }

    // The client loads a bundle with its dependencies, and those without theirs: whatever the assets of
    // these bundles name by path must be held among them.
    void CheckPathsResolve() {
        for (auto& b : description_.bundles) {
            // Only direct dependencies count. If A depends on B and an asset of B names a path
            // held by C, A must list C itself, even when B already does.
            std::set<std::string> loaded(b.dependencies.begin(), b.dependencies.end());
            loaded.insert(b.name);
            for (auto& [holder, path] : needs_[b.name])
                if (!loaded.count(holder))
                    Fail(fmt::format(
                        "bundle \"{}\" names \"{}\", held by bundle \"{}\", which it does not depend on",
                        b.name, path, holder));
            for (auto& d : b.dependencies)
                for (auto& [holder, path] : needs_[d])
                    if (!loaded.count(holder))
                        Fail(fmt::format(
                            "bundle \"{}\" depends on \"{}\", which names \"{}\": it must also depend "
                            "on \"{}\", which holds it",
                            b.name, d, path, holder));
        }
    }

    void WriteMap() {
        // The ordered form keeps members as inserted: "ids", "def", then the order of kMembers. A
        // plain json object would sort them by name.
        OrderedJson map;
        map["ids"] = OrderedJson::array();
        map["def"] = OrderedJson::array();
        for (size_t i = 0; i < description_.bundles.size(); ++i) {
            // The index fits only because every bundle got its definition. A bundle whose archive
            // failed adds none, but then Pack has returned before this step.
            const BundleDefinition& d = result_.definitions[i];
            map["ids"].push_back(description_.bundles[i].assetId);
            map["def"].push_back(OrderedJson{{"n", d.n}, {"c", d.c}, {"d", d.d}, {"s", d.s}});
        }
        // Every known member is written, with an empty text or an empty list where the description
        // gives none.
        for (const Member& m : kMembers) {
            auto v = description_.map.find(m.name);
            if (v != description_.map.end())
                map[m.name] = *v;
            else
                map[m.name] = m.kind == Kind::Text ? OrderedJson("") : OrderedJson::array();
        }
        result_.mapJson = map.dump();
        result_.compressedMap = StringZipper::ZipString(result_.mapJson);
        // The hash covers the plain JSON, not the compressed text, and is padded to 16 hex digits.
        // It changes with a bundle's content too, because the map holds each archive's checksum.
        result_.hash = fmt::format("{:016x}", rt::Fnv1a64(result_.mapJson));
        // Unpacks the text just made and compares it with the source, so a map that does not
        // survive the round trip stops the pack before anything is written.
        const StringZipper::UnzipResult check = StringZipper::UnzipString(result_.compressedMap);
        if (!check.Ok() || check.text != result_.mapJson) Fail("the compressed map does not read back");
    }

    void Write(const std::string& outDir) {
        std::error_code ec;
        fs::create_directories(outDir, ec);
        if (ec) {
            Fail(fmt::format("cannot create {}: {}", outDir, ec.message()));
            return;
        }
        const fs::path out = outDir;
        std::string error;
        // Archives come before the map that names them, each under its bundle's name, which is why
        // a bundle name must also work as a file name.
        for (size_t i = 0; i < archives_.size(); ++i)
            if (!WriteAtomically(out / result_.definitions[i].n, archives_[i], error)) Fail(error);
        // The hash goes last: a client that sees the new hash finds the new map and bundles in place.
        if (!WriteAtomically(out / Packer::kMapUncompressed, result_.mapJson, error)) Fail(error);
        if (!WriteAtomically(out / Packer::kMapCompressed, result_.compressedMap, error)) Fail(error);
        if (!WriteAtomically(out / Packer::kMapHash, result_.hash, error)) Fail(error);
    }

private:
    // Writes the paths a data asset names as the names of the assets standing for them and notes the
    // bundles holding those. An asset naming no path keeps its bytes.
    void NameAssetsForPaths(const BundleSpec& bundle, std::string& bytes) {
        if (description_.paths.empty()) return;
        OrderedJson doc = OrderedJson::parse(bytes);
        bool changed = false;
        // A lambda cannot call itself by name, so it receives itself as a parameter. It walks
        // arrays and objects to any depth and looks only at values; member names stay as they are.
        auto visit = [&](auto& self, OrderedJson& value) -> void {
            if (value.is_string()) {
                auto found = description_.paths.find(value.get_ref<const std::string&>());
                if (found == description_.paths.end()) return;
                // Records which bundle this one needs, for CheckPathsResolve. emplace keeps the
                // first path for each holder, which is enough for a message. A path without a
                // holder was already reported by CheckPaths.
                if (auto holder = holder_.find(found->second); holder != holder_.end())
                    needs_[bundle.name].emplace(holder->second, found->first);
                // The new text is not looked up again, so an asset name that happens to equal
                // another path is not replaced a second time.
                value = found->second;
                changed = true;
            } else if (value.is_structured()) {
                for (auto& member : value) self(self, member);
            }
        };
        visit(visit, doc);
        // A changed document is written anew with an indent of one space, so its layout may differ
        // from the source file; the ordered parse keeps its members in their order.
        if (changed) bytes = doc.dump(1);
    }

    static bool IndexPrefixed(const std::string& s) {
        size_t digits = 0;
        while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9') ++digits;
        // Needs one to nine digits followed by "_". Nine digits reach 999999999 at most, which
        // still fits a signed 32-bit number.
        return digits > 0 && digits <= 9 && digits < s.size() && s[digits] == '_';
    }
    void Fail(std::string what) { result_.errors.push_back(fmt::format("{}: {}", description_.path, what)); }

    const ContentDescription& description_;
    PackResult& result_;
    std::set<std::string> bundles_, families_, ids_;
    std::map<std::string, std::string> holder_;  // asset name -> the first bundle holding it
    // bundle name -> the bundles holding what its assets name by path, with one such path each
    std::map<std::string, std::map<std::string, std::string>> needs_;
    std::vector<std::string> archives_;
};

}  // namespace

PackResult Packer::Pack(const ContentDescription& description, const std::string& outDir) {
    PackResult result;
    result.inputs.push_back(description.path);
    Run run(description, result);
    run.CheckBundles();
    run.CheckMapMembers();
    run.CheckPaths();
    run.BuildArchives();
    run.CheckPathsResolve();
    // Stops here if any check or archive failed; WriteMap needs a definition for each bundle. The
    // second test below keeps a map that failed its round trip from being written.
    if (!result.ok()) return result;
    run.WriteMap();
    if (!result.ok()) return result;
    run.Write(outDir);
    return result;
}

PackResult Packer::PackFile(const std::string& descriptionPath, const std::string& outDir) {
    ContentDescription description;
    PackResult result;
    if (!ContentDescription::Read(descriptionPath, description, result.errors)) {
        // Pack notes the description file itself, so it is added here only when Pack is not
        // reached. Callers thus find it among the inputs in both cases.
        result.inputs.push_back(descriptionPath);
        return result;
    }
    return Pack(description, outDir);
}

}  // namespace packer
