// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "engine/pooling/IObjectPool.h"
#include "engine/pooling/IPooledObject.h"
#include "engine/pooling/ObjectPoolManager.h"
#include "engine/pooling/PoolSetting.h"
#include "engine/pooling/ScenePools.h"

RT_OBJECT_JSON(CobbalEngine::Pooling::IObjectPool)
RT_OBJECT_JSON(CobbalEngine::Pooling::IPooledObject)
RT_OBJECT_JSON(CobbalEngine::Pooling::ObjectPoolManager)
RT_OBJECT_JSON(CobbalEngine::Pooling::PoolSetting)
RT_OBJECT_JSON(CobbalEngine::Pooling::ScenePools)
