// Fetches an asset bundle by address through the version-keyed cache (BundleCache) and loads it.
//
//     rt::BundleWebRequest r = rt::BundleWebRequest::Get(root + "cards", version, crc);
//     r.Send();
//     ... each frame: if (r.isDone()) { r.result(), r.error(), r.assetBundle() ... }
//
// A cached file of the same address and version is used without any transfer (and re-downloaded when it
// no longer passes the checks). Otherwise the body is downloaded (capped, 256 MiB by default), its CRC-32
// compared with crc when crc is not 0, its archive checked, then stored in the cache and loaded. A crc
// mismatch or a refused archive is a DataProcessingError with no bundle and nothing cached; network and HTTP
// failures carry the web request's result and error text. The request makes one attempt: retrying, and
// waiting between retries, is the caller's policy. Checks and file work run on worker threads; the bundle
// is made on the main thread when the request is polled done. Not thread-safe: one owner.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "Object.h"
#include "web/WebRequest.h"

namespace rt {

class AssetBundle;
class BundleArchive;

class BundleWebRequest {
public:
    static BundleWebRequest Get(std::string url, uint32_t version, uint32_t crc = 0);

    BundleWebRequest() = default;  // an empty request: never done
    BundleWebRequest(BundleWebRequest&&) noexcept = default;
    BundleWebRequest& operator=(BundleWebRequest&&) noexcept = default;

    const std::string& url() const { return url_; }
    uint32_t version() const { return version_; }

    // Settings, before Send.
    void SetMaxBodyBytes(uint64_t bytes) { maxBodyBytes_ = bytes; }
    void SetTimeoutSeconds(int seconds) { timeoutSeconds_ = seconds; }

    void Send();
    // Stops a running download; the request ends as a ConnectionError "Request aborted".
    void Abort();

    // Polling advances the request; main thread.
    bool isDone();
    // 0 to 1: the download's progress (1 once done; a cache hit goes straight to 1).
    float downloadProgress();
    WebResult result();
    long responseCode();
    const std::string& error();
    // True when the bundle came from the cache without a transfer.
    bool fromCache();
    // The bundle once done with Success; null otherwise.
    AssetBundle* assetBundle();

private:
    enum class Stage { Idle, CheckingCache, Downloading, Checking, Done };
    struct Checked {
        std::shared_ptr<BundleArchive> archive;
        bool found = false;   // the cache held a file for this version
        std::string error;    // why the bytes were refused
        std::string warning;  // a problem that does not stop the load
    };

    void Advance();
    void StartDownload();
    void Finish(WebResult result, std::string error, std::shared_ptr<BundleArchive> archive);

    std::string url_;
    std::string name_;
    std::string cachePath_;
    uint32_t version_ = 0;
    uint32_t crc_ = 0;
    uint64_t maxBodyBytes_ = 256ull * 1024 * 1024;
    int timeoutSeconds_ = 0;

    Stage stage_ = Stage::Idle;
    std::future<Checked> job_;
    WebRequest web_;
    bool fromCache_ = false;
    WebResult result_ = WebResult::InProgress;
    long responseCode_ = 0;
    std::string error_;
    Ref<AssetBundle> bundle_;
};

}  // namespace rt
