// PendingNativeError: the error a native call reported through the binding's handlers, pending on the
// calling thread until the binding checks right after the call and raises it as its typed exception.
// A second error reported while one is pending is logged and dropped: the first one stays and is raised.
// The handlers may run on any thread; the slot is per thread, the count of pending errors is shared.
#pragma once

#include <cstdint>
#include <string>

namespace orbit {

// The kinds, as the library numbers them.
enum class NativeErrorKind : int32_t {
    Argument = 0,
    ArgumentNull = 1,
    ArgumentOutOfRange = 2,
    Application = 3,
    Arithmetic = 4,
    DivideByZero = 5,
    IndexOutOfRange = 6,
    InvalidCast = 7,
    InvalidOperation = 8,
    IO = 9,
    NullReference = 10,
    OutOfMemory = 11,
    Overflow = 12,
    System = 13,
};

class PendingNativeError {
public:
    static void Set(NativeErrorKind kind, const std::string& message, const std::string& paramName = {});
    static bool IsPending();
    // Raises and clears this thread's pending error, if any.
    static void Check();
    // Pending errors on every thread.
    static int PendingCount();

    // The C handlers registered with the library.
    static void OnGeneralError(int32_t kind, const char* message);
    static void OnArgumentError(int32_t kind, const char* message, const char* paramName);
};

}  // namespace orbit
