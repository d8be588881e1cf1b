/*
 * Carries the saved fields of one object over to another through a temporary JSON object in
 * memory.
 */
#include "engine/core/ScriptableService.h"

#include "Reflection.h"

namespace CobbalEngine::Core {

void CopySavedFields(const rt::Object& from, rt::Object& to) {
    rt::Json fields = rt::Json::object();
    rt::JsonWriteContext writing;
    from.WriteJson(fields, writing);
    rt::JsonReadContext reading;
    to.ReadJson(fields, reading);
}

}  // namespace CobbalEngine::Core
