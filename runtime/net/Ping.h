// Ping: one ICMP echo round trip to an IPv4 address, polled from the main thread. The request is sent when
// the ping is made; IsDone reads the answer without blocking. A ping that cannot be sent (not an address, no
// ICMP socket allowed) is done at once with time -1; an unanswered one is never done (the caller gives up).
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

class Ping {
public:
    explicit Ping(std::string address);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    // Polls for the answer; true once answered or failed.
    bool IsDone();
    // The round trip in milliseconds once answered; -1 before, and for a ping that failed.
    int Time() const { return time_; }
    const std::string& Ip() const { return ip_; }
    // Why the ping failed (empty while it goes on or when answered).
    const std::string& Error() const { return error_; }

    // Every IPv4 address a host name or dotted address resolves to, as dotted texts (blocking). Empty with
    // `error` set when the lookup fails.
    static std::vector<std::string> ResolveAll(const std::string& host, std::string& error);

private:
    void Fail(std::string error);

    std::string ip_;
    int socket_ = -1;
    bool raw_ = false;  // a raw socket sees every ICMP packet with its IP header
    uint16_t id_ = 0;
    uint16_t sequence_ = 0;
    bool done_ = false;
    int time_ = -1;
    std::string error_;
    std::chrono::steady_clock::time_point sentAt_;
};

}  // namespace rt
