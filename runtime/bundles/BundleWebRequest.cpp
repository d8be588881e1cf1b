/*
 * Drives one bundle request as a state machine that moves forward when it is polled. Send starts a
 * worker job on the cached file; Advance collects its outcome and, without a usable archive,
 * starts the download, whose bytes a second worker job checks and stores. Both jobs hand back a
 * Checked through job_ and touch no member of the request, so the stage changes on the owner's
 * thread alone. The accessors for the outcome go through isDone, so asking for any of them also
 * advances the request.
 */
#include "bundles/BundleWebRequest.h"

#include <chrono>
#include <filesystem>

#include <fmt/format.h>

#include "Log.h"
#include "bundles/AssetBundle.h"
#include "bundles/BundleArchive.h"
#include "bundles/BundleCache.h"

namespace rt {
namespace {

template <class T>
bool Ready(std::future<T>& f) {
    // A zero wait only asks, so polling never blocks. The valid() test comes first because get()
    // leaves the future empty, and waiting on an empty one is undefined.
    return f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

BundleWebRequest BundleWebRequest::Get(std::string url, uint32_t version, uint32_t crc) {
    BundleWebRequest r;
    // The name must be taken before url is moved from on the next line.
    r.name_ = BundleCache::BundleNameOf(url);
    r.url_ = std::move(url);
    r.version_ = version;
    r.crc_ = crc;
    return r;
}

void BundleWebRequest::Send() {
    // A request is sent once: a second call does nothing, even after it is done.
    if (stage_ != Stage::Idle || url_.empty()) return;
    cachePath_ = BundleCache::PathFor(url_, version_);
    stage_ = Stage::CheckingCache;
    // The job captures copies, not this, so the request object may be moved while the job runs.
    // The explicit async policy matters: a deferred job would never report ready to a zero wait.
    job_ = std::async(std::launch::async, [path = cachePath_, crc = crc_] {
        Checked c;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) return c;
        c.found = true;
        c.archive = BundleArchive::OpenFile(path, crc, c.error);
        if (!c.archive) std::filesystem::remove(path, ec);
        return c;
    });
}

void BundleWebRequest::StartDownload() {
    stage_ = Stage::Downloading;
    web_ = WebRequest::Get(url_);
    web_.SetMaxBodyBytes(maxBodyBytes_);
    web_.SetTimeoutSeconds(timeoutSeconds_);
    web_.Send();
}

// A download ends through the web request, whose result the next poll picks up. A cache check
// cannot be interrupted, so this blocks until the worker is finished and then ends the request at
// once.
void BundleWebRequest::Abort() {
    if (stage_ == Stage::Downloading) web_.Abort();
    if (stage_ == Stage::CheckingCache) {
        job_.wait();
        Finish(WebResult::ConnectionError, "Request aborted", nullptr);
    }
}

void BundleWebRequest::Advance() {
    switch (stage_) {
        case Stage::Idle:
        case Stage::Done:
            return;
        case Stage::CheckingCache: {
            if (!Ready(job_)) return;
            Checked c = job_.get();
            if (c.archive) {
                fromCache_ = true;
                Finish(WebResult::Success, {}, std::move(c.archive));
                return;
            }
            // A plain miss is silent; only a file that was there and got refused is worth a
            // warning.
            if (c.found)
                Log::Warning(
                    fmt::format("AssetBundle: cached {} version {} is unusable ({}); downloading it again",
                                name_, version_, c.error));
            StartDownload();
            return;
        }
        case Stage::Downloading: {
            if (!web_.isDone()) return;
            responseCode_ = web_.responseCode();
            if (web_.result() != WebResult::Success) {
                Finish(web_.result(), web_.error(), nullptr);
                return;
            }
            stage_ = Stage::Checking;
            // The lambda is mutable so that it can move the body into Open instead of copying it.
            job_ = std::async(std::launch::async, [bytes = web_.TakeData(), crc = crc_,
                                                   path = cachePath_]() mutable {
                Checked c;
                if (crc != 0) {
                    uint32_t actual = BundleArchive::Crc32(bytes);
                    if (actual != crc) {
                        c.error = fmt::format("CRC mismatch: expected {}, the download has {}", crc, actual);
                        return c;
                    }
                }
                c.archive = BundleArchive::Open(std::move(bytes), c.error);
                // Storing comes after the archive has opened, so refused bytes never reach the
                // cache. A failed store, such as on a full disk, costs only the cached copy: the
                // bundle still loads.
                if (c.archive && !BundleCache::StoreAt(path, c.archive->Bytes(), c.warning))
                    c.warning = "not cached: " + c.warning;
                return c;
            });
            return;
        }
        case Stage::Checking: {
            if (!Ready(job_)) return;
            Checked c = job_.get();
            if (!c.archive) {
                Log::Error(fmt::format("AssetBundle: {}: {}", WebRequest::LoggableURL(url_), c.error));
                Finish(WebResult::DataProcessingError, std::move(c.error), nullptr);
                return;
            }
            if (!c.warning.empty())
                Log::Warning(fmt::format("AssetBundle: {}: {}", WebRequest::LoggableURL(url_), c.warning));
            Finish(WebResult::Success, {}, std::move(c.archive));
            return;
        }
    }
}

// The error is taken by value because it may come from web_, which is replaced here before the
// text is last needed. A Success can still turn into a DataProcessingError when no bundle can be
// created under this name.
void BundleWebRequest::Finish(WebResult result, std::string error, std::shared_ptr<BundleArchive> archive) {
    stage_ = Stage::Done;
    result_ = result;
    error_ = std::move(error);
    web_ = WebRequest();
    if (!archive) return;
    bundle_.Reset(AssetBundle::Create(std::move(archive), name_, WebRequest::LoggableURL(url_)));
    if (!bundle_) {
        result_ = WebResult::DataProcessingError;
        error_ = fmt::format("a bundle named \"{}\" is already loaded", name_);
    }
}

bool BundleWebRequest::isDone() {
    Advance();
    return stage_ == Stage::Done;
}

float BundleWebRequest::downloadProgress() {
    if (isDone()) return 1;
    return stage_ == Stage::Downloading ? web_.downloadProgress() : 0;
}

WebResult BundleWebRequest::result() {
    return isDone() ? result_ : WebResult::InProgress;
}
long BundleWebRequest::responseCode() {
    return isDone() ? responseCode_ : 0;
}

const std::string& BundleWebRequest::error() {
    // The function returns a reference, so the empty text must outlive the call.
    static const std::string empty;
    return isDone() ? error_ : empty;
}

bool BundleWebRequest::fromCache() {
    return isDone() && fromCache_;
}
AssetBundle* BundleWebRequest::assetBundle() {
    return isDone() ? bundle_.Get() : nullptr;
}

}  // namespace rt
