#include "ContentAssetRegistration.h"

#include <mutex>

#include "TypeInfo.h"
#include "content/localization/FontOverride.h"
#include "content/localization/LocalizationManager.h"
#include "content/sound/SoundsManager.h"

namespace ProjectVantor {

void RegisterContentAssetTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const rt::TypeInfo* type : {
                 &FontOverride::StaticType(),
                 &LocalizationManager::StaticType(),
                 &SoundsManager::StaticType(),
             })
            rt::TypeRegistry::Register(*type);
        // The configured asset serves the interface whenever nothing else is registered for it.
        LocalizationManager::RegisterLoad(true);
        SoundsManager::RegisterLoad(true);
    });
}

}  // namespace ProjectVantor
