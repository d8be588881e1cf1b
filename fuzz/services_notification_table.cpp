// The local-notification table (tab-separated text from the resources or a bundle): reading it must never
// crash, whatever its rows hold.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Log.h"
#include "services/notifications/PushNotificationsManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    rt::Log::SetConsole(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto rows = Kyr::Mobile::Services::PushNotificationsManager::LoadTSVIntoDataAsset(
        std::string_view(reinterpret_cast<const char*>(data), size));
    if (rows.size() > size + 1) __builtin_trap();  // no row out of nothing
    return 0;
}
