// The engine's logger interface and its default logger, which writes to the engine log (Log.h).
//
// ILogHandler receives finished requests: a format with its arguments, or an exception. ILogger adds the
// convenience forms (tagged lines, a kind per line), the enabled flag and the kind filter. The headless log
// has no column for a line's tag or context (the engine object a line is about): a tagged line is written as
// its message, exactly as the code logged it, and the default handler ignores the context.
//
// Severity, most severe first: Exception and Error, Assert, Warning, Info. The filter lets through every
// kind at least as severe as itself; the default filter (Info) lets everything through.
// Logger::Default() is safe from any thread as long as nobody swaps its handler meanwhile.
#pragma once

#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "Log.h"

namespace rt {

class Object;

class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    // Fills `format` with `args` (fmt syntax) and writes the line.
    virtual void LogFormat(LogType logType, const Object* context, std::string_view format,
                           fmt::format_args args) = 0;
    virtual void LogException(const std::exception& exception, const Object* context) = 0;
};

class ILogger : public virtual ILogHandler {
public:
    using ILogHandler::LogException;
    using ILogHandler::LogFormat;

    virtual ILogHandler* GetLogHandler() const = 0;
    // Null restores the engine's own handler.
    virtual void SetLogHandler(ILogHandler* handler) = 0;
    virtual bool GetLogEnabled() const = 0;
    virtual void SetLogEnabled(bool enabled) = 0;
    virtual LogType GetFilterLogType() const = 0;
    virtual void SetFilterLogType(LogType filter) = 0;
    virtual bool IsLogTypeAllowed(LogType logType) const = 0;

    virtual void Log(LogType logType, std::string_view message) = 0;
    virtual void Log(LogType logType, std::string_view message, const Object* context) = 0;
    virtual void Log(LogType logType, std::string_view tag, std::string_view message) = 0;
    virtual void Log(LogType logType, std::string_view tag, std::string_view message,
                     const Object* context) = 0;
    virtual void Log(std::string_view message) = 0;
    virtual void Log(std::string_view tag, std::string_view message) = 0;
    virtual void Log(std::string_view tag, std::string_view message, const Object* context) = 0;
    virtual void LogWarning(std::string_view tag, std::string_view message) = 0;
    virtual void LogWarning(std::string_view tag, std::string_view message, const Object* context) = 0;
    virtual void LogError(std::string_view tag, std::string_view message) = 0;
    virtual void LogError(std::string_view tag, std::string_view message, const Object* context) = 0;
    virtual void LogFormat(LogType logType, std::string_view format, fmt::format_args args) = 0;
    virtual void LogException(const std::exception& exception) = 0;
};

// Writes to the engine log. A format that does not parse, or whose arguments do not fit, is written as it
// stands: a bad format never loses the line.
class DefaultLogHandler final : public ILogHandler {
public:
    static DefaultLogHandler& Instance();
    void LogFormat(LogType logType, const Object* context, std::string_view format,
                   fmt::format_args args) override;
    void LogException(const std::exception& exception, const Object* context) override;
};

// The engine's logger: checks the enabled flag and the filter, then hands the line to its handler.
class Logger final : public ILogger {
public:
    // The engine's own logger (the one the engine's static log functions use).
    static Logger& Default();

    explicit Logger(ILogHandler* handler = nullptr);

    ILogHandler* GetLogHandler() const override { return handler_; }
    void SetLogHandler(ILogHandler* handler) override;
    bool GetLogEnabled() const override { return enabled_; }
    void SetLogEnabled(bool enabled) override { enabled_ = enabled; }
    LogType GetFilterLogType() const override { return filter_; }
    void SetFilterLogType(LogType filter) override { filter_ = filter; }
    bool IsLogTypeAllowed(LogType logType) const override;

    void Log(LogType logType, std::string_view message) override;
    void Log(LogType logType, std::string_view message, const Object* context) override;
    void Log(LogType logType, std::string_view tag, std::string_view message) override;
    void Log(LogType logType, std::string_view tag, std::string_view message, const Object* context) override;
    void Log(std::string_view message) override;
    void Log(std::string_view tag, std::string_view message) override;
    void Log(std::string_view tag, std::string_view message, const Object* context) override;
    void LogWarning(std::string_view tag, std::string_view message) override;
    void LogWarning(std::string_view tag, std::string_view message, const Object* context) override;
    void LogError(std::string_view tag, std::string_view message) override;
    void LogError(std::string_view tag, std::string_view message, const Object* context) override;
    void LogFormat(LogType logType, std::string_view format, fmt::format_args args) override;
    void LogFormat(LogType logType, const Object* context, std::string_view format,
                   fmt::format_args args) override;
    void LogException(const std::exception& exception) override;
    void LogException(const std::exception& exception, const Object* context) override;

private:
    ILogHandler* handler_;
    bool enabled_ = true;
    LogType filter_ = LogType::Info;
};

// Rank of a kind: 0 for the most severe.
int LogSeverity(LogType logType);

}  // namespace rt
