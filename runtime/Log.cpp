#include "Log.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace rt {
namespace {

struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    bool console = true;
    std::map<uint64_t, Log::Sink> sinks;
    uint64_t nextSink = 0;
    // The last warning or error written out, and how often it came again since (a flood of one fault
    // becomes one line and a count in the outputs; the sinks still see every line).
    LogType lastType = LogType::Info;
    std::string last;
    uint64_t repeats = 0;
};

// A long flood still shows in the outputs while it lasts: its count is written every so many lines.
constexpr uint64_t kRepeatsPerCountLine = 100000;

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: logging works during static teardown
    return *state;
}

}  // namespace

const char* ToString(LogType type) {
    switch (type) {
        case LogType::Info:
            return "Info";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
        case LogType::Assert:
            return "Assert";
    }
    return "Info";
}

namespace {

void WriteOut(LogState& s, LogType type, std::string_view message) {
    if (s.console) fmt::print(stderr, "[{}] {}\n", ToString(type), message);
    if (s.file) {
        fmt::print(s.file, "[{}] {}\n", ToString(type), message);
        std::fflush(s.file);
    }
}

void WriteRepeats(LogState& s) {
    if (s.repeats == 0) return;
    WriteOut(s, s.lastType,
             fmt::format("(the line above came {} more time{})", s.repeats, s.repeats == 1 ? "" : "s"));
    s.repeats = 0;
}

// Writes the count of a flood still pending when the process ends.
struct RepeatsAtExit {
    ~RepeatsAtExit() { Log::WritePendingRepeats(); }
} repeatsAtExit;

}  // namespace

void Log::Write(LogType type, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    const bool collapsible = type != LogType::Info;
    if (collapsible && type == s.lastType && message == s.last) {
        if (++s.repeats == kRepeatsPerCountLine) WriteRepeats(s);
    } else {
        WriteRepeats(s);
        s.lastType = type;
        s.last = collapsible ? std::string(message) : std::string();
        WriteOut(s, type, message);
    }
    for (auto& [id, sink] : s.sinks) sink(type, message);
}

void Log::WritePendingRepeats() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    WriteRepeats(s);
}

bool Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    WriteRepeats(s);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::SetConsole(bool enabled) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

Subscription Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    uint64_t id = ++s.nextSink;
    s.sinks.emplace(id, std::move(sink));
    return Subscription([id] {
        auto& st = State();
        std::lock_guard l(st.mutex);
        st.sinks.erase(id);
    });
}

}  // namespace rt
