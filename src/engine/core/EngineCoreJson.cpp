// The JSON members of this folder's engine types other than the null services: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "engine/core/BaseScriptableService.h"
#include "engine/core/BaseScriptableSingleton.h"
#include "engine/core/BootManager.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/DelayedActionPool.h"
#include "engine/core/DestroyOnPlatform.h"
#include "engine/core/DisableOnPlatform.h"
#include "engine/core/DoOnPlatform.h"
#include "engine/core/Flags.h"
#include "engine/core/Global.h"
#include "engine/core/InitializeService.h"
#include "engine/core/InnerScriptableObject.h"
#include "engine/core/NamedMonoBehaviour.h"
#include "engine/core/ObjectDestroyed.h"
#include "engine/core/RepositionOnPlatform.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/SetUINavigationOnPlatform.h"
#include "engine/core/SingletonManager.h"
#include "engine/core/Threading.h"
#include "engine/core/UpgradesData.h"
#include "engine/core/VersionNumber.h"

// Each line supplies the definitions for one type. The macro is used at global scope, so the types
// of CobbalEngine::Core carry their namespace, while InnerScriptableObject, ObjectDestroyed and
// UpgradesData live outside it and are named bare. The headers included above make each type
// complete at this point. A type that declares these members but has no definition in the program
// still compiles; the failure shows only at link time, where something refers to them. The lines
// follow the order of the type names, and nothing here depends on that order.
RT_OBJECT_JSON(CobbalEngine::Core::BaseScriptableService)
RT_OBJECT_JSON(CobbalEngine::Core::BaseScriptableSingleton)
RT_OBJECT_JSON(CobbalEngine::Core::BootManager)
RT_OBJECT_JSON(CobbalEngine::Core::CoroutineManager)
RT_OBJECT_JSON(CobbalEngine::Core::DelayedActionPool)
RT_OBJECT_JSON(CobbalEngine::Core::DestroyOnPlatform)
RT_OBJECT_JSON(CobbalEngine::Core::DisableOnPlatform)
RT_OBJECT_JSON(CobbalEngine::Core::DoOnPlatform)
RT_OBJECT_JSON(CobbalEngine::Core::Flags)
RT_OBJECT_JSON(CobbalEngine::Core::Global)
RT_OBJECT_JSON(CobbalEngine::Core::InitializeService)
RT_OBJECT_JSON(InnerScriptableObject)
RT_OBJECT_JSON(CobbalEngine::Core::NamedMonoBehaviour)
RT_OBJECT_JSON(ObjectDestroyed)
RT_OBJECT_JSON(CobbalEngine::Core::RepositionOnPlatform)
RT_OBJECT_JSON(CobbalEngine::Core::ServicesManager)
RT_OBJECT_JSON(CobbalEngine::Core::SetUINavigationOnPlatform)
RT_OBJECT_JSON(CobbalEngine::Core::SingletonManager)
RT_OBJECT_JSON(CobbalEngine::Core::Threading)
RT_OBJECT_JSON(UpgradesData)
RT_OBJECT_JSON(CobbalEngine::Core::VersionNumber)
