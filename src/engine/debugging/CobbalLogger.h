// CobbalLogger<T, S>: the base of the logger services. Each line is decorated as the asset's options say
// (a "yyyy-MM-dd HH:mm:ss - " prefix, a stack text behind ordinary lines, warnings or errors) and written to
// the engine's logger; the filter, enabled flag and handler are the engine logger's. Never logs through the
// facade, so a logger can serve the facade without calling back into it.
#pragma once

#include <string>
#include <string_view>

#include "Logger.h"
#include "LoggerUtilities.h"
#include "engine/core/ILogger.h"
#include "engine/core/ScriptableService.h"

namespace CobbalEngine::Debugging {

template <class T, class S = Core::ILogger>
class CobbalLogger : public Core::ScriptableService<T, S> {
public:
    bool m_addTimestamps = false;
    bool m_logStackTraces = false;
    bool m_warningStackTraces = false;
    bool m_errorStackTraces = false;

    template <class V>
    void Reflect(V& v) {
        Core::BaseScriptableService::Reflect(v);
        v("m_addTimestamps", m_addTimestamps);
        v("m_logStackTraces", m_logStackTraces);
        v("m_warningStackTraces", m_warningStackTraces);
        v("m_errorStackTraces", m_errorStackTraces);
    }

    rt::ILogHandler* GetLogHandler() const override { return Engine().GetLogHandler(); }
    void SetLogHandler(rt::ILogHandler* handler) override { Engine().SetLogHandler(handler); }
    bool GetLogEnabled() const override { return Engine().GetLogEnabled(); }
    void SetLogEnabled(bool enabled) override { Engine().SetLogEnabled(enabled); }
    rt::LogType GetFilterLogType() const override { return Engine().GetFilterLogType(); }
    void SetFilterLogType(rt::LogType filter) override { Engine().SetFilterLogType(filter); }
    bool IsLogTypeAllowed(rt::LogType logType) const override { return Engine().IsLogTypeAllowed(logType); }

    // Each operation decides and formats its own line (no operation calls another), so that the stack text
    // always starts at the code that called the logger.
    void Log(std::string_view message) override {
        if (!CanLog()) return;
        Engine().Log(FormatMessage(rt::LogType::Info, message));
    }
    void Log(std::string_view tag, std::string_view message) override {
        if (!CanLog()) return;
        Engine().Log(tag, FormatMessage(rt::LogType::Info, message));
    }
    void Log(std::string_view tag, std::string_view message, const rt::Object* context) override {
        if (!CanLog()) return;
        Engine().Log(tag, FormatMessage(rt::LogType::Info, message), context);
    }
    void Log(rt::LogType logType, std::string_view message) override {
        if (!CanLog()) return;
        Engine().Log(logType, FormatMessage(logType, message));
    }
    void Log(rt::LogType logType, std::string_view tag, std::string_view message) override {
        if (!CanLog()) return;
        Engine().Log(logType, tag, FormatMessage(logType, message));
    }
    void Log(rt::LogType logType, std::string_view message, const rt::Object* context) override {
        if (!CanLog()) return;
        Engine().Log(logType, FormatMessage(logType, message), context);
    }
    void Log(rt::LogType logType, std::string_view tag, std::string_view message,
             const rt::Object* context) override {
        if (!CanLog()) return;
        Engine().Log(logType, tag, FormatMessage(logType, message), context);
    }
    void LogWarning(std::string_view tag, std::string_view message) override {
        if (!CanLog()) return;
        Engine().LogWarning(tag, FormatMessage(rt::LogType::Warning, message));
    }
    void LogWarning(std::string_view tag, std::string_view message, const rt::Object* context) override {
        if (!CanLog()) return;
        Engine().LogWarning(tag, FormatMessage(rt::LogType::Warning, message), context);
    }
    void LogError(std::string_view tag, std::string_view message) override {
        if (!CanLog()) return;
        Engine().LogError(tag, FormatMessage(rt::LogType::Error, message));
    }
    void LogError(std::string_view tag, std::string_view message, const rt::Object* context) override {
        if (!CanLog()) return;
        Engine().LogError(tag, FormatMessage(rt::LogType::Error, message), context);
    }
    void LogFormat(rt::LogType logType, std::string_view format, fmt::format_args args) override {
        if (!CanLog()) return;
        Engine().LogFormat(logType, FormatMessage(logType, format, true), args);
    }
    void LogFormat(rt::LogType logType, const rt::Object* context, std::string_view format,
                   fmt::format_args args) override {
        if (!CanLog()) return;
        Engine().LogFormat(logType, context, FormatMessage(logType, format, true), args);
    }
    void LogException(const std::exception& exception) override {
        if (!CanLog()) return;
        Engine().LogException(exception);
    }
    void LogException(const std::exception& exception, const rt::Object* context) override {
        if (!CanLog()) return;
        Engine().LogException(exception, context);
    }

    // The line as handed on: the caller's own text when nothing is added to it (no copy: a per-frame log
    // line then costs no allocation here), else the decorated copy.
    struct Line {
        bool decorated = false;
        std::string_view plain;
        std::string owned;
        operator std::string_view() const { return decorated ? std::string_view(owned) : plain; }
    };

    // The decorated line. For a format (`isFormat`), the braces of what is added are doubled so that only
    // the caller's own placeholders are filled.
    [[gnu::noinline]] Line FormatMessage(rt::LogType logType, std::string_view message,
                                         bool isFormat = false) const {
        Line line;
        const bool stack = (logType == rt::LogType::Error && m_errorStackTraces) ||
                           (logType == rt::LogType::Warning && m_warningStackTraces) ||
                           (logType == rt::LogType::Info && m_logStackTraces);
        if (!m_addTimestamps && !stack) {
            line.plain = message;
            return line;
        }
        line.decorated = true;
        std::string& text = line.owned;
        if (m_addTimestamps) {
            text = LoggerUtilities::DateTimeNow();
            text += " - ";
        }
        text += message;
        if (stack) {
            // Left out: the stack routine, this formatter and the logger operation.
            std::string trace = LoggerUtilities::StackTrace(3);
            text += isFormat ? EscapeBraces(trace) : trace;
        }
        return line;
    }

protected:
    static rt::ILogger& Engine() { return rt::Logger::Default(); }
    // Whether the line of the current call is written at all; called first by every log operation.
    virtual bool CanLog() const { return true; }

    static std::string EscapeBraces(std::string_view text) {
        std::string out;
        out.reserve(text.size());
        for (char c : text) {
            out += c;
            if (c == '{' || c == '}') out += c;
        }
        return out;
    }
};

}  // namespace CobbalEngine::Debugging
