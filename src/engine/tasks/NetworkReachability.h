// NetworkReachability: whether the device currently reports a network. The engine stand-in has no radio to
// ask, so the answer is a switch the platform layer (or a test) sets; it starts reachable. Main thread only.
#pragma once

namespace CobbalEngine::Tasks {

class NetworkReachability {
public:
    static bool IsReachable() { return Reachable(); }
    static void SetReachable(bool reachable) { Reachable() = reachable; }

private:
    static bool& Reachable() {
        static bool reachable = true;
        return reachable;
    }
};

}  // namespace CobbalEngine::Tasks
