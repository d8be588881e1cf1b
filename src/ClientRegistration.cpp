#include "ClientRegistration.h"

#include "cardmodel/CardModelRegistration.h"
#include "content/ContentAssetRegistration.h"
#include "content/bundles/ContentBundlesRegistration.h"
#include "content/data/ContentDataRegistration.h"
#include "engine/core/EngineCoreRegistration.h"
#include "net/NetRegistration.h"
#include "platform/sdk/PlatformSdkRegistration.h"

namespace ProjectVantor {

void RegisterClientTypes() {
    CobbalEngine::Core::RegisterEngineCoreTypes();
    Kyr::Mobile::RegisterNetTypes();
    ::RegisterContentDataTypes();
    ProjectVantor::CardModel::RegisterCardModelTypes();
    CobbalEngine::AssetBundles::RegisterContentBundleTypes();
    RegisterContentAssetTypes();
    orbit::RegisterPlatformSdkTypes();
}

}  // namespace ProjectVantor
