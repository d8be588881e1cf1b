// Load-time registration of the scheduling, events, tasks, pools and rule assets of the engine layer: their
// reflected types, the accessors of the three per-frame singletons, the event bus and pool manager services.
// Called once by RegisterEngineCoreTypes; calling it again does nothing. When the application is already
// running it also creates the main-thread queue, so that work dispatched from other threads is drained from
// the first frame on.
#pragma once

namespace CobbalEngine::Core {

void RegisterEngineSchedulingTypes();

}  // namespace CobbalEngine::Core
