// KyTvkAuthenticationInfo: a signed-in platform user (or none), when its session started and the play time
// carried over from before it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "Clock.h"
#include "platform/sdk/Account.h"

namespace Kyr::Mobile::Services {

class KyTvkAuthenticationInfo {
public:
    std::shared_ptr<orbit::User> TvkUser;
    std::chrono::system_clock::time_point SessionStartTime = rt::Clock::Current().UtcNow();
    uint32_t CumulativePlayTimeS = 0;

    KyTvkAuthenticationInfo() = default;
    explicit KyTvkAuthenticationInfo(std::shared_ptr<orbit::User> user) : TvkUser(std::move(user)) {}

    void Set(std::shared_ptr<orbit::User> user) { TvkUser = std::move(user); }
    void Copy(const KyTvkAuthenticationInfo& other) { TvkUser = other.TvkUser; }
    void Reset() {
        TvkUser.reset();
        SessionStartTime = rt::Clock::Current().UtcNow();
        CumulativePlayTimeS = 0;
    }
    // Logs the user out through the SDK (with the callback when given), then resets.
    void Logout(orbit::Callbacks::LogoutCallback callback = {}) {
        if (TvkUser) {
            if (callback) {
                TvkUser->Logout(std::move(callback));
            } else {
                TvkUser->Logout();
            }
        }
        Reset();
    }
    void SetPlayTimeInfo(int64_t sessionStartUnixMs, uint32_t cumulativeS) {
        SessionStartTime =
            std::chrono::system_clock::time_point(std::chrono::milliseconds(sessionStartUnixMs));
        CumulativePlayTimeS = cumulativeS;
    }
    uint32_t GetTotalPlayTimeS() const {
        auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(rt::Clock::Current().UtcNow() -
                                                                        SessionStartTime);
        return CumulativePlayTimeS + static_cast<uint32_t>(std::max<int64_t>(0, elapsed.count()));
    }
};

}  // namespace Kyr::Mobile::Services
