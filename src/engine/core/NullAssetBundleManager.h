// The bundle service that serves when none is configured: no bundle loads, no download ever finishes.
#pragma once

#include "IAssetBundleManager.h"
#include "ScriptableService.h"

class AssetBundleMap;

namespace CobbalEngine::Core {

class NullAssetBundleManager : public ScriptableService<NullAssetBundleManager, IAssetBundleManager> {
    RT_OBJECT(NullAssetBundleManager, BaseScriptableService, "CobbalEngine.Core.NullAssetBundleManager")
public:
    void SetVariant(std::string_view) override {}
    void RemoveVariant(std::string_view) override {}
    void LoadBundlesForContext(std::string_view) override {}
    void UnloadCurrentContextWhenNewContextChangeCompleted() override {}
    int32_t GetLoadingOperationsForContext(std::string_view) override { return 0; }
    bool isDownloadingFinished() const override { return false; }
    void UnloadAllBundles() override {}
    const std::map<std::string, int64_t>* GetAssetBundlesLoadingTime() override { return nullptr; }

    // Beside the interface, as the bundle manager offers them.
    AssetBundleMap* GetAssetBundleMap() const { return nullptr; }
    void UnloadBundlesForContext(std::string_view) {}
    template <class T>
    T* LoadAsset(std::string_view assetPath) {
        return nullptr;
    }
    template <class T>
    T* LoadAssetFromBundle(std::string_view bundleName, std::string_view assetName) {
        return nullptr;
    }
};

}  // namespace CobbalEngine::Core
