/*
 * Registers the boot types and then ProgressSlider's methods on the first call; a concurrent
 * caller waits until that work is done.
 */
#include "ContentBootRegistration.h"

#include <mutex>

#include "ProgressSlider.h"
#include "TaskManagerProgressSlider.h"
#include "TypeInfo.h"

void RegisterContentBootTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const rt::TypeInfo* type :
             {&ProgressSlider::StaticType(), &TaskManagerProgressSlider::StaticType(), &VersionText::StaticType()})
            rt::TypeRegistry::Register(*type);
        ProgressSlider::RegisterMethods();
    });
}
