/*
 * Hands the type descriptors of the content data assets to the type registry in one guarded pass
 * over a fixed list.
 */
#include "content/data/ContentDataRegistration.h"

#include <mutex>

#include "TypeInfo.h"
#include "content/data/FogInfo.h"
#include "content/data/GameVariables.h"
#include "content/data/ObjectConfigKinds.h"
#include "content/data/OwnedRenderAssets.h"
#include "content/data/StoreData.h"
#include "content/data/UIEditableDataManager.h"

void RegisterContentDataTypes() {
    static std::once_flag once;
    // A second thread arriving here waits for the first, so the whole list is registered when the
    // call returns.
    std::call_once(once, [] {
        // The list holds pointers because an initializer list cannot hold references. A new type
        // needs its own entry here to be registered by this function.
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
