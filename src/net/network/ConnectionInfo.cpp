/*
 * Formats an endpoint as one line of text, port in plain decimal.
 */
#include "net/network/ConnectionInfo.h"

#include <fmt/format.h>

namespace Kyr::Mobile::Network {

std::string ConnectionInfo::ToString() const {
    return fmt::format("Connection Info: Hostname - {}; Port - {}", hostname, port);
}

}  // namespace Kyr::Mobile::Network
