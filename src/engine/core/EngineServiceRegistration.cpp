/*
 * Registers the null services, a few helper and configuration types and the three loggers, then
 * tells the engine how each logger is obtained. The types go in before the logger functions.
 */
#include "EngineServiceRegistration.h"

#include "InnerScriptableObject.h"
#include "NullAnalyticsEventsManager.h"
#include "NullAssetBundleManager.h"
#include "NullAudioManager.h"
#include "NullCheatCardManager.h"
#include "NullInputManager.h"
#include "NullLocalizationManager.h"
#include "NullLogger.h"
#include "NullNetworkingManager.h"
#include "NullPlayerResourcesManager.h"
#include "NullSkeletonManager.h"
#include "NullSoundsManager.h"
#include "NullStoreManager.h"
#include "NullTutorialManager.h"
#include "ObjectDestroyed.h"
#include "TypeInfo.h"
#include "engine/debugging/ColoredLogger.h"
#include "engine/debugging/DefaultLogger.h"
#include "engine/debugging/FilteredLogger.h"
#include "engine/utils/FlagsConfig.h"
#include "engine/utils/TileTypeKeyword.h"

namespace CobbalEngine::Core {

// There is no once flag here: each call goes through all the registrations again, so the single
// run depends on RegisterEngineCoreTypes calling it inside its own call_once. A direct call from
// elsewhere would bypass that guard.
void RegisterEngineServiceTypes() {
    // Addresses are listed so that the loop passes on the static TypeInfo objects themselves
    // rather than copies.
    for (const rt::TypeInfo* type : {
             &NullAssetBundleManager::StaticType(),
             &NullLocalizationManager::StaticType(),
             &NullSoundsManager::StaticType(),
             &NullSkeletonManager::StaticType(),
             &NullAudioManager::StaticType(),
             &NullTutorialManager::StaticType(),
             &NullAnalyticsEventsManager::StaticType(),
             &NullInputManager::StaticType(),
             &NullLogger::StaticType(),
             &NullStoreManager::StaticType(),
             &NullCheatCardManager::StaticType(),
             &NullNetworkingManager::StaticType(),
             &NullPlayerResourcesManager::StaticType(),
             &InnerScriptableObject::StaticType(),
             &ObjectDestroyed::StaticType(),
             &FlagsConfig::StaticType(),
             &KeywordsConfig::StaticType(),
         })
        rt::TypeRegistry::Register(*type);

    rt::TypeRegistry::Register(Debugging::DefaultLogger::StaticType());
    rt::TypeRegistry::Register(Debugging::ColoredLogger::StaticType());
    rt::TypeRegistry::Register(Debugging::FilteredLogger::StaticType());
    // DefaultLogger is the one registered as the default, and through a create function. The
    // coloured and filtered loggers use load functions and pass no default flag, so they do not
    // claim that place here.
    Debugging::DefaultLogger::RegisterCreate(/*asDefault=*/true);
    Debugging::ColoredLogger::RegisterLoad();
    Debugging::FilteredLogger::RegisterLoad();
}

}  // namespace CobbalEngine::Core
