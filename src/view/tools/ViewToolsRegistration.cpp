/*
 * Adds the three component types to the type registry in one call; the same three have their JSON
 * members in ViewToolsJson.cpp, so a new component belongs in both places.
 */
#include "view/tools/ViewToolsRegistration.h"

#include "TypeInfo.h"
#include "view/tools/SpinePreview.h"
#include "view/tools/SpineTestAnimatorManager.h"
#include "view/tools/SpineTestManager.h"

namespace ProjectVantor::View {

void RegisterViewToolsTypes() {
    for (const rt::TypeInfo* type :
         {&SpinePreview::StaticType(), &SpineTestManager::StaticType(), &SpineTestAnimatorManager::StaticType()})
        rt::TypeRegistry::Register(*type);
}

}  // namespace ProjectVantor::View
