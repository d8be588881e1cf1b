// IpConfig: the developer's lobby host override, set by the developer address screen; empty by default.
// When not blank every lobby connection goes to this host on the port of the address found.
#pragma once

#include <string>

namespace ProjectVantor::Session {

struct IpConfig {
    static inline std::string m_ipAddress;
};

}  // namespace ProjectVantor::Session
