#include "EngineServiceRegistration.h"

#include "NullLogger.h"
#include "TypeInfo.h"
#include "engine/debugging/ColoredLogger.h"
#include "engine/debugging/DefaultLogger.h"
#include "engine/debugging/FilteredLogger.h"

namespace CobbalEngine::Core {

void RegisterEngineServiceTypes() {
    for (const rt::TypeInfo* type : {
             &NullLogger::StaticType(),
         })
        rt::TypeRegistry::Register(*type);

    rt::TypeRegistry::Register(Debugging::DefaultLogger::StaticType());
    rt::TypeRegistry::Register(Debugging::ColoredLogger::StaticType());
    rt::TypeRegistry::Register(Debugging::FilteredLogger::StaticType());
    Debugging::DefaultLogger::RegisterCreate(/*asDefault=*/true);
    Debugging::ColoredLogger::RegisterLoad();
    Debugging::FilteredLogger::RegisterLoad();
}

}  // namespace CobbalEngine::Core
