/*
 * Fetches an address in a coroutine that loops until an attempt succeeds. Each round waits for a
 * network and sends a fresh request. Success stores the data, sets the status and calls back; a
 * failure marks the task as failing and sleeps before the next round.
 */
#include "DownloadTask.h"

#include "Log.h"
#include "NetworkReachability.h"
#include "RetryDelay.h"
#include "engine/core/CoroutineManager.h"
#include "engine/core/WaitForRealSeconds.h"
#include "web/WebRequest.h"

namespace CobbalEngine::Tasks {

DownloadTask::DownloadTask(std::string url, DownloadType downloadType, Callback onComplete)
    : _url(std::move(url)), _downloadType(downloadType), _onComplete(std::move(onComplete)) {}

DownloadTask::~DownloadTask() {
    _downloadCoroutine.StopCoroutine();
}

float DownloadTask::progress() const {
    // The request is gone once the data is taken, so a finished download reports 1 from the flag.
    if (_hasResult) return 1.0f;
    return _download ? _download->downloadProgress() : 0.0f;
}

std::any DownloadTask::result() const {
    if (!_hasResult) return {};
    return _result;
}

const std::string* DownloadTask::Text() const {
    return _hasResult && _downloadType == DownloadType::Text ? &_result : nullptr;
}

const std::string* DownloadTask::Bytes() const {
    return _hasResult && _downloadType == DownloadType::Binary ? &_result : nullptr;
}

void DownloadTask::Init() {
    StartTimer();
    SetStatus(Status::Initializing);
    _downloadCoroutine = Core::CoroutineManager::StartCoroutine(DownloadCo());
}

void DownloadTask::Dispose() {
    // Stopped before the request is destroyed, because the coroutine reads _download each time it
    // resumes.
    _downloadCoroutine.StopCoroutine();
    // Destroying an unfinished request stops its transfer.
    _download.reset();
    // Whoever started the task may keep it alive after Dispose, so the mark can't be left to its
    // destructor.
    _failing.Set(false);
}

rt::Routine DownloadTask::DownloadCo() {
    rt::Log::Info("[DownloadTask] " + rt::WebRequest::LoggableURL(_url));
    SetStatus(Status::Running);
    bool firstAttempt = true;
    int failures = 0;
    while (status() != Status::Success) {
        while (!NetworkReachability::IsReachable()) co_yield nullptr;
        if (_downloadType != DownloadType::Text && _downloadType != DownloadType::Binary) {
            co_yield nullptr;
            continue;
        }
        _download = std::make_unique<rt::WebRequest>(rt::WebRequest::Get(_url));
        _download->Send();
        while (!_download->isDone()) co_yield nullptr;
        // Only the first attempt is timed, including its wait for a network; retries and their
        // delays don't count.
        if (firstAttempt) StopTimer();
        firstAttempt = false;

        bool failed = _download->result() != rt::WebResult::Success;
        if (failed) {
            // Still running: the task manager counts it as work to come until an attempt succeeds, instead
            // of as finished (which would report the loading complete and close the phase under it).
            ++failures;
            _failing.Set(true);
            rt::Log::Error("[DownloadTask] " + _download->error() + ". Retrying" +
                           RetryDelay::Describe(failures));
        } else {
            _result = _download->TakeData();
            // Set before the callback runs, since result(), Text() and Bytes() return nothing
            // without it.
            _hasResult = true;
            _failing.Set(false);
            SetStatus(Status::Success);
            if (_onComplete) _onComplete(*this);
        }
        _download.reset();
        // The outcome was saved in a local because the request is already released here. With a
        // base delay of 1 s, the third failure in a row waits 4 s.
        if (failed) co_yield Core::WaitForRealSeconds(RetryDelay::SecondsAfter(failures));
    }
}

}  // namespace CobbalEngine::Tasks
