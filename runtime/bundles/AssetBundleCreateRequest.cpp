/*
 * Polls a worker's future without blocking and, once it is ready, creates the bundle on the
 * polling thread; the other getters go through isDone.
 */
#include "bundles/AssetBundleCreateRequest.h"

#include <chrono>

#include <fmt/format.h>

#include "Log.h"
#include "bundles/AssetBundle.h"

namespace rt {

bool AssetBundleCreateRequest::isDone() {
    if (done_) return true;
    if (job_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // get() empties the future, so done_ is set right after it to keep later polls away from job_.
    Opened opened = job_.get();
    done_ = true;
    if (!opened.archive) {
        error_ = opened.error;
        Log::Error(fmt::format("AssetBundle: {}: {}", path_, error_));
        return true;
    }
    bundle_.Reset(AssetBundle::Create(std::move(opened.archive), name_, path_));
    if (!bundle_) error_ = fmt::format("a bundle named \"{}\" is already loaded", name_);
    return true;
}

AssetBundle* AssetBundleCreateRequest::assetBundle() {
    return isDone() ? bundle_.Get() : nullptr;
}

const std::string& AssetBundleCreateRequest::error() {
    isDone();
    return error_;
}

}  // namespace rt
