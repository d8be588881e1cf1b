#include "platform/sdk/PlatformSdkRegistration.h"

#include <mutex>
#include <utility>

#include "Log.h"
#include "SceneManager.h"
#include "TypeInfo.h"
#include "platform/sdk/Orbit.h"
#include "platform/sdk/OrbitExceptions.h"
#include "platform/sdk/SdkTitleStorageBackend.h"
#include "platform/sdk/TvkHost.h"
#include "platform/sdk/TvkHostConfig.h"

namespace orbit {

void RegisterPlatformSdkTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        rt::TypeRegistry::Register(TvkHost::StaticType());
        rt::TypeRegistry::Register(TvkHostConfig::StaticType());
        rt::SceneManager::SceneLoaded()
            .Subscribe([](rt::Scene, rt::LoadSceneMode) {
                static bool started = false;
                if (std::exchange(started, true)) return;
                if (!Orbit::IsInitialized()) {
                    try {
                        TvkHost::Instance()->Initialize(Language::ENGLISH, true);
                    } catch (const SdkException& e) {
                        rt::Log::Exception(std::string("[orbit] The platform SDK could not start: ") + e.what());
                        return;
                    }
                }
                ITitleStorageBackend::SetCurrent(&SdkTitleStorageBackend::Instance());
            })
            .Release();
    });
}

}  // namespace orbit
