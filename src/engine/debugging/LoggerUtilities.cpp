/*
 * Builds the text parts of a log line from the engine clock, captured stack frames and function
 * signatures. CallSite guards form a chain on each thread: the newest is current, and each
 * remembers the one it covers. CallingNamespace asks that chain first and captures the stack only
 * when it is empty. Type names come out with dots, and "Null" stands for a missing type or
 * namespace.
 */
#include "LoggerUtilities.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "Clock.h"

namespace CobbalEngine::Debugging {
namespace {

// Points into a living CallSite, so it is valid only until that guard's destructor puts the outer
// one back.
thread_local const SourceLocation* t_callSite = nullptr;

// "A::B::C" becomes "A.B.C"; a single colon is kept.
std::string Dotted(std::string_view qualified) {
    std::string out;
    out.reserve(qualified.size());
    for (size_t i = 0; i < qualified.size(); ++i) {
        if (qualified[i] == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += qualified[i];
        }
    }
    return out;
}

// "A.B.C" gives "A.B"; "C" has no dot and gives "Null".
std::string NamespaceOf(const std::string& typeName) {
    if (typeName == "Null") return typeName;
    auto dot = typeName.rfind('.');
    return dot == std::string::npos ? std::string("Null") : typeName.substr(0, dot);
}

}  // namespace

std::string LoggerUtilities::DateTimeNow() {
    using namespace std::chrono;
    const rt::Clock& clock = rt::Clock::Current();
    // The offset is added before the day is split off, so the date is local too: 23:30 UTC with an
    // offset of one hour gives 00:30 on the next day. Flooring also keeps the time of day from
    // going negative before 1970.
    const auto local = floor<seconds>(clock.UtcNow() + clock.LocalUtcOffset());
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{local - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string LoggerUtilities::StackTrace(int skip) {
    // With the error code a failed lookup does not throw; it yields an empty path, and StackText
    // then strips nothing.
    std::error_code error;
    const std::string cwd = std::filesystem::current_path(error).string();
    return StackText(rt::StackTrace::Capture(skip), cwd);
}

std::string LoggerUtilities::StackText(const std::vector<rt::StackFrame>& frames,
                                       std::string_view workingDirectory) {
    std::string text = "\n";
    for (const auto& frame : frames) {
        std::string type;
        std::string method;
        if (frame.function.empty()) {
            // A frame without a symbol shows its address as the method; its type stays empty, so
            // the line starts with the colon.
            method = fmt::format("0x{:x}", frame.address);
        } else {
            const rt::FunctionName split = rt::StackTrace::Split(frame.function);
            type = Dotted(split.declaringType);
            // The method's printed form up to its first blank: its name and the start of its parameters.
            method = split.name + split.parameters;
            if (auto blank = method.find(' '); blank != std::string::npos) method.erase(blank);
        }
        std::string file = frame.file;
        // An empty directory would be found at every position without shortening the name, and the
        // loop would not end. With "/work/app", "/work/app/src/A.cpp" becomes "/src/A.cpp" and,
        // after the separator is dropped, "src/A.cpp".
        if (!workingDirectory.empty()) {
            for (auto pos = file.find(workingDirectory); pos != std::string::npos;
                 pos = file.find(workingDirectory, pos))
                file.erase(pos, workingDirectory.size());
        }
        // A path relative to the checkout (how the build names them) has no separator to drop.
        if (file.starts_with('/')) file.erase(0, 1);
        text += fmt::format("{}:{} (at {}:{})\n", type, method, file, frame.line);
    }
    return text;
}

std::string LoggerUtilities::DeclaringTypeName(std::string_view signature) {
    const std::string type = Dotted(rt::StackTrace::Split(signature).declaringType);
    return type.empty() ? std::string("Null") : type;
}

std::string LoggerUtilities::NamespaceName(std::string_view signature) {
    return NamespaceOf(DeclaringTypeName(signature));
}

std::string LoggerUtilities::CallingNamespace(int skip) {
    // A recorded site wins whatever skip says; skip counts only for the stack walk below.
    if (const SourceLocation* site = CallSite::Current()) return NamespaceName(site->function_name());
    // Frame 0 is this function, frame 1 its caller.
    const auto frames = rt::StackTrace::Capture(1 + (skip > 0 ? skip : 0));
    if (frames.empty() || frames.front().function.empty()) return "Null";
    return NamespaceName(frames.front().function);
}

// where_ is the guard's own copy, so the pointer does not depend on the lifetime of the argument.
// Guards must end in reverse order of creation on the thread that made them, as scoped locals do;
// otherwise the chain would be restored to the wrong site.
LoggerUtilities::CallSite::CallSite(const SourceLocation& where) : outer_(t_callSite), where_(where) {
    t_callSite = &where_;
}

LoggerUtilities::CallSite::~CallSite() {
    t_callSite = outer_;
}

const SourceLocation* LoggerUtilities::CallSite::Current() {
    return t_callSite;
}

}  // namespace CobbalEngine::Debugging
