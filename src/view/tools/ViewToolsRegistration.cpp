#include "view/tools/ViewToolsRegistration.h"

#include "TypeInfo.h"
#include "ui/MethodRegistry.h"
#include "view/tools/SpinePreview.h"
#include "view/tools/SpineTestAnimatorManager.h"
#include "view/tools/SpineTestManager.h"

namespace ProjectVantor::View {

void RegisterViewToolsTypes() {
    for (const rt::TypeInfo* type : {&SpinePreview::StaticType(), &SpineTestManager::StaticType(),
                                     &SpineTestAnimatorManager::StaticType()})
        rt::TypeRegistry::Register(*type);
    // The test scenes' buttons call these by name.
    rt::MethodRegistry::Register("nextAnim", &SpineTestManager::nextAnim);
    rt::MethodRegistry::Register("NextCharacter", &SpineTestManager::NextCharacter);
    rt::MethodRegistry::Register("Zoom", &SpineTestManager::Zoom);
    rt::MethodRegistry::Register("move", &SpineTestManager::move);
    rt::MethodRegistry::Register("Reset", &SpineTestManager::Reset);
    rt::MethodRegistry::Register("SetSkin", &SpineTestManager::SetSkin);
    rt::MethodRegistry::Register("nextAnim", &SpineTestAnimatorManager::nextAnim);
    rt::MethodRegistry::Register("nextCharacter", &SpineTestAnimatorManager::nextCharacter);
    rt::MethodRegistry::Register("zoom", &SpineTestAnimatorManager::zoom);
    rt::MethodRegistry::Register("move", &SpineTestAnimatorManager::move);
    rt::MethodRegistry::Register("reset", &SpineTestAnimatorManager::reset);
}

}  // namespace ProjectVantor::View
