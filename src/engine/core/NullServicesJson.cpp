// The JSON members of this folder's null services: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "engine/core/NullAnalyticsEventsManager.h"
#include "engine/core/NullAssetBundleManager.h"
#include "engine/core/NullAudioManager.h"
#include "engine/core/NullCheatCardManager.h"
#include "engine/core/NullContextManager.h"
#include "engine/core/NullInputManager.h"
#include "engine/core/NullLocalizationManager.h"
#include "engine/core/NullLogger.h"
#include "engine/core/NullNetworkingManager.h"
#include "engine/core/NullPlayerResourcesManager.h"
#include "engine/core/NullSkeletonManager.h"
#include "engine/core/NullSoundsManager.h"
#include "engine/core/NullStoreManager.h"
#include "engine/core/NullTutorialManager.h"

// Expands RT_OBJECT_JSON once for each of the fourteen null services included above, which gathers
// their JSON members in this one translation unit. A further service of this kind needs both its
// include and its line here, or uses of its declared JSON members find no definition at link time.
// Names are fully qualified because the list stands at global scope; NullStoreManager carries no
// namespace since it is declared there itself.
RT_OBJECT_JSON(CobbalEngine::Core::NullAnalyticsEventsManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullAssetBundleManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullAudioManager)
RT_OBJECT_JSON(NullCheatCardManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullContextManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullInputManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullLocalizationManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullLogger)
RT_OBJECT_JSON(CobbalEngine::Core::NullNetworkingManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullPlayerResourcesManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullSkeletonManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullSoundsManager)
RT_OBJECT_JSON(NullStoreManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullTutorialManager)
