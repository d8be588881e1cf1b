// The engine log: every line goes to standard error, to the log file when one is set, and to the
// sinks that tests or tools attach. Safe from any thread (one lock around the outputs).
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Event.h"

namespace rt {

// The engine's message kinds under their engine numbers. Filtering goes by severity, not by number: error
// and exception first, then assertion, warning and ordinary lines (Logger's filter).
enum class LogType { Error = 0, Assert = 1, Warning = 2, Info = 3, Exception = 4 };

const char* ToString(LogType type);

class Log {
public:
    static void Info(std::string_view message) { Write(LogType::Info, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }
    static void Exception(std::string_view message) { Write(LogType::Exception, message); }
    static void Exception(const std::exception& e) { Write(LogType::Exception, e.what()); }
    // Every line reaches the sinks; in the console and the file, a warning or error identical to the one
    // written just before is not written again: the next different line (or the end of the run) first writes
    // "(the line above came N more times)".
    static void Write(LogType type, std::string_view message);
    // Writes the count of identical lines held back so far, if any.
    static void WritePendingRepeats();

    // Appends to this file from now on; an empty path stops file output. False when it cannot be opened.
    static bool SetFile(const std::string& path);
    // Standard error output on or off (the sinks and the file are unaffected).
    static void SetConsole(bool enabled);

    using Sink = std::function<void(LogType, std::string_view)>;
    // The sink runs under the log's lock, on the logging thread: keep it short, never log from it.
    [[nodiscard]] static Subscription AddSink(Sink sink);
};

}  // namespace rt
