/*
 * Loads skeleton data on demand and keeps either the result or the fact that it was refused. The
 * generation rises on each load and each Clear, which lets holders notice that their data is gone.
 */
#include "SkeletonDataAsset.h"

#include <fmt/format.h>

#include "Log.h"
#include "SkeletonJson.h"

namespace rt {

void SkeletonDataAsset::SetSkeletonJson(TextAsset* json) {
    skeletonJSON_.Reset(json);
    Clear();
}

void SkeletonDataAsset::Clear() {
    data_.reset();
    refused_ = false;
    ++generation_;
}

const SkeletonData* SkeletonDataAsset::GetSkeletonData(bool quiet) {
    if (data_) return data_.get();
    TextAsset* json = skeletonJSON_.Get();
    if (!json) {
        if (!quiet) Log::Error(fmt::format("SkeletonDataAsset {}: no skeleton file", GetName()));
        return nullptr;
    }
    // Without this flag, every call would parse a bad file again.
    if (refused_) return nullptr;
    std::string error;
    data_ = SkeletonJson::Read(json->text(), &error);
    if (!data_) {
        refused_ = true;
        if (!quiet)
            Log::Error(fmt::format("SkeletonDataAsset {}: {}: {}", GetName(), json->GetName(), error));
        return nullptr;
    }
    // From a fresh asset, loading moves the generation from 1 to 2, and Clear then moves it to 3.
    ++generation_;
    return data_.get();
}

}  // namespace rt
