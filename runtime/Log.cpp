#include "Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace rt {
namespace {

struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    bool console = true;
    std::map<uint64_t, Log::Sink> sinks;
    uint64_t nextSink = 0;
};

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

void Log::Write(LogType type, std::string_view message) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.console) fmt::print(stderr, "[{}] {}\n", ToString(type), message);
    if (s.file) {
        fmt::print(s.file, "[{}] {}\n", ToString(type), message);
        std::fflush(s.file);
    }
    for (auto& [id, sink] : s.sinks) sink(type, message);
}

bool Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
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
