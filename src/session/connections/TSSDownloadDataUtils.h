// TSSDownloadDataUtils: the storage's last-updated text as Unix seconds. The text is
// "ddd MMM dd HH:mm:ss yyyy" or "ddd MMM  d HH:mm:ss yyyy" (English names, spaces allowed around and inside)
// and is read as UTC whatever the device's zone. A text of neither form gives nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class TSSDownloadDataUtils {
public:
    static std::optional<int64_t> GetLastUpdateSeconds(std::string_view lastUpdated);
};
