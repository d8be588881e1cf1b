/*
 * Keeps one process-wide table of loaded bundles by name and turns archive entries into engine
 * objects on request. The file and memory loads open and check an archive, then Create claims the
 * name and hands the bundle to the object table. LoadAsset tries the bundle's cache, reads the
 * entry's bytes and passes them to Materialize, where an async request also arrives with bytes
 * from its worker. Materialize makes a text asset, calls a registered loader or fills an object
 * from JSON, whose references can lead back into LoadAsset. The table and caches have no lock,
 * hence the main-thread rule.
 */
#include "bundles/AssetBundle.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "Log.h"
#include "NestedLoads.h"
#include "Reflection.h"
#include "Resources.h"
#include "ScriptableObject.h"
#include "TextAsset.h"
#include "rendering/Material.h"
#include "rendering/Sprite.h"
#include "rendering/Texture.h"

namespace rt {
namespace {

// State shared by all bundles. A ref in loaded that reads null counts as a free name: Create
// overwrites it and GetAllLoadedAssetBundles skips it.
struct Registry {
    std::map<std::string, Ref<AssetBundle>, std::less<>> loaded;  // by bundle name
    struct LoaderEntry {
        uint64_t id;
        const TypeInfo* type;
        AssetBundle::Loader loader;
    };
    std::vector<LoaderEntry> loaders;
    // The last id given out: the first loader gets 1. Ids are not reused, so releasing an old
    // token cannot remove a newer loader.
    uint64_t nextLoader = 0;
};

Registry& registry() {
    static Registry* r = new Registry();  // never destroyed: bundles may die during static teardown
    return *r;
}

}  // namespace

// Frees the name when a bundle is destroyed without Unload. The ref may already read null at this
// point, so a null one is erased too; a ref to another live bundle under the same name stays.
AssetBundle::~AssetBundle() {
    auto& loaded = registry().loaded;
    if (auto it = loaded.find(GetName()); it != loaded.end() && (!it->second || it->second.Get() == this))
        loaded.erase(it);
}

AssetBundle* AssetBundle::Create(std::shared_ptr<const BundleArchive> archive, std::string name,
                                 const std::string& source) {
    auto& loaded = registry().loaded;
    if (auto it = loaded.find(name); it != loaded.end() && it->second) {
        Log::Error(fmt::format("AssetBundle: {}: a bundle named \"{}\" is already loaded", source, name));
        return nullptr;
    }
    std::unique_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->archive_ = std::move(archive);
    bundle->SetName(name);
    auto* raw = static_cast<AssetBundle*>(ObjectTable::Adopt(std::move(bundle)));
    // The name is moved only here, after the lookup and SetName have used it.
    loaded[std::move(name)] = Ref<AssetBundle>(raw);
    return raw;
}

AssetBundle* AssetBundle::LoadFromFile(const std::string& path, uint32_t crc) {
    std::string error;
    std::shared_ptr<BundleArchive> archive = BundleArchive::OpenFile(path, crc, error);
    if (!archive) {
        Log::Error(fmt::format("AssetBundle: {}: {}", path, error));
        return nullptr;
    }
    return Create(std::move(archive), std::filesystem::path(path).filename().string(), path);
}

AssetBundleCreateRequest AssetBundle::LoadFromFileAsync(std::string path, uint32_t crc) {
    AssetBundleCreateRequest request;
    request.path_ = path;
    // Taken before the lambda below moves path away.
    request.name_ = std::filesystem::path(path).filename().string();
    request.done_ = false;
    // The job touches only its own copies and returns its error as text; logging and Create wait
    // for the poll. A future from std::async blocks in its destructor, so dropping an unfinished
    // request waits for the read to end.
    request.job_ = std::async(std::launch::async, [path = std::move(path), crc] {
        AssetBundleCreateRequest::Opened opened;
        opened.archive = BundleArchive::OpenFile(path, crc, opened.error);
        return opened;
    });
    return request;
}

AssetBundle* AssetBundle::LoadFromMemory(std::string bytes, std::string name, uint32_t crc) {
    if (crc != 0) {
        uint32_t actual = BundleArchive::Crc32(bytes);
        if (actual != crc) {
            Log::Error(fmt::format("AssetBundle: {}: CRC mismatch: expected {}, the data has {}", name, crc,
                                   actual));
            return nullptr;
        }
    }
    std::string error;
    std::shared_ptr<BundleArchive> archive = BundleArchive::Open(std::move(bytes), error);
    if (!archive) {
        Log::Error(fmt::format("AssetBundle: {}: {}", name, error));
        return nullptr;
    }
    // A separate copy, because Create takes name by move and still needs the text for its
    // messages.
    std::string source = name;
    return Create(std::move(archive), std::move(name), source);
}

// Returns a snapshot in name order, so callers can unload bundles while walking it although Unload
// erases from the table.
std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<AssetBundle*> result;
    for (auto& [name, ref] : registry().loaded)
        if (AssetBundle* b = ref.Get()) result.push_back(b);
    return result;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    for (AssetBundle* b : GetAllLoadedAssetBundles()) b->Unload(unloadAllObjects);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    names.reserve(archive_->Entries().size());
    for (auto& e : archive_->Entries()) names.push_back(e.name);
    return names;
}

// Decides between the text and data routes, and is half of the cache key. A request for TextAsset
// or a subtype takes any entry as text. A request for a base of TextAsset takes "a.txt" as text
// but sends "a.json" down the data route.
bool AssetBundle::AsText(const BundleArchive::Entry& entry, const TypeInfo& type) {
    return type.IsA(TextAsset::StaticType()) ||
           (entry.kind != BundleAssetKind::Data && TextAsset::StaticType().IsA(type));
}

// A cached object of an unsuitable type counts as a miss, as does one that has been destroyed
// since, so the caller goes on to load again.
Object* AssetBundle::Cached(const BundleArchive::Entry& entry, const TypeInfo& type) const {
    auto it = loaded_.find({entry.name, AsText(entry, type)});
    if (it == loaded_.end()) return nullptr;
    Object* o = it->second.Get();
    return o && o->IsA(type) ? o : nullptr;
}

// Names the object and fills its cache slot. One ".json" entry has two slots, so its TextAsset and
// its data object can live side by side.
void AssetBundle::Track(const BundleArchive::Entry& entry, bool asText, Object* object) {
    object->SetName(entry.name);
    object->SetAssetPath(entry.name);
    loaded_[{entry.name, asText}] = Ref<Object>(object);
}

Object* AssetBundle::LoadAsset(std::string_view name, const TypeInfo& type) {
    const BundleArchive::Entry* entry = archive_->Find(name);
    if (!entry) return nullptr;
    if (Object* cached = Cached(*entry, type)) return cached;
    // Turns down a text or byte entry asked for as another type before anything is decompressed.
    if (!AsText(*entry, type) && entry->kind != BundleAssetKind::Data) return nullptr;
    std::string bytes, error;
    if (!archive_->Read(*entry, bytes, error)) {
        Log::Error(fmt::format("AssetBundle {}: {}: {}", GetName(), entry->entryName, error));
        return nullptr;
    }
    return Materialize(*entry, bytes, type);
}

AssetBundleRequest AssetBundle::LoadAssetAsync(std::string_view name, const TypeInfo& type) {
    AssetBundleRequest request;
    request.bundle_ = Ref<AssetBundle>(this);
    request.type_ = &type;
    const BundleArchive::Entry* entry = archive_->Find(name);
    // The request is still in its default state here, so the caller gets one that is done and has
    // no asset.
    if (!entry || (!AsText(*entry, type) && entry->kind != BundleAssetKind::Data)) return request;
    if (Object* cached = Cached(*entry, type)) {
        request.asset_ = Ref<Object>(cached);
        return request;
    }
    request.archive_ = archive_;
    request.entry_ = entry;
    request.done_ = false;
    // The job holds its own share of the archive: entry points into it, and the bundle may be
    // unloaded during the read.
    request.job_ = std::async(std::launch::async, [archive = archive_, entry] {
        AssetBundleRequest::Bytes read;
        read.ok = archive->Read(*entry, read.bytes, read.error);
        return read;
    });
    return request;
}

// The first bundle that contains the name decides, this one before the others in name order. If
// the entry there does not fit the type the result is null, and the search does not go on.
Object* AssetBundle::ResolveReference(std::string_view name, const TypeInfo& type) {
    if (Contains(name)) return LoadAsset(name, type);
    for (AssetBundle* other : GetAllLoadedAssetBundles())
        if (other != this && other->Contains(name)) return other->LoadAsset(name, type);
    // Bundles carry documents; the pictures and materials they name ship with the client.
    if (type.IsA(Texture::StaticType()) || type.IsA(Sprite::StaticType()) || type.IsA(Material::StaticType()))
        return Resources::Load(name, type);
    return nullptr;
}

Object* AssetBundle::Materialize(const BundleArchive::Entry& entry, const std::string& bytes,
                                 const TypeInfo& type) {
    // Checked again because a request's bytes can arrive after another load has made the same
    // object; both callers then get that one.
    if (Object* cached = Cached(entry, type)) return cached;
    const bool asText = AsText(entry, type);
    if (asText) {
        auto* asset = New<TextAsset>(bytes);
        Track(entry, true, asset);
        return asset;
    }
    if (entry.kind != BundleAssetKind::Data) return nullptr;

    const std::string where = fmt::format("AssetBundle {}: {}", GetName(), entry.entryName);
    // One bound over the chain of nested loads, across bundles and resources: each recurses through the
    // reader.
    NestedLoadScope nested(where, entry.name);
    if (!nested.Entered()) return nullptr;
    std::string error;
    auto doc = ParseJson(bytes, &error);
    if (!doc || !doc->is_object()) {
        Log::Error(fmt::format("{}: {}", where, doc ? "not a JSON object" : error));
        return nullptr;
    }
    // Loaders come before "$type" is looked at and are matched on the requested type. The loop
    // returns after the first match, so a loader that changes the list does not disturb it. A null
    // result is passed on without an error line from here.
    for (auto& l : registry().loaders) {
        if (!type.IsA(*l.type)) continue;
        Loader loader = l.loader;  // the loader may register or drop loaders
        Object* made = loader(entry.name, *doc);
        if (made) Track(entry, false, made);
        return made;
    }

    // "$type" may name a subtype of what was asked for: a request for Base accepts a document
    // naming Derived, while an unrelated type gives a quiet null.
    const TypeInfo* actual = &type;
    if (auto t = doc->find("$type"); t != doc->end()) {
        actual = t->is_string() ? TypeRegistry::Find(t->get<std::string>()) : nullptr;
        if (!actual) {
            Log::Error(fmt::format("{}: unknown type {}", where, DescribeJson(*t)));
            return nullptr;
        }
    }
    if (!actual->IsA(type)) return nullptr;
    if (!actual->create) {
        Log::Error(fmt::format("{}: {} cannot be created", where, actual->fullName));
        return nullptr;
    }
    // An object is cached only after its references are resolved. If A names B and B names A, the
    // second load of A misses the cache and is stopped here, leaving B's reference null.
    if (std::find(loading_.begin(), loading_.end(), entry.name) != loading_.end()) {
        Log::Error(fmt::format("{}: refers back to itself", where));
        return nullptr;
    }

    std::unique_ptr<Object> made(actual->create());
    JsonReadContext context;
    context.source = where;
    Ref<AssetBundle> self(this);
    context.resolveAsset = [self](std::string_view ref, const TypeInfo& t) -> Object* {
        return self ? self->ResolveReference(ref, t) : nullptr;
    };
    // The name must stay listed through ResolveReferences as well, since that step can load
    // further assets from this bundle.
    loading_.push_back(entry.name);
    made->ReadJson(*doc, context);
    context.ResolveReferences();
    loading_.pop_back();
    for (auto& e : context.errors) Log::Warning(e);  // each names its document already
    Object* raw = ObjectTable::Adopt(std::move(made));
    Track(entry, false, raw);
    // Runs after Track, so OnEnable sees the name and asset path, and loading this asset again
    // from there finds the cached object.
    if (auto* so = dynamic_cast<ScriptableObject*>(raw)) so->OnEnable();
    return raw;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Moved out first, so code that runs during the destruction below cannot change the map being
    // walked. With false the refs are simply dropped and the objects live on.
    auto loaded = std::move(loaded_);
    loaded_.clear();
    if (unloadAllLoadedObjects)
        for (auto& [key, ref] : loaded)
            if (Object* o = ref.Get()) DestroyImmediate(o);
    auto& reg = registry().loaded;
    if (auto it = reg.find(GetName()); it != reg.end() && it->second.Get() == this) reg.erase(it);
    DestroyImmediate(this);  // last: this object is gone afterwards
}

Subscription AssetBundle::RegisterLoader(const TypeInfo& type, Loader loader) {
    uint64_t id = ++registry().nextLoader;
    registry().loaders.push_back({id, &type, std::move(loader)});
    // The token removes by id, not by position, because positions shift when earlier loaders are
    // dropped.
    return Subscription([id] {
        auto& loaders = registry().loaders;
        std::erase_if(loaders, [id](auto& l) { return l.id == id; });
    });
}

}  // namespace rt
