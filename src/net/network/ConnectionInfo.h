// The endpoint of a server, also the JSON record ("hostname", "port") in which the lobby's address arrives.
#pragma once

#include <cstdint>
#include <string>

#include "Object.h"

namespace Kyr::Mobile::Network {

struct ConnectionInfo {
    std::string hostname;  // a host name or an address in text form
    int32_t port = 0;

    RT_FIELDS(hostname, port)

    // "Connection Info: Hostname - {hostname}; Port - {port}"
    std::string ToString() const;
};

}  // namespace Kyr::Mobile::Network
