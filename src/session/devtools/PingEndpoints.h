// PingEndpoints: the network diagnostics pinger the lobby controller starts in test set-ups. Every round
// (pingIntervalSec of real time) it sends one echo to each listed address and logs each round trip; a ping
// older than pingTimeoutSec is given up. It pings only addresses it is given (the lobby host, custom
// endpoints): hardcodedEndpoints is empty unless a scene configures it, so no third party is contacted.
// Lives on its own persistent object "PingEndpoints"; ForcePing(true) destroys it once its pings end.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MonoBehaviour.h"
#include "net/Ping.h"

namespace ProjectVantor::Session {

class PingEndpoints : public rt::MonoBehaviour {
    RT_OBJECT(PingEndpoints, rt::MonoBehaviour, "PingEndpoints")
public:
    float pingTimeoutSec = 10;
    std::vector<std::string> hardcodedEndpoints;
    float pingIntervalSec = 10;
    std::vector<std::string> customEndpoints;
    std::vector<std::string> waitingToBeResolved;
    float lastPingAtSec = 0;
    bool destroyWhenDone = false;
    std::vector<std::string> addresses;
    std::vector<std::shared_ptr<rt::Ping>> pings;  // shared: a copied pinger reads the same pings
    std::map<const rt::Ping*, float> startTimes;
    bool pingAborted = false;

    template <class V>
    void Reflect(V& v) {
        MonoBehaviour::Reflect(v);
        v("pingTimeoutSec", pingTimeoutSec);
        v("hardcodedEndpoints", hardcodedEndpoints);
        v("pingIntervalSec", pingIntervalSec);
        v("customEndpoints", customEndpoints);
    }

    static PingEndpoints* CreatePingObject();
    // Adds every address the host resolves to; false (and the host kept for the next rounds) when it fails.
    bool AddIpOrHostname(const std::string& host);
    void AddCustomEndpoint(const std::string& address);
    void AddPingAddress(const std::string& address);
    // One ping per address now, without a time limit; `destroyWhenDone` removes the pinger after them.
    void ForcePing(bool destroyWhenDone);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Round(float now);
    void Sweep(float now);
    void Remove(size_t index);
    bool _destroyed = false;
};

}  // namespace ProjectVantor::Session
