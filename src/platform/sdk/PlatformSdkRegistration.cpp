#include "platform/sdk/PlatformSdkRegistration.h"

#include <mutex>

#include "TypeInfo.h"
#include "platform/sdk/TvkHost.h"
#include "platform/sdk/TvkHostConfig.h"

namespace orbit {

// The SDK is started by the platform-services group's SDK controller when the group wakes.
void RegisterPlatformSdkTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        rt::TypeRegistry::Register(TvkHost::StaticType());
        rt::TypeRegistry::Register(TvkHostConfig::StaticType());
    });
}

}  // namespace orbit
