// Orbit: the platform SDK's runtime entry: initialise, pump, terminate, and whether it is initialised.
// Callbacks of every request, the SDK's internal errors and its termination arrive only inside Pump, on the
// thread that calls it (the main thread). Terminate first clears every registered proxy, so no proxy keeps
// a native pointer past the SDK's end; the two functors given to Initialize survive that clear.
#pragma once

#include <memory>
#include <optional>

#include "Callbacks.h"
#include "OrbitEnums.h"
#include "RuntimeProxies.h"

namespace orbit {

class Orbit {
public:
    using ErrorCode = OrbitErrorCode;

    // Raises a pending native error (a missing product, server information or options).
    static ErrorCode Initialize(const std::shared_ptr<Product>& product, Language language,
                                const std::shared_ptr<ServerInfo>& serverInfo,
                                Callbacks::TerminatedCB terminationCB,
                                Callbacks::OrbitErrorCallback internalErrorCB,
                                const std::shared_ptr<OrbitOption>& option);
    // True once the SDK is initialised and until it has terminated. False while the binding library has not
    // been loaded: nothing can have initialised it then, and asking does not load it.
    static bool IsInitialized();
    static void Pump();
    static void Terminate();

    // For tests of code that only waits on the SDK: forces IsInitialized's answer; none gives it back to the
    // SDK.
    static void SetInitialized(std::optional<bool> forced);

private:
    static inline std::optional<bool> _forced;
};

}  // namespace orbit
