// What the loggers add to a line: the local date and time, the stack text, and the namespace of the code
// that logged (for filtering). The facade records its call site for the length of each call, so a logger
// can tell who called the facade without walking the stack.
#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "engine/debugging/SourceLocation.h"

#include "StackTrace.h"

namespace CobbalEngine::Debugging {

class LoggerUtilities {
public:
    // The local date and time of the engine clock as "yyyy-MM-dd HH:mm:ss".
    static std::string DateTimeNow();

    // The stack text of the calling thread without the `skip` innermost frames (frame 0 is this function):
    // a line feed, then one "{type}:{method} (at {file}:{line})\n" per frame, innermost first.
    [[gnu::noinline]] static std::string StackTrace(int skip);
    // The same text for given frames; `workingDirectory` is removed from the file names.
    static std::string StackText(const std::vector<rt::StackFrame>& frames,
                                 std::string_view workingDirectory);

    // "CobbalEngine.Core.ServicesManager" for a signature of one of its members; "Null" at global scope.
    static std::string DeclaringTypeName(std::string_view signature);
    // The namespace part of DeclaringTypeName ("CobbalEngine.Core"); "Null" when there is none.
    static std::string NamespaceName(std::string_view signature);

    // The namespace of the code that called the log facade, while a facade call runs on this thread;
    // otherwise of the function `skip` frames above the caller of CallingNamespace.
    [[gnu::noinline]] static std::string CallingNamespace(int skip);

    // Marks the facade's call site for its duration (nested calls restore the outer site).
    class CallSite {
    public:
        explicit CallSite(const SourceLocation& where);
        ~CallSite();
        CallSite(const CallSite&) = delete;
        CallSite& operator=(const CallSite&) = delete;
        // The innermost facade call site of this thread, or null.
        static const SourceLocation* Current();

    private:
        const SourceLocation* outer_;
        const SourceLocation where_;
    };
};

}  // namespace CobbalEngine::Debugging
