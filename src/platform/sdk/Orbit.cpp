#include "Orbit.h"

namespace orbit {
namespace {
bool& Initialized() {
    static bool initialized = false;
    return initialized;
}
}  // namespace

bool Orbit::IsInitialized() {
    return Initialized();
}

void Orbit::SetInitialized(bool initialized) {
    Initialized() = initialized;
}

}  // namespace orbit
