/*
 * Registers the bundle manager's type and its create method on the first call; the once flag makes
 * later calls do nothing.
 */
#include "content/bundles/ContentBundlesRegistration.h"

#include <mutex>

#include "TypeInfo.h"
#include "content/bundles/AssetBundleManager.h"

namespace CobbalEngine::AssetBundles {

void RegisterContentBundleTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        rt::TypeRegistry::Register(AssetBundleManager::StaticType());
        AssetBundleManager::RegisterCreateMethod();
    });
}

}  // namespace CobbalEngine::AssetBundles
