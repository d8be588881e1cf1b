/*
 * Hashes in unsigned arithmetic, where overflow is defined to wrap, and casts just the final
 * value.
 */
#include "engine/utils/TrackingUtils.h"

#include "StringHash.h"

namespace CobbalEngine {

int32_t TrackingUtils::SDBM(std::string_view utf8) {
    uint32_t h = 0;
    // "ab" gives 97, then 97 * 65599 + 98 = 6363201.
    for (char16_t unit : rt::Utf8ToUtf16(utf8)) h = h * 65599u + unit;
    return static_cast<int32_t>(h);
}

}  // namespace CobbalEngine
