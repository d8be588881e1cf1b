// The logger that serves once a logger is unregistered: the one-argument Log still reaches the engine log,
// every other line is dropped; the filter, enabled flag and handler are the engine logger's.
#pragma once

#include "ILogger.h"
#include "ScriptableService.h"

namespace CobbalEngine::Core {

// Splits logging in two: settings and the one-argument Log go to the engine's default logger,
// while the other log methods have empty bodies. It holds no settings of its own, so a filter,
// flag or handler set through it changes the shared default logger and stays in force after this
// service is replaced.
class NullLogger : public ScriptableService<NullLogger, ILogger> {
    RT_OBJECT(NullLogger, BaseScriptableService, "CobbalEngine.Core.NullLogger")
public:
    rt::ILogHandler* GetLogHandler() const override { return rt::Logger::Default().GetLogHandler(); }
    void SetLogHandler(rt::ILogHandler* handler) override { rt::Logger::Default().SetLogHandler(handler); }
    bool GetLogEnabled() const override { return rt::Logger::Default().GetLogEnabled(); }
    void SetLogEnabled(bool enabled) override { rt::Logger::Default().SetLogEnabled(enabled); }
    rt::LogType GetFilterLogType() const override { return rt::Logger::Default().GetFilterLogType(); }
    void SetFilterLogType(rt::LogType filter) override { rt::Logger::Default().SetFilterLogType(filter); }
    // Answers for the default logger, not for this class: a type may be reported as allowed while
    // Log with that type still prints nothing.
    bool IsLogTypeAllowed(rt::LogType logType) const override {
        return rt::Logger::Default().IsLogTypeAllowed(logType);
    }

    // The number of arguments decides: Log("x") is forwarded, but Log("a", "x") picks an empty
    // overload.
    void Log(std::string_view message) override { rt::Logger::Default().Log(message); }
    void Log(rt::LogType, std::string_view) override {}
    void Log(rt::LogType, std::string_view, const rt::Object*) override {}
    void Log(rt::LogType, std::string_view, std::string_view) override {}
    void Log(rt::LogType, std::string_view, std::string_view, const rt::Object*) override {}
    void Log(std::string_view, std::string_view) override {}
    void Log(std::string_view, std::string_view, const rt::Object*) override {}
    void LogWarning(std::string_view, std::string_view) override {}
    void LogWarning(std::string_view, std::string_view, const rt::Object*) override {}
    void LogError(std::string_view, std::string_view) override {}
    void LogError(std::string_view, std::string_view, const rt::Object*) override {}
    // The arguments are never formatted, so a format string that doesn't match them goes unnoticed
    // here.
    void LogFormat(rt::LogType, std::string_view, fmt::format_args) override {}
    void LogFormat(rt::LogType, const rt::Object*, std::string_view, fmt::format_args) override {}
    // Drops the exception without a trace, so a caller that needs it noticed must also handle it
    // another way.
    void LogException(const std::exception&) override {}
    void LogException(const std::exception&, const rt::Object*) override {}
};

}  // namespace CobbalEngine::Core
