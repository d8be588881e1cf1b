/*
 * Formats a decode result as one short text, chosen by its status.
 */
#include "net/core/ReadResult.h"

#include <fmt/format.h>

namespace Kyr::Mobile::Core {

std::string ReadResult::ToString() const {
    switch (status) {
        case ReadStatus::Ok:
            return "ok";
        case ReadStatus::Truncated:
            // An empty path is reported as the type id, which precedes the fields.
            return fmt::format("truncated at {}", field.empty() ? "type id" : field);
        case ReadStatus::OverCap:
            return fmt::format("count {} over cap {} at {}", count, cap, field);
    }
    return "ok";
}

}  // namespace Kyr::Mobile::Core
