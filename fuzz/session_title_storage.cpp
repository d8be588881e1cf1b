// The storage's last-updated text and a slot's JSON file, as they come from the platform's title storage.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Reflection.h"
#include "session/connections/CDNInfo.h"
#include "session/connections/TSSDownloadDataUtils.h"
#include "net/network/ConnectionInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto seconds = TSSDownloadDataUtils::GetLastUpdateSeconds(text)) {
        if (*seconds < -62135596800 || *seconds > 253402300799) __builtin_trap();  // years 1 to 9999 only
    }
    auto json = rt::Json::parse(text, nullptr, false);
    if (json.is_object()) {
        Kyr::Mobile::Network::ConnectionInfo info;
        rt::FromJson(json, info);
        CDNInfo cdn;
        rt::FromJson(json, cdn);
    }
    return 0;
}
