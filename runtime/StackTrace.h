// Call-stack inspection: the frames of the calling thread with their functions, source files and lines,
// and the split of a C++ function signature into its declaring type, name and parameters.
//
// Functions and lines come from the debug information of the program and its libraries (read once per
// process and kept); a frame without it has an empty function or file. Inlined calls have no frame of their
// own. Capture is safe from any thread; it is slow (microseconds per frame), so keep it off hot paths.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct StackFrame {
    uintptr_t address = 0;
    std::string function;  // demangled signature, "Ns::Class::Method(int, float) const"; empty when unknown
    std::string file;      // source file as the compiler saw it (usually absolute); empty when unknown
    int line = 0;          // 0 when unknown
};

// The parts of a function signature, as written by the demangler or by std::source_location.
struct FunctionName {
    std::string declaringType;  // "Ns::Class" for a member, "Ns" for a free function, "" at global scope
    std::string name;           // "Method", "operator()", "~Class"
    std::string parameters;     // "(int, float)", with its parentheses; "" when the text had none
};

class StackTrace {
public:
    // The calling thread's frames, innermost first, leaving out the `skip` innermost: with 0 the first frame
    // is the function that called Capture.
    [[gnu::noinline]] static std::vector<StackFrame> Capture(int skip = 0);

    // Splits a signature. A return type, template arguments of the function, "[with ...]" notes, anonymous
    // namespaces and trailing qualifiers are dropped. For a lambda or a local class the enclosing function is
    // the one named, so a line logged from a lambda inside Class::Method names Class and Method.
    static FunctionName Split(std::string_view signature);
};

}  // namespace rt
