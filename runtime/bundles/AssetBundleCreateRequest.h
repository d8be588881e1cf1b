// An asynchronous bundle load from a file (AssetBundle::LoadFromFileAsync): the file is read, its crc and
// archive checked on a worker thread; polling the request on the main thread makes the bundle once that is
// done. A refused file ends the request with no bundle and the reason in error().
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "Object.h"

namespace rt {

class AssetBundle;
class BundleArchive;

class AssetBundleCreateRequest {
public:
    AssetBundleCreateRequest() = default;  // an empty request: done, no bundle
    AssetBundleCreateRequest(AssetBundleCreateRequest&&) noexcept = default;
    AssetBundleCreateRequest& operator=(AssetBundleCreateRequest&&) noexcept = default;

    // Polling advances the request; main thread.
    bool isDone();
    float progress() { return isDone() ? 1.0f : 0.0f; }
    // The bundle once done; null before and when the load was refused.
    AssetBundle* assetBundle();
    // Why the load was refused; empty otherwise.
    const std::string& error();

private:
    friend class AssetBundle;
    struct Opened {
        std::shared_ptr<BundleArchive> archive;
        std::string error;
    };

    std::string path_;
    std::string name_;
    std::future<Opened> job_;
    bool done_ = true;
    Ref<AssetBundle> bundle_;
    std::string error_;
};

}  // namespace rt
