// The JSON members of this folder's engine types: their headers only declare them, so that naming a
// type compiles none of the JSON library.
#include "Reflection.h"
#include "gamedata/FogInfo.h"
#include "gamedata/GameVariables.h"
#include "gamedata/ObjectConfig.h"
#include "gamedata/ObjectConfigKinds.h"
#include "gamedata/OwnedRenderAssets.h"
#include "gamedata/StoreData.h"
#include "gamedata/UIEditableDataManager.h"

RT_OBJECT_JSON(FogInfo)
RT_OBJECT_JSON(GameVariables)
RT_OBJECT_JSON(ObjectConfig)
RT_OBJECT_JSON(PlayerConfig)
RT_OBJECT_JSON(ProjectileConfig)
RT_OBJECT_JSON(PlatformConfig)
RT_OBJECT_JSON(WallConfig)
RT_OBJECT_JSON(TrapConfig)
RT_OBJECT_JSON(TrapNoAggroConfig)
RT_OBJECT_JSON(SwitchConfig)
RT_OBJECT_JSON(NpcConfig)
RT_OBJECT_JSON(CollectibleConfig)
RT_OBJECT_JSON(DefaultConfig)
RT_OBJECT_JSON(ComponentConfig)
RT_OBJECT_JSON(ArmorConfig)
RT_OBJECT_JSON(OwnedRenderAssets)
RT_OBJECT_JSON(StoreData)
RT_OBJECT_JSON(UIEditableDataManager)
