// VersionNumber: the application's version, build date and build number, from the data asset
// "Version/VersionNumber". Read on first use and kept for the process; without the asset the version and the
// date read as the empty text and the build as 0 (and the asset is looked for again at the next read).
#pragma once

#include <cstdint>
#include <string>

#include "ScriptableObject.h"

namespace CobbalEngine::Core {

class VersionNumber : public rt::ScriptableObject {
    RT_OBJECT(VersionNumber, rt::ScriptableObject, "CobbalEngine.Core.VersionNumber")
public:
    static constexpr const char* kResourcePath = "Version/VersionNumber";

    static std::string Version();
    static int32_t Build();
    static std::string Date();
    // The setters exist and change nothing.
    static void Version(std::string_view) {}
    static void Build(int32_t) {}
    static void Date(std::string_view) {}

    std::string _versionNumber;
    std::string _buildDate;
    int32_t _buildNumber = 0;

    template <class V>
    void Reflect(V& v) {
        rt::ScriptableObject::Reflect(v);
        v("_versionNumber", _versionNumber);
        v("_buildDate", _buildDate);
        v("_buildNumber", _buildNumber);
    }

private:
    // The loaded asset, or null.
    static const VersionNumber* Instance();
    static inline rt::Ref<VersionNumber> _instance;
};

}  // namespace CobbalEngine::Core
