// The title-storage client's backend over the SDK's title storage. A request the SDK does not start, or
// one that throws because the library is missing, fails at once with OrbitError::Unknown.
#pragma once

#include "platform/sdk/ITitleStorageBackend.h"

namespace orbit {

class SdkTitleStorageBackend : public ITitleStorageBackend {
public:
    void Get(const std::string& platform, int32_t slotId, const std::string& branch,
             const std::optional<std::string>& build, GetCallback onListed) override;

    // The process-wide instance the SDK start installs.
    static SdkTitleStorageBackend& Instance();
};

}  // namespace orbit
