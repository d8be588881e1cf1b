/*
 * Serves the version fields from one asset cached in _instance; each getter asks Instance for it
 * and must handle null.
 */
#include "VersionNumber.h"

#include "Resources.h"

namespace CobbalEngine::Core {

const VersionNumber* VersionNumber::Instance() {
    // While _instance is set, neither Exists nor Load is called.
    if (!_instance && rt::Resources::Exists(kResourcePath))
        _instance = rt::Resources::Load<VersionNumber>(kResourcePath);
    return _instance.Get();
}

std::string VersionNumber::Version() {
    const VersionNumber* v = Instance();
    return v ? v->_versionNumber : std::string();
}

int32_t VersionNumber::Build() {
    const VersionNumber* v = Instance();
    return v ? v->_buildNumber : 0;
}

std::string VersionNumber::Date() {
    const VersionNumber* v = Instance();
    return v ? v->_buildDate : std::string();
}

}  // namespace CobbalEngine::Core
