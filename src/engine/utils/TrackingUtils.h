// TrackingUtils: the sdbm hash of analytics texts (not the content-id hash, which is rt::StringHash).
#pragma once

#include <cstdint>
#include <string_view>

namespace CobbalEngine {

struct TrackingUtils {
    // Over the text's UTF-16 code units: h = h * 65599 + unit from 0, wrapping 32-bit arithmetic.
    static int32_t SDBM(std::string_view utf8);
};

}  // namespace CobbalEngine
