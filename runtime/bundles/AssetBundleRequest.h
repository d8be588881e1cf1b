// An asynchronous asset load from a bundle (AssetBundle::LoadAssetAsync). The entry is decompressed on a
// worker thread; polling the request on the main thread makes the object once the bytes are in. When the
// bundle is unloaded first, the request ends with no asset.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "Object.h"
#include "bundles/BundleArchive.h"

namespace rt {

class AssetBundle;

class AssetBundleRequest {
public:
    AssetBundleRequest() = default;  // an empty request: done, no asset
    AssetBundleRequest(AssetBundleRequest&&) noexcept = default;
    AssetBundleRequest& operator=(AssetBundleRequest&&) noexcept = default;

    // Polling advances the request; main thread.
    bool isDone();
    float progress() { return isDone() ? 1.0f : 0.0f; }
    // The asset once done; null before, and when the bundle holds nothing of that name and type.
    Object* asset();
    template <class T>
    T* assetAs() {
        return dynamic_cast<T*>(asset());
    }

private:
    friend class AssetBundle;
    struct Bytes {
        bool ok = false;
        std::string bytes;
        std::string error;
    };
    void Finish(Object* object);

    Ref<AssetBundle> bundle_;
    std::shared_ptr<const BundleArchive> archive_;  // keeps the entry valid while the job runs
    const BundleArchive::Entry* entry_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::future<Bytes> job_;
    bool done_ = true;
    Ref<Object> asset_;
};

}  // namespace rt
