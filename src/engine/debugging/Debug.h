// The log facade every part of the system writes through. Lines go to the ILogger service once the
// container is up; warnings and errors carry the full name of the class that logged, taken from the call
// site.
#pragma once

#include <exception>
#include "SourceLocation.h"
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace CobbalEngine {

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message, SourceLocation where = SourceLocation::current());
    static void LogError(std::string_view message, SourceLocation where = SourceLocation::current());
    static void LogException(const std::exception& e);

    template <class... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }

    // "CobbalEngine.Core.ServicesManager" from a call site's function signature.
    static std::string CallerTypeName(const SourceLocation& where);
};

}  // namespace CobbalEngine
