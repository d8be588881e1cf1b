#include "ClientRegistration.h"

#include "content/bundles/ContentBundlesRegistration.h"
#include "engine/core/EngineCoreRegistration.h"
#include "net/NetRegistration.h"

namespace ProjectVantor {

void RegisterClientTypes() {
    CobbalEngine::Core::RegisterEngineCoreTypes();
    Kyr::Mobile::RegisterNetTypes();
    CobbalEngine::AssetBundles::RegisterContentBundleTypes();
}

}  // namespace ProjectVantor
