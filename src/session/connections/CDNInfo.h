// CDNInfo: the content-delivery slot's file in title storage: a version and the content root, to which the
// client appends file names directly (so the root ends with a separator).
#pragma once

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "Object.h"

struct CDNInfo {
    int32_t version = 0;
    std::string root_url;

    std::string ToString() const {
        return fmt::format("CDN Info: Version - {}; Root URL - {}", version, root_url);
    }

    RT_FIELDS(version, root_url)
};
