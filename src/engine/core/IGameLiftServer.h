// The replay file of the server-side build. No null service: without one, lookups answer null.
#pragma once

#include <string>

#include "IUpdatable.h"

namespace CobbalEngine::Core {

class IGameLiftServer : public virtual IService {
    VANTOR_SERVICE_INTERFACE("CobbalEngine.Core.IGameLiftServer")
public:
    virtual std::string ReplayFilePath() const = 0;
};

}  // namespace CobbalEngine::Core
