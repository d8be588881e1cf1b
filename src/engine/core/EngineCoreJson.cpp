// The JSON members of this folder's engine types: their headers only declare them, so that naming a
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
#include "engine/core/NullAnalyticsEventsManager.h"
#include "engine/core/NullAssetBundleManager.h"
#include "engine/core/NullAudioManager.h"
#include "engine/core/NullCheatCardManager.h"
#include "engine/core/NullContextManager.h"
#include "engine/core/NullInputManager.h"
#include "engine/core/NullLocalizationManager.h"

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
RT_OBJECT_JSON(CobbalEngine::Core::NullAnalyticsEventsManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullAssetBundleManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullAudioManager)
RT_OBJECT_JSON(NullCheatCardManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullContextManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullInputManager)
RT_OBJECT_JSON(CobbalEngine::Core::NullLocalizationManager)
