// The one place where the wire protocol and the socket wrappers write to the log, so that all of their lines
// can move to the system's logger in one edit.
#pragma once

#include <exception>
#include <string_view>

#include "Log.h"

namespace Kyr::Mobile::Core::NetLog {

inline void Info(std::string_view message) {
    rt::Log::Info(message);
}
inline void Warning(std::string_view message) {
    rt::Log::Warning(message);
}
inline void Error(std::string_view message) {
    rt::Log::Error(message);
}
inline void Exception(std::string_view message) {
    rt::Log::Exception(message);
}

}  // namespace Kyr::Mobile::Core::NetLog
