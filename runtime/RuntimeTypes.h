// The runtime's own registration file: every engine type that documents may name by "$type".
#pragma once

namespace rt {

// Registers the runtime's types with the TypeRegistry; harmless to call again.
void RegisterRuntimeTypes();

}  // namespace rt
