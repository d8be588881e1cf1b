/*
 * Indexes the configured assets by name when the service initialises; GetSkeleton only reads that
 * index, so it finds nothing before then.
 */
#include "SkeletonManager.h"

#include "Log.h"

void SkeletonManager::OnInitialize() {
    _skeletonDataAssetsDictionary.clear();
    for (const auto& ref : _skeletonDataAssets) {
        rt::SkeletonDataAsset* asset = ref.Get();
        if (!asset) continue;
        asset->GetSkeletonData(true);
        // emplace leaves an existing entry alone and returns false in second, which is how a
        // repeated name shows.
        if (!_skeletonDataAssetsDictionary.emplace(asset->GetName(), ref).second)
            rt::Log::Error("[SkeletonManager] The skeleton name " + asset->GetName() +
                           " is used twice; the first asset is kept");
    }
}

rt::SkeletonDataAsset* SkeletonManager::GetSkeleton(std::string_view skeletonName) {
    auto it = _skeletonDataAssetsDictionary.find(skeletonName);
    return it == _skeletonDataAssetsDictionary.end() ? nullptr : it->second.Get();
}
