// The logger that serves when the configuration names none: created empty, every option off.
#pragma once

#include "CobbalLogger.h"

namespace CobbalEngine::Debugging {

class DefaultLogger : public CobbalLogger<DefaultLogger> {
    RT_OBJECT(DefaultLogger, BaseScriptableService, "CobbalEngine.Debugging.DefaultLogger")
public:
    template <class V>
    void Reflect(V& v) {
        CobbalLogger::Reflect(v);
    }
};

}  // namespace CobbalEngine::Debugging
