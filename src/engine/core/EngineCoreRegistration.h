// Load-time registration of the engine core: its reflected types, singletons and execution orders.
// Called once from start-up, before the first scene; calling it again does nothing.
#pragma once

namespace CobbalEngine::Core {

void RegisterEngineCoreTypes();

}  // namespace CobbalEngine::Core
