/*
 * Picks a logger for each facade call and writes one line to it. Every logging method puts a Call
 * on its stack, which raises this thread's depth, and asks it for the logger; the Call stays alive
 * until the line is written, so anything logged meanwhile on the same thread counts as nested.
 */
#include "Debug.h"

#include "Application.h"
#include "Logger.h"
#include "LoggerUtilities.h"
#include "engine/core/ILogger.h"
#include "engine/core/ServicesManager.h"

namespace CobbalEngine {
namespace {

// Open facade calls on this thread: 1 in an outermost call, 2 when its logger or handler logs in
// turn. Being per thread, it does not take simultaneous calls on two threads for nesting.
thread_local int t_depth = 0;

// Straight to the engine log, whatever handler the engine logger has: for nested calls.
rt::ILogger& DirectLogger() {
    // Never deleted, so the logger object still exists while statics are destroyed at exit.
    static auto* logger = new rt::Logger(&rt::DefaultLogHandler::Instance());
    return *logger;
}

// One facade call: its depth on this thread, its call site, and the logger that takes its line.
class Call {
public:
    explicit Call(const SourceLocation& where) : site_(where) { ++t_depth; }
    // Runs during unwinding too, so a logger that throws does not leave the depth raised.
    ~Call() { --t_depth; }
    // A copy would lower the depth twice for one increment.
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    rt::ILogger& Logger() const {
        // Must come before the service lookup: if Get logs while creating the service, that line
        // arrives at depth 2 and returns here instead of entering Get again.
        if (t_depth > 1) return DirectLogger();
        if (!rt::Application::IsMainThread() || !rt::Application::IsPlaying()) return rt::Logger::Default();
        if (auto* service = Core::ServicesManager::Get<Core::ILogger>()) return *service;
        return rt::Logger::Default();
    }

private:
    Debugging::LoggerUtilities::CallSite site_;
};

}  // namespace

void Debug::Log(std::string_view message, SourceLocation where) {
    Call call(where);
    call.Logger().Log(message);
}

void Debug::Log(std::string_view message, const rt::Object* context, SourceLocation where) {
    Call call(where);
    call.Logger().Log(rt::LogType::Info, message, context);
}

void Debug::LogWarning(std::string_view message, SourceLocation where) {
    Call call(where);
    // The class name is passed as the tag, apart from the message.
    call.Logger().LogWarning(CallerTypeName(where), message);
}

void Debug::LogWarning(std::string_view message, const rt::Object* context, SourceLocation where) {
    Call call(where);
    call.Logger().LogWarning(CallerTypeName(where), message, context);
}

void Debug::LogError(std::string_view message, SourceLocation where) {
    Call call(where);
    call.Logger().LogError(CallerTypeName(where), message);
}

void Debug::LogError(std::string_view message, const rt::Object* context, SourceLocation where) {
    Call call(where);
    call.Logger().LogError(CallerTypeName(where), message, context);
}

void Debug::LogException(const std::exception& e, SourceLocation where) {
    Call call(where);
    call.Logger().LogException(e);
}

void Debug::LogException(const std::exception& e, const rt::Object* context, SourceLocation where) {
    Call call(where);
    call.Logger().LogException(e, context);
}

rt::ILogger& Debug::engineLogger() {
    return rt::Logger::Default();
}

// Fixed by whether NDEBUG is defined when this source is compiled.
bool Debug::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

std::string Debug::CallerTypeName(const SourceLocation& where) {
    return Debugging::LoggerUtilities::DeclaringTypeName(where.function_name());
}

}  // namespace CobbalEngine
