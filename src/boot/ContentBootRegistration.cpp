/*
 * Installs the boot bundles and enters the boot screen's types and button methods in their
 * registries, behind a once flag that makes repeated calls harmless.
 */
#include "ContentBootRegistration.h"

#include <mutex>

#include "EndOfRun.h"
#include "ProgressSlider.h"
#include "TaskManagerProgressSlider.h"
#include "TypeInfo.h"
#include "UnloadUnusedAssets.h"
#include "boot/ServiceBundles.h"

void RegisterContentBootTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        InstallServiceBootBundles();
        for (const rt::TypeInfo* type :
             {&ProgressSlider::StaticType(), &TaskManagerProgressSlider::StaticType(),
              &VersionText::StaticType(), &UnloadUnusedAssets::StaticType()})
            rt::TypeRegistry::Register(*type);
        ProgressSlider::RegisterMethods();
        // The slider's flags are static, so they outlive its objects and need an explicit reset.
        rt::EndOfRun::Register("content.boot", &ProgressSlider::ResetStatics);
    });
}
