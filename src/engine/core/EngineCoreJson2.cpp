// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "engine/core/NullLogger.h"
#include "engine/core/NullNetworkingManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/NullSkeletonManager.h"
#include "engine/core/NullSoundsManager.h"
#include "engine/core/NullStoreManager.h"
#include "engine/core/NullTutorialManager.h"
#include "engine/core/ObjectDestroyed.h"
#include "engine/core/RepositionOnPlatform.h"
#include "engine/core/ServicesManager.h"
#include "engine/core/SetUINavigationOnPlatform.h"
#include "engine/core/SingletonManager.h"
#include "engine/core/Threading.h"
#include "engine/core/UpgradesData.h"
#include "engine/core/VersionNumber.h"

// The same macro for the null services listed here and for the types after them. NullStoreManager,
// ObjectDestroyed and UpgradesData are global types and so take no namespace; the rest are named
// through CobbalEngine::Core. When a type moves into or out of the namespace, its line has to
// follow, or the name no longer resolves. A type added here also needs its header among the
// includes, since a forward declaration is not enough to define members.
RT_OBJECT_JSON(CobbalEngine::Core::NullLogger)
RT_OBJECT_JSON(CobbalEngine::Core::NullNetworkingManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullPlayerResourcesManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullSkeletonManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullSoundsManager)
RT_OBJECT_JSON(NullStoreManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullTutorialManager)
RT_OBJECT_JSON(ObjectDestroyed)
RT_OBJECT_JSON(CobbalEngine::Core::RepositionOnPlatform)
RT_OBJECT_JSON(CobbalEngine::Core::ServicesManager)
RT_OBJECT_JSON(CobbalEngine::Core::SetUINavigationOnPlatform)
RT_OBJECT_JSON(CobbalEngine::Core::SingletonManager)
RT_OBJECT_JSON(CobbalEngine::Core::Threading)
RT_OBJECT_JSON(UpgradesData)
RT_OBJECT_JSON(CobbalEngine::Core::VersionNumber)
