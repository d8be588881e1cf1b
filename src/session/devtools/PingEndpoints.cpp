/*
 * Keeps a list of distinct addresses and the pings in flight, driven from Update: once the
 * interval has passed, Round retries unresolved hosts and sends one ping per address, then Sweep
 * logs and drops pings that ended or timed out. Addresses come from Awake and the Add methods and
 * pass through AddPingAddress, which refuses duplicates. startTimes is keyed by the raw pointer of
 * a ping held in pings, so both entries must go together.
 */
#include "PingEndpoints.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "GameObject.h"
#include "Time.h"
#include "engine/debugging/Debug.h"

namespace ProjectVantor::Session {

using CobbalEngine::Debug;

namespace {

float Now() {
    return static_cast<float>(rt::Time::GetRealtimeSinceStartup());
}

}  // namespace

PingEndpoints* PingEndpoints::CreatePingObject() {
    Debug::Log("PING: Creating ping gameobject");
    auto* go = rt::GameObject::Create("PingEndpoints");
    rt::DontDestroyOnLoad(go);
    return go->AddComponent<PingEndpoints>();
}

void PingEndpoints::Awake() {
    Debug::Log("PING: Initializing endpoint ping");
    for (const auto& a : hardcodedEndpoints) AddPingAddress(a);
    for (const auto& a : customEndpoints) AddPingAddress(a);
    Debug::Log("PING: Endpoint ping initialized");
}

void PingEndpoints::AddPingAddress(const std::string& address) {
    if (std::find(addresses.begin(), addresses.end(), address) != addresses.end()) {
        Debug::Log("PING: Already pinging " + address);
        return;
    }
    Debug::Log("PING: Adding address " + address);
    addresses.push_back(address);
}

void PingEndpoints::AddCustomEndpoint(const std::string& address) {
    Debug::Log("PING: Adding new custom endpoint: " + address);
    customEndpoints.push_back(address);
    AddPingAddress(address);
}

bool PingEndpoints::AddIpOrHostname(const std::string& host) {
    Debug::Log("Adding ping address/host: " + host);
    std::string error;
    auto resolved = rt::Ping::ResolveAll(host, error);
    // An empty result counts as failure. The host is queued once only, since Round calls this
    // again for a host that is still in the queue.
    if (resolved.empty()) {
        Debug::LogError("PING: Exception while resolving hostname: " + host + "\n" + error);
        if (std::find(waitingToBeResolved.begin(), waitingToBeResolved.end(), host) ==
            waitingToBeResolved.end())
            waitingToBeResolved.push_back(host);
        return false;
    }
    for (const auto& a : resolved) AddPingAddress(a);
    Debug::Log(host + " ping address/host added.");
    return true;
}

void PingEndpoints::ForcePing(bool destroy) {
    Debug::Log("Calling forced ping");
    // A later call with false does not withdraw an earlier request to destroy.
    if (destroy) destroyWhenDone = true;
    if (_destroyed) {
        Debug::Log("PING: Can't ping endpoints, pinger is null");
        return;
    }
    // No startTimes entry is made here, so Sweep keeps these pings until they report done.
    for (const auto& a : addresses) pings.push_back(std::make_shared<rt::Ping>(a));
}

void PingEndpoints::Update() {
    try {
        const float now = Now();
        // lastPingAtSec starts at 0: with the default 10 s interval, a pinger created 25 s after
        // startup sends in its first Update, one created at 3 s waits until 10 s.
        if (!pingAborted && now - lastPingAtSec >= pingIntervalSec) Round(now);
        Sweep(now);
        if (destroyWhenDone && !pingAborted) {
            bool allEnded =
                std::all_of(pings.begin(), pings.end(), [](const auto& p) { return p->IsDone(); });
            // An empty list also counts as ended. pingAborted then stops further rounds and keeps
            // later Updates from asking for the destruction again.
            if (allEnded) {
                pingAborted = true;
                rt::Destroy(GetGameObject());
            }
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("PING: ") + e.what());
    }
}

void PingEndpoints::Round(float now) {
    lastPingAtSec = now;
    Debug::Log("PING: Sending new ping requests");
    // Walking backwards lets a resolved host be erased without shifting the entries still to
    // visit.
    for (size_t i = waitingToBeResolved.size(); i-- > 0;) {
        const std::string host = waitingToBeResolved[i];
        if (AddIpOrHostname(host)) {
            Debug::Log("PING: Unresolved host " + host + " added");
            waitingToBeResolved.erase(waitingToBeResolved.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            Debug::Log("PING: Failed to add Unresolved host " + host + " ");
        }
    }
    for (const auto& a : addresses) {
        pings.push_back(std::make_shared<rt::Ping>(a));
        startTimes[pings.back().get()] = now;
    }
}

void PingEndpoints::Sweep(float now) {
    for (size_t i = pings.size(); i-- > 0;) {
        rt::Ping& ping = *pings[i];
        if (ping.IsDone()) {
            Debug::Log(fmt::format("PING: Pinging {} time={}ms", ping.Ip(), ping.Time()));
            Remove(i);
            continue;
        }
        auto started = startTimes.find(&ping);
        // With the default limit, a ping sent at 20 s is dropped in the first sweep after 30 s.
        if (started != startTimes.end() && now - started->second > pingTimeoutSec) {
            Debug::Log(fmt::format("PING: {} is timed out after {}s", ping.Ip(), now - started->second));
            Remove(i);
        }
    }
}

void PingEndpoints::Remove(size_t index) {
    // The map entry goes first, while the pointer can still be read from pings; a stale key could
    // match a later ping allocated at the same address.
    startTimes.erase(pings[index].get());
    pings.erase(pings.begin() + static_cast<std::ptrdiff_t>(index));
}

void PingEndpoints::OnDestroy() {
    Debug::Log("PING: Destroying endpoint pinger");
    pingAborted = true;
    _destroyed = true;
    startTimes.clear();
    pings.clear();
}

}  // namespace ProjectVantor::Session
