// Start-up registration of every subsystem: types, service creation functions, singleton accessors and
// execution orders. The client calls it once, before the first scene; calling it again does nothing.
#pragma once

namespace ProjectVantor {

void RegisterClientTypes();

}  // namespace ProjectVantor
