// Registers the platform SDK binding's engine types (the host component and its configuration asset).
// Until the platform-services group starts the SDK itself, the first scene loaded starts it through the host
// with auto pump, so a running client initialises the SDK once. Call at start-up; later calls do nothing.
#pragma once

namespace orbit {

void RegisterPlatformSdkTypes();

}  // namespace orbit
