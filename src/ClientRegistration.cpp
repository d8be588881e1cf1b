#include "ClientRegistration.h"

#include "content/ContentAssetRegistration.h"
#include "engine/core/EngineCoreRegistration.h"
#include "net/NetRegistration.h"

namespace ProjectVantor {

void RegisterClientTypes() {
    CobbalEngine::Core::RegisterEngineCoreTypes();
    Kyr::Mobile::RegisterNetTypes();
    RegisterContentAssetTypes();
}

}  // namespace ProjectVantor
