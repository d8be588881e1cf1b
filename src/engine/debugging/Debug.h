// The log facade every part of the system writes through. Each line goes to the ILogger service (found
// through the service container; DefaultLogger unless the configuration names another); warnings and
// errors carry the full name of the class that logged, taken from the call site.
//
// Lines logged off the main thread, while no application runs, or from inside another facade call (a
// logger being created, a handler that logs) do not go through the service: they go straight to the
// engine's logger (nested calls to the engine log itself), so the facade never recurses and never touches
// the container from another thread.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include "engine/debugging/SourceLocation.h"

#include <fmt/format.h>

#include "Log.h"

namespace rt {
class ILogger;
class Object;
}  // namespace rt

namespace CobbalEngine {

class Debug {
public:
    // A format text checked at compile time, with the call site that used it.
    template <class... Args>
    struct Format {
        fmt::format_string<Args...> format;
        SourceLocation where;

        template <class S>
        requires std::is_convertible_v<const S&, std::string_view>
        consteval Format(const S& text, SourceLocation site = SourceLocation::current())
            : format(text), where(site) {}
    };

    static void Log(std::string_view message, SourceLocation where = SourceLocation::current());
    static void Log(std::string_view message, const rt::Object* context,
                    SourceLocation where = SourceLocation::current());
    template <class... Args>
    static void LogFormat(Format<std::type_identity_t<Args>...> format, Args&&... args) {
        Log(fmt::format(format.format, std::forward<Args>(args)...), format.where);
    }
    template <class... Args>
    static void LogFormat(const rt::Object* context, Format<std::type_identity_t<Args>...> format,
                          Args&&... args) {
        Log(fmt::format(format.format, std::forward<Args>(args)...), context, format.where);
    }

    static void LogWarning(std::string_view message, SourceLocation where = SourceLocation::current());
    static void LogWarning(std::string_view message, const rt::Object* context,
                           SourceLocation where = SourceLocation::current());
    template <class... Args>
    static void LogWarningFormat(Format<std::type_identity_t<Args>...> format, Args&&... args) {
        LogWarning(fmt::format(format.format, std::forward<Args>(args)...), format.where);
    }
    template <class... Args>
    static void LogWarningFormat(const rt::Object* context, Format<std::type_identity_t<Args>...> format,
                                 Args&&... args) {
        LogWarning(fmt::format(format.format, std::forward<Args>(args)...), context, format.where);
    }

    static void LogError(std::string_view message, SourceLocation where = SourceLocation::current());
    static void LogError(std::string_view message, const rt::Object* context,
                         SourceLocation where = SourceLocation::current());
    template <class... Args>
    static void LogErrorFormat(Format<std::type_identity_t<Args>...> format, Args&&... args) {
        LogError(fmt::format(format.format, std::forward<Args>(args)...), format.where);
    }
    template <class... Args>
    static void LogErrorFormat(const rt::Object* context, Format<std::type_identity_t<Args>...> format,
                               Args&&... args) {
        LogError(fmt::format(format.format, std::forward<Args>(args)...), context, format.where);
    }

    static void LogException(const std::exception& e, SourceLocation where = SourceLocation::current());
    static void LogException(const std::exception& e, const rt::Object* context,
                             SourceLocation where = SourceLocation::current());

    // Assertions are compiled in but write nothing.
    static void Assert(bool condition) {}
    static void Assert(bool condition, std::string_view message) {}
    static void Assert(bool condition, std::string_view message, const rt::Object* context) {}
    template <class... Args>
    static void AssertFormat(bool condition, std::string_view format, Args&&...) {}
    static void LogAssertion(std::string_view message) {}
    static void LogAssertion(std::string_view message, const rt::Object* context) {}
    template <class... Args>
    static void LogAssertionFormat(std::string_view format, Args&&...) {}

    // The engine's own logger (the facade's lines do not pass through it unless the logger service says so).
    static rt::ILogger& engineLogger();
    static rt::ILogger& logger() { return engineLogger(); }
    static bool isDebugBuild();

    // "CobbalEngine.Core.ServicesManager" from a call site's function signature; "Null" at global scope.
    static std::string CallerTypeName(const SourceLocation& where);
};

}  // namespace CobbalEngine
