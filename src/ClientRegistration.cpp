#include "ClientRegistration.h"

#include "engine/core/EngineCoreRegistration.h"

namespace ProjectVantor {

void RegisterClientTypes() { CobbalEngine::Core::RegisterEngineCoreTypes(); }

}  // namespace ProjectVantor
