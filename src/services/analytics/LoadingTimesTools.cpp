/*
 * Keeps the first start time of each loading phase in one process-wide map.
 */
#include "LoadingTimesTools.h"

#include <map>

#include "Clock.h"

namespace ProjectVantor::Services {
namespace {

std::map<LoadingTimesTools::LoadingID, int64_t>& starts() {
    // Never deleted, so it stays usable during static destruction.
    static auto* table = new std::map<LoadingTimesTools::LoadingID, int64_t>();
    return *table;
}

}  // namespace

void LoadingTimesTools::StartTimer(LoadingID loadingID) {
    auto now = rt::Clock::Current().UtcNow();
    // try_emplace leaves an existing entry alone: starts at 100 and 107 keep 100.
    starts().try_emplace(loadingID, std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count());
}

std::optional<int64_t> LoadingTimesTools::StartTime(LoadingID loadingID) {
    auto it = starts().find(loadingID);
    if (it == starts().end()) return std::nullopt;
    return it->second;
}

}  // namespace ProjectVantor::Services
