/*
 * Sends one ICMP echo request to an IPv4 address and measures the time until the reply is seen.
 * The constructor does all the sending, and IsDone must then be polled to collect the reply from
 * the non-blocking socket. Either a matching reply or Fail ends the ping, and both close the
 * socket and set socket_ to -1, so the destructor closes only one still open. ResolveAll is
 * separate and turns a host name into addresses the constructor accepts.
 */
#include "Ping.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace rt {

namespace {

constexpr uint8_t kEchoRequest = 8;
constexpr uint8_t kEchoReply = 0;

// The Internet checksum: the one's complement of the sum of 16-bit words, high byte first, with
// carries folded back in. Words 0x0800, 0x1234 and 0x0001 add up to 0x1A35, which gives 0xE5CA. An
// odd last byte counts as the high half of a word.
uint16_t Checksum(const uint8_t* data, size_t size) {
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < size; i += 2) sum += static_cast<uint32_t>(data[i] << 8 | data[i + 1]);
    if (size % 2) sum += static_cast<uint32_t>(data[size - 1] << 8);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

uint16_t NextSequence() {
    // Atomic, so pings made on different threads get different numbers; after 65535 it wraps to 0.
    static std::atomic<uint16_t> sequence{0};
    return ++sequence;
}

}  // namespace

Ping::Ping(std::string address) : ip_(std::move(address)) {
    in_addr target{};
    // Only a numeric address passes; no name lookup happens here.
    if (::inet_pton(AF_INET, ip_.c_str(), &target) != 1) {
        Fail("not an IPv4 address");
        return;
    }
    // An unprivileged echo socket where the system allows one, else a raw socket.
    socket_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (socket_ < 0) {
        socket_ = ::socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
        // Remembered because a raw IPv4 socket delivers the IP header in front of each reply,
        // which IsDone must then skip.
        raw_ = socket_ >= 0;
    }
    if (socket_ < 0) {
        Fail(std::string("no ICMP socket: ") + std::strerror(errno));
        return;
    }
    // Only the low 16 bits fit the field: process id 70000 becomes 4464.
    id_ = static_cast<uint16_t>(::getpid());
    sequence_ = NextSequence();
    uint8_t packet[16] = {kEchoRequest,
                          0,
                          0,
                          0,
                          static_cast<uint8_t>(id_ >> 8),
                          static_cast<uint8_t>(id_),
                          static_cast<uint8_t>(sequence_ >> 8),
                          static_cast<uint8_t>(sequence_)};
    // The sum must be taken while the two checksum bytes are still zero, and only then stored in
    // them.
    const uint16_t sum = Checksum(packet, sizeof(packet));
    packet[2] = static_cast<uint8_t>(sum >> 8);
    packet[3] = static_cast<uint8_t>(sum);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr = target;
    sentAt_ = std::chrono::steady_clock::now();
    if (::sendto(socket_, packet, sizeof(packet), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&to),
                 sizeof(to)) < 0)
        Fail(std::string("send failed: ") + std::strerror(errno));
}

Ping::~Ping() {
    if (socket_ >= 0) ::close(socket_);
}

// A time of -1 marks the failure. Callers build the text from errno before this runs, so the close
// here cannot disturb it.
void Ping::Fail(std::string error) {
    done_ = true;
    time_ = -1;
    error_ = std::move(error);
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
}

// Reads packets until one matches or none is waiting, so unrelated ones do not cost a poll each.
// No time limit is kept here: the caller decides how long to wait for a reply.
bool Ping::IsDone() {
    if (done_) return true;
    uint8_t buffer[1024];
    for (;;) {
        sockaddr_in from{};
        socklen_t fromSize = sizeof(from);
        ssize_t got =
            ::recvfrom(socket_, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
        if (got < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return false;
            Fail(std::string("receive failed: ") + std::strerror(errno));
            return true;
        }
        const uint8_t* icmp = buffer;
        size_t size = static_cast<size_t>(got);
        if (raw_) {
            if (size < 20) continue;
            // The low four bits give the header length in 32-bit words: a first byte of 0x45 means
            // 5 * 4 = 20 bytes. Options make it longer, so the offset cannot be fixed.
            const size_t header = static_cast<size_t>(buffer[0] & 0x0F) * 4;
            if (header < 20 || header > size) continue;
            icmp += header;
            size -= header;
        }
        // The size is tested first because the fields up to byte 7 are read next.
        if (size < 8 || icmp[0] != kEchoReply) continue;
        const uint16_t id = static_cast<uint16_t>(icmp[4] << 8 | icmp[5]);
        const uint16_t sequence = static_cast<uint16_t>(icmp[6] << 8 | icmp[7]);
        // The echo socket's identifier is the kernel's; only a raw socket sees everyone's replies.
        if (sequence != sequence_ || (raw_ && id != id_)) continue;
        char text[INET_ADDRSTRLEN] = {};
        if (!::inet_ntop(AF_INET, &from.sin_addr, text, sizeof(text)) || ip_ != text) continue;
        // The clock stops when the reply is read, not when it arrives: a reply after 12 ms that is
        // polled at 16 ms counts as 16.
        auto elapsed = std::chrono::steady_clock::now() - sentAt_;
        time_ = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
        done_ = true;
        ::close(socket_);
        socket_ = -1;
        return true;
    }
}

// The lookup can block for as long as the resolver takes, so keep it off a thread that must not
// stall. An empty result always comes with an error text, and a filled one with none.
std::vector<std::string> Ping::ResolveAll(const std::string& host, std::string& error) {
    error.clear();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps the resolver from listing each address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &found); rc != 0) {
        error = ::gai_strerror(rc);
        return {};
    }
    std::vector<std::string> addresses;
    for (addrinfo* a = found; a; a = a->ai_next) {
        char text[INET_ADDRSTRLEN] = {};
        const auto* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (!::inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text))) continue;
        bool seen = false;
        for (const auto& known : addresses) seen = seen || known == text;
        // Repeats are dropped while the resolver's order is kept.
        if (!seen) addresses.emplace_back(text);
    }
    ::freeaddrinfo(found);
    if (addresses.empty()) error = "no IPv4 address";
    return addresses;
}

}  // namespace rt
