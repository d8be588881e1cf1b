// The asset bundles of each context: variants, loading per context, unloading, and load times.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "IUpdatable.h"

namespace CobbalEngine::Core {

class IAssetBundleManager : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.IAssetBundleManager")
public:
    virtual void SetVariant(std::string_view variant) = 0;
    virtual void RemoveVariant(std::string_view variant) = 0;
    virtual void LoadBundlesForContext(std::string_view context) = 0;
    virtual void UnloadCurrentContextWhenNewContextChangeCompleted() = 0;
    virtual int32_t GetLoadingOperationsForContext(std::string_view context) = 0;
    virtual bool isDownloadingFinished() const = 0;
    virtual void UnloadAllBundles() = 0;
    // Milliseconds per bundle name; null when nothing was measured.
    virtual const std::map<std::string, int64_t>* GetAssetBundlesLoadingTime() = 0;
};

}  // namespace CobbalEngine::Core
