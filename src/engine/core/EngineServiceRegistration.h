// Load-time registration of the engine's service interfaces: the null services, the loggers and their
// creation functions. Called by RegisterEngineCoreTypes.
#pragma once

namespace CobbalEngine::Core {

void RegisterEngineServiceTypes();

}  // namespace CobbalEngine::Core
