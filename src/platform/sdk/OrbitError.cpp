/*
 * Turns an error code into text for messages, by member name where there is one and by its numeric
 * parts otherwise.
 */
#include "OrbitError.h"

#include <fmt/format.h>

namespace orbit {

std::string OrbitErrorName(OrbitError error) {
    switch (error) {
        case OrbitError::Success:
            return "Success";
        case OrbitError::Unknown:
            return "Unknown";
        case OrbitError::InvalidURL:
            return "InvalidURL";
        case OrbitError::TitleStorageNotFound:
            return "TitleStorageNotFound";
    }
    const auto value = static_cast<uint64_t>(error);
    // The top 16 bits are the family, the low 48 the code: (19 << 48) + 5 gives "OrbitError(family
    // 19, code 5)".
    return fmt::format("OrbitError(family {}, code {})", value >> 48, value & ((uint64_t{1} << 48) - 1));
}

}  // namespace orbit
