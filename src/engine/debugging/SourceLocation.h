// The call site of a log call. std::source_location where the standard library offers it (its function
// name carries the enclosing class); otherwise the compiler's built-ins, which give the bare function name.
#pragma once

#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
namespace CobbalEngine {
using SourceLocation = std::source_location;
}  // namespace CobbalEngine
#else
#include <cstdint>
namespace CobbalEngine {
struct SourceLocation {
    static constexpr SourceLocation current(const char* file = __builtin_FILE(),
                                            const char* function = __builtin_FUNCTION(),
                                            uint_least32_t line = __builtin_LINE()) noexcept {
        SourceLocation where;
        where.file_ = file;
        where.function_ = function;
        where.line_ = line;
        return where;
    }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr const char* function_name() const noexcept { return function_; }
    constexpr uint_least32_t line() const noexcept { return line_; }

private:
    const char* file_ = "";
    const char* function_ = "";
    uint_least32_t line_ = 0;
};
}  // namespace CobbalEngine
#endif
