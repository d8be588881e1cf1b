/*
 * Loads assets by resource path, caches them by that path and decides when a cached one may go. A
 * load tries the cache, then the built-in extensions, then the registered file loaders; a built-in
 * file becomes a text asset, the product of a type loader, or an object created by reflection and
 * filled from JSON. References met while reading come back into the same load, marked so that they
 * do not pin the asset as a load by code does. Loaders have to be registered before the loads that
 * need them.
 */
#include "Resources.h"

#include <map>
#include <vector>

#include <fmt/format.h>

#include "AssetReferences.h"
#include "Component.h"
#include "GameObject.h"
#include "LazyRef.h"
#include "Log.h"
#include "NestedLoads.h"
#include "Paths.h"
#include "Reflection.h"
#include "ResourceFolder.h"
#include "ScriptableObject.h"

namespace rt {
namespace {

// A cached asset and what tells whether anyone holds it.
struct Entry {
    Ref<Object> ref;
    bool pinned = false;  // loaded by code: a plain pointer went out
    // The asset's cell and its sub-objects' cells with the number of owners each had once loaded.
    std::vector<std::pair<std::weak_ptr<ObjectCell>, long>> baseline;
};

struct State {
    std::map<std::string, Entry, std::less<>> cache;
    std::vector<std::pair<const TypeInfo*, Resources::Loader>> loaders;
    std::vector<std::pair<std::string, Resources::FileLoader>> fileLoaders;
    std::vector<std::string> loading;  // paths being loaded, to refuse reference cycles
};

State& state() {
    static State* s = new State();
    return *s;
}

// Above zero while an asset is loaded for a reference field; a count rather than a flag, as such
// loads nest.
thread_local int g_referenceLoads = 0;

std::vector<std::pair<std::weak_ptr<ObjectCell>, long>> CountOwners(Object* object) {
    std::vector<std::pair<std::weak_ptr<ObjectCell>, long>> counts;
    if (!object) return counts;
    counts.emplace_back(object->Cell(), object->Cell().use_count());
    for (size_t i = 0;; ++i) {
        Object* part = object->GetSubObject(i);
        if (!part) break;
        counts.emplace_back(part->Cell(), part->Cell().use_count());
    }
    return counts;
}

bool HeldBeyondBaseline(const Entry& entry) {
    for (const auto& [weak, owners] : entry.baseline) {
        auto cell = weak.lock();
        // lock() adds an owner of its own, hence the - 1: with a baseline of 2 and one field
        // holding the asset, use_count() is 4, and 3 > 2 means held. A cell whose object is gone
        // is skipped.
        if (cell && cell->object && cell.use_count() - 1 > owners) return true;
    }
    return false;
}

// Caches a freshly loaded asset; its owners now (the object, the cache, its own parts) are the baseline.
Object* Remember(State& s, std::string_view path, Object* made) {
    Entry& entry = s.cache[std::string(path)];
    entry.ref = Ref<Object>(made);
    // Counted after the cache's own Ref is stored. The other way round, that Ref would exceed the
    // baseline and the asset would look held for good.
    entry.baseline = CountOwners(made);
    entry.pinned = g_referenceLoads == 0;
    return made;
}

// Order is priority: with both Card.json and Card.txt in a directory, the path resolves to the
// JSON file.
constexpr const char* kExtensions[] = {".json", ".txt", ".tsv", ".bytes", ".xml", ".csv"};

// The first file of the path among the extensions, found in the folder's index.
std::string FindFile(std::string_view path) {
    for (const char* ext : kExtensions)
        if (auto file = ResourceFolder::Find(path, ext)) return file->string();
    return {};
}

bool ReadFile(const std::string& file, std::string& out) {
    auto text = ResourceFolder::ReadFile(file);
    if (!text) return false;
    out = std::move(*text);
    return true;
}

// The object, or the first of its sub-objects, of the type.
Object* MatchOf(Object* object, const TypeInfo& type) {
    if (!object) return nullptr;
    if (object->IsA(type)) return object;
    for (size_t i = 0;; ++i) {
        Object* part = object->GetSubObject(i);
        if (!part) return nullptr;
        if (part->IsA(type)) return part;
    }
}

// A file for one of the file loaders, and that loader.
std::string FindLoaderFile(std::string_view path, const Resources::FileLoader** loader) {
    // The pointer given out aims into this vector, so registering a new extension may invalidate
    // it.
    for (auto& [ext, fileLoader] : state().fileLoaders) {
        if (auto file = ResourceFolder::Find(path, ext)) {
            *loader = &fileLoader;
            return file->string();
        }
    }
    return {};
}

std::string NameOf(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

bool Resources::Exists(std::string_view path) {
    const FileLoader* loader = nullptr;
    // Answered from the folder's index without opening the file, so true does not promise that a
    // load succeeds.
    return !FindFile(path).empty() || !FindLoaderFile(path, &loader).empty();
}

bool Resources::ReadText(std::string_view path, std::string& out) {
    std::string file = FindFile(path);
    return !file.empty() && ReadFile(file, out);
}

Object* Resources::Load(std::string_view path, const TypeInfo& type) {
    auto& s = state();
    if (auto it = s.cache.find(path); it != s.cache.end()) {
        Object* cached = it->second.ref.Get();
        if (Object* match = MatchOf(cached, type)) {
            // A request by code pins an asset even if a reference brought it in first; a later
            // reference load does not take the pin back.
            if (g_referenceLoads == 0) it->second.pinned = true;
            return match;
        }
        // A live asset of another type ends the search, except for a text request, which goes on
        // to read the file's raw text. An entry whose object was destroyed is dropped and the path
        // loaded afresh.
        if (cached && !type.IsA(TextAsset::StaticType())) return nullptr;
        if (!cached) s.cache.erase(it);
    }
    std::string file = FindFile(path);
    if (file.empty()) {
        const FileLoader* loader = nullptr;
        std::string other = FindLoaderFile(path, &loader);
        if (other.empty()) {
            Log::Warning(fmt::format("Resources: no resource at \"{}\"", path));
            return nullptr;
        }
        std::string bytes;
        if (!ReadFile(other, bytes)) {
            Log::Error(fmt::format("Resources: {}: cannot read", other));
            return nullptr;
        }
        Object* made = (*loader)(path, bytes);
        if (!made) return nullptr;
        made->SetName(NameOf(path));
        made->SetAssetPath(std::string(path));
        // Cached before the type check: on a mismatch the caller gets null, but the asset stays
        // and serves a later request for its own type.
        Remember(s, path, made);
        Object* match = MatchOf(made, type);
        if (!match)
            Log::Error(
                fmt::format("Resources: {}: {} is not a {}", other, made->GetType().fullName, type.fullName));
        return match;
    }
    std::string text;
    if (!ReadFile(file, text)) {
        Log::Error(fmt::format("Resources: {}: cannot read", file));
        return nullptr;
    }

    if (type.IsA(TextAsset::StaticType())) {
        auto* asset = New<TextAsset>(std::move(text));
        asset->SetName(NameOf(path));
        asset->SetAssetPath(std::string(path));
        // An object already built from the same file keeps its cache slot; the text asset is then
        // made anew for each request.
        if (!s.cache.count(path)) Remember(s, path, asset);
        return asset;
    }

    std::string error;
    auto parsed = ResourceFolder::ParseDocument(path, text, &error);
    if (!parsed || !parsed->is_object()) {
        Log::Error(fmt::format("Resources: {}: {}", file, parsed ? "not a JSON object" : error));
        return nullptr;
    }
    // Shared, so that a loader may keep it (ResourceFolder::ShareDocument).
    const auto doc = std::make_shared<const Json>(std::move(*parsed));
    // A component asked for by a prefab's path is the first one of its type on the loaded template.
    const auto declared = doc->find("$type");
    const bool componentOfPrefab = type.IsA(Component::StaticType()) && declared != doc->end() &&
                                   declared->is_string() && declared->get<std::string>() == "rt.GameObject";
    // The first loader that fits decides the result: even when it returns null, the creation by
    // reflection below is not tried.
    for (auto& [loaderType, loader] : s.loaders) {
        const bool prefabPart = componentOfPrefab && loaderType->IsA(GameObject::StaticType());
        if (!type.IsA(*loaderType) && !prefabPart) continue;
        Object* made = nullptr;
        {
            ResourceFolder::HandOver handOver(doc);
            made = loader(path, *doc);
        }
        if (made) {
            made->SetAssetPath(std::string(path));
            // The whole template is cached, not the component returned, so a later request for
            // another component of the prefab can be met from the cache.
            Remember(s, path, made);
        }
        if (!prefabPart) return made;
        Object* match = MatchOf(made, type);
        if (made && !match)
            Log::Error(fmt::format("Resources: {}: the template holds no {}", file, type.fullName));
        return match;
    }

    const TypeInfo* actual = &type;
    if (auto t = doc->find("$type"); t != doc->end()) {
        actual = t->is_string() ? TypeRegistry::Find(t->get<std::string>()) : nullptr;
        if (!actual) {
            Log::Error(fmt::format("Resources: {}: unknown type {}", file, DescribeJson(*t)));
            return nullptr;
        }
    }
    if (!actual->IsA(type)) {
        Log::Error(fmt::format("Resources: {}: {} is not a {}", file, actual->fullName, type.fullName));
        return nullptr;
    }
    if (!actual->create) {
        Log::Error(fmt::format("Resources: {}: {} cannot be created", file, actual->fullName));
        return nullptr;
    }
    // An asset enters the cache only after it is read, so the cache cannot stop a cycle. If A
    // refers to B and B to A, the list holds A and B when A is asked for again, and that load
    // gives null.
    for (auto& p : s.loading) {
        if (p == path) {
            Log::Error(fmt::format("Resources: {}: refers back to itself", file));
            return nullptr;
        }
    }
    // Each nested load recurses through the reader: a long chain of references, through resources and bundles
    // alike, would exhaust the stack.
    NestedLoadScope nested("Resources: " + file, path);
    if (!nested.Entered()) return nullptr;

    std::unique_ptr<Object> made(actual->create());
    if (!made) {
        Log::Error(fmt::format("Resources: {}: {} cannot be created", file, actual->fullName));
        return nullptr;
    }
    made->SetName(NameOf(path));
    made->SetAssetPath(std::string(path));
    JsonReadContext context;
    context.source = file;
    context.resolveAsset = [](std::string_view ref, const TypeInfo& t) {
        // Alive during the nested load, so an asset first reached through a field is cached
        // unpinned and can go when unused.
        AssetReferences::ReferenceLoad forField;
        return Resources::Load(ref, t);
    };
    // Matched by the pop_back() below; a return added in between would leave the path listed and
    // make later loads of it fail as cycles.
    s.loading.emplace_back(path);
    {
        // The resources answer for the whole run: reference fields that wait for their first use may.
        LazyReadScope lazy(context, "Resources: ");
        made->ReadJson(*doc, context);
    }
    context.ResolveReferences();
    s.loading.pop_back();
    for (auto& e : context.errors) Log::Warning("Resources: " + e);
    Object* raw = ObjectTable::Adopt(std::move(made));
    Remember(s, path, raw);
    // Runs after caching, so an OnEnable() that loads its own path finds this object instead of
    // building a second one.
    if (auto* so = dynamic_cast<ScriptableObject*>(raw)) so->OnEnable();
    return raw;
}

void Resources::Unload(std::string_view path) {
    auto& s = state();
    auto it = s.cache.find(path);
    if (it == s.cache.end()) return;
    Object* o = it->second.ref.Get();
    // The entry goes before the object, so code run by the destruction cannot find a dying asset
    // in the cache. Neither a pin nor outside holders prevent the unload.
    s.cache.erase(it);
    if (o) DestroyImmediate(o);
}

size_t AssetReferences::UnloadUnusedAssets() {
    auto& s = state();
    size_t destroyed = 0;
    // Destroying one asset drops the references it held, which may free others: repeat until none goes.
    for (;;) {
        // Paths are gathered first because Unload() erases from the map being walked. For A whose
        // field owns B, both unpinned and otherwise unheld, the first pass destroys A, the second
        // B, and the third finds nothing and returns 2.
        std::vector<std::string> unused;
        for (auto it = s.cache.begin(); it != s.cache.end();) {
            if (!it->second.ref) {
                it = s.cache.erase(it);
                continue;
            }
            if (!it->second.pinned && !HeldBeyondBaseline(it->second)) unused.push_back(it->first);
            ++it;
        }
        if (unused.empty()) return destroyed;
        for (const auto& path : unused) {
            auto it = s.cache.find(path);
            if (it == s.cache.end() || !it->second.ref) continue;
            Resources::Unload(path);
            ++destroyed;
        }
    }
}

AssetReferences::ReferenceLoad::ReferenceLoad() {
    ++g_referenceLoads;
}

AssetReferences::ReferenceLoad::~ReferenceLoad() {
    --g_referenceLoads;
}

void Resources::UnloadAll() {
    auto& s = state();
    // Takes the map away before destroying, so that a load or unload triggered meanwhile works on
    // the new cache and not on the one being iterated.
    auto cache = std::move(s.cache);
    s.cache.clear();
    for (auto& [path, entry] : cache)
        if (Object* o = entry.ref.Get()) DestroyImmediate(o);
}

void Resources::RegisterLoader(const TypeInfo& type, Loader loader) {
    // Appends without replacing, so a second loader for the same type is not reached. The type is
    // kept by address and must outlive the registration.
    state().loaders.emplace_back(&type, std::move(loader));
}

void Resources::RegisterFileLoader(std::string extension, FileLoader loader) {
    for (auto& [ext, existing] : state().fileLoaders) {
        // A repeated extension replaces its loader and keeps its place in the search order.
        if (ext == extension) {
            existing = std::move(loader);
            return;
        }
    }
    state().fileLoaders.emplace_back(std::move(extension), std::move(loader));
}

}  // namespace rt
