#include "ClientRegistration.h"

#include "engine/core/EngineCoreRegistration.h"
#include "net/NetRegistration.h"

namespace ProjectVantor {

void RegisterClientTypes() {
    CobbalEngine::Core::RegisterEngineCoreTypes();
    Kyr::Mobile::RegisterNetTypes();
}

}  // namespace ProjectVantor
