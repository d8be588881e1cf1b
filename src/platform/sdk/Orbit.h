// Orbit: the platform SDK's process-wide state as the client reads it. The SDK controller reports here when
// it has initialised the SDK and when the SDK terminates; callers test IsInitialized before they use the
// SDK. Main thread only.
#pragma once

namespace orbit {

class Orbit {
public:
    // True once the SDK has been initialised and until it terminates.
    static bool IsInitialized();
    static void SetInitialized(bool initialized);
};

}  // namespace orbit
