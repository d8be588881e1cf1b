// SkeletonManager: the ISkeletonManager service: the configured skeletal-animation data assets by name.
// Each asset starts reading its data when the service initialises, quietly. A name used twice keeps its
// first asset (logged).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/ISkeletonManager.h"
#include "engine/core/ScriptableService.h"
#include "skeleton/SkeletonDataAsset.h"

class SkeletonManager
    : public CobbalEngine::Core::ScriptableService<SkeletonManager, CobbalEngine::Core::ISkeletonManager> {
    RT_OBJECT(SkeletonManager, CobbalEngine::Core::BaseScriptableService, "SkeletonManager")
public:
    std::vector<rt::Ref<rt::SkeletonDataAsset>> _skeletonDataAssets;

    void OnInitialize() override;
    rt::SkeletonDataAsset* GetSkeleton(std::string_view skeletonName) override;

    template <class V>
    void Reflect(V& v) {
        BaseScriptableService::Reflect(v);
        v("_skeletonDataAssets", _skeletonDataAssets);
    }

private:
    std::map<std::string, rt::Ref<rt::SkeletonDataAsset>, std::less<>> _skeletonDataAssetsDictionary;
};
