/*
 * Filters log requests and hands them to a replaceable handler. The short overloads fill in a kind
 * or a null context and end in one that tests IsLogTypeAllowed before calling the handler;
 * exceptions go through LogException instead. The default handler formats the text in a buffer
 * kept per thread and passes it to Log::Write.
 */
#include "Logger.h"

#include <iterator>

#include <string>

namespace rt {

int LogSeverity(LogType logType) {
    switch (logType) {
        case LogType::Exception:
        case LogType::Error:
            return 0;
        case LogType::Assert:
            return 1;
        case LogType::Warning:
            return 2;
        case LogType::Info:
            return 3;
    }
    // Reached only by a value outside the enumerators, which then ranks as Info.
    return 3;
}

DefaultLogHandler& DefaultLogHandler::Instance() {
    static auto* handler = new DefaultLogHandler();  // never destroyed: logging works during static teardown
    return *handler;
}

void DefaultLogHandler::LogFormat(LogType logType, const Object*, std::string_view format,
                                  fmt::format_args args) {
    // One buffer per thread kept between lines, so a line a frame allocates nothing once warm; a line
    // written from inside a sink formats into a string of its own.
    thread_local std::string buffer;
    thread_local bool busy = false;
    std::string own;
    const bool shared = !busy;
    std::string& text = shared ? buffer : own;
    busy = true;
    // Only the call that took the buffer clears the flag; a nested call clearing it would let a
    // later line overwrite text still in use. Being a destructor, it also runs when an exception
    // leaves the function.
    struct Release {
        bool shared;
        ~Release() {
            if (shared) busy = false;
        }
    } release{shared};
    // Formatting appends, so the previous line must go first; clear normally keeps the capacity.
    text.clear();
    try {
        fmt::vformat_to(std::back_inserter(text), format, args);
    } catch (const fmt::format_error&) {
        // The error may come after part of the text was appended; assign replaces that part.
        text.assign(format);
    }
    Log::Write(logType, text);
    // Swapping with a temporary frees the memory, which clear would not; the limit is 64 * 1024 =
    // 65536 bytes.
    if (shared && buffer.capacity() > (64u << 10)) std::string().swap(buffer);  // no huge line kept
}

void DefaultLogHandler::LogException(const std::exception& exception, const Object*) {
    Log::Exception(exception);
}

Logger& Logger::Default() {
    static auto* logger = new Logger();
    return *logger;
}

// handler_ is never null, so the calls through it need no check. It is not owned: a custom handler
// must outlive its use here.
Logger::Logger(ILogHandler* handler) : handler_(handler ? handler : &DefaultLogHandler::Instance()) {}

void Logger::SetLogHandler(ILogHandler* handler) {
    handler_ = handler ? handler : &DefaultLogHandler::Instance();
}

bool Logger::IsLogTypeAllowed(LogType logType) const {
    // A lower rank is more severe: with the filter at Warning (2), Error (0) and Assert (1) pass
    // and Info (3) is stopped.
    return enabled_ && LogSeverity(logType) <= LogSeverity(filter_);
}

void Logger::Log(LogType logType, std::string_view message) {
    Log(logType, message, nullptr);
}

void Logger::Log(LogType logType, std::string_view message, const Object* context) {
    if (!IsLogTypeAllowed(logType)) return;
    // The message goes in as an argument, not as the format, so braces in it are written as they
    // stand.
    handler_->LogFormat(logType, context, "{}", fmt::make_format_args(message));
}

void Logger::Log(LogType logType, std::string_view tag, std::string_view message) {
    Log(logType, tag, message, nullptr);
}

void Logger::Log(LogType logType, std::string_view tag, std::string_view message, const Object* context) {
    if (!IsLogTypeAllowed(logType)) return;
    handler_->LogFormat(logType, context, "{}", fmt::make_format_args(message));
}

void Logger::Log(std::string_view message) {
    Log(LogType::Info, message, nullptr);
}
void Logger::Log(std::string_view tag, std::string_view message) {
    Log(LogType::Info, tag, message, nullptr);
}
void Logger::Log(std::string_view tag, std::string_view message, const Object* context) {
    Log(LogType::Info, tag, message, context);
}
void Logger::LogWarning(std::string_view tag, std::string_view message) {
    Log(LogType::Warning, tag, message, nullptr);
}
void Logger::LogWarning(std::string_view tag, std::string_view message, const Object* context) {
    Log(LogType::Warning, tag, message, context);
}
void Logger::LogError(std::string_view tag, std::string_view message) {
    Log(LogType::Error, tag, message, nullptr);
}
void Logger::LogError(std::string_view tag, std::string_view message, const Object* context) {
    Log(LogType::Error, tag, message, context);
}

void Logger::LogFormat(LogType logType, std::string_view format, fmt::format_args args) {
    LogFormat(logType, nullptr, format, args);
}

void Logger::LogFormat(LogType logType, const Object* context, std::string_view format,
                       fmt::format_args args) {
    if (!IsLogTypeAllowed(logType)) return;
    handler_->LogFormat(logType, context, format, args);
}

void Logger::LogException(const std::exception& exception) {
    LogException(exception, nullptr);
}

void Logger::LogException(const std::exception& exception, const Object* context) {
    // The filter needs no test here: an exception ranks 0, which passes under any filter.
    if (!enabled_) return;
    handler_->LogException(exception, context);
}

}  // namespace rt
