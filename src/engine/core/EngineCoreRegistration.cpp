/*
 * Enters the core types in the type registry, sets the update order of the two managers, then runs
 * the scheduling and service registrations. Everything happens inside one std::call_once, so a
 * second caller waits for a running registration to finish and then returns without repeating it.
 */
#include "EngineCoreRegistration.h"

#include <mutex>

#include "BootManager.h"
#include "DestroyOnPlatform.h"
#include "DisableOnPlatform.h"
#include "EngineSchedulingRegistration.h"
#include "EngineServiceRegistration.h"
#include "ExecutionOrder.h"
#include "Flags.h"
#include "Global.h"
#include "InitializeService.h"
#include "NullContextManager.h"
#include "RepositionOnPlatform.h"
#include "ServicesManager.h"
#include "SetUINavigationOnPlatform.h"
#include "SingletonManager.h"
#include "TypeInfo.h"
#include "VersionNumber.h"

namespace CobbalEngine::Core {

void RegisterEngineCoreTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        rt::TypeRegistry::Register(BaseScriptableService::StaticType());
        rt::TypeRegistry::Register(BaseScriptableSingleton::StaticType());
        rt::TypeRegistry::Register(NamedMonoBehaviour::StaticType());
        rt::TypeRegistry::Register(ServicesManager::StaticType());
        rt::TypeRegistry::Register(SingletonManager::StaticType());
        rt::TypeRegistry::Register(InitializeService::StaticType());
        rt::TypeRegistry::Register(Global::StaticType());
        rt::TypeRegistry::Register(BootManager::StaticType());
        rt::TypeRegistry::Register(NullContextManager::StaticType());
        // The list holds pointers because an initializer list cannot hold references and would
        // otherwise copy each TypeInfo.
        for (const rt::TypeInfo* type :
             {&DoOnPlatform::StaticType(), &DisableOnPlatform::StaticType(), &DestroyOnPlatform::StaticType(),
              &RepositionOnPlatform::StaticType(), &SetUINavigationOnPlatform::StaticType(),
              &VersionNumber::StaticType(), &Flags::StaticType()})
            rt::TypeRegistry::Register(*type);
        // The managers run before the scene's own components each frame.
        rt::ExecutionOrder::Set<SingletonManager>(-200);
        // The lower number runs first: singletons at -200, then services at -100, then components
        // left at the default order.
        rt::ExecutionOrder::Set<ServicesManager>(-100);
        Global::RegisterResolveInstance();
        // This call keeps a once flag of its own, separate from the one held here, so nesting the
        // two does not deadlock.
        RegisterEngineSchedulingTypes();
        // This one has no guard of its own and relies on the enclosing call_once to run a single
        // time.
        RegisterEngineServiceTypes();
    });
}

}  // namespace CobbalEngine::Core
