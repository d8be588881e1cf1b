// Title storage: per-title configuration files addressed by platform, slot, branch and build. Get describes
// a stored file (its last-updated date text); Download on that description fetches the content, which
// _GetDownloadedFile then copies out. Neither request raises a pending native error: a failed start shows
// as an invalid operation or an error in the callback.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ArrayViews.h"
#include "Callbacks.h"
#include "RuntimeProxies.h"

namespace orbit::TitleStorage {

enum class SlotId : uint64_t {};

class DownloadData : public Proxy {
    ORBIT_PROXY(DownloadData)
    // "ddd MMM dd HH:mm:ss yyyy" or "ddd MMM  d HH:mm:ss yyyy".
    std::string _GetLastUpdated();
    std::shared_ptr<AsyncOperationProxy> Download(Callbacks::VoidCallback cb);
    // A new copy of the downloaded content each call; none when there is no content.
    std::optional<std::vector<uint8_t>> _GetDownloadedFile();
};

class Funcs {
public:
    // An empty build asks for the branch's file whatever its build.
    static std::shared_ptr<AsyncOperationProxy> Get(const std::string& platform, SlotId slot,
                                                    const std::string& branch, const std::string& build,
                                                    Callbacks::TitleStorageGetCallback cb);
};

// Unix seconds of a last-updated text in either form (surrounding white space allowed); none when it is
// neither.
std::optional<int64_t> ParseLastUpdated(const std::string& text);

}  // namespace orbit::TitleStorage
