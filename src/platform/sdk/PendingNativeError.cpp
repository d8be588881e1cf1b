/*
 * Carries errors from the library's C handlers to typed C++ exceptions, so that nothing is thrown
 * through native frames. A handler converts the library's kind number and calls Set, which fills
 * the calling thread's slot; Check, called on the same thread after the native call, empties the
 * slot and throws. The slot needs no lock because it is thread-local, while the shared count has
 * its own mutex.
 */
#include "PendingNativeError.h"

#include <mutex>

#include "Log.h"
#include "OrbitExceptions.h"

namespace orbit {
namespace {

struct Slot {
    bool pending = false;
    NativeErrorKind kind = NativeErrorKind::System;
    std::string message;
    std::string param;
};

thread_local Slot tSlot;
std::mutex gCountLock;
int gPendingCount = 0;

// Each kind maps to its own class, so callers can catch precisely. System leaves the switch and
// shares the final throw with any value that has no case, which keeps the function from returning.
[[noreturn]] void Raise(const Slot& e) {
    switch (e.kind) {
        case NativeErrorKind::Argument:
            throw ArgumentException(e.message, e.param);
        case NativeErrorKind::ArgumentNull:
            throw ArgumentNullException(e.message, e.param);
        case NativeErrorKind::ArgumentOutOfRange:
            throw ArgumentOutOfRangeException(e.message, e.param);
        case NativeErrorKind::Application:
            throw ApplicationException(e.message);
        case NativeErrorKind::Arithmetic:
            throw ArithmeticException(e.message);
        case NativeErrorKind::DivideByZero:
            throw DivideByZeroException(e.message);
        case NativeErrorKind::IndexOutOfRange:
            throw IndexOutOfRangeException(e.message);
        case NativeErrorKind::InvalidCast:
            throw InvalidCastException(e.message);
        case NativeErrorKind::InvalidOperation:
            throw InvalidOperationException(e.message);
        case NativeErrorKind::IO:
            throw IOException(e.message);
        case NativeErrorKind::NullReference:
            throw NullReferenceException(e.message);
        case NativeErrorKind::OutOfMemory:
            throw OutOfMemoryException(e.message);
        case NativeErrorKind::Overflow:
            throw OverflowException(e.message);
        case NativeErrorKind::System:
            break;
    }
    throw SystemException(e.message);
}

}  // namespace

void PendingNativeError::Set(NativeErrorKind kind, const std::string& message, const std::string& paramName) {
    if (tSlot.pending) {
        rt::Log::Error("[orbit] A native error was reported while another is pending; kept the first (" +
                       tSlot.message + "), dropped: " + message);
        return;
    }
    // The count goes up only when an empty slot is filled, never for a dropped error, so each
    // increment is matched by the one decrement in Check.
    tSlot = {true, kind, message, paramName};
    std::lock_guard lock(gCountLock);
    ++gPendingCount;
}

bool PendingNativeError::IsPending() {
    return tSlot.pending;
}

void PendingNativeError::Check() {
    if (!tSlot.pending) return;
    // The slot is emptied and the count lowered before the throw, so the next native call on this
    // thread starts with nothing pending. The explicit reset is needed because moving from the
    // slot leaves its pending flag true.
    Slot taken = std::move(tSlot);
    tSlot = {};
    {
        std::lock_guard lock(gCountLock);
        --gPendingCount;
    }
    Raise(taken);
}

int PendingNativeError::PendingCount() {
    std::lock_guard lock(gCountLock);
    return gPendingCount;
}

void PendingNativeError::OnGeneralError(int32_t kind, const char* message) {
    // The library numbers its general kinds from Application.
    int32_t k = kind + static_cast<int32_t>(NativeErrorKind::Application);
    // Kind 0 becomes 3, Application, and kind 10 becomes 13, System. Kind 11 would become 14 and
    // kind -1 would become 2, an argument kind, so both are turned into System.
    if (k < static_cast<int32_t>(NativeErrorKind::Application) ||
        k > static_cast<int32_t>(NativeErrorKind::System))
        k = static_cast<int32_t>(NativeErrorKind::System);
    Set(static_cast<NativeErrorKind>(k), message ? message : "");
}

// Argument kinds arrive unshifted: 1 and 2 select the null and range kinds, and any other number
// counts as a plain argument error. Null texts become empty strings, since std::string cannot be
// built from null.
void PendingNativeError::OnArgumentError(int32_t kind, const char* message, const char* paramName) {
    NativeErrorKind k = kind == 1   ? NativeErrorKind::ArgumentNull
                        : kind == 2 ? NativeErrorKind::ArgumentOutOfRange
                                    : NativeErrorKind::Argument;
    Set(k, message ? message : "", paramName ? paramName : "");
}

}  // namespace orbit
