/*
 * Turns bytes read by a worker into an asset on the first poll that finds them ready; later polls
 * return the stored outcome.
 */
#include "bundles/AssetBundleRequest.h"

#include <chrono>

#include <fmt/format.h>

#include "Log.h"
#include "bundles/AssetBundle.h"

namespace rt {

bool AssetBundleRequest::isDone() {
    if (done_) return true;
    if (job_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Bytes read = job_.get();
    AssetBundle* bundle = bundle_.Get();
    if (!bundle) {
        Finish(nullptr);
    } else if (!read.ok) {
        Log::Error(fmt::format("AssetBundle {}: {}: {}", bundle->GetName(), entry_->entryName, read.error));
        Finish(nullptr);
    } else {
        Finish(bundle->Materialize(*entry_, read.bytes, *type_));
    }
    return true;
}

Object* AssetBundleRequest::asset() {
    return isDone() ? asset_.Get() : nullptr;
}

// Drops the archive and the entry pointer together, since the entry lives inside the archive. A
// null object still ends the request.
void AssetBundleRequest::Finish(Object* object) {
    asset_.Reset(object);
    done_ = true;
    archive_.reset();
    entry_ = nullptr;
}

}  // namespace rt
