#include "RetryDelay.h"

#include <charconv>

namespace CobbalEngine::Tasks {

std::string RetryDelay::Describe() {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, Seconds());
    if (ec != std::errc()) return " in ? s";
    return " in " + std::string(buffer, end) + " s";
}

}  // namespace CobbalEngine::Tasks
