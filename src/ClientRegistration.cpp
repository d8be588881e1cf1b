#include "ClientRegistration.h"

#include "cardmodel/CardModelRegistration.h"
#include "content/ContentAssetRegistration.h"
#include "content/bundles/ContentBundlesRegistration.h"
#include "content/data/ContentDataRegistration.h"
#include "engine/core/EngineCoreRegistration.h"
#include "lobby/resources/LobbyResourcesRegistration.h"
#include "net/NetRegistration.h"

namespace ProjectVantor {

void RegisterClientTypes() {
    CobbalEngine::Core::RegisterEngineCoreTypes();
    Kyr::Mobile::RegisterNetTypes();
    ::RegisterContentDataTypes();
    ProjectVantor::CardModel::RegisterCardModelTypes();
    CobbalEngine::AssetBundles::RegisterContentBundleTypes();
    RegisterContentAssetTypes();
    ::RegisterLobbyResourcesTypes();
}

}  // namespace ProjectVantor
