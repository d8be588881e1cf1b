// The logger service: the engine's logger interface as a service. The log facade (Debug) hands every line
// to it; which logger serves is chosen by the service configuration, DefaultLogger by default.
#pragma once

#include "IUpdatable.h"
#include "Logger.h"

namespace CobbalEngine::Core {

class ILogger : public virtual rt::ILogger, public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.ILogger")
};

}  // namespace CobbalEngine::Core
