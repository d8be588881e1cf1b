/*
 * Hands the static type descriptions of the content records to the type registry in one pass,
 * guarded so that concurrent callers wait until the first has finished.
 */
#include "gamedata/ContentDataRegistration.h"

#include <mutex>

#include "TypeInfo.h"
#include "gamedata/FogInfo.h"
#include "gamedata/GameVariables.h"
#include "gamedata/ObjectConfigKinds.h"
#include "gamedata/OwnedRenderAssets.h"
#include "gamedata/StoreData.h"
#include "gamedata/UIEditableDataManager.h"

void RegisterContentDataTypes() {
    static std::once_flag once;
    // If a registration throws, the flag stays unset and the next call runs the whole list again
    // from its start.
    std::call_once(once, [] {
        // A new content type needs a line here as well as its RT_OBJECT_JSON line in
        // ContentDataJson.cpp.
        for (const rt::TypeInfo* type : {
                 &ObjectConfig::StaticType(),
                 &PlayerConfig::StaticType(),
                 &ProjectileConfig::StaticType(),
                 &PlatformConfig::StaticType(),
                 &WallConfig::StaticType(),
                 &TrapConfig::StaticType(),
                 &TrapNoAggroConfig::StaticType(),
                 &SwitchConfig::StaticType(),
                 &NpcConfig::StaticType(),
                 &CollectibleConfig::StaticType(),
                 &DefaultConfig::StaticType(),
                 &ComponentConfig::StaticType(),
                 &ArmorConfig::StaticType(),
                 &FogInfo::StaticType(),
                 &GameVariables::StaticType(),
                 &StoreData::StaticType(),
                 &UIEditableDataManager::StaticType(),
                 &OwnedRenderAssets::StaticType(),
             })
            rt::TypeRegistry::Register(*type);
    });
}
