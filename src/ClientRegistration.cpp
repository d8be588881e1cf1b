#include "ClientRegistration.h"

#include "cardmodel/CardModelRegistration.h"
#include "content/bundles/ContentBundlesRegistration.h"
#include "engine/core/EngineCoreRegistration.h"
#include "net/NetRegistration.h"

namespace ProjectVantor {

void RegisterClientTypes() {
    CobbalEngine::Core::RegisterEngineCoreTypes();
    Kyr::Mobile::RegisterNetTypes();
    ProjectVantor::CardModel::RegisterCardModelTypes();
    CobbalEngine::AssetBundles::RegisterContentBundleTypes();
}

}  // namespace ProjectVantor
