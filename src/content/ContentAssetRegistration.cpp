/*
 * Registers the content asset classes with the type registry, sets up field copying for localized
 * texts and hooks the content services into service creation. All of it runs in one pass, guarded
 * so that a second call does nothing.
 */
#include "ContentAssetRegistration.h"

#include <mutex>

#include "FieldCopy.h"
#include "TypeInfo.h"
#include "content/assets/CardAndHeroList.h"
#include "content/assets/LDData.h"
#include "content/assets/ResourcesAssetManager.h"
#include "content/assets/SkeletonManager.h"
#include "content/localization/FontOverride.h"
#include "content/localization/LocalizationManager.h"
#include "content/localization/LocalizeAudioSource.h"
#include "content/localization/LocalizeMeshTexture.h"
#include "content/localization/LocalizeRawImage.h"
#include "content/localization/LocalizeText.h"
#include "content/localization/LocalizedAudioGroup.h"
#include "content/localization/LocalizedTextureGroup.h"
#include "content/sound/SoundsManager.h"
#include "content/sound/WwiseGlobalTrigger.h"
#include "content/sound/WwiseParticlePlaySound.h"

namespace ProjectVantor {

void RegisterContentAssetTypes() {
    static std::once_flag once;
    // Callers that arrive while another thread is inside wait here until the registration is
    // complete. Were the lambda to throw, the flag would stay unset and the next call would run it
    // again.
    std::call_once(once, [] {
        // The registry finds a class by its type name. The list holds the addresses of the static
        // type records, so no record is copied here.
        for (const rt::TypeInfo* type : {
                 &FontOverride::StaticType(),
                 &LocalizationManager::StaticType(),
                 &SoundsManager::StaticType(),
                 &WwiseGlobalTrigger::StaticType(),
                 &WwiseParticlePlaySound::StaticType(),
                 &ResourcesAssetManager::StaticType(),
                 &SkeletonManager::StaticType(),
                 &CardAndHeroList::StaticType(),
                 &LDData::StaticType(),
                 &LocalizedTextureGroup::StaticType(),
                 &LocalizedAudioGroup::StaticType(),
                 &LocalizeText::StaticType(),
                 &LocalizeRawImage::StaticType(),
                 &LocalizeMeshTexture::StaticType(),
                 &LocalizeAudioSource::StaticType(),
             })
            rt::TypeRegistry::Register(*type);
        // Copied with every card tile and text template.
        rt::RegisterFieldCopy<LocalizeText>();
        // The configured asset serves the interface whenever nothing else is registered for it.
        LocalizationManager::RegisterLoad(true);
        SoundsManager::RegisterLoad(true);
        // Served only where a service configuration lists them.
        ResourcesAssetManager::RegisterCreateMethod();
        SkeletonManager::RegisterLoad();
    });
}

}  // namespace ProjectVantor
