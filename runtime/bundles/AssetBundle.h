// An asset bundle: a loaded bundle archive whose named assets load on request.
//
// Loading from a file or from memory checks the whole archive first (BundleArchive) and, with a crc not 0,
// the file's CRC-32; a refused bundle is an error line and null, never an empty bundle. Bundles are engine
// objects owned by the object table: hold them as rt::Ref<AssetBundle>. A bundle name (the file name, or
// the last segment of a download address) can be loaded once at a time.
//
// Assets: LoadAsset<T>(name) gives the same object for the same name while the bundle is loaded. A ".json"
// entry is a data asset ({"$type": "Full.Type.Name", fields...}, or the requested type without "$type"); its
// references by name resolve inside this bundle first, then in the other loaded bundles. Asked for as a
// TextAsset, any entry gives its text. Text and byte entries load only as TextAsset. Absent names and other
// types give null quietly; malformed content gives null and an error line.
// Unload(true) destroys every object loaded from the bundle; Unload(false) leaves them alive.
// Unload destroys the bundle object itself. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Event.h"
#include "Object.h"
#include "bundles/AssetBundleCreateRequest.h"
#include "bundles/AssetBundleRequest.h"
#include "bundles/BundleArchive.h"

namespace rt {

class AssetBundle : public Object {
    RT_OBJECT(AssetBundle, Object, "rt.AssetBundle")
public:
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;
    ~AssetBundle() override;

    template <class V>
    void Reflect(V&) {}

    // Null and an error line when the file is missing, unreadable, not a bundle archive or of another crc.
    static AssetBundle* LoadFromFile(const std::string& path, uint32_t crc = 0);
    // The same check and read on a worker thread; the bundle is made when the request is polled done.
    static AssetBundleCreateRequest LoadFromFileAsync(std::string path, uint32_t crc = 0);
    static AssetBundle* LoadFromMemory(std::string bytes, std::string name, uint32_t crc = 0);
    // Makes the bundle for an archive that was already checked; null and an error line when a bundle of that
    // name is loaded. source names the file or address in messages.
    static AssetBundle* Create(std::shared_ptr<const BundleArchive> archive, std::string name,
                               const std::string& source);

    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    bool Contains(std::string_view name) const { return archive_->Find(name) != nullptr; }
    // Asset names in archive order.
    std::vector<std::string> GetAllAssetNames() const;

    template <class T>
    T* LoadAsset(std::string_view name) {
        return static_cast<T*>(LoadAsset(name, T::StaticType()));
    }
    Object* LoadAsset(std::string_view name, const TypeInfo& type);
    // Decompresses on a worker thread; the object is made when the request is polled done.
    template <class T>
    AssetBundleRequest LoadAssetAsync(std::string_view name) {
        return LoadAssetAsync(name, T::StaticType());
    }
    AssetBundleRequest LoadAssetAsync(std::string_view name, const TypeInfo& type);

    void Unload(bool unloadAllLoadedObjects);

    // A loader for data-asset entries of a type (and its subtypes) that are not plain data assets
    // (prefabs, scenes); it receives the asset name and the parsed entry. Registered while the token lives
    // (Release it to keep the loader for good); the first registered loader of a matching type serves.
    using Loader = std::function<Object*(std::string_view name, const Json& document)>;
    [[nodiscard]] static Subscription RegisterLoader(const TypeInfo& type, Loader loader);

    // For AssetBundleRequest: makes the object of an entry from its bytes (already read off the thread).
    Object* Materialize(const BundleArchive::Entry& entry, const std::string& bytes, const TypeInfo& type);
    // The object already made for this entry and type, if any.
    Object* Cached(const BundleArchive::Entry& entry, const TypeInfo& type) const;
    const std::shared_ptr<const BundleArchive>& Archive() const { return archive_; }

private:
    AssetBundle() = default;
    static bool AsText(const BundleArchive::Entry& entry, const TypeInfo& type);
    Object* ResolveReference(std::string_view name, const TypeInfo& type);
    void Track(const BundleArchive::Entry& entry, bool asText, Object* object);

    std::shared_ptr<const BundleArchive> archive_;
    std::map<std::pair<std::string, bool>, Ref<Object>> loaded_;  // (asset name, as text) -> object
    std::vector<std::string> loading_;                            // data assets being read, to refuse cycles
};

}  // namespace rt
