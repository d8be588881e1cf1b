// Load-time registration of the engine's service interfaces and helpers: the null services, the loggers
// and their creation functions, and the engine layer's configuration assets. Called by
// RegisterEngineCoreTypes.
#pragma once

namespace CobbalEngine::Core {

void RegisterEngineServiceTypes();

}  // namespace CobbalEngine::Core
