// SessionLog: masks join credentials (session and player ids) before they reach a log line. The line stays
// readable: all but the last four characters of a long value become '*', a short value is masked whole.
#pragma once

#include <string>
#include <string_view>

namespace ProjectVantor::Session {

class SessionLog {
public:
    static std::string Redact(std::string_view value) {
        if (value.empty()) return {};
        if (value.size() <= 8) return std::string(value.size(), '*');
        return std::string(value.size() - 4, '*') + std::string(value.substr(value.size() - 4));
    }
};

}  // namespace ProjectVantor::Session
